# Every run of the game draws its own presentation (music, replay figures and effects): two
# runs without --seed print different presentation draws, at the menu and again in the game,
# while two runs with the same --seed print the same ones. Each run plays the script
# presentation_draws.script from the menu into a game, in a data folder of its own. Run by CTest
# (tests/CMakeLists.txt) with GAME, SCRIPT, DATA and WORK.
file(REMOVE_RECURSE "${WORK}")

# The lines "script: presentation: ..." one run prints, as a list.
function(run_game name out)
  file(MAKE_DIRECTORY "${WORK}/${name}/data")
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env SDL_VIDEODRIVER=offscreen
                          SDL_AUDIODRIVER=dummy "XDG_DATA_HOME=${WORK}/${name}/data"
                          "IRONSTRAIT_DATA_ROOT=${DATA}"
                          "${GAME}" --software --size 640x360 ${ARGN} --script "${SCRIPT}"
                  WORKING_DIRECTORY "${WORK}/${name}"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE printed ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    string(REGEX MATCH "ironstrait: [^\n]*" why "${err}")
    message(FATAL_ERROR "run ${name} (${ARGN}) failed (${rc}): ${why}")
  endif()
  string(REGEX MATCHALL "script: presentation:[ 0-9]*" lines "${printed}")
  list(LENGTH lines count)
  if(NOT count EQUAL 2)
    message(FATAL_ERROR "run ${name} printed ${count} presentation lines, not 2:\n${printed}")
  endif()
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

run_game(unseeded1 a)
run_game(unseeded2 b)
run_game(seeded1 c --seed 53)
run_game(seeded2 d --seed 53)

foreach(i 0 1)
  list(GET a ${i} a_line)
  list(GET b ${i} b_line)
  list(GET c ${i} c_line)
  list(GET d ${i} d_line)
  if(a_line STREQUAL b_line)
    message(FATAL_ERROR "two runs without --seed drew the same presentation (${a_line})")
  endif()
  if(NOT c_line STREQUAL d_line)
    message(FATAL_ERROR "two runs with --seed 53 drew different presentations:\n${c_line}\n${d_line}")
  endif()
endforeach()
message(STATUS "presentation draws: unseeded ${a}; ${b}; seeded ${c}")
