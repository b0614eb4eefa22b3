# expect: DIFFERENT: CampUpkeep.asi
# patches: CMakeLists.txt
# step: pair
# A build that puts into the DLL's resources the mode of a file it made, as an archive that
# keeps modes would: both builds take it, each with its own umask.
/^  include(cmake\/plugin-dll\.cmake)$/a\
  execute_process(COMMAND stat -c %a ${CMAKE_BINARY_DIR}/version.rc OUTPUT_VARIABLE planted\
                  OUTPUT_STRIP_TRAILING_WHITESPACE)\
  file(APPEND ${CMAKE_BINARY_DIR}/version.rc "STRINGTABLE\\nBEGIN\\n  1 \\"${planted}\\"\\nEND\\n")
