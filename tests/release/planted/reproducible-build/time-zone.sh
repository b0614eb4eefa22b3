#!/bin/sh
# expect: DIFFERENT: CampUpkeep.asi
# time-zone.sh SOURCE [COMMAND...]: check-reproducible.sh on two builds of a copy of SOURCE
# whose build puts what COMMAND prints into the DLL's resources: unless given, date +%F, the
# day of the build where it is made, as __DATE__ would. Both builds take the plant, each in its
# own time zone. It works in planted-source/ of the current folder.
set -eu
[ $# -ge 1 ] || { echo "usage: time-zone.sh SOURCE [COMMAND...]" >&2; exit 2; }
src=$1
shift
[ $# -gt 0 ] || set -- date +%F
rm -rf planted-source
mkdir planted-source
(cd "$src" && tar --exclude=./build --exclude=./dist -cf - .) | tar -xf - -C planted-source
cat >>planted-source/CMakeLists.txt <<EOF_CMAKE
if(WIN32)
  execute_process(COMMAND $* OUTPUT_VARIABLE planted OUTPUT_STRIP_TRAILING_WHITESPACE)
  file(APPEND \${CMAKE_BINARY_DIR}/version.rc "STRINGTABLE\\nBEGIN\\n  1 \\"\${planted}\\"\\nEND\\n")
endif()
EOF_CMAKE
check=$(dirname "$0")/../../check-reproducible.sh
status=0
{ sh "$check" build first "$PWD/planted-source" &&
  sh "$check" build second "$PWD/planted-source" && sh "$check" compare first second; } ||
  status=$?
rm -rf planted-source
exit $status
