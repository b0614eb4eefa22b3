// A plug-in whose DllMain refuses its attach: LoadLibrary fails, and the run must end there,
// with the system's error for it.
#include "host/host.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
  return reason != DLL_PROCESS_ATTACH;
}
