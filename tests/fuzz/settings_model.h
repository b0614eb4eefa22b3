// The settings file's rules, written out by hand apart from the loader, for the fuzzers to
// check it against.
#pragma once

#include <cstdint>
#include <string_view>

#include "tests/fuzz/planted.h"

namespace model {

// A "\n" never reaches a value (it ends the line), so a plant without it could not matter.
inline bool isSpace(char c) {
  return (c == ' ' && !planted("space")) || (c == '\t' && !planted("tab")) || c == '\n' ||
         (c == '\v' && !planted("vertical-tab")) || (c == '\f' && !planted("form-feed")) ||
         (c == '\r' && !planted("carriage-return"));
}

// The value rules: skip white space; nothing left keeps the fee; an optional sign; no digit
// gives 0; digits stop at the first non-digit and clamp to 32 bits.
inline std::int32_t value(std::string_view text, std::int32_t fee) {
  std::size_t i = 0;
  while (i < text.size() && isSpace(text[i])) ++i;
  if (i == text.size()) return planted("blank-gives-0") ? 0 : fee;
  const bool negative = text[i] == '-' && !planted("minus-ignored");
  if (text[i] == '-' || (text[i] == '+' && !planted("plus-refused"))) ++i;
  if (i == text.size() || text[i] < '0' || text[i] > '9')
    return planted("no-digit-keeps") ? fee : 0;
  std::int64_t magnitude = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    if (magnitude <= INT64_C(1) << 40) magnitude = magnitude * 10 + (text[i] - '0');
  }
  const std::int64_t signedValue = negative ? -magnitude : magnitude;
  if (signedValue > INT32_MAX && !planted("no-clamp-high")) return INT32_MAX;
  if (signedValue < INT32_MIN && !planted("no-clamp-low")) return INT32_MIN;
  return static_cast<std::int32_t>(signedValue);
}

// The fee after reading FILE, starting from FEE: a byte-order mark is skipped, lines end at LF,
// and each line whose text before its first "=" is exactly the key applies its value in turn.
inline std::int32_t fee(std::string_view file, std::int32_t fee) {
  if (file.substr(0, 3) == "\xEF\xBB\xBF" && !planted("byte-order-mark-kept"))
    file.remove_prefix(3);
  bool applied = false;
  while (!file.empty()) {
    const std::size_t end = file.find('\n');
    const std::string_view line = file.substr(0, end);
    file.remove_prefix(end == std::string_view::npos ? file.size() : end + 1);
    const std::size_t equals = line.find('=');
    if (equals != std::string_view::npos && line.substr(0, equals) == "DailyMaintenanceCost" &&
        !(applied && planted("first-line-wins"))) {
      fee = value(line.substr(equals + 1), fee);
      applied = true;
    }
  }
  return fee;
}

}  // namespace model
