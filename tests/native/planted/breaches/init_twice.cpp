// expect: { "nativeInit before the previous call was made" }
// A call started twice. The fixture must fail the test at its end with that breach of the host's
// calling rules, and that one alone.
#include "host/natives.h"
#include "tests/native/fixture.h"

TEST_F(PluginTest, BreaksARule) {
  nativeInit(getGameDayHash);
  nativeInit(getGameDayHash);
  nativeCall();
}
