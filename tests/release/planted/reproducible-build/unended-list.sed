# expect: DIFFERENT: CampUpkeep.asi
# patches: cmake/release-zip.cmake
# step: pair
# A build that lists only the DLL, on a line without its line end, and puts the day it is made on
# into the DLL's resources (as time-zone.sed does): the check must still compare it.
/\\n[$]{CAMP_ZIP}\\n")$/{
s//")/
a\
execute_process(COMMAND date +%F OUTPUT_VARIABLE planted OUTPUT_STRIP_TRAILING_WHITESPACE)\
file(APPEND ${CMAKE_BINARY_DIR}/version.rc "STRINGTABLE\\nBEGIN\\n  1 \\"${planted}\\"\\nEND\\n")
}
