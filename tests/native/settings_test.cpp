#include <gmock/gmock.h>

#include <cstdlib>
#include <exception>
#include <fstream>
#include <string>
#include <vector>

#include "fixture.h"
#include "settings/settings.h"
#include "tests/harness/test_host.h"
#include "tests/native/settings_cases.h"

// A failing row is named by the table, not by its bytes.
void PrintTo(const SettingsCase& row, std::ostream* out) { *out << row.name; }

namespace {

// A fee no rule produces, so "unchanged" cannot be mistaken for the default or for 0.
constexpr std::int32_t earlierFee = 1234;

// The rows of the table that the loader alone answers. Those marked wine are left out here, by
// that mark: only Windows' reading of the file answers them, and they are played under Wine.
struct Table {
  std::vector<SettingsCase> rows;
  std::string error;  // why the table could not be read, if it could not
};

// The table every tier plays, or the planted one that CAMP_PLANTED_SETTINGS_CASES names
// (native.catches.*), which these same tests must refuse.
const char* tablePath() {
  const char* planted = std::getenv("CAMP_PLANTED_SETTINGS_CASES");
  return planted && *planted ? planted : CAMP_SETTINGS_CASES;
}

const Table& table() {
  static const Table read = [] {
    Table result;
    try {
      for (const SettingsCase& row : readSettingsCases(tablePath()))
        if (!row.wineOnly) result.rows.push_back(row);
    } catch (const std::exception& e) {
      result.error = e.what();
    }
    return result;
  }();
  return read;
}

// The settings tests, reported as such.
class SettingsTest : public PluginTest {};

class SettingsFileTest : public PluginTest, public ::testing::WithParamInterface<SettingsCase> {};

// A malformed or empty table fails here, with the line that is wrong, rather than lose rows.
TEST(SettingsCases, TableIsReadable) {
  EXPECT_TRUE(table().error.empty()) << table().error;
  EXPECT_FALSE(table().rows.empty()) << "no row of " << tablePath() << " is played natively";
}

TEST_P(SettingsFileTest, LoadGivesTheFee) {
  dailyMaintenanceCost = earlierFee;
  writeSettings(GetParam().bytes);

  loadMaintenanceSettings();

  EXPECT_EQ(dailyMaintenanceCost, GetParam().cents.value_or(earlierFee));
}

INSTANTIATE_TEST_SUITE_P(Rows, SettingsFileTest, ::testing::ValuesIn(table().rows),
                         [](const auto& test) { return test.param.name; });

TEST_F(SettingsTest, MissingFileKeepsTheFee) {
  for (const std::int32_t fee : {5000, earlierFee}) {
    dailyMaintenanceCost = fee;
    loadMaintenanceSettings();
    EXPECT_EQ(dailyMaintenanceCost, fee);
  }
}

TEST_F(SettingsTest, FolderInPlaceOfTheFileKeepsTheFee) {
  std::filesystem::create_directory(gameFolder / "maintenance_config.ini");
  dailyMaintenanceCost = earlierFee;

  loadMaintenanceSettings();

  EXPECT_EQ(dailyMaintenanceCost, earlierFee);
}

TEST_F(SettingsTest, FileIsReadFromTheWorkingDirectory) {
  writeSettings("DailyMaintenanceCost=750\n");
  std::filesystem::create_directory(gameFolder / "elsewhere");
  std::filesystem::current_path(gameFolder / "elsewhere");

  loadMaintenanceSettings();

  EXPECT_EQ(dailyMaintenanceCost, 5000);
}

// The sample shipped in the release zip must set the default, also with its Windows line ends.
TEST_F(SettingsTest, ShippedSampleSetsTheDefaultFee) {
  std::ifstream sample(CAMP_SOURCE_DIR "/packaging/maintenance_config.ini", std::ios::binary);
  ASSERT_TRUE(sample);
  std::string lf, crlf;
  for (std::string line; std::getline(sample, line);) {
    lf += line + "\n";
    crlf += line + "\r\n";
  }
  for (const std::string& contents : {lf, crlf}) {
    dailyMaintenanceCost = earlierFee;
    writeSettings(contents);
    loadMaintenanceSettings();
    EXPECT_EQ(dailyMaintenanceCost, 5000);
  }
}

// Once the line buffer has grown, a longer file must cost no more allocations than a short one.
TEST_F(SettingsTest, LoadDoesNotAllocatePerLine) {
  auto allocationsFor = [this](int lines) {
    std::string contents;
    for (int i = 0; i < lines; ++i) {
      contents += "; a comment line that is longer than any small-string buffer\n";
      contents += "DailyMaintenanceCost=" + std::to_string(1000 + i % 10) + "   ; per day\n";
    }
    writeSettings(contents);
    return testhost::allocationsIn([] { loadMaintenanceSettings(); });
  };

  EXPECT_EQ(allocationsFor(10'000), allocationsFor(10));
  EXPECT_EQ(dailyMaintenanceCost, 1009);
}

}  // namespace
