# expect: DIFFERENT: CampUpkeep.asi
# patches: CMakeLists.txt
# step: pair
# A build that puts into the DLL's resources the day it is made on, where it is made, as __DATE__
# would (date +%F): both builds take it, each in its own time zone.
/^  include(cmake\/plugin-dll\.cmake)$/a\
  execute_process(COMMAND date +%F OUTPUT_VARIABLE planted OUTPUT_STRIP_TRAILING_WHITESPACE)\
  file(APPEND ${CMAKE_BINARY_DIR}/version.rc "STRINGTABLE\\nBEGIN\\n  1 \\"${planted}\\"\\nEND\\n")
