// expect: { "takeCash: 0 arguments, takes 1" }
// A native without its one argument. The fixture must fail the test at its end with that breach of
// the host's calling rules, and that one alone.
#include "host/natives.h"
#include "tests/native/fixture.h"

TEST_F(PluginTest, BreaksARule) {
  nativeInit(takeCashHash);
  nativeCall();
}
