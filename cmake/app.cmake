# The memory-parade program: every file of src/app, linked with every layer built so far.
file(GLOB app_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/app/*.cpp)
add_executable(memory-parade ${app_sources})
target_include_directories(memory-parade PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(memory-parade PRIVATE mp_app_deps)
mp_warnings(memory-parade)

# End-to-end runs of the real binary.
add_test(NAME e2e.headless COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/headless_test.sh $<TARGET_FILE:memory-parade>)
set_tests_properties(e2e.headless PROPERTIES TIMEOUT 300)
