// A plug-in that ends the process with exit status 3 as it exits, after the run has printed its
// pass line: only the verdict's exit status check catches it.
#include "tests/wine/idle_plugin.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID reserved) {
  if (reason == DLL_PROCESS_ATTACH) scriptRegister(module, idleScript);
  if (reason == DLL_PROCESS_DETACH && reserved) TerminateProcess(GetCurrentProcess(), 3);
  return TRUE;
}
