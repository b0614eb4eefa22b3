// The DLL entry, the plug-in's one script and its day watcher.
#pragma once

#include <cstdint>

#include "host/host.h"

// The day the watcher last charged for; -1 so that the first pass charges at once.
extern std::int32_t lastSeenDay;

// Reads the settings, then watches the day for ever. The host calls it on its script context.
[[noreturn]] void scriptMain();

// Charges once per change of the game day. Never returns.
[[noreturn]] void watchDays();

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID reserved);
