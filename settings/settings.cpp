#include "settings/settings.h"

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

std::int32_t dailyMaintenanceCost = 5000;

namespace {

constexpr char settingsFileName[] = "maintenance_config.ini";
constexpr std::string_view feeKey = "DailyMaintenanceCost";
// Windows editors like to start UTF-8 files with one; it must not hide the first line.
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// One stream is reused for every value so that a long file costs no allocation per line.
void applyLine(const std::string& line, std::istringstream& value) {
  const std::size_t equals = line.find('=');
  if (equals == std::string::npos || std::string_view(line).substr(0, equals) != feeKey) return;
  // Formatted extraction is the value rule: blank leaves the fee as it is, text that starts no
  // number gives 0, and numbers beyond 32 bits clamp to the limits.
  value.clear();
  value.str(line);
  value.seekg(static_cast<std::streamoff>(equals + 1));
  std::int32_t fee = dailyMaintenanceCost;
  value >> fee;
  dailyMaintenanceCost = fee;
}

}  // namespace

void loadMaintenanceSettings() {
  std::ifstream file(settingsFileName);
  std::string line;
  std::istringstream value;
  for (bool firstLine = true; std::getline(file, line); firstLine = false) {
    if (firstLine && line.starts_with(byteOrderMark)) line.erase(0, byteOrderMark.size());
    applyLine(line, value);
  }
}
