// The settings cases that every tier plays (tests/settings-cases.txt, whose top describes a row),
// read for the native tests and for the settings fuzzer's seeds. The bytes are unescaped by the
// Wine runner's own rule, so that both read the same file from a row.
#pragma once

#include <charconv>
#include <cstdint>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/wine/scenario_file.h"

struct SettingsCase {
  std::string name;
  std::optional<std::int32_t> cents;  // none: the file leaves the fee as it was
  std::string bytes;
  bool wineOnly = false;  // marked "wine": only Windows' reading answers it
};

// Every row of the table at PATH, in order. A malformed row, or a table without any, throws
// std::runtime_error("FILE:LINE: what is wrong"), so that no case goes missing unseen.
inline std::vector<SettingsCase> readSettingsCases(const std::string& path) {
  const std::string file = path.substr(path.find_last_of('/') + 1);
  std::ifstream table(path);
  if (!table) throw std::runtime_error("cannot read " + path);
  std::vector<SettingsCase> cases;
  int number = 0;
  for (std::string line; std::getline(table, line);) {
    ++number;
    if (line.empty() || line[0] == '#') continue;
    const auto fail = [&](const std::string& what) {
      throw std::runtime_error(file + ":" + std::to_string(number) + ": " + what);
    };
    std::vector<std::string> fields;
    for (std::size_t start = 0;;) {
      const std::size_t bar = line.find('|', start);
      fields.push_back(line.substr(start, bar - start));
      if (bar == std::string::npos) break;
      start = bar + 1;
    }
    const bool marked =
        fields.size() == 4 && (fields[3] == "wine" || fields[3].rfind("wine ", 0) == 0);
    if (fields.size() != 3 && !marked)
      fail("not NAME|CENTS|BYTES or NAME|CENTS|BYTES|wine[ STEP] (a | in BYTES is \\x7C)");

    SettingsCase row;
    row.name = fields[0];
    if (row.name.empty() ||
        row.name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                   "0123456789_") != std::string::npos)
      fail("the name \"" + row.name + "\" is not letters, digits and _");
    for (const SettingsCase& earlier : cases)
      if (earlier.name == row.name) fail("a second row named " + row.name);

    const std::string& cents = fields[1];
    if (cents != "unchanged") {
      std::int32_t value = 0;
      const char* end = cents.data() + cents.size();
      const auto [stop, error] = std::from_chars(cents.data(), end, value);
      if (cents.empty() || error != std::errc() || stop != end)
        fail("CENTS is a 32-bit whole number or unchanged, not \"" + cents + "\"");
      row.cents = value;
    }

    std::string error;
    const std::optional<std::string> bytes = unescape(fields[2], error);
    if (!bytes) fail("BYTES holds an escape it cannot read: " + error);
    row.bytes = *bytes;
    row.wineOnly = marked;
    cases.push_back(row);
  }
  if (cases.empty()) throw std::runtime_error(file + ": no cases in the table");
  return cases;
}
