// expect: { "scriptRegister: a script is already registered" }
// A second script registered while the first is. The fixture must fail the test at its end with
// that breach of the host's calling rules, and that one alone.
#include "host/natives.h"
#include "tests/native/fixture.h"

TEST_F(PluginTest, BreaksARule) {
  scriptRegister(module, [] {});
  scriptRegister(module, [] {});
}
