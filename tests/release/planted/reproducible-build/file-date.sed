# expect: DIFFERENT: CampUpkeep.asi
# patches: CMakeLists.txt
# step: pair
# A build that puts into the DLL's resources the day a source file was last changed, in UTC, as
# a build that stamps its sources' date would: both builds take it, each from its own copy.
/^  include(cmake\/plugin-dll\.cmake)$/a\
  execute_process(COMMAND date -u -r ${CMAKE_SOURCE_DIR}/CMakeLists.txt +%F\
                  OUTPUT_VARIABLE planted OUTPUT_STRIP_TRAILING_WHITESPACE)\
  file(APPEND ${CMAKE_BINARY_DIR}/version.rc "STRINGTABLE\\nBEGIN\\n  1 \\"${planted}\\"\\nEND\\n")
