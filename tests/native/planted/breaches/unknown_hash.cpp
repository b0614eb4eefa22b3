// expect: { "nativeInit: unknown hash 0x0000000000001234" }
// A native the host does not know. The fixture must fail the test at its end with that breach of
// the host's calling rules, and that one alone.
#include "host/natives.h"
#include "tests/native/fixture.h"

TEST_F(PluginTest, BreaksARule) {
  nativeInit(0x1234);
  nativeCall();
}
