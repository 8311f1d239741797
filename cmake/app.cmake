# The memory-parade program: every file of src/app, linked with every layer built so far.
file(GLOB app_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/app/*.cpp)
add_executable(memory-parade ${app_sources})
target_include_directories(memory-parade PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(memory-parade PRIVATE mp_app_deps)
mp_warnings(memory-parade)
