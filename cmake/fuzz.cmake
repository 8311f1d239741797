# Fuzz targets (tests/fuzz/*Fuzz.cpp), each over the few sources it exercises.
# In every build each one is also a corpus replay, fuzz_replay_NAME, run by CTest
# over its committed corpus (tests/fuzz/corpus/NAME): the regression test of
# every input found so far. With MP_FUZZ=ON (clang only, see scripts/fuzz) they
# are libFuzzer programs, fuzz_NAME, which scripts/fuzz builds and runs.
set(fuzz_dir ${CMAKE_SOURCE_DIR}/tests/fuzz)
set(fuzz_names game_data content rich_text input_script command_line records)
set(fuzz_game_data GameDataFuzz.cpp ${CMAKE_SOURCE_DIR}/src/flow/GameDataJson.cpp)
set(fuzz_content ContentFuzz.cpp)
set(fuzz_rich_text RichTextFuzz.cpp)
set(fuzz_input_script InputScriptFuzz.cpp ${CMAKE_SOURCE_DIR}/src/app/InputScript.cpp
                      ${CMAKE_SOURCE_DIR}/src/flow/EGameState.cpp)
set(fuzz_command_line CommandLineFuzz.cpp ${CMAKE_SOURCE_DIR}/src/app/CommandLine.cpp)
set(fuzz_records RecordsFuzz.cpp ${CMAKE_SOURCE_DIR}/src/flow/AnswerHistory.cpp
                 ${CMAKE_SOURCE_DIR}/src/flow/DailyBest.cpp ${CMAKE_SOURCE_DIR}/src/effects/SoundSettings.cpp)

foreach(name ${fuzz_names})
  set(sources)
  foreach(src ${fuzz_${name}})
    if(IS_ABSOLUTE ${src})
      list(APPEND sources ${src})
    else()
      list(APPEND sources ${fuzz_dir}/${src})
    endif()
  endforeach()
  if(MP_FUZZ)
    add_executable(fuzz_${name} ${sources})
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    set(target fuzz_${name})
  else()
    add_executable(fuzz_replay_${name} ${fuzz_dir}/ReplayMain.cpp ${sources})
    set(target fuzz_replay_${name})
    add_test(NAME fuzz_replay.${name} COMMAND ${target} ${fuzz_dir}/corpus/${name})
  endif()
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${target} PRIVATE mp_rules)
  mp_warnings(${target})
endforeach()
