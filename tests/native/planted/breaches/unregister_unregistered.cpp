// expect: { "scriptUnregister: not the registered module: 0x00007FF612340000" }
// The module unregistered with no script registered: here, a second time. The fixture must fail the
// test at its end with that breach of the host's calling rules, and that one alone.
#include "host/natives.h"
#include "tests/native/fixture.h"

TEST_F(PluginTest, BreaksARule) {
  scriptRegister(module, [] {});
  scriptUnregister(module);
  scriptUnregister(module);
}
