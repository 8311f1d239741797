# Game flow and screens, and the authored scene: one library over the rules and
# the UI toolkit. Tests in tests/game run on the headless harness.
mp_library(mp_game flow panels field screens answer replay scene)
target_link_libraries(mp_game PUBLIC mp_core)
foreach(dep IN ITEMS mp_rules mp_ui mp_headless)
  if(TARGET ${dep})
    target_link_libraries(mp_game PUBLIC ${dep})
  endif()
endforeach()
target_link_libraries(mp_app_deps INTERFACE mp_game)
target_link_libraries(mp_bench_deps INTERFACE mp_game)
mp_tests(test_game game mp_game)
