# A benchmark that reports an error measured nothing, and its program must say so by its exit
# status: the mission panels' bench run over a data folder whose maps are missing, so its
# fixture cannot be made, exits 1 and names each benchmark with the reason.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/maps)
execute_process(COMMAND ${BENCH} --data-root ${WORK} RESULT_VARIABLE status
  OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 1)
  message(FATAL_ERROR "exit status ${status}, not 1\n${out}\n${err}")
endif()
foreach(name BM_OpenCustomMissionsFirstVisit BM_OpenMissionPanelsAgain BM_ChooseOneMission)
  if(NOT err MATCHES "benchmark failed: ${name}[^\n]*: the campaign does not open: ")
    message(FATAL_ERROR "no line naming ${name}\n${err}")
  endif()
endforeach()
