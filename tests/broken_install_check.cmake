# The game program over installs that each break one of the files it reads: it must stop at
# start with exit 2 and one line naming the file and its fault, where it used to play on (a
# campaign short of its units, no land drawn, no replays, no sound). The frontend tests try every
# file and fault in the process; this runs the program itself on a few. Run by CTest
# (tests/CMakeLists.txt) with GAME, DATA and WORK.
cmake_policy(SET CMP0007 NEW)
file(REMOVE_RECURSE "${WORK}")
file(GLOB entries RELATIVE "${DATA}" "${DATA}/*")
# folder, file inside the data root, its new text ("-" removes it), the fault expected
set(rows
  "oob|oob/CoralSea.txt||the list 'Ground units:' of the start lists is missing"
  "land|land/theatre_land.json|{\"rings\": |not valid JSON"
  "ui|ui/replay_scene.json|12|expected an object"
  "sound|sound/ui_click.wav|-|no such file")
set(n 0)
foreach(row IN LISTS rows)
  string(REPLACE "|" ";" parts "${row}")
  list(GET parts 0 folder)
  list(GET parts 1 inside)
  list(GET parts 2 text)
  list(GET parts 3 fault)
  math(EXPR n "${n} + 1")
  set(root "${WORK}/install${n}")
  file(MAKE_DIRECTORY "${root}")
  foreach(entry IN LISTS entries)
    if(entry STREQUAL folder)
      file(COPY "${DATA}/${entry}" DESTINATION "${root}")
    else()
      file(CREATE_LINK "${DATA}/${entry}" "${root}/${entry}" SYMBOLIC)
    endif()
  endforeach()
  if(text STREQUAL "-")
    file(REMOVE "${root}/${inside}")
  else()
    file(WRITE "${root}/${inside}" "${text}")
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env SDL_VIDEODRIVER=offscreen
    "XDG_DATA_HOME=${WORK}/player" "${GAME}" --data-root "${root}" --software --frames 2
    --screenshot "${WORK}/never_written.png"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 2)
    message(FATAL_ERROR "${inside} broken: the program exited ${rc}, not 2:\n${err}${out}")
  endif()
  string(FIND "${err}" "ironstrait: ${root}/${inside}: " at)
  string(FIND "${err}" "${fault}" found)
  string(REGEX MATCHALL "\n" lines "${err}")
  list(LENGTH lines count)
  if(NOT at EQUAL 0 OR found EQUAL -1 OR NOT count EQUAL 1)
    message(FATAL_ERROR "${inside} broken: expected one line naming it and \"${fault}\", got:\n${err}")
  endif()
  if(EXISTS "${WORK}/never_written.png")
    message(FATAL_ERROR "${inside} broken: the program went on to draw a frame")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
