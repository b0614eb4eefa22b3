// The settings file's rules, written out by hand apart from the loader, for the fuzzers to
// check it against.
#pragma once

#include <cstdint>
#include <string_view>

namespace model {

inline bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The value rules: skip white space; nothing left keeps the fee; an optional sign; no digit
// gives 0; digits stop at the first non-digit and clamp to 32 bits.
inline std::int32_t value(std::string_view text, std::int32_t fee) {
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
  const std::int64_t signedValue = negative ? -magnitude : magnitude;
  if (signedValue > INT32_MAX) return INT32_MAX;
  if (signedValue < INT32_MIN) return INT32_MIN;
  return static_cast<std::int32_t>(signedValue);
}

// The fee after reading FILE, starting from FEE: a byte-order mark is skipped, lines end at LF,
// and each line whose text before its first "=" is exactly the key applies its value in turn.
inline std::int32_t fee(std::string_view file, std::int32_t fee) {
  if (file.substr(0, 3) == "\xEF\xBB\xBF") file.remove_prefix(3);
  while (!file.empty()) {
    const std::size_t end = file.find('\n');
    const std::string_view line = file.substr(0, end);
    file.remove_prefix(end == std::string_view::npos ? file.size() : end + 1);
    const std::size_t equals = line.find('=');
    if (equals != std::string_view::npos && line.substr(0, equals) == "DailyMaintenanceCost") {
      fee = value(line.substr(equals + 1), fee);
    }
  }
  return fee;
}

}  // namespace model
