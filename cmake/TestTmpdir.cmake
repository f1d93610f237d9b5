# A test's own TMPDIR (cmake/Ironstrait.cmake, ironstrait_tests_leave_nothing): MODE=make
# empties or makes DIR before the test; MODE=check, after it, fails naming what TEST left in
# DIR (kept there to be looked at, until the next run's make) and removes DIR when it is empty.
if(MODE STREQUAL "make")
  file(REMOVE_RECURSE "${DIR}")
  file(MAKE_DIRECTORY "${DIR}")
elseif(MODE STREQUAL "check")
  file(GLOB_RECURSE left LIST_DIRECTORIES true RELATIVE "${DIR}" "${DIR}/*")
  if(left)
    list(SORT left)
    list(JOIN left "\n  " listed)
    message(FATAL_ERROR "${TEST} left in its TMPDIR ${DIR}:\n  ${listed}")
  endif()
  file(REMOVE_RECURSE "${DIR}")
else()
  message(FATAL_ERROR "MODE is make or check, not \"${MODE}\"")
endif()
