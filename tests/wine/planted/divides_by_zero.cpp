// A plug-in that divides by zero in its DllMain detach. The loader catches the fault and
// FreeLibrary goes on, so only the harness's fault report, by that fault's name, can fail the run.
#include "tests/wine/idle_plugin.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) scriptRegister(module, idleScript);
  if (reason == DLL_PROCESS_DETACH) {
    scriptUnregister(module);
    volatile int one = 1;  // both unknown to the compiler, so that it must divide
    volatile int zero = 0;
    volatile int quotient = one / zero;
    static_cast<void>(quotient);
  }
  return TRUE;
}
