// The test host itself: what it promises the plug-in's tests.
#include <gtest/gtest.h>

#include <cstdint>

#include "fixture.h"
#include "host/natives.h"
#include "tests/harness/sim.h"

using TestHostTest = PluginTest;

// Only the low half of a result slot is the plug-in's to read. The host fills the high half with
// junk, so that code that reads all 64 bits gets a wrong value and fails its tests.
TEST_F(TestHostTest, ResultSlotsCarryJunkInTheirHighHalf) {
  sim::game.day = 12;
  sim::game.cash = -7;
  for (const auto& [hash, value] : {std::pair{getGameDayHash, std::int32_t{12}},
                                    std::pair{getCashBalanceHash, std::int32_t{-7}}}) {
    nativeInit(hash);
    const std::uint64_t slot = *nativeCall();
    EXPECT_EQ(static_cast<std::int32_t>(static_cast<std::uint32_t>(slot)), value);
    EXPECT_NE(slot >> 32, 0u) << "the high half is clean, so a read past 32 bits goes unseen";
    EXPECT_NE(static_cast<std::int64_t>(slot), std::int64_t{value});
  }
  sim::takeCalls();
}
