# The programs scripts/bench measures the game against: a bare SDL window and
# the replay of a level's draw list through plain SDL calls.
if(TARGET mp_app)
  add_executable(bare_window ${CMAKE_SOURCE_DIR}/bench/bare/bare_window.cpp)
  target_link_libraries(bare_window PRIVATE SDL2::SDL2)
  mp_warnings(bare_window)
  add_executable(frame_replay ${CMAKE_SOURCE_DIR}/bench/bare/frame_replay.cpp)
  target_link_libraries(frame_replay PRIVATE mp_app_desktop)
  mp_warnings(frame_replay)
endif()
