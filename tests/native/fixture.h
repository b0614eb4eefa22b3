// Every test starts from a freshly loaded plug-in in an empty game folder of its own.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "host/host.h"

class PluginTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes maintenance_config.ini, byte for byte, into the game folder.
  void writeSettings(std::string_view contents);

  // DllMain's attach, which registers the script, then the host starting it.
  void loadAndStart();

  const HINSTANCE module = reinterpret_cast<HINSTANCE>(std::uintptr_t{0x7FF6'1234'0000});
  std::filesystem::path gameFolder;

 private:
  std::filesystem::path previousFolder;
};
