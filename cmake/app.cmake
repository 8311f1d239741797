# The memory-parade program: every file of src/app, linked with every layer built so far.
file(GLOB app_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/app/*.cpp)
add_executable(memory-parade ${app_sources})
target_include_directories(memory-parade PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(memory-parade PRIVATE mp_app_deps)
mp_warnings(memory-parade)

# End-to-end runs of the real binary.
add_test(NAME e2e.headless COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/headless_test.sh $<TARGET_FILE:memory-parade>)
set_tests_properties(e2e.headless PROPERTIES TIMEOUT 300)
# The desktop window, offscreen: a menu and a level in play, drawn and checked.
function(mp_window_smoke_test)
  if(TARGET ui_png_check)
    add_test(NAME e2e.window_offscreen
             COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/window_smoke.sh $<TARGET_FILE:memory-parade>
                     $<TARGET_FILE:ui_png_check>)
    set_tests_properties(e2e.window_offscreen PROPERTIES TIMEOUT 120)
  endif()
endfunction()
cmake_language(DEFER CALL mp_window_smoke_test)
