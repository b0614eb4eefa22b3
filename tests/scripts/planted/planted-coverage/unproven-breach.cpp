// expect: planted-coverage: @CMAKE_SOURCE_DIR@/tests/scripts/planted/planted-coverage/unproven-breach.cpp:6: no planted fault of tests/scripts/ holds "@ANY@"
// A simulated host's breach of a rule that no planted fault proves: planted-coverage-test.sh,
// given this file, must name the report and where it is. Never built: it is only read.
#include <string>
void breach(const std::string& what);
void check() { breach("a rule of the host broken that nothing proves"); }
