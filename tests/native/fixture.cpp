#include "fixture.h"

#include <stdlib.h>

#include <fstream>
#include <string>
#include <vector>

#include "billing/maintenance.h"
#include "plugin/plugin.h"
#include "settings/settings.h"
#include "test_host.h"
#include "tests/sim/sim.h"

void PluginTest::SetUp() {
  // The values a freshly loaded module starts with.
  dailyMaintenanceCost = 5000;
  unpaidTotal = 0;
  lastSeenDay = -1;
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
