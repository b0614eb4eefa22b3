// Fuzzes the settings loader: every input is written as maintenance_config.ini, loaded by the
// real loader, and the fee must match what the model of the rules says.
//
// The file is a link to a file in memory, rewritten in place for each input: a file on disk
// that is truncated and rewritten is flushed to disk at its close (ext4 does that for programs
// that replace a file so), which made each input cost a disk write. The loader still opens the
// file by its name, as in the game.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "settings/settings.h"
#include "tests/fuzz/game_folder.h"
#include "tests/fuzz/planted.h"
#include "tests/fuzz/played.h"
#include "tests/fuzz/settings_model.h"

namespace {

constexpr std::int32_t startingFee = 1234;
int file = -1;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  enterGameFolder("settings");
  file = memfd_create("maintenance_config.ini", 0);
  const std::string link = "/proc/self/fd/" + std::to_string(file);
  if (file < 0 || symlink(link.c_str(), "maintenance_config.ini") != 0) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  notePlayed(data, size);
  if (ftruncate(file, 0) != 0 || pwrite(file, data, size, 0) != static_cast<ssize_t>(size))
    std::abort();

  dailyMaintenanceCost = startingFee;
  loadMaintenanceSettings();

  const std::string_view input(reinterpret_cast<const char*>(data), size);
  // The model starts from its own value, never from the loader's result. Planted: a start that
  // is wrong from the first seed on, or only for a file longer than any seed, which only
  // exploring reaches.
  const bool wrongStart = planted("start-fee") || (planted("long-file") && size > 128);
  const std::int32_t modelStart = wrongStart ? startingFee + 1 : startingFee;
  const std::int32_t expected = model::fee(input, modelStart);
  if (dailyMaintenanceCost != expected) {
    std::fprintf(stderr, "fee %d, the rules say %d\n", static_cast<int>(dailyMaintenanceCost),
                 static_cast<int>(expected));
    std::abort();
  }
  return 0;
}
