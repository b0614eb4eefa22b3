// expect: planted-coverage: @CMAKE_SOURCE_DIR@/tests/scripts/planted/planted-coverage/unproven-stderr.cpp:6: no planted fault of tests/scripts/ holds "@ANY@"
// A fuzzer's report to standard error that no planted fault proves: planted-coverage-test.sh,
// given this file, must name the report and where it is. Never built: it is only read.
#include <cstdio>
void check(int count) {
  if (count > 1) std::fprintf(stderr, "a fuzzer's report that nothing proves: %d\n", count);
}
