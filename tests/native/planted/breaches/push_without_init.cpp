// expect: { "nativePush64 without nativeInit" }
// An argument with no call started. The fixture must fail the test at its end with that breach of
// the host's calling rules, and that one alone.
#include "host/natives.h"
#include "tests/native/fixture.h"

TEST_F(PluginTest, BreaksARule) { nativePush64(1); }
