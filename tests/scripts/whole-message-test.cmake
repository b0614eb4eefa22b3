# cmake -DSOURCE=DIR -P whole-message-test.cmake: add_catches_test must hand expect-fail.sh its
# expected message whole, ";" and all, as one argument. add_test is replaced here by one that
# only records the command it is given.
function(add_test)
  cmake_parse_arguments(PARSE_ARGV 0 test "" "NAME;WORKING_DIRECTORY" "COMMAND")
  set_property(GLOBAL PROPERTY recorded "${test_COMMAND}")
endfunction()
set(CMAKE_SOURCE_DIR ${SOURCE})
include(${SOURCE}/cmake/tests.cmake)
add_catches_test(example "one; two" COMMAND sh check.sh)
get_property(recorded GLOBAL PROPERTY recorded)
list(LENGTH recorded count)
list(GET recorded 3 message)
if(NOT count EQUAL 6 OR NOT message STREQUAL "one; two")
  message(FATAL_ERROR "expect-fail.sh would get ${count} arguments, its message \"${message}\"")
endif()
message(STATUS "the message reaches expect-fail.sh whole: \"${message}\"")
