/*
 * Checks what one charge does to the cash, the debt and the notice, and which host calls it makes
 * in which order. The tests call chargeMaintenance directly, not on the script's coroutine, so its
 * wait is only logged and the charge runs to its end in one call. Each test sets the plug-in's
 * globals and the simulated cash first, then reads the same globals, the game and the call log.
 * The fixture restores the starting values before each test and fails it on any protocol breach.
 */
#include <gmock/gmock.h>

#include <string>

#include "billing/maintenance.h"
#include "fixture.h"
#include "settings/settings.h"
#include "tests/harness/sim.h"
#include "tests/harness/test_host.h"

using ::testing::ElementsAre;

namespace {

using sim::paidText;
using sim::unpaidText;

using ChargeTest = PluginTest;

// The fee is still the fixture's 5000, so 2500 + 5000 = 7500 is owed and 9000 - 7500 = 1500 is
// left.
TEST_F(ChargeTest, PaidChargeTakesTheSumShowsWaitsAndClears) {
  unpaidTotal = 2500;
  sim::game.cash = 9000;

  chargeMaintenance();

  EXPECT_THAT(sim::takeCalls(), ElementsAre("getCashBalance() -> 9000", "takeCash(7500)",
                                            "setNoticeText(" + sim::quoted(paidText("75")) + ")",
                                            "showNotice()", "scriptWait(5000)", "clearNotice()"));
  EXPECT_EQ(unpaidTotal, 0);
  EXPECT_EQ(sim::game.cash, 1500);
  EXPECT_FALSE(sim::game.noticeShown);
}

// The same 7500 is owed but only 7000 is there: no takeCash may appear, and the new debt is the
// whole sum, today's fee included.
TEST_F(ChargeTest, UnpaidChargeTakesNothingAndCarriesTheSum) {
  unpaidTotal = 2500;
  sim::game.cash = 7000;

  chargeMaintenance();

  EXPECT_THAT(sim::takeCalls(), ElementsAre("getCashBalance() -> 7000",
                                            "setNoticeText(" + sim::quoted(unpaidText("75")) + ")",
                                            "showNotice()", "scriptWait(5000)", "clearNotice()"));
  EXPECT_EQ(unpaidTotal, 7500);
  EXPECT_EQ(sim::game.cash, 7000);
}

struct ChargeCase {
  const char* name;
  std::int32_t fee;
  std::int32_t debtBefore;
  std::int32_t balance;
  bool paid;
  std::int32_t taken;  // when paid
  const char* figure;  // the dollars in the notice
  std::int32_t debtAfter;
};

// GoogleTest prints a parameter through this, so a failure shows the case's name instead of raw
// bytes.
void PrintTo(const ChargeCase& c, std::ostream* out) { *out << c.name; }

class ChargeOutcomeTest : public PluginTest, public ::testing::WithParamInterface<ChargeCase> {};

TEST_P(ChargeOutcomeTest, ChargesAllOrNothing) {
  const ChargeCase& c = GetParam();
  dailyMaintenanceCost = c.fee;
  unpaidTotal = c.debtBefore;
  sim::game.cash = c.balance;

  chargeMaintenance();

  const std::vector<std::string> calls = sim::takeCalls();
  const std::string take = "takeCash(" + std::to_string(c.taken) + ")";
  // An unpaid case has taken = 0, so this looks for takeCash(0); a taking of any other amount
  // shows in the cash check below.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), take), c.paid ? 1 : 0);
  EXPECT_EQ(sim::game.noticeText, c.paid ? paidText(c.figure) : unpaidText(c.figure));
  EXPECT_EQ(unpaidTotal, c.debtAfter);
  // Worked out in 64 bits so that no balance and sum near the limits can overflow in the test
  // itself.
  EXPECT_EQ(std::int64_t{sim::game.cash}, std::int64_t{c.balance} - (c.paid ? c.taken : 0));
}

constexpr std::int32_t maxCents = INT32_MAX;
constexpr std::int32_t minCents = INT32_MIN;

// A charge is paid when debt plus fee is at most the balance, also below zero: -550 is more than
// -1000, so it stays unpaid. The comparison needs the true sum: maxCents + maxCents clamps to
// maxCents, yet a balance of maxCents must not pay it. The clamped sum is what the notice shows
// and the debt becomes. Dollars are cut toward zero, so 199 shows 1 and -550 shows -5.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChargeOutcomeTest,
    ::testing::Values(
        ChargeCase{"EqualBalanceIsEnough", 5000, 0, 5000, true, 5000, "50", 0},
        ChargeCase{"OneCentShort", 5000, 0, 4999, false, 0, "50", 5000},
        ChargeCase{"DebtPlusFeeOneCentShort", 5000, 5000, 9999, false, 0, "100", 10000},
        ChargeCase{"ZeroFeeZeroBalance", 0, 0, 0, true, 0, "0", 0},
        ChargeCase{"CentsAreDropped", 199, 0, 1000, true, 199, "1", 0},
        ChargeCase{"TakesExactCents", 250, 0, 250, true, 250, "2", 0},
        ChargeCase{"NegativeFeePaysThePlayer", -550, 0, 0, true, -550, "-5", 0},
        ChargeCase{"NegativeOwedAboveNegativeBalance", -550, 0, -1000, false, 0, "-5", -550},
        ChargeCase{"NegativeBalanceCannotPay", 5000, 0, -1, false, 0, "50", 5000},
        ChargeCase{"SumAtTheLimitIsPayable", 1, maxCents - 1, maxCents, true, maxCents, "21474836",
                   0},
        ChargeCase{"WrappingDebtSaturatesUnpaid", maxCents, maxCents, maxCents, false, 0,
                   "21474836", maxCents},
        ChargeCase{"NearLimitDebtSaturatesUnpaid", 5000, maxCents - 100, maxCents, false, 0,
                   "21474836", maxCents},
        ChargeCase{"NegativeSumSaturatesAtMinimum", minCents, -1, -100, true, minCents, "-21474836",
                   0},
        // At its cap the debt plus any fee above 0 is more than any cash: only a fee of 0 or
        // less makes it payable.
        ChargeCase{"CappedDebtAndAPositiveFeeCannotBePaid", 1, maxCents, maxCents, false, 0,
                   "21474836", maxCents},
        ChargeCase{"CappedDebtPaidWithAZeroFee", 0, maxCents, maxCents, true, maxCents, "21474836",
                   0},
        ChargeCase{"CappedDebtPaidWithANegativeFee", -100, maxCents, maxCents - 100, true,
                   maxCents - 100, "21474835", 0}),
    [](const auto& test) { return std::string(test.param.name); });

// The cash is set anew each day while the debt carries over. One cent short twice makes it 5000,
// then 10000; the third day pays 10000 + 5000, and the fourth owes only the fee, which shows the
// debt was cleared. The notices are written out in full, so this test does not lean on paidText or
// unpaidText.
TEST_F(ChargeTest, FourDaySequenceCarriesThenPaysTheDebt) {
  struct Day {
    std::int32_t cash;
    const char* notice;
    std::int32_t cashAfter;
    std::int32_t debtAfter;
  };
  const Day days[] = {
      {4999, "You don't have enough money to pay for camp maintenance. Unpaid total: $50", 4999,
       5000},
      {9999, "You don't have enough money to pay for camp maintenance. Unpaid total: $100", 9999,
       10000},
      {15000, "Paid $150 for camp maintenance, including unpaid debts.", 0, 0},
      {5000, "Paid $50 for camp maintenance, including unpaid debts.", 0, 0},
  };
  for (const Day& day : days) {
    sim::game.cash = day.cash;
    chargeMaintenance();
    EXPECT_EQ(sim::game.noticeText, day.notice);
    EXPECT_EQ(sim::game.cash, day.cashAfter);
    EXPECT_EQ(unpaidTotal, day.debtAfter);
  }
}

// Exactly one: both notice texts are too long for the small-string buffer, so a count of 0
// would mean the counter behind every allocation budget is blind.
TEST_F(ChargeTest, ChargeMakesExactlyOneAllocation) {
  // Covers both outcomes: the first pass cannot pay and leaves a debt of 5000, the second pays
  // 10000. What the simulated host allocates for its logs is not counted.
  for (const std::int32_t cash : {0, 1'000'000}) {
    sim::game.cash = cash;
    EXPECT_EQ(testhost::allocationsIn([] { chargeMaintenance(); }), 1u) << "cash " << cash;
  }
}

}  // namespace
