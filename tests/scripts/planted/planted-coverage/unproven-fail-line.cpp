// expect: planted-coverage: @CMAKE_SOURCE_DIR@/tests/scripts/planted/planted-coverage/unproven-fail-line.cpp:7: no planted fault of tests/scripts/ holds "@ANY@"
// A FAIL line that a program prints itself, and that no planted fault proves:
// planted-coverage-test.sh, given this file, must name the report and where it is. Never built:
// it is only read.
#include <cstdio>
void check(const char* where) {
  std::printf("FAIL at %s: a failure line that nothing proves\n", where);
}
