// Fuzzes the settings loader: every input is written as maintenance_config.ini, loaded by the
// real loader, and the fee must match what this file's own reading of the rules says.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "settings/settings.h"
#include "tests/fuzz/game_folder.h"

namespace {

constexpr std::int32_t startingFee = 1234;

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The value rules, written out by hand: skip white space; nothing left keeps the fee; an
// optional sign; no digit gives 0; digits stop at the first non-digit and clamp to 32 bits.
std::int32_t modelValue(std::string_view text, std::int32_t fee) {
  std::size_t i = 0;
  while (i < text.size() && isSpace(text[i])) ++i;
  if (i == text.size()) return fee;
  const bool negative = text[i] == '-';
  if (text[i] == '-' || text[i] == '+') ++i;
  if (i == text.size() || text[i] < '0' || text[i] > '9') return 0;
  std::int64_t magnitude = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    if (magnitude <= INT64_C(1) << 40) magnitude = magnitude * 10 + (text[i] - '0');
  }
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value > INT32_MAX) return INT32_MAX;
  if (value < INT32_MIN) return INT32_MIN;
  return static_cast<std::int32_t>(value);
}

std::int32_t modelFee(std::string_view file, std::int32_t fee) {
  if (file.substr(0, 3) == "\xEF\xBB\xBF") file.remove_prefix(3);
  while (!file.empty()) {
    const std::size_t end = file.find('\n');
    const std::string_view line = file.substr(0, end);
    file.remove_prefix(end == std::string_view::npos ? file.size() : end + 1);
    const std::size_t equals = line.find('=');
    if (equals != std::string_view::npos && line.substr(0, equals) == "DailyMaintenanceCost") {
      fee = modelValue(line.substr(equals + 1), fee);
    }
  }
  return fee;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  enterGameFolder("settings");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FILE* file = std::fopen("maintenance_config.ini", "wb");
  if (!file) std::abort();
  if (size) std::fwrite(data, 1, size, file);
  std::fclose(file);

  dailyMaintenanceCost = startingFee;
  loadMaintenanceSettings();

  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::int32_t expected = modelFee(input, startingFee);
  if (dailyMaintenanceCost != expected) {
    std::fprintf(stderr, "fee %d, the rules say %d\n", static_cast<int>(dailyMaintenanceCost),
                 static_cast<int>(expected));
    std::abort();
  }
  return 0;
}
