# The include graph goes one way: no file includes a header of a layer above its own, only
# src/platform/sdl includes SDL, and no other library includes the SDL backend's headers (the
# programs wire it in). Run by CTest as the "layers" test:
#   cmake -DROOT=<source dir> -P cmake/CheckLayers.cmake
# It fails naming every upward include, and every folder the table below does not place.
#
# The layers, lowest first. Folders on one line are one layer and may include one another.
set(LAYERS
  "platform platform/render platform/input platform/ui platform/audio platform/device platform/http platform/sdl"
  "world catalogues"
  "engine combat"
  "campaigns"
  "ai"
  "session harness"
  "screen replay frontend editor")

if(NOT ROOT)
  message(FATAL_ERROR "CheckLayers: ROOT (the source directory) is not set")
endif()

set(level 0)
foreach(line IN LISTS LAYERS)
  string(REPLACE " " ";" folders "${line}")
  foreach(folder IN LISTS folders)
    set(LAYER_OF_${folder} ${level})
  endforeach()
  math(EXPR level "${level} + 1")
endforeach()

# The layer of a path under src/ ("engine/game_logic.h" → 2), by its longest
# folder prefix in the table; -1 when none matches.
function(layer_of path out)
  set(best -1)
  set(bestLength 0)
  foreach(line IN LISTS LAYERS)
    string(REPLACE " " ";" folders "${line}")
    foreach(folder IN LISTS folders)
      string(LENGTH "${folder}/" n)
      string(SUBSTRING "${path}" 0 ${n} head)
      if(head STREQUAL "${folder}/" AND n GREATER bestLength)
        set(best ${LAYER_OF_${folder}})
        set(bestLength ${n})
      endif()
    endforeach()
  endforeach()
  set(${out} ${best} PARENT_SCOPE)
endfunction()

set(problems "")
foreach(tree src)
  file(GLOB_RECURSE files RELATIVE ${ROOT}/${tree} ${ROOT}/${tree}/*.h ${ROOT}/${tree}/*.cpp)
  foreach(file IN LISTS files)
    layer_of("${file}" own)
    if(own EQUAL -1)
      list(APPEND problems "${tree}/${file}: its folder has no layer in cmake/CheckLayers.cmake")
      continue()
    endif()
    file(STRINGS ${ROOT}/${tree}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*)[\">].*" "\\1" header "${line}")
      if(header MATCHES "^SDL2?/|^SDL[_.]" AND NOT file MATCHES "^platform/sdl/")
        list(APPEND problems "${tree}/${file}: includes <${header}>, which only src/platform/sdl may")
        continue()
      endif()
      if(header MATCHES "^platform/sdl/" AND NOT file MATCHES "^platform/sdl/")
        list(APPEND problems "${tree}/${file}: includes \"${header}\", which only the programs may (they wire the SDL backend in)")
        continue()
      endif()
      if(NOT EXISTS ${ROOT}/src/${header})
        continue()
      endif()
      layer_of("${header}" theirs)
      if(theirs GREATER own)
        list(APPEND problems "${tree}/${file}: includes \"${header}\" from a layer above its own")
      endif()
    endforeach()
  endforeach()
endforeach()

if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "The include graph breaks the layers:\n  ${text}")
endif()
message(STATUS "Layers: every include goes down or across")
