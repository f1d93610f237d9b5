# One static library per layer. Each library is declared in its folder's own CMakeLists.txt,
# which names what it links; only downward links are allowed (docs/architecture.md), and with
# no link group the linker itself refuses an upward one. Sources are picked up by globbing,
# so adding a file needs no edit; CONFIGURE_DEPENDS re-runs the glob on every build.
set(IRONSTRAIT_SRC ${PROJECT_SOURCE_DIR}/src)
set_property(GLOBAL PROPERTY IRONSTRAIT_BUILT_LIBRARIES "")

# ironstrait_library(NAME [DIRS dir...] [LINKS target...])
#   the .cpp files of DIRS (folders under src/; the calling folder when none are given) as
#   one static library with src/ as its public include root, linking LINKS publicly. A
#   library with no sources yet is an interface library that still offers its headers.
function(ironstrait_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;LINKS" ${ARGN})
  # The older form, ironstrait_library(NAME DIR), still reads: the folder, over the platform.
  if(ARG_UNPARSED_ARGUMENTS)
    list(APPEND ARG_DIRS ${ARG_UNPARSED_ARGUMENTS})
    if(NOT ARG_LINKS AND NOT name STREQUAL "ironstrait_platform")
      set(ARG_LINKS ironstrait_platform)
    endif()
  endif()
  if(NOT ARG_DIRS)
    file(RELATIVE_PATH here ${IRONSTRAIT_SRC} ${CMAKE_CURRENT_SOURCE_DIR})
    set(ARG_DIRS ${here})
  endif()
  set(srcs "")
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB dir_srcs CONFIGURE_DEPENDS ${IRONSTRAIT_SRC}/${dir}/*.cpp)
    list(APPEND srcs ${dir_srcs})
  endforeach()
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${IRONSTRAIT_SRC})
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
    set_property(GLOBAL APPEND PROPERTY IRONSTRAIT_BUILT_LIBRARIES ${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${IRONSTRAIT_SRC})
    target_link_libraries(${name} INTERFACE ${ARG_LINKS})
  endif()
endfunction()

# tests/<dir>/*.cpp becomes one GoogleTest program, <dir>_tests, run by CTest.
function(ironstrait_test_dir dir)
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  string(REPLACE "/" "_" exe ${dir})
  set(exe ${exe}_tests)
  add_executable(${exe} ${srcs})
  target_link_libraries(${exe} PRIVATE ironstrait_test_support GTest::gtest GTest::gmock)
  target_compile_definitions(${exe} PRIVATE IRONSTRAIT_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  add_test(NAME ${exe} COMMAND ${exe} --gtest_brief=1)
  # Run from the build, not the source tree: the tests find data/ as every program does
  # (tests/support/test_main.cpp), so nothing may lean on the working folder.
  set_tests_properties(${exe} PROPERTIES WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
endfunction()

# ironstrait_tests_leave_nothing()
#   at the end of the calling folder's CMakeLists.txt, each test it declares but the e2e_
#   sessions runs with TMPDIR pointed at an empty folder of its own, made by a setup entry
#   (<test>_tmpdir_made) and looked at by a cleanup entry (<test>_tmpdir_left_empty) that fails
#   naming whatever the test left there. The folders lie under the build tree's test-tmp/.
function(ironstrait_tests_leave_nothing)
  cmake_language(DEFER CALL _ironstrait_tests_leave_nothing)
endfunction()
function(_ironstrait_tests_leave_nothing)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(test IN LISTS tests)
    if(test MATCHES "^e2e_")
      continue()
    endif()
    set(tmp ${PROJECT_BINARY_DIR}/test-tmp/${test})
    add_test(NAME ${test}_tmpdir_made COMMAND ${CMAKE_COMMAND} -DMODE=make -DDIR=${tmp}
      -P ${PROJECT_SOURCE_DIR}/cmake/TestTmpdir.cmake)
    add_test(NAME ${test}_tmpdir_left_empty COMMAND ${CMAKE_COMMAND} -DMODE=check
      -DDIR=${tmp} -DTEST=${test} -P ${PROJECT_SOURCE_DIR}/cmake/TestTmpdir.cmake)
    set_tests_properties(${test}_tmpdir_made PROPERTIES FIXTURES_SETUP ${test}_tmpdir)
    set_tests_properties(${test}_tmpdir_left_empty PROPERTIES FIXTURES_CLEANUP ${test}_tmpdir)
    set_property(TEST ${test} APPEND PROPERTY FIXTURES_REQUIRED ${test}_tmpdir)
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT_MODIFICATION TMPDIR=set:${tmp})
  endforeach()
endfunction()
