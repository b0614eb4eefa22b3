# expect: DIFFERENT: CampUpkeep.asi
# patches: CMakeLists.txt
# step: pair
# A build that puts into the DLL's resources a day's name, in UTC and in the locale's own words:
# both builds take it, each in its own locale (time-zone.sed, beside it, plants the day).
/^  include(cmake\/plugin-dll\.cmake)$/a\
  execute_process(COMMAND date -u -d @0 +%A OUTPUT_VARIABLE planted\
                  OUTPUT_STRIP_TRAILING_WHITESPACE)\
  file(APPEND ${CMAKE_BINARY_DIR}/version.rc "STRINGTABLE\\nBEGIN\\n  1 \\"${planted}\\"\\nEND\\n")
