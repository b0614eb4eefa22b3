// expect: { "scriptWait in the middle of a native call" }
// A wait between a call's start and its end. The fixture must fail the test at its end with that
// breach of the host's calling rules, and that one alone.
#include "host/natives.h"
#include "tests/native/fixture.h"

TEST_F(PluginTest, BreaksARule) {
  nativeInit(getGameDayHash);
  scriptWait(0);
  nativeCall();
}
