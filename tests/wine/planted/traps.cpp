// A plug-in that reaches a trap, as code the compiler proved unreachable does in its DllMain
// detach. The loader catches the fault and FreeLibrary goes on, so only the harness's fault report,
// by that fault's name, can fail the run.
#include "tests/wine/idle_plugin.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) scriptRegister(module, idleScript);
  if (reason == DLL_PROCESS_DETACH) {
    scriptUnregister(module);
    __builtin_trap();
  }
  return TRUE;
}
