// A plug-in whose DllMain never returns, as one that waits there for a thread of its own would
// (the loader holds its lock): the watchdog must name the step, which is no script of the host's.
#include "host/host.h"

namespace {
volatile unsigned long spins = 0;
}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
  while (reason == DLL_PROCESS_ATTACH) spins = spins + 1;
  return TRUE;
}
