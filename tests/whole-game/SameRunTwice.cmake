# Plays the same seeded headless autoplay twice, each in a fresh data folder, and fails unless
# both leave the same game state byte for byte. A run that did not get past the tutorial or
# broke nothing fails too: two idle runs would agree for no merit.
#   cmake -DGAME=<game binary> -DWORK=<scratch folder> -DSEED=<n> -DSECONDS=<game seconds>
#         -P SameRunTwice.cmake
foreach(arg GAME WORK SEED SECONDS)
  if(NOT DEFINED ${arg})
    message(FATAL_ERROR "SameRunTwice.cmake needs -D${arg}=...")
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
foreach(run first second)
  set(dump ${WORK}/${run}.json)
  execute_process(
    COMMAND ${GAME} --headless --fast --autoplay --seed ${SEED} --seconds ${SECONDS}
            --data-dir ${WORK}/${run} --dump-state ${dump}
    RESULT_VARIABLE status OUTPUT_FILE ${WORK}/${run}.out ERROR_FILE ${WORK}/${run}.err)
  if(NOT status EQUAL 0 OR NOT EXISTS ${dump})
    message(FATAL_ERROR "the ${run} run ended with ${status}; see ${WORK}/${run}.err")
  endif()
endforeach()

file(READ ${WORK}/first.json first)
string(JSON guidance GET "${first}" IsinGuidance)
string(JSON crushed GET "${first}" _achievementBuriedPoint _CurshedNum)
if(guidance OR crushed LESS 20)
  message(FATAL_ERROR "the run played too little to tell anything: tutorial still on: "
                      "${guidance}, vehicles broken: ${crushed}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/first.json ${WORK}/second.json
                RESULT_VARIABLE differ)
if(differ)
  file(STRINGS ${WORK}/first.json a)
  file(STRINGS ${WORK}/second.json b)
  set(line 0)
  foreach(x IN ZIP_LISTS a b)
    math(EXPR line "${line} + 1")
    if(NOT x_0 STREQUAL x_1)
      message(FATAL_ERROR "the two runs differ first at line ${line} of the state dump:\n"
                          "  ${x_0}\n  ${x_1}\n(${WORK}/first.json, ${WORK}/second.json)")
    endif()
  endforeach()
  message(FATAL_ERROR "the two state dumps differ in length (${WORK})")
endif()
message(STATUS "both runs left the same state (${crushed} vehicles broken)")
