# The map style asked for on the command line holds over the options file's: with an options
# file that says style 0, `--map-style 5` and `--map-style 0` draw different maps. Run by CTest
# (tests/CMakeLists.txt) with GAME and WORK.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/data/ironstrait")
file(WRITE "${WORK}/data/ironstrait/options.txt" "OPTIONS|0|0|0|1|0|0|0|0|")
foreach(style 0 5)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env SDL_VIDEODRIVER=offscreen
                          SDL_AUDIODRIVER=dummy "XDG_DATA_HOME=${WORK}/data"
                          "${GAME}" --software --campaign CoralSea --size 320x180 --frames 3
                          --map-style ${style} --screenshot "${WORK}/style${style}.png"
                  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "ironstrait --map-style ${style} failed (${rc}): ${err}")
  endif()
endforeach()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${WORK}/style0.png"
                        "${WORK}/style5.png" RESULT_VARIABLE same)
if(same EQUAL 0)
  message(FATAL_ERROR "--map-style 5 drew the options file's style 0")
endif()
