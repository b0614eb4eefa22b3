// A plug-in that stops at a breakpoint left in in its DllMain detach. The loader catches the fault
// and FreeLibrary goes on, so only the harness's fault report, by that fault's name, can fail the
// run.
#include "tests/wine/idle_plugin.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) scriptRegister(module, idleScript);
  if (reason == DLL_PROCESS_DETACH) {
    scriptUnregister(module);
    asm volatile("int3");
  }
  return TRUE;
}
