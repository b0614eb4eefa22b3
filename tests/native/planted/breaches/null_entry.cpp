// expect: { "scriptRegister: null module or entry" }
// A script registered without its entry. The fixture must fail the test at its end with that breach
// of the host's calling rules, and that one alone.
#include "host/natives.h"
#include "tests/native/fixture.h"

TEST_F(PluginTest, BreaksARule) { scriptRegister(module, nullptr); }
