// expect: planted-coverage: @CMAKE_SOURCE_DIR@/tests/scripts/planted/planted-coverage/unproven-fail.cpp:6: no planted fault of tests/scripts/ holds "@ANY@"
// A runner's failure that no planted fault proves: planted-coverage-test.sh, given this file,
// must name the report and where it is. Never built: it is only read.
#include <string>
void fail(const std::string& what);
void check(int count) { fail("a count of " + std::to_string(count) + " that nothing proves"); }
