// Each fuzzer plays in a game folder of its own in the build tree, since the loader reads
// maintenance_config.ini from the working directory. It is removed when the fuzzer exits.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

inline void enterGameFolder(const char* name) {
  static std::string folder;
  folder = std::string(CAMP_FUZZ_WORK_DIR "/") + name + "-XXXXXX";
  if (!mkdtemp(folder.data()) || chdir(folder.c_str()) != 0) std::abort();
  std::atexit([] {
    std::remove("maintenance_config.ini");
    rmdir(folder.c_str());
  });
}
