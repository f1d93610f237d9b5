# The game program over installs that each break one of the files it reads: it must stop at
# start with exit 2 and one line naming the file and its fault (no sanitizer report, no window),
# where it used to play on (a campaign short of its units, no land drawn, no replays, no sound,
# symbols missing from the map) or stop in the sanitizer build. Each kind of file is cut,
# emptied, removed or has something else put in its place. The frontend tests try more faults in
# the process; this runs the program itself. Run by CTest (tests/CMakeLists.txt) with GAME, DATA,
# FIXTURES and WORK.
cmake_policy(SET CMP0007 NEW)
file(REMOVE_RECURSE "${WORK}")
file(GLOB entries RELATIVE "${DATA}" "${DATA}/*")
# The file inside the data root, what is done to it, the fault expected. What is done: "-"
# removes it, "/" puts a folder in its place, "%fifo" a named pipe, "%device" a link to a device,
# "%empty" empties it, "%half" cuts it in half, "%rename NAME" gives a layout's object NAME
# another name (the layout then has none of that name), "@NAME" puts the fixture NAME there; any
# other text is the file's new text.
set(rows
  "oob/CoralSea.txt|%empty|the list 'Ground units:' of the start lists is missing"
  "oob/Burma.txt|%half|line 15: a '(' is not closed"
  "oob/Philippines.txt|/|is a folder"
  "maps/CoralSea.json|%half|not valid JSON"
  "maps/pacific_theatre.json|%half|not valid JSON"
  "maps/Philippines.json|%fifo|is a named pipe"
  "maps/landmasses.json|%half|not valid JSON"
  "maps/landmasses.json|%empty|not valid JSON"
  "maps/landmasses.json|{\"landmasses\": {\"asia\": 5}}|landmass asia: not a list of place names"
  "land/theatre_land.json|{\"rings\": |not valid JSON"
  "land/theatre_land.json|/|is a folder"
  "land/theatre_land.json|%device|is a device"
  "ui/menu.json|%half|parse error"
  "ui/game_screen_portrait.json|%empty|parse error"
  "ui/editor.json|-|no such file"
  "ui/menu_portrait.json|%rename CampaignButton|no object named \"CampaignButton\""
  "ui/game_screen.json|%rename EndTurnButton|no object named \"EndTurnButton\""
  "ui/game_screen_portrait.json|%rename AlertText|no object named \"AlertText\""
  "ui/editor.json|%rename SaveButton|no object named \"SaveButton\""
  "ui/editor_portrait.json|%rename SaveButton|no object named \"SaveButton\""
  "input/bindings.json|/|is a folder"
  "input/bindings.json|{\"actions\": []}|no action \"SelectNextBase\" (and "
  "input/bindings.json|{\"actions\": [{\"name\": \"Jump\", \"keys\": [\"j\"]}]}|no action \"SelectNextBase\" (and "
  "ui/replay_scene.json|12|expected an object"
  "ui/replay_scene.json|%half|parse error"
  "sound/ui_click.wav|-|no such file"
  "sound/ui_select.wav|@empty_sound.wav|the sound data is empty"
  "sound/ui_end.wav|%half|a chunk runs past the end of the file"
  "sound/music/march.wav|@empty_sound.wav|the sound data is empty"
  "sound/music/menu.wav|/|is a folder"
  "sound/replay/guns.wav|@empty_sound.wav|the sound data is empty"
  "sound/replay/crash.wav|%empty|not a WAV file"
  "art/flags/japan.svg|%half|cut"
  "art/flags/japan.svg|<svg width=\"8\" height=\"8\">garbage|cut short: <svg> is never closed"
  "art/replay/terrain/ocean.svg|%half|cut"
  "art/replay/aircraft/fighter.svg|-|missing (and no .png)"
  "art/markers/base_axis.svg|%empty|no <svg> element"
  "art/markers/selection.svg|/|is a folder"
  "art/units/army.svg|-|missing (and no .png)"
  "art/units/aircraft.svg|%empty|no <svg> element"
  "art/units/details_tank.svg|%half|cut"
  "art/units/divisions/division_0.svg|%half|cut"
  "art/menu/emblem.svg|%half|cut"
  "art/ui/range_sea.svg|-|missing (and no .png)")
set(n 0)
foreach(row IN LISTS rows)
  string(REPLACE "|" ";" parts "${row}")
  list(GET parts 0 inside)
  list(GET parts 1 action)
  list(GET parts 2 fault)
  string(REGEX MATCH "^[^/]+" folder "${inside}")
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
  set(file "${root}/${inside}")
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "${inside}: not a file of the install")
  endif()
  if(action STREQUAL "-")
    file(REMOVE "${file}")
  elseif(action STREQUAL "/")
    file(REMOVE "${file}")
    file(MAKE_DIRECTORY "${file}")
  elseif(action STREQUAL "%fifo")
    file(REMOVE "${file}")
    execute_process(COMMAND mkfifo "${file}" RESULT_VARIABLE made)
    if(NOT made EQUAL 0)
      message(FATAL_ERROR "mkfifo ${file} failed")
    endif()
  elseif(action STREQUAL "%device")
    file(REMOVE "${file}")
    file(CREATE_LINK /dev/zero "${file}" SYMBOLIC)
  elseif(action STREQUAL "%empty")
    file(WRITE "${file}" "")
  elseif(action STREQUAL "%half")
    # Cut at half its bytes, whatever they are (a sound's bytes do not pass through a string).
    file(SIZE "${file}" size)
    math(EXPR half "${size} / 2")
    execute_process(COMMAND truncate -s ${half} "${file}" RESULT_VARIABLE cut)
    if(NOT cut EQUAL 0)
      message(FATAL_ERROR "truncate ${file} failed")
    endif()
  elseif(action MATCHES "^%rename ")
    string(SUBSTRING "${action}" 8 -1 object)
    file(READ "${file}" text)
    string(REPLACE "\"name\": \"${object}\"" "\"name\": \"${object}_renamed\"" renamed "${text}")
    if(renamed STREQUAL text)
      message(FATAL_ERROR "${inside} has no object named ${object}")
    endif()
    file(WRITE "${file}" "${renamed}")
  elseif(action MATCHES "^@")
    string(SUBSTRING "${action}" 1 -1 fixture)
    file(COPY_FILE "${FIXTURES}/${fixture}" "${file}")
  else()
    file(WRITE "${file}" "${action}")
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env SDL_VIDEODRIVER=offscreen
    "XDG_DATA_HOME=${WORK}/player" "${GAME}" --data-root "${root}" --software --frames 2
    --screenshot "${WORK}/never_written.png"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  set(what "${inside} (${action})")
  if(NOT rc EQUAL 2)
    message(FATAL_ERROR "${what}: the program exited ${rc}, not 2:\n${err}${out}")
  endif()
  string(FIND "${err}" "ironstrait: ${file}: " at)
  string(FIND "${err}" "${fault}" found)
  string(REGEX MATCHALL "\n" lines "${err}")
  list(LENGTH lines count)
  if(NOT at EQUAL 0 OR found EQUAL -1 OR NOT count EQUAL 1)
    message(FATAL_ERROR "${what}: expected one line naming it and \"${fault}\", got:\n${err}")
  endif()
  if(EXISTS "${WORK}/never_written.png")
    message(FATAL_ERROR "${what}: the program went on to draw a frame")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
