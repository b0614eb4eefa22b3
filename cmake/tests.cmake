# How a planted fault is proven: add_catches_test(NAME MESSAGE COMMAND...) passes only if
# COMMAND fails and prints MESSAGE (tests/harness/expect-fail.sh). A ";" in MESSAGE is kept, not taken
# as a list separator, and a MESSAGE that starts with "-" is not taken for an option.
function(add_catches_test name message)
  cmake_parse_arguments(PARSE_ARGV 2 catches "" "WORKING_DIRECTORY" "COMMAND")
  string(REPLACE ";" "\\;" message "${message}")
  set(command sh ${CMAKE_SOURCE_DIR}/tests/harness/expect-fail.sh -- "${message}" ${catches_COMMAND})
  if(catches_WORKING_DIRECTORY)
    add_test(NAME ${name} COMMAND ${command} WORKING_DIRECTORY ${catches_WORKING_DIRECTORY})
  else()
    add_test(NAME ${name} COMMAND ${command})
  endif()
endfunction()

# A test's own scratch folder in the build tree, made at configure time: every script-driven
# check works in the folder ctest starts it in, and deletes only what it made there.
function(camp_test_folder var name)
  set(folder ${CMAKE_BINARY_DIR}/test-folders/${name})
  file(MAKE_DIRECTORY ${folder})
  set(${var} ${folder} PARENT_SCOPE)
endfunction()

# Labels every test of the current folder with LABEL; deferred to the folder's end (see the top
# of each tests/*/CMakeLists.txt), so that it sees every test, even after an early return().
function(camp_label_tests label)
  get_property(tests DIRECTORY PROPERTY TESTS)
  if(tests)
    set_property(TEST ${tests} APPEND PROPERTY LABELS ${label})
  endif()
endfunction()
