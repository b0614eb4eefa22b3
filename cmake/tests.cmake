# How a planted fault is proven: add_catches_test(NAME MESSAGE COMMAND...) passes only if
# COMMAND fails and prints MESSAGE as a whole line, @ANY@ in it standing for a part that varies
# (tests/harness/expect-fail.sh). A ";" in MESSAGE is kept, not taken as a list separator, and a
# MESSAGE that starts with "-" is not taken for an option.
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

# camp_glob(VAR DIR PATTERN...): the files of DIR that match a PATTERN, found anew on each
# build. A [ in DIR (a checkout in "mods [old]/") would start a class of the pattern: there it
# is [[], a class of [ alone.
function(camp_glob var dir)
  string(REPLACE "[" "[[]" dir "${dir}")
  list(TRANSFORM ARGN PREPEND "${dir}/")
  file(GLOB files CONFIGURE_DEPENDS ${ARGN})
  set(${var} ${files} PARENT_SCOPE)
endfunction()

# Every planted fault in FOLDER (planted/ of the current tests/TIER, or planted/CHECK/ in it),
# one file each, a test TIER.catches.NAME (TIER.CHECK.catches.NAME) for the file NAME.EXT:
#   add_planted_faults(FOLDER GLOB PATTERN... COMMAND TEMPLATE... [EACH FUNCTION] [PATCHING TREE]
#                      [VARIABLES VAR...] [PROPERTIES PROPERTY VALUE...])
# Each file matching a PATTERN (e.g. *.txt) holds, on a line of its own, "# expect: MESSAGE" or
# "// expect: MESSAGE": a whole line that the check must print as it fails on it
# (add_catches_test; @ANY@ in it stands for a part that varies), with @VAR@ in it the value of
# the caller's CMake variable VAR for each VAR named and for the source and build folders,
# CMAKE_SOURCE_DIR and CMAKE_BINARY_DIR (only those, as a decorated name holds @ signs of its
# own). In TEMPLATE, the tier's check, <FILE> is the
# file's path, <NAME> its name, <FOLDER> the test's own scratch folder (also the folder it runs
# in), and <EACH> what FUNCTION(FILE NAME VAR) sets VAR to, for what a file needs built (a
# plug-in, a test binary); what it sets VAR_PROPERTIES to goes to that file's test alone (a
# fixture that builds it). With PATCHING, each file is a change that tests/harness/plant.sh
# makes to a copy of TREE (the source, or a folder the build made), and TEMPLATE the check as it
# runs on TREE: plant.sh runs it on the copy. Found anew on each build: a new file is a new test,
# without a line of CMake. check-complete.sh derives the same names from the files itself, so
# that a file this loses is a test missed by name.
function(add_planted_faults folder)
  cmake_parse_arguments(PARSE_ARGV 1 planted "" "EACH;PATCHING" "GLOB;COMMAND;VARIABLES;PROPERTIES")
  if(NOT folder MATCHES "^planted(/([^/]+))?$" OR NOT planted_GLOB OR NOT planted_COMMAND)
    message(FATAL_ERROR "add_planted_faults(planted[/CHECK] GLOB PATTERN... COMMAND ...)")
  endif()
  get_filename_component(tier ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  if(CMAKE_MATCH_2)
    string(APPEND tier ".${CMAKE_MATCH_2}")
  endif()
  camp_glob(files ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${planted_GLOB})
  if(NOT files)
    message(FATAL_ERROR "${folder}: no planted fault matches ${planted_GLOB}")
  endif()
  foreach(file IN LISTS files)
    get_filename_component(name ${file} NAME_WLE)
    set(test ${tier}.catches.${name})
    file(READ ${file} text)
    if(NOT text MATCHES "(^|\n)(#|//) expect: ([^\r\n]+)")
      message(FATAL_ERROR "${file}: no line \"# expect: MESSAGE\" says what the check must print")
    endif()
    set(message "${CMAKE_MATCH_3}")
    foreach(var IN LISTS planted_VARIABLES ITEMS CMAKE_SOURCE_DIR CMAKE_BINARY_DIR)
      string(REPLACE "@${var}@" "${${var}}" message "${message}")
    endforeach()
    camp_test_folder(scratch ${test})
    set(each)
    set(each_PROPERTIES)
    if(planted_EACH)
      cmake_language(CALL ${planted_EACH} ${file} ${name} each)
    endif()
    set(command)
    if(planted_PATCHING)
      set(command sh ${CMAKE_SOURCE_DIR}/tests/harness/plant.sh ${file} ${planted_PATCHING})
    endif()
    foreach(arg IN LISTS planted_COMMAND)
      string(REPLACE "<FILE>" "${file}" arg "${arg}")
      string(REPLACE "<NAME>" "${name}" arg "${arg}")
      string(REPLACE "<FOLDER>" "${scratch}" arg "${arg}")
      string(REPLACE "<EACH>" "${each}" arg "${arg}")
      list(APPEND command "${arg}")
    endforeach()
    add_catches_test(${test} "${message}" COMMAND ${command} WORKING_DIRECTORY ${scratch})
    if(planted_PROPERTIES OR each_PROPERTIES)
      set_tests_properties(${test} PROPERTIES ${planted_PROPERTIES} ${each_PROPERTIES})
    endif()
  endforeach()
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
  # The harness's proofs of its own checks, the planted faults, are labelled slow too: the full
  # run and CI hold them, while ./test.sh --quick, the loop for editing, leaves them out.
  foreach(test IN LISTS tests)
    if(test MATCHES "\\.catches\\.")
      set_property(TEST ${test} APPEND PROPERTY LABELS slow)
    endif()
  endforeach()
endfunction()
