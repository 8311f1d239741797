# The engine layer's user-interface toolkit and its backends:
#   mp_ui        src/platform/ui and the backend interfaces in src/platform/backend
#   mp_headless  the headless backend (tests, the bot, CI)
#   mp_sdl       the desktop backend on SDL2, SDL2_ttf, SDL2_image and SDL2_mixer
#   mp_http      the desktop HTTP service over the cpp-httplib client (pkg-config
#                only), left out where the library is not installed
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_image REQUIRED CONFIG)  # no version: the packaged version file is broken
find_package(SDL2_mixer REQUIRED CONFIG)

mp_layer(ui)
mp_layer(headless)
mp_layer(sdl)
find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
  pkg_check_modules(HTTPLIB QUIET IMPORTED_TARGET cpp-httplib)
endif()
if(HTTPLIB_FOUND)
  mp_layer(http)
  target_link_libraries(mp_http PUBLIC PkgConfig::HTTPLIB)
  mp_tests(test_http http mp_http)
else()
  list(APPEND MP_LAYERS_LEFT_OUT http)
  message(STATUS "mp_http left out: it needs libcpp-httplib-dev (scripts/setup); runs send nothing to a ranking server")
endif()
target_link_libraries(mp_sdl PUBLIC SDL2::SDL2 SDL2_ttf::SDL2_ttf SDL2_image::SDL2_image SDL2_mixer::SDL2_mixer)

# The desktop backend is linked by the desktop program only (cmake/app.cmake).
target_link_libraries(mp_bench_deps INTERFACE mp_ui mp_headless mp_sdl)

mp_tests(test_ui ui mp_ui mp_headless)
mp_tests(test_sdl sdl mp_sdl)
# The shipped word breaks (assets/text/word_breaks.json) are what the segmentation
# script makes of today's texts: it cuts them again with Debian's python3-jieba and
# compares. When a text changes, run the script (see assets/tools/README.md).
add_test(NAME text.word_breaks_current
         COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/assets/tools/segment_texts.py --check --root ${CMAKE_SOURCE_DIR})
set_tests_properties(text.word_breaks_current PROPERTIES TIMEOUT 120)
# The script itself, over a small source tree of its own.
add_test(NAME text.segment_texts_script COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tests/ui/segment_texts_test.py)
set_tests_properties(text.segment_texts_script PROPERTIES TIMEOUT 120)


# Reads a PNG and fails when it is missing, empty or of (nearly) one colour.
add_executable(ui_png_check ${CMAKE_SOURCE_DIR}/tests/ui/png_check/PngCheck.cpp)
target_link_libraries(ui_png_check PRIVATE SDL2::SDL2 SDL2_image::SDL2_image)
mp_warnings(ui_png_check)

# The widget gallery drawn by the real program without a screen, then checked.
# The program's target is made later (cmake/app.cmake), so these tests are added
# at the end of the configuration.
function(mp_ui_gallery_tests)
  if(NOT TARGET memory-parade)
    return()
  endif()
  set(png ${CMAKE_BINARY_DIR}/gallery.png)
  # SDL's offscreen driver draws like a real window; where it cannot start (no EGL)
  # the dummy driver's software renderer takes over.
  set(run "$<TARGET_FILE:memory-parade> --ui-gallery --screenshot ${png}")
  add_test(NAME ui_gallery_screenshot
           COMMAND sh -c "rm -f ${png}; SDL_VIDEODRIVER=offscreen ${run} || SDL_VIDEODRIVER=dummy ${run}")
  set_tests_properties(ui_gallery_screenshot PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
  add_test(NAME ui_gallery_png_check COMMAND ui_png_check ${png})
  set_tests_properties(ui_gallery_screenshot PROPERTIES FIXTURES_SETUP ui_gallery TIMEOUT 60)
  set_tests_properties(ui_gallery_png_check PROPERTIES FIXTURES_REQUIRED ui_gallery)
endfunction()
cmake_language(DEFER CALL mp_ui_gallery_tests)
