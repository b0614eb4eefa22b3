// The DLL entry, the plug-in's one script and its day watcher.
#pragma once

#include <cstdint>

#include "host/host.h"

// The day the watcher last charged for; -1 so that the first pass charges at once (unless the
// game itself reports day -1).
extern std::int32_t lastSeenDay;

// Reads the settings, then watches the day for ever. The host calls it on its script context.
[[noreturn]] void scriptMain();

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID reserved);
