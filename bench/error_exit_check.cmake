# A benchmark that reports an error measured nothing, and its program must say so by its exit
# status: BENCH run with ARGS over a data folder it cannot measure on exits 1 and names each
# benchmark of NAMES with FAULT. The folder is WORK/data: an empty maps folder alone, or, with
# DATA, the install DATA with its menu layout cut short. Run by CTest (bench/CMakeLists.txt).
file(REMOVE_RECURSE ${WORK})
set(root ${WORK}/data)
if(DATA)
  file(MAKE_DIRECTORY ${root})
  file(GLOB entries RELATIVE ${DATA} ${DATA}/*)
  foreach(entry IN LISTS entries)
    if(entry STREQUAL "ui")
      file(COPY ${DATA}/${entry} DESTINATION ${root})
    else()
      file(CREATE_LINK ${DATA}/${entry} ${root}/${entry} SYMBOLIC)
    endif()
  endforeach()
  file(WRITE ${root}/ui/menu.json "{")
else()
  file(MAKE_DIRECTORY ${root}/maps)
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
  IRONSTRAIT_BENCH_ROUNDS=1 ${BENCH} --data-root ${root} ${ARGS} RESULT_VARIABLE status
  OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 300)
if(NOT status EQUAL 1)
  message(FATAL_ERROR "exit status ${status}, not 1\n${out}\n${err}")
endif()
foreach(name IN LISTS NAMES)
  if(NOT err MATCHES "benchmark failed: ${name}[^\n]*: ${FAULT}")
    message(FATAL_ERROR "no line naming ${name} with \"${FAULT}\"\n${err}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
