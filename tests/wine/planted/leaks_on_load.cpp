// A plug-in that takes 24 bytes of the process heap on every load and never gives them back.
#include "tests/wine/idle_plugin.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    HeapAlloc(GetProcessHeap(), 0, 24);
    scriptRegister(module, idleScript);
  }
  if (reason == DLL_PROCESS_DETACH) scriptUnregister(module);
  return TRUE;
}
