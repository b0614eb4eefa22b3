#include <gmock/gmock.h>

#include <fstream>
#include <string>

#include "fixture.h"
#include "settings/settings.h"
#include "test_host.h"

namespace {

// A fee no rule produces, so "unchanged" cannot be mistaken for the default or for 0.
constexpr std::int32_t earlierFee = 1234;

struct SettingsCase {
  const char* name;
  std::string contents;
  std::int32_t fee;
};

void PrintTo(const SettingsCase& c, std::ostream* out) { *out << c.name; }

// The settings tests, reported as such.
class SettingsTest : public PluginTest {};

class SettingsFileTest : public PluginTest, public ::testing::WithParamInterface<SettingsCase> {};

TEST_P(SettingsFileTest, LoadGivesTheFee) {
  dailyMaintenanceCost = earlierFee;
  writeSettings(GetParam().contents);

  loadMaintenanceSettings();

  EXPECT_EQ(dailyMaintenanceCost, GetParam().fee);
}

const std::string bom = "\xEF\xBB\xBF";

INSTANTIATE_TEST_SUITE_P(
    Rows, SettingsFileTest,
    ::testing::Values(
        SettingsCase{"Plain", "DailyMaintenanceCost=750\n", 750},
        SettingsCase{"NoFinalNewline", "DailyMaintenanceCost=750", 750},
        SettingsCase{"LeadingSpacesInValue", "DailyMaintenanceCost=   750\n", 750},
        SettingsCase{"PlusSign", "DailyMaintenanceCost=+750\n", 750},
        SettingsCase{"SpacesAroundEquals", "DailyMaintenanceCost = 750\n", earlierFee},
        SettingsCase{"SpaceBeforeKey", " DailyMaintenanceCost=750\n", earlierFee},
        SettingsCase{"LowerCaseKey", "dailymaintenancecost=750\n", earlierFee},
        SettingsCase{"Letters", "DailyMaintenanceCost=abc\n", 0},
        SettingsCase{"SignWithoutDigits", "DailyMaintenanceCost=-\n", 0},
        SettingsCase{"EmptyValue", "DailyMaintenanceCost=\n", earlierFee},
        SettingsCase{"BlankValue", "DailyMaintenanceCost=  \t \n", earlierFee},
        // The white space that extraction skips before a number; LF ends the line instead.
        SettingsCase{"EachWhiteSpaceBeforeValue", "DailyMaintenanceCost= \t\v\f\r750\n", 750},
        SettingsCase{"OnlyEachWhiteSpace", "DailyMaintenanceCost= \t\v\f\r\n", earlierFee},
        // Lines split at LF only: a CR-only file is one line, read up to the end of its number.
        SettingsCase{"CrOnlyFirstLineIsRead",
                     "DailyMaintenanceCost=750\rDailyMaintenanceCost=900\r", 750},
        SettingsCase{"CrOnlyLaterLinesAreNot", "[Maintenance]\rDailyMaintenanceCost=750\r",
                     earlierFee},
        SettingsCase{"KeyWithoutEquals", "DailyMaintenanceCost\n", earlierFee},
        SettingsCase{"LastLineWins", "DailyMaintenanceCost=100\nDailyMaintenanceCost=200\n", 200},
        SettingsCase{"GoodValueAfterOneThatFailed",
                     "DailyMaintenanceCost=abc\nDailyMaintenanceCost=750\n", 750},
        SettingsCase{"GoodValueAfterOneOutOfRange",
                     "DailyMaintenanceCost=99999999999\nDailyMaintenanceCost=750\n", 750},
        SettingsCase{"EmptyLaterValueKeepsEarlier",
                     "DailyMaintenanceCost=200\nDailyMaintenanceCost=\n", 200},
        SettingsCase{"Negative", "DailyMaintenanceCost=-500\n", -500},
        SettingsCase{"AboveRange", "DailyMaintenanceCost=99999999999999999999\n", INT32_MAX},
        SettingsCase{"JustAboveRange", "DailyMaintenanceCost=2147483648\n", INT32_MAX},
        SettingsCase{"BelowRange", "DailyMaintenanceCost=-2147483649\n", INT32_MIN},
        SettingsCase{"TrailingWord", "DailyMaintenanceCost=750 coins\n", 750},
        SettingsCase{"DecimalPoint", "DailyMaintenanceCost=12.5\n", 12},
        SettingsCase{"Comma", "DailyMaintenanceCost=1,000\n", 1},
        SettingsCase{"NoHex", "DailyMaintenanceCost=0x20\n", 0},
        SettingsCase{"SecondEqualsIsValueText", "DailyMaintenanceCost=7=8\n", 7},
        SettingsCase{"KeyOnlyBeforeFirstEquals", "Other=DailyMaintenanceCost=5\n", earlierFee},
        SettingsCase{"SectionHeaderAndComments",
                     "[Maintenance]\n; cost per day\n\nOther=1\nDailyMaintenanceCost=750\n", 750},
        SettingsCase{"CrLfLineEnds", "[Maintenance]\r\nDailyMaintenanceCost=750\r\n", 750},
        SettingsCase{"CrLfEmptyValue", "DailyMaintenanceCost=750\r\nDailyMaintenanceCost=\r\n",
                     750},
        SettingsCase{"ByteOrderMarkIsSkipped", bom + "DailyMaintenanceCost=750\n", 750},
        SettingsCase{"ByteOrderMarkOnlyAtTheStart", "; x\n" + bom + "DailyMaintenanceCost=750\n",
                     earlierFee},
        SettingsCase{"EmptyFile", "", earlierFee}),
    [](const auto& test) { return std::string(test.param.name); });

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
