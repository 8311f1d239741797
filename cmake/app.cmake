# The memory-parade program: main over a library of the rest of src/app (so that
# tests and fuzz targets reach the command line and the script parser), linked
# with every layer built so far but the desktop backend and the HTTP client:
# headless runs, content checks and statistics load no SDL library, and no TLS
# or compression library either. The modes that draw are handed to
# memory-parade-desktop, the same program with src/app/desktop, SDL and the HTTP
# client linked; headless runs with a ranking server set to memory-parade-online,
# the same program with the HTTP client only. Both are built and installed
# beside it.
# Only these libraries name the concrete backends.
mp_layer(app)
get_property(app_sources TARGET mp_app PROPERTY SOURCES)
list(REMOVE_ITEM app_sources ${CMAKE_SOURCE_DIR}/src/app/main.cpp)
set_property(TARGET mp_app PROPERTY SOURCES ${app_sources})
mp_layer(app_desktop)
get_property(desktop_sources TARGET mp_app_desktop PROPERTY SOURCES)
list(REMOVE_ITEM desktop_sources ${CMAKE_SOURCE_DIR}/src/app/desktop/DesktopMain.cpp)
set_property(TARGET mp_app_desktop PROPERTY SOURCES ${desktop_sources})
# The menu's first pictures, one list with the web build's: MenuPictures::Paths.
set(menu_list ${CMAKE_SOURCE_DIR}/cmake/web/menu-assets.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${menu_list})
file(STRINGS ${menu_list} menu_lines)
set(menu_paths "")
foreach(line IN LISTS menu_lines)
  string(REGEX REPLACE "#.*" "" line "${line}")
  string(STRIP "${line}" line)
  if(line)
    string(APPEND menu_paths "        \"${line}\",\n")
  endif()
endforeach()
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/MenuPictures.cpp CONTENT
     "// Made by cmake/app.cmake from cmake/web/menu-assets.txt.\n#include \"app/desktop/MenuPictures.h\"\n\nconst std::vector<std::string>& MenuPictures::Paths() {\n    static const std::vector<std::string> paths{\n${menu_paths}    };\n    return paths;\n}\n")
target_sources(mp_app_desktop PRIVATE ${CMAKE_BINARY_DIR}/generated/MenuPictures.cpp)
add_executable(memory-parade-desktop ${CMAKE_SOURCE_DIR}/src/app/desktop/DesktopMain.cpp)
target_link_libraries(memory-parade-desktop PRIVATE mp_app_desktop)
mp_warnings(memory-parade-desktop)
add_executable(memory-parade ${CMAKE_SOURCE_DIR}/src/app/main.cpp)
target_link_libraries(memory-parade PRIVATE mp_app)
mp_warnings(memory-parade)
add_dependencies(memory-parade memory-parade-desktop)
set(mp_programs memory-parade memory-parade-desktop)
# The ranking client's HTTP service, where the HTTP client is built; without it a
# run with a ranking server keeps the ranking off, saying so.
if(TARGET mp_http)
  add_executable(memory-parade-online)
  mp_layer_target(memory-parade-online app_online)
  target_compile_definitions(memory-parade PRIVATE MP_HAVE_HTTP=1)
  target_compile_definitions(memory-parade-desktop PRIVATE MP_HAVE_HTTP=1)
  add_dependencies(memory-parade memory-parade-online)
  list(APPEND mp_programs memory-parade-online)
endif()
mp_tests(test_app app mp_app)
# The program finds "assets" beside itself: in the build folder, a link to the
# source tree's; installed, <prefix>/share/memory-parade/assets beside <prefix>/bin.
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/assets SYMBOLIC)
# The tools that made the art stay behind.
install(TARGETS ${mp_programs} RUNTIME DESTINATION bin)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION share/memory-parade/assets PATTERN tools EXCLUDE)
# Installed to a fresh prefix, the game runs from another working folder.
add_test(NAME e2e.install COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/install_test.sh ${CMAKE_BINARY_DIR}
                                  $<TARGET_FILE:memory-parade>)
set_tests_properties(e2e.install PROPERTIES TIMEOUT 120)

# End-to-end runs of the real binary.
add_test(NAME e2e.headless COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/headless_test.sh $<TARGET_FILE:memory-parade>)
set_tests_properties(e2e.headless PROPERTIES TIMEOUT 300)
add_test(NAME e2e.daily COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/daily_test.sh $<TARGET_FILE:memory-parade>)
set_tests_properties(e2e.daily PROPERTIES TIMEOUT 120)
add_test(NAME e2e.every_kind COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/every_kind_test.sh $<TARGET_FILE:memory-parade>)
set_tests_properties(e2e.every_kind PROPERTIES TIMEOUT 300)
add_test(NAME e2e.store COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/store_test.sh $<TARGET_FILE:memory-parade>)
set_tests_properties(e2e.store PROPERTIES TIMEOUT 200)
# SIGKILLs at random moments of a game that saves often: the record is always whole.
# A sanitizer build starts each game several times slower, so it takes fewer kills.
if(MP_SANITIZE)
  set(kills 120)
else()
  set(kills 300)
endif()
add_test(NAME e2e.kill COMMAND python3 ${CMAKE_SOURCE_DIR}/tests/e2e/kill_test.py $<TARGET_FILE:memory-parade> --kills ${kills})
set_tests_properties(e2e.kill PROPERTIES TIMEOUT 600)
# A short soak of random play (the long one is documented in the README); memory
# growth is judged only without sanitizers, whose quarantine grows by design.
if(MP_SANITIZE)
  set(soak_args --levels 200)
else()
  set(soak_args --levels 300 --compare-at 50 --flat)
endif()
add_test(NAME e2e.soak COMMAND python3 ${CMAKE_SOURCE_DIR}/tests/e2e/soak.py $<TARGET_FILE:memory-parade> ${soak_args})
set_tests_properties(e2e.soak PROPERTIES TIMEOUT 600)
# The desktop window, offscreen: a menu and a level in play, drawn and checked.
function(mp_window_smoke_test)
  if(TARGET ui_png_check)
    add_test(NAME e2e.window_offscreen
             COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/window_smoke.sh $<TARGET_FILE:memory-parade>
                     $<TARGET_FILE:ui_png_check>)
    set_tests_properties(e2e.window_offscreen PROPERTIES TIMEOUT 120)
    # Every screen drawn the cheap way against the plain way, pixel for pixel: ten
    # windowed games, left to the plain build; the sanitizer build runs the window's
    # code through e2e.window_offscreen and e2e.window_pacing.
    if(NOT MP_SANITIZE)
      add_test(NAME e2e.draw_compare
               COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/draw_compare.sh $<TARGET_FILE:memory-parade>
                       $<TARGET_FILE:ui_png_check>)
      set_tests_properties(e2e.draw_compare PROPERTIES TIMEOUT 400)
    endif()
  endif()
endfunction()
cmake_language(DEFER CALL mp_window_smoke_test)
# Headless runs, content checks and statistics load nothing of the desktop.
add_test(NAME e2e.no_desktop_libs COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/no_desktop_libs.sh $<TARGET_FILE:memory-parade>)
set_tests_properties(e2e.no_desktop_libs PROPERTIES TIMEOUT 120)
# A real-time window offscreen, whose driver claims a vsync it never waits for:
# the loop keeps its frame rate and the GL driver's queue stays short. A
# sanitizer build's memory is its own, so only its time is judged.
if(MP_SANITIZE)
  set(pacing_args --max-mib 0 --max-extra 10)
else()
  set(pacing_args)
endif()
add_test(NAME e2e.window_pacing COMMAND python3 ${CMAKE_SOURCE_DIR}/tests/e2e/window_pacing.py
                                        $<TARGET_FILE:memory-parade> ${pacing_args})
set_tests_properties(e2e.window_pacing PROPERTIES TIMEOUT 60)
target_link_libraries(mp_bench_deps INTERFACE mp_app_desktop)
# Kills a game at random moments and takes its run up again with 继续.
add_test(NAME e2e.resume COMMAND python3 ${CMAKE_SOURCE_DIR}/tests/e2e/resume_test.py $<TARGET_FILE:memory-parade>)
set_tests_properties(e2e.resume PROPERTIES TIMEOUT 300)
