// settings_seeds TABLE FOLDER: writes the bytes of each row of the settings cases (TABLE) into
// FOLDER/NAME, as the settings fuzzer's seeds. Every row counts, also those played only under
// Wine: the fuzzer checks the loader against the model, not against the row's cents.
#include <cstdio>
#include <exception>
#include <fstream>
#include <string>

#include "tests/native/settings_cases.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: settings_seeds TABLE FOLDER\n");
    return 2;
  }
  try {
    for (const SettingsCase& row : readSettingsCases(argv[1])) {
      const std::string path = std::string(argv[2]) + "/" + row.name;
      std::ofstream seed(path, std::ios::binary);
      seed << row.bytes;
      if (!seed.flush()) throw std::runtime_error("cannot write " + path);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "settings_seeds: %s\n", e.what());
    return 1;
  }
  return 0;
}
