# Installs the build into a fresh prefix and plays a short campaign with the installed runner,
# started from a folder that holds no data: it must find its own data and play the game the
# build's runner plays. Run by CTest (tests/CMakeLists.txt) with BUILD_DIR, PREFIX and RUNNER.
file(REMOVE_RECURSE "${PREFIX}")
file(MAKE_DIRECTORY "${PREFIX}/elsewhere")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc}): ${err}")
endif()
foreach(installed "${PREFIX}/bin/ironstrait-sim" "${PREFIX}/share/ironstrait/maps/CoralSea.json"
                  "${PREFIX}/share/ironstrait/oob/CoralSea.txt")
  if(NOT EXISTS "${installed}")
    message(FATAL_ERROR "not installed: ${installed}")
  endif()
endforeach()

set(game --campaign CoralSea --turns 3 --seed 1)
# Found by itself, named explicitly, and the build's runner for comparison.
execute_process(COMMAND "${PREFIX}/bin/ironstrait-sim" ${game}
  WORKING_DIRECTORY "${PREFIX}/elsewhere" RESULT_VARIABLE rc OUTPUT_VARIABLE found ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT found MATCHES "digest=[0-9a-f]+")
  message(FATAL_ERROR "the installed runner failed (${rc}): ${err}${found}")
endif()
execute_process(COMMAND "${PREFIX}/bin/ironstrait-sim" --data-root "${PREFIX}/share/ironstrait"
  ${game} WORKING_DIRECTORY "${PREFIX}/elsewhere" RESULT_VARIABLE rc OUTPUT_VARIABLE named
  ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT named STREQUAL found)
  message(FATAL_ERROR "the installed runner on its installed data failed (${rc}): ${err}${named}")
endif()
execute_process(COMMAND "${RUNNER}" ${game} WORKING_DIRECTORY "${PREFIX}/elsewhere"
  RESULT_VARIABLE rc OUTPUT_VARIABLE built ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT built STREQUAL found)
  message(FATAL_ERROR "the installed runner plays another game than the build's:\n${found}\n${built}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
