# Installs the build into a fresh prefix and plays a short campaign with the installed runner,
# started from a folder that holds no data: it must find its own data and play the game the
# build's runner plays; the installed game draws a campaign, and the desktop's menu entry and
# icon are in place. Run by CTest (tests/CMakeLists.txt) with BUILD_DIR, PREFIX and RUNNER.
cmake_policy(SET CMP0057 NEW)
file(REMOVE_RECURSE "${PREFIX}")
file(MAKE_DIRECTORY "${PREFIX}/elsewhere")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc}): ${err}")
endif()
set(desktop "${PREFIX}/share/applications/ironstrait.desktop")
foreach(installed "${PREFIX}/bin/ironstrait-sim" "${PREFIX}/bin/ironstrait"
                  "${PREFIX}/share/ironstrait/maps/CoralSea.json"
                  "${PREFIX}/share/ironstrait/oob/CoralSea.txt" "${desktop}"
                  "${PREFIX}/share/icons/hicolor/scalable/apps/ironstrait.svg")
  if(NOT EXISTS "${installed}")
    message(FATAL_ERROR "not installed: ${installed}")
  endif()
endforeach()

# The menu entry starts the installed game by name and shows the installed icon.
file(STRINGS "${desktop}" entry)
foreach(line "[Desktop Entry]" "Type=Application" "Name=Ironstrait" "Exec=ironstrait"
             "Icon=ironstrait" "Terminal=false")
  if(NOT line IN_LIST entry)
    message(FATAL_ERROR "the menu entry lacks the line ${line}")
  endif()
endforeach()
file(READ "${desktop}" text)
if(NOT text MATCHES "\nCategories=([^\n]*;)?Game;")
  message(FATAL_ERROR "the menu entry is not filed under games")
endif()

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
execute_process(COMMAND "${PREFIX}/bin/ironstrait" --version RESULT_VARIABLE rc
  OUTPUT_VARIABLE version)
if(NOT rc EQUAL 0 OR NOT version MATCHES "^Ironstrait [0-9]+\\.[0-9]+\\.[0-9]+\n$")
  message(FATAL_ERROR "the installed game names no version (${rc}): ${version}")
endif()
# The installed game opens a campaign from its installed data and draws it.
execute_process(COMMAND "${CMAKE_COMMAND}" -E env SDL_VIDEODRIVER=offscreen
  "${PREFIX}/bin/ironstrait" --software --campaign CoralSea --frames 3 --size 640x360
  --screenshot "${PREFIX}/elsewhere/shot.png"
  WORKING_DIRECTORY "${PREFIX}/elsewhere" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT EXISTS "${PREFIX}/elsewhere/shot.png")
  message(FATAL_ERROR "the installed game did not open its campaign (${rc}): ${err}${out}")
endif()
# Its interface and replay sounds come from its installed data too.
if(err MATCHES "no sound")
  message(FATAL_ERROR "the installed game did not find its sounds: ${err}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
