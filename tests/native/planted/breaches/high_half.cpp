// expect: { "takeCash: high half of 32-bit argument not zero: 0xFFFFFFFFFFFFFFCE" }
// -50 pushed sign-extended, as a 64-bit push of an int would be: its high half is not zero. The
// fixture must fail the test at its end with that breach of the host's calling rules, and that one
// alone.
#include "host/natives.h"
#include "tests/native/fixture.h"

TEST_F(PluginTest, BreaksARule) {
  nativeInit(takeCashHash);
  nativePush64(0xFFFFFFFFFFFFFFCE);
  nativeCall();
}
