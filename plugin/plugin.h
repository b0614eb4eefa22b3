// The DLL entry, the plug-in's one script and its day watcher.
#pragma once

#include <cstdint>

#include "host/host.h"

// The day the watcher read before its last charge: a pass that reads another day charges, then
// stores that reading, so at each yield it is also the day last read. -1 before any charge, so
// that the first pass after loading charges at once (unless the game itself reports day -1); a
// restart of the script keeps it.
extern std::int32_t lastSeenDay;

// Takes down the notice of a charge that a restart cut off in its wait (clearCutOffNotice),
// reads the settings, then watches the day for ever. The host calls it on its script context,
// anew at each start of the script.
[[noreturn]] void scriptMain();

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID reserved);
