/*
 * Calls DllMain with each kind of reason and checks, through the host's call log and the plug-in's
 * globals, that only process attach and detach do anything.
 */
#include <gmock/gmock.h>

#include "billing/maintenance.h"
#include "fixture.h"
#include "plugin/plugin.h"
#include "settings/settings.h"
#include "tests/harness/sim.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using EntryTest = PluginTest;

TEST_F(EntryTest, AttachRegistersScriptMainWithTheModuleAndNothingElse) {
  // 750 differs from the starting fee of 5000, so a read of the file during attach would show
  // below.
  writeSettings("DailyMaintenanceCost=750\n");

  EXPECT_EQ(DllMain(module, DLL_PROCESS_ATTACH, nullptr), TRUE);

  EXPECT_THAT(sim::takeCalls(), ElementsAre("scriptRegister()"));
  EXPECT_EQ(sim::registeredModule, module);
  EXPECT_EQ(sim::registeredEntry, &scriptMain);
  EXPECT_EQ(dailyMaintenanceCost, 5000) << "the entry must not read the settings";
}

TEST_F(EntryTest, DetachUnregistersTheSameModule) {
  ASSERT_EQ(DllMain(module, DLL_PROCESS_ATTACH, nullptr), TRUE);
  // Drops the registration line, leaving only what detach logs.
  sim::takeCalls();

  // A different module would be noted as a breach, which fails the test in TearDown.
  EXPECT_EQ(DllMain(module, DLL_PROCESS_DETACH, nullptr), TRUE);

  EXPECT_THAT(sim::takeCalls(), ElementsAre("scriptUnregister()"));
  EXPECT_EQ(sim::registeredEntry, nullptr);  // the host saw its own module come back
}

TEST_F(EntryTest, ThreadAttachAndDetachDoNothing) {
  ASSERT_EQ(DllMain(module, DLL_PROCESS_ATTACH, nullptr), TRUE);
  sim::takeCalls();
  // Values unlike the starting ones, so a reset would show.
  unpaidTotal = 1234;
  lastSeenDay = 9;

  // 2 and 3 are thread attach and detach; 7 is no defined reason.
  for (const DWORD reason : {DWORD{2}, DWORD{3}, DWORD{7}}) {
    EXPECT_EQ(DllMain(module, reason, nullptr), TRUE) << "reason " << reason;
  }

  EXPECT_THAT(sim::takeCalls(), IsEmpty());
  EXPECT_EQ(unpaidTotal, 1234);
  EXPECT_EQ(lastSeenDay, 9);
  EXPECT_EQ(sim::registeredEntry, &scriptMain);
}
