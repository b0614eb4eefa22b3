// A plug-in that recurses without end in its DllMain detach. The loader catches the fault and
// FreeLibrary goes on, so only the harness's fault report, by that fault's name, can fail the run.
#include "tests/wine/idle_plugin.h"

// The recursion without end is the fault planted here, not a slip for the compiler to refuse.
#pragma GCC diagnostic ignored "-Winfinite-recursion"

namespace {
// Each call keeps a page of its own on the stack, so the recursion cannot be turned into a loop.
int deeper(int depth) {
  volatile char page[4096];
  page[0] = static_cast<char>(depth);
  return deeper(depth + 1) + page[0];
}
}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) scriptRegister(module, idleScript);
  if (reason == DLL_PROCESS_DETACH) {
    scriptUnregister(module);
    deeper(0);
  }
  return TRUE;
}
