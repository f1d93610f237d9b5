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
# another name (the layout then has none of that name), "%set NAME {...}" gives the first object
# NAME of a layout the members listed, "%before NAME {...}" puts the object given in front of the
# first object NAME, "%replace OLD=>NEW" replaces a text, "@NAME" puts the fixture NAME there;
# any other text is the file's new text.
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
  "input/bindings.json|%replace \"return\", \"keypad enter\"=>\"retrun\"|(EndTurn): \"retrun\" is not a key name"
  "ui/game_screen.json|%set EndTurnButton {\"anchorMax\": [0, 0], \"offsetMax\": [6, 0]}|\"EndTurnButton\" has no size"
  "ui/game_screen_portrait.json|%set EndTurnButton {\"raycast\": false}|\"EndTurnButton\" does not take presses"
  "ui/game_screen.json|%before EndTurnButton {\"name\": \"EndTurnButton\", \"type\": \"button\", \"size\": [0, 0]}|\"EndTurnButton\" (the first of 2 objects of that name) has no size"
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
# The path (for string(JSON)) of the first object named `name` at or below `at` in a layout's
# tree, in the order the layout's look-up finds it; "" when there is none.
function(find_object json name at out)
  string(JSON here ERROR_VARIABLE none GET "${json}" ${at} name)
  if(NOT none AND here STREQUAL name)
    set(${out} "${at}" PARENT_SCOPE)
    return()
  endif()
  string(JSON count ERROR_VARIABLE none LENGTH "${json}" ${at} children)
  if(NOT none AND count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
      find_object("${json}" "${name}" "${at};children;${i}" found)
      if(found)
        set(${out} "${found}" PARENT_SCOPE)
        return()
      endif()
    endforeach()
  endif()
  set(${out} "" PARENT_SCOPE)
endfunction()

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
  elseif(action MATCHES "^%(set|before) ([A-Za-z0-9_]+) (.*)$")
    set(how "${CMAKE_MATCH_1}")
    set(object "${CMAKE_MATCH_2}")
    set(given "${CMAKE_MATCH_3}")
    file(READ "${file}" text)
    find_object("${text}" "${object}" "root" at)
    if(NOT at)
      message(FATAL_ERROR "${inside} has no object named ${object}")
    endif()
    if(how STREQUAL "set")
      string(JSON members LENGTH "${given}")
      math(EXPR last "${members} - 1")
      foreach(i RANGE ${last})
        string(JSON key MEMBER "${given}" ${i})
        string(JSON value GET "${given}" "${key}")
        string(JSON type TYPE "${given}" "${key}")
        if(type STREQUAL "STRING")
          set(value "\"${value}\"")
        elseif(type STREQUAL "BOOLEAN")
          if(value)
            set(value true)
          else()
            set(value false)
          endif()
        endif()
        string(JSON text SET "${text}" ${at} "${key}" "${value}")
      endforeach()
    else()
      # In front of it among its siblings.
      list(POP_BACK at place)
      string(JSON count LENGTH "${text}" ${at})
      math(EXPR last "${count} - 1")
      set(siblings "[]")
      foreach(i RANGE ${last})
        if(i EQUAL place)
          string(JSON siblings SET "${siblings}" ${i} "${given}")
        endif()
        string(JSON sibling GET "${text}" ${at} ${i})
        string(JSON length LENGTH "${siblings}")
        string(JSON siblings SET "${siblings}" ${length} "${sibling}")
      endforeach()
      string(JSON text SET "${text}" ${at} "${siblings}")
    endif()
    file(WRITE "${file}" "${text}")
  elseif(action MATCHES "^%replace (.*)=>(.*)$")
    set(old "${CMAKE_MATCH_1}")
    set(new "${CMAKE_MATCH_2}")
    file(READ "${file}" text)
    string(REPLACE "${old}" "${new}" replaced "${text}")
    if(replaced STREQUAL text)
      message(FATAL_ERROR "${inside} holds no ${old}")
    endif()
    file(WRITE "${file}" "${replaced}")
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
