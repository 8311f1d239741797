# The game rules layer: the kinds' identities, model records, the questions,
# authored configuration, the content (the kinds' table, loader and checker)
# and the play engine, a library a folder over the engine core; mp_rules is all
# of them.
set(MP_RULES_LAYERS kinds model question config content engine)
add_library(mp_rules INTERFACE)
foreach(layer ${MP_RULES_LAYERS})
  mp_layer(${layer})
  target_link_libraries(mp_rules INTERFACE mp_${layer})
endforeach()
target_link_libraries(mp_bench_deps INTERFACE mp_rules)

mp_tests(test_rules rules mp_rules)

# End-to-end runs of `memory-parade --check-content`; the program is defined after
# this file, so these are added once every part is in.
function(mp_rules_content_tests)
  if(NOT TARGET memory-parade)
    return()
  endif()
  set(runner ${CMAKE_SOURCE_DIR}/tests/rules/check_content.cmake)
  add_test(NAME content_check_shipped
           COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:memory-parade> -DEXPECT_CODE=0
                   -DCONTENT=${CMAKE_SOURCE_DIR}/assets/content "-DEXPECT=^content OK: [0-9]+ levels" -P ${runner})
  add_test(NAME content_check_shipped_by_default
           COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:memory-parade> -DEXPECT_CODE=0
                   "-DEXPECT=^content OK: [0-9]+ levels" -DDEFAULT_DIR=ON -P ${runner})
  add_test(NAME content_check_curve
           COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:memory-parade> -DEXPECT_CODE=0
                   -DCONTENT=${CMAKE_SOURCE_DIR}/assets/content -DCURVE=${CMAKE_BINARY_DIR}/content-curve.svg
                   "-DEXPECT=^level  1: load [0-9]+ \\(" -P ${runner})
  add_test(NAME content_check_broken
           COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:memory-parade> -DEXPECT_CODE=1
                   -DCONTENT=${CMAKE_SOURCE_DIR}/tests/rules/broken_content
                   "-DEXPECT=levels/broken.json: level 2: List\\[1\\]\\.AnimalTypeCount: 4 is outside 1-3"
                   -DEXPECT_COUNT=5 -P ${runner})
  add_test(NAME content_check_missing_folder
           COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:memory-parade> -DEXPECT_CODE=1
                   -DCONTENT=${CMAKE_SOURCE_DIR}/tests/rules/no_such_folder
                   "-DEXPECT=content.json: cannot be read" -P ${runner})
  set_tests_properties(content_check_shipped content_check_shipped_by_default content_check_curve content_check_broken
                       content_check_missing_folder PROPERTIES WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
endfunction()
cmake_language(DEFER CALL mp_rules_content_tests)
