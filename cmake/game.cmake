# Game flow and screens (a library a folder over the rules and the engine
# layer, with no backend; mp_game is all of them), and the authored scene over
# them. Tests in tests/game run on the headless harness through the production
# templates.
set(MP_GAME_LAYERS panels flow effects field screens answer replay)
add_library(mp_game INTERFACE)
foreach(layer ${MP_GAME_LAYERS})
  mp_layer(${layer})
  target_link_libraries(mp_game INTERFACE mp_${layer})
endforeach()
mp_layer(scene)
target_link_libraries(mp_bench_deps INTERFACE mp_scene)
mp_tests(test_game game mp_scene mp_headless)

# Lists the daily parades of a run of days; scripts/emcc-check compares its list
# with the same program built by emscripten.
add_executable(daily_parade_list ${CMAKE_SOURCE_DIR}/tests/crosscheck/DailyParadeList.cpp)
target_link_libraries(daily_parade_list PRIVATE mp_game)
mp_warnings(daily_parade_list)
