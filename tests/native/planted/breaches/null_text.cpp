// expect: { "setNoticeText: null text" }
// A notice text that is a null pointer. The fixture must fail the test at its end with that breach
// of the host's calling rules, and that one alone.
#include "host/natives.h"
#include "tests/native/fixture.h"

TEST_F(PluginTest, BreaksARule) {
  nativeInit(setNoticeTextHash);
  nativePush64(0);
  nativeCall();
}
