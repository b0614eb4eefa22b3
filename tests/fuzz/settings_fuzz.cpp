// Fuzzes the settings loader: every input is written as maintenance_config.ini, loaded by the
// real loader, and the fee must match what the model of the rules says.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "settings/settings.h"
#include "tests/fuzz/game_folder.h"
#include "tests/fuzz/planted.h"
#include "tests/fuzz/settings_model.h"

namespace {

constexpr std::int32_t startingFee = 1234;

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
  // The model starts from its own value, never from the loader's result.
  const std::int32_t modelStart = planted("start-fee") ? startingFee + 1 : startingFee;
  const std::int32_t expected = model::fee(input, modelStart);
  if (dailyMaintenanceCost != expected) {
    std::fprintf(stderr, "fee %d, the rules say %d\n", static_cast<int>(dailyMaintenanceCost),
                 static_cast<int>(expected));
    std::abort();
  }
  return 0;
}
