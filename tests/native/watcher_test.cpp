#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "billing/maintenance.h"
#include "fixture.h"
#include "plugin/plugin.h"
#include "settings/settings.h"
#include "tests/harness/sim.h"
#include "tests/harness/test_host.h"

using ::testing::ElementsAre;

namespace {

const std::string paidFifty =
    R"(setNoticeText("Paid $50 for camp maintenance, including unpaid debts."))";

long chargesIn(const std::vector<std::string>& calls) {
  return std::count(calls.begin(), calls.end(), "showNotice()");
}

class WatcherTest : public PluginTest {
 protected:
  // Loads, starts and lets the first charge finish, so the watcher is idle on `day`.
  void settleOnDay(std::int32_t day) {
    sim::game.day = day;
    sim::game.cash = 1'000'000;
    loadAndStart();
    testhost::runMs(6000);
    sim::takeCalls();
  }
};

TEST_F(WatcherTest, FirstPassChargesAtOnceThenWaitsOutTheNotice) {
  sim::game.day = 12;
  sim::game.cash = 10000;
  loadAndStart();

  testhost::runFrames(1);
  EXPECT_THAT(sim::takeCalls(),
              ElementsAre("getGameDay() -> 12", "getCashBalance() -> 10000", "takeCash(5000)",
                          paidFifty, "showNotice()", "scriptWait(5000)"));
  EXPECT_TRUE(sim::game.noticeShown);

  testhost::runMs(4000);  // the notice stays for the whole five seconds
  EXPECT_THAT(sim::takeCalls(), ElementsAre());

  testhost::runFrames(1);
  EXPECT_THAT(sim::takeCalls(), ElementsAre("clearNotice()", "scriptWait(0)"));
  EXPECT_EQ(lastSeenDay, 12);
  EXPECT_EQ(sim::game.cash, 5000);
}

TEST_F(WatcherTest, FirstPassDoesNotChargeWhenTheDayReadsMinusOne) {
  sim::game.day = -1;
  loadAndStart();

  testhost::runFrames(2);

  EXPECT_THAT(sim::takeCalls(), ElementsAre("getGameDay() -> -1", "scriptWait(0)",
                                            "getGameDay() -> -1", "scriptWait(0)"));
}

TEST_F(WatcherTest, IdlePassReadsTheDayYieldsAndAllocatesNothing) {
  settleOnDay(12);

  for (int pass = 0; pass < 3; ++pass) {
    const std::size_t allocations = testhost::allocationsIn([] { testhost::runFrames(1); });
    EXPECT_THAT(sim::takeCalls(), ElementsAre("getGameDay() -> 12", "scriptWait(0)"));
    EXPECT_EQ(allocations, 0u);
  }
  // A pass that charges allocates (its notice text), and is counted: the zeros above are not
  // those of a counter blind on the script's own stack.
  sim::game.day = 13;
  EXPECT_GT(testhost::allocationsIn([] { testhost::runFrames(1); }), 0u);
}

struct DayChange {
  std::int32_t from;
  std::int32_t to;
};

void PrintTo(const DayChange& c, std::ostream* out) { *out << c.from << " to " << c.to; }

class DayChangeTest : public WatcherTest, public ::testing::WithParamInterface<DayChange> {};

TEST_P(DayChangeTest, AnyChangeChargesExactlyOnce) {
  settleOnDay(GetParam().from);

  sim::game.day = GetParam().to;
  testhost::runMs(20'000);

  EXPECT_EQ(chargesIn(sim::takeCalls()), 1);
  EXPECT_EQ(lastSeenDay, GetParam().to);
}

// Named From12To13, From5ToMinus1: a test name holds letters, digits and "_" only.
std::string dayName(std::int32_t day) {
  return day < 0 ? "Minus" + std::to_string(-static_cast<std::int64_t>(day)) : std::to_string(day);
}

INSTANTIATE_TEST_SUITE_P(Changes, DayChangeTest,
                         ::testing::Values(DayChange{12, 13}, DayChange{30, 1}, DayChange{5, -1},
                                           DayChange{INT32_MAX, INT32_MIN}, DayChange{0, 1000}),
                         [](const auto& test) {
                           return "From" + dayName(test.param.from) + "To" + dayName(test.param.to);
                         });

TEST_F(WatcherTest, ChangeDuringTheNoticeIsChargedAfterIt) {
  sim::game.day = 13;
  sim::game.cash = 0;
  loadAndStart();
  testhost::runFrames(1);  // charging for day 13, now inside its five-second wait
  sim::takeCalls();

  sim::game.day = 14;
  testhost::runMs(5000);
  EXPECT_THAT(sim::takeCalls(), ElementsAre("clearNotice()", "scriptWait(0)"));
  EXPECT_EQ(lastSeenDay, 13) << "the day that started the charge, not a new reading";

  testhost::runFrames(1);
  EXPECT_THAT(
      sim::takeCalls(),
      ElementsAre(
          "getGameDay() -> 14", "getCashBalance() -> 0",
          R"(setNoticeText("You don't have enough money to pay for camp maintenance. Unpaid total: $100"))",
          "showNotice()", "scriptWait(5000)"));
  testhost::runMs(5000);
  EXPECT_EQ(lastSeenDay, 14);
}

// The day is stored only once the charge returns, so a run abandoned inside the notice leaves
// the old day behind, and the new run charges the same day again, once it has taken down the
// notice that the abandoned charge never cleared.
TEST_F(WatcherTest, RestartDuringTheNoticeChargesThatDayAgain) {
  sim::game.day = 3;
  sim::game.cash = 0;
  loadAndStart();
  testhost::runFrames(1);  // inside day 3's five-second wait
  ASSERT_EQ(unpaidTotal, 5000);
  sim::takeCalls();

  testhost::startScript();
  testhost::runFrames(1);

  EXPECT_THAT(
      sim::takeCalls(),
      ElementsAre(
          "clearNotice()", "getGameDay() -> 3", "getCashBalance() -> 0",
          R"(setNoticeText("You don't have enough money to pay for camp maintenance. Unpaid total: $100"))",
          "showNotice()", "scriptWait(5000)"));
  testhost::runMs(6000);
  EXPECT_EQ(lastSeenDay, 3);
  EXPECT_EQ(chargesIn(sim::takeCalls()), 0);
}

// A restart inside a notice, with the day then read, and what the new run's first pass does.
// A charge always follows the take-down, except where the day is the one charged before the cut
// off charge: -1 before the very first one.
struct CutOffCase {
  const char* name;
  bool firstCharge;       // cut off inside the very first charge (day 3), else day 4's after 3
  int restarts;           // starts of the script before it runs again
  std::int32_t dayAfter;  // the day when it runs again
  bool charges;
};

void PrintTo(const CutOffCase& c, std::ostream* out) { *out << c.name; }

class RestartCutOffTest : public WatcherTest, public ::testing::WithParamInterface<CutOffCase> {};

TEST_P(RestartCutOffTest, TakesTheNoticeDownThenWatchesAsBefore) {
  const CutOffCase& c = GetParam();
  writeSettings("DailyMaintenanceCost=750\n");
  if (c.firstCharge) {
    sim::game.day = 3;
    sim::game.cash = 1'000'000;
    loadAndStart();
  } else {
    settleOnDay(3);
    sim::game.day = 4;
  }
  testhost::runFrames(1);  // inside the charge's five-second wait
  ASSERT_TRUE(sim::game.noticeShown);
  sim::takeCalls();
  writeSettings("DailyMaintenanceCost=1000\n");

  for (int i = 0; i < c.restarts; ++i) testhost::startScript();
  sim::game.day = c.dayAfter;
  const std::int32_t cash = sim::game.cash;
  testhost::runFrames(1);

  const std::string day = "getGameDay() -> " + std::to_string(c.dayAfter);
  if (c.charges) {
    EXPECT_THAT(
        sim::takeCalls(),
        ElementsAre("clearNotice()", day, "getCashBalance() -> " + std::to_string(cash),
                    "takeCash(1000)",
                    R"(setNoticeText("Paid $10 for camp maintenance, including unpaid debts."))",
                    "showNotice()", "scriptWait(5000)"));
    EXPECT_TRUE(sim::game.noticeShown);
    testhost::runMs(5000);
    EXPECT_THAT(sim::takeCalls(), ElementsAre("clearNotice()", "scriptWait(0)"));
  } else {
    EXPECT_THAT(sim::takeCalls(), ElementsAre("clearNotice()", day, "scriptWait(0)"));
  }
  EXPECT_FALSE(sim::game.noticeShown);
  EXPECT_EQ(dailyMaintenanceCost, 1000) << "the file is read again";

  // Only that one take-down: later restarts and passes make the calls they always made.
  testhost::startScript();
  testhost::runFrames(2);
  EXPECT_THAT(sim::takeCalls(), ElementsAre(day, "scriptWait(0)", day, "scriptWait(0)"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RestartCutOffTest,
    ::testing::Values(CutOffCase{"FirstChargeSameDay", true, 1, 3, true},
                      CutOffCase{"FirstChargeDayMinusOne", true, 1, -1, false},
                      CutOffCase{"SameDayAgain", false, 1, 4, true},
                      CutOffCase{"NewDay", false, 1, 5, true},
                      CutOffCase{"BackAtTheDayChargedBefore", false, 1, 3, false},
                      CutOffCase{"StartedTwiceBeforeItRuns", false, 2, 3, false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(WatcherTest, RestartRereadsSettingsAndKeepsDebtDayAndEarlierFee) {
  writeSettings("DailyMaintenanceCost=750\n");
  sim::game.day = 3;
  sim::game.cash = 0;
  loadAndStart();
  testhost::runMs(6000);
  ASSERT_EQ(unpaidTotal, 750);

  // The host starts the script again; the file now has no key, so the fee stays 750.
  writeSettings("; fee removed\n");
  testhost::startScript();
  testhost::runMs(6000);
  EXPECT_EQ(dailyMaintenanceCost, 750);
  EXPECT_EQ(lastSeenDay, 3);
  EXPECT_EQ(chargesIn(sim::takeCalls()), 1) << "only the first run's charge: same day";

  writeSettings("DailyMaintenanceCost=1000\n");
  testhost::startScript();
  sim::game.day = 4;
  testhost::runFrames(1);
  EXPECT_EQ(dailyMaintenanceCost, 1000);
  EXPECT_EQ(unpaidTotal, 1750);
  EXPECT_EQ(sim::game.noticeText,
            "You don't have enough money to pay for camp maintenance. Unpaid total: $17");
}

}  // namespace
