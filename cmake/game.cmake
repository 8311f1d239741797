# Game flow and screens (one library over the rules and the engine layer, with
# no backend), and the authored scene over them. Tests in tests/game run on the
# headless harness through the production templates.
mp_library(mp_game flow panels effects field screens answer replay)
target_link_libraries(mp_game PUBLIC mp_rules mp_ui)
mp_library(mp_scene scene)
target_link_libraries(mp_scene PUBLIC mp_game)
target_link_libraries(mp_app_deps INTERFACE mp_scene)
target_link_libraries(mp_bench_deps INTERFACE mp_scene)
mp_tests(test_game game mp_scene mp_headless)

# Lists the daily parades of a run of days; scripts/emcc-check compares its list
# with the same program built by emscripten.
add_executable(daily_parade_list ${CMAKE_SOURCE_DIR}/tests/crosscheck/DailyParadeList.cpp)
target_link_libraries(daily_parade_list PRIVATE mp_game)
mp_warnings(daily_parade_list)
