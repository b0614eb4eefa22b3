// expect: { "getGameDay: more arguments than it takes" }
// An argument for a native that takes none. The fixture must fail the test at its end with that
// breach of the host's calling rules, and that one alone.
#include "host/natives.h"
#include "tests/native/fixture.h"

TEST_F(PluginTest, BreaksARule) {
  nativeInit(getGameDayHash);
  nativePush64(0);
  nativeCall();
}
