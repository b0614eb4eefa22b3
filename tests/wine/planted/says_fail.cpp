// A plug-in that prints a FAIL line and otherwise behaves: the run still ends on its pass line
// with exit status 0, so only the verdict's search for FAIL lines catches it.
#include "tests/wine/idle_plugin.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    const char line[] = "FAIL: planted by the says_fail fixture\n";
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), line, sizeof line - 1, &written, nullptr);
    scriptRegister(module, idleScript);
  }
  if (reason == DLL_PROCESS_DETACH) scriptUnregister(module);
  return TRUE;
}
