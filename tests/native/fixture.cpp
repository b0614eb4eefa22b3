#include "fixture.h"

#include <stdlib.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "billing/maintenance.h"
#include "plugin/plugin.h"
#include "settings/settings.h"
#include "tests/harness/sim.h"
#include "tests/harness/test_host.h"

namespace {

// The values a freshly loaded module starts with, as the module itself has them: they are
// constant-initialised, so these copies are taken before any test can change them. (The
// FreshModule test checks the values themselves.)
const std::int32_t freshFee = dailyMaintenanceCost;
const std::int32_t freshDebt = unpaidTotal;
const std::int32_t freshLastDay = lastSeenDay;
const std::int32_t freshNoticeUp = noticeUp;

}  // namespace

void PluginTest::SetUp() {
  dailyMaintenanceCost = freshFee;
  unpaidTotal = freshDebt;
#ifndef CAMP_PLANT_FORGOTTEN_RESET  // a fixture that forgets one reset, for UnitTestsShuffled
  lastSeenDay = freshLastDay;
#else
  static_cast<void>(freshLastDay);
#endif
  noticeUp = freshNoticeUp;
  testhost::reset();

  std::string folder = CAMP_TEST_WORK_DIR "/game-XXXXXX";
  ASSERT_NE(mkdtemp(folder.data()), nullptr);
  gameFolder = folder;
  previousFolder = std::filesystem::current_path();
  std::filesystem::current_path(gameFolder);
}

void PluginTest::TearDown() {
  EXPECT_TRUE(sim::protocolErrors.empty()) << ::testing::PrintToString(sim::protocolErrors);
  std::filesystem::current_path(previousFolder);
  std::filesystem::remove_all(gameFolder);
}

void PluginTest::writeSettings(std::string_view contents) {
  std::ofstream(gameFolder / "maintenance_config.ini", std::ios::binary | std::ios::trunc)
      << contents;
}

void PluginTest::loadAndStart() {
  ASSERT_EQ(DllMain(module, DLL_PROCESS_ATTACH, nullptr), TRUE);
  ASSERT_EQ(sim::takeCalls(), std::vector<std::string>{"scriptRegister()"});
  testhost::startScript();
}
