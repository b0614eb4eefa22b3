// A binary of its own, so that nothing has set the plug-in's values before this test: it sees
// them exactly as static initialisation left them, as a freshly loaded module does.
#include <gmock/gmock.h>

#include "billing/maintenance.h"
#include "plugin/plugin.h"
#include "settings/settings.h"
#include "tests/harness/sim.h"
#include "tests/harness/test_host.h"

using ::testing::ElementsAre;

TEST(FreshModule, StartsWithTheDefaultFeeNoDebtAndNoDayAndChargesAtOnce) {
  EXPECT_EQ(dailyMaintenanceCost, 5000);
  EXPECT_EQ(unpaidTotal, 0);
  EXPECT_EQ(lastSeenDay, -1);
  EXPECT_EQ(noticeUp, 0) << "a first start would take down a notice that was never shown";

  // Day 0 and exactly the default fee in cash: a last day of 0, a debt or another fee would
  // each change what happens. The working folder has no settings file.
  sim::game.day = 0;
  sim::game.cash = 5000;
  const auto module = reinterpret_cast<HINSTANCE>(std::uintptr_t{0x7FF6'1234'0000});
  DllMain(module, DLL_PROCESS_ATTACH, nullptr);
  testhost::startScript();
  testhost::runFrames(1);

  EXPECT_THAT(
      sim::takeCalls(),
      ElementsAre("scriptRegister()", "getGameDay() -> 0", "getCashBalance() -> 5000",
                  "takeCash(5000)",
                  R"(setNoticeText("Paid $50 for camp maintenance, including unpaid debts."))",
                  "showNotice()", "scriptWait(5000)"));
  EXPECT_TRUE(sim::protocolErrors.empty());
}
