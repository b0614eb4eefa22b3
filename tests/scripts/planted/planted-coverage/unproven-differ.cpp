// expect: planted-coverage: @CMAKE_SOURCE_DIR@/tests/scripts/planted/planted-coverage/unproven-differ.cpp:6: no planted fault of tests/scripts/ holds "@ANY@"
// A fuzzer's difference from its model that no planted fault proves: planted-coverage-test.sh,
// given this file, must name the report and where it is. Never built: it is only read.
#include <string>
void differ(const std::string& what);
void check() { differ("a difference from the model that nothing proves"); }
