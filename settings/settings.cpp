#include "settings/settings.h"

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

std::int32_t dailyMaintenanceCost = 5000;

namespace {

constexpr char settingsFileName[] = "maintenance_config.ini";
// The key and its "=": the key holds no "=", so "the text before the first = is the key" means
// the line starts with exactly this.
constexpr std::string_view feeKeyAndEquals = "DailyMaintenanceCost=";
// Windows editors like to start UTF-8 files with one; it must not hide the first line.
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t readBufferSize = 64 * 1024;

// One stream is reused for every value so that a long file costs no allocation per line.
void applyLine(const std::string& line, std::istringstream& value) {
  if (!line.starts_with(feeKeyAndEquals)) return;
  // Formatted extraction is the value rule: blank leaves the fee as it is, text that starts no
  // number gives 0, and numbers beyond 32 bits clamp to the limits.
  value.clear();
  value.str(line);
  value.seekg(static_cast<std::streamoff>(feeKeyAndEquals.size()));
  std::int32_t fee = dailyMaintenanceCost;
  value >> fee;
  dailyMaintenanceCost = fee;
}

}  // namespace

void loadMaintenanceSettings() {
  // A larger buffer than the stream's own 8 KiB means far fewer reads of a long file, for the
  // same one allocation. It has to be in place before the file is opened.
  std::vector<char> buffer(readBufferSize);
  std::ifstream file;
  file.rdbuf()->pubsetbuf(buffer.data(), static_cast<std::streamsize>(buffer.size()));
  // Text mode, the default: on Windows the C runtime then ends the file at a Ctrl-Z, so lines
  // after one are not read.
  file.open(settingsFileName);
  std::string line;
  std::istringstream value;
  for (bool firstLine = true; std::getline(file, line); firstLine = false) {
    if (firstLine && line.starts_with(byteOrderMark)) line.erase(0, byteOrderMark.size());
    applyLine(line, value);
  }
}
