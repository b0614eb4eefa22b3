// expect: { "scriptUnregister: not the registered module: 0x0000000000000000" }
// The registered script unregistered by another module than its own. The fixture must fail the test
// at its end with that breach of the host's calling rules, and that one alone.
#include "host/natives.h"
#include "tests/native/fixture.h"

TEST_F(PluginTest, BreaksARule) {
  scriptRegister(module, [] {});
  scriptUnregister(nullptr);
}
