// A plug-in that breaks the host's calling rules in the one way that the game's day, read when it
// is loaded, names: each breach must be reported by the simulated host with its own message, and
// be the run's only failure (the breach_* rows of tests/wine/wrong-runs.txt). Days 1 to 9 break
// a native call in its script, 10 and 11 its registration, 12 its unregistration; 13 and 14
// register what is not the plug-in's (another module, an entry elsewhere), which the runner
// reports; after the breach it only gives control back, frame after frame.
#include <cstdint>

#include "tests/wine/idle_plugin.h"

namespace {

HMODULE registered = nullptr;

constexpr std::uint64_t getGameDay = 0xDF2FD796C54480A5;
constexpr std::uint64_t takeCash = 0x466BC8769CF26A7A;
constexpr std::uint64_t setNoticeText = 0xFA233F8FE190514C;

int breach = 0;

void script() {
  switch (breach) {
    case 1:  // -50 sign-extended, as a 64-bit push of an int would be: its high half is not zero
      nativeInit(takeCash);
      nativePush64(0xFFFFFFFFFFFFFFCE);
      nativeCall();
      break;
    case 2:  // a null text
      nativeInit(setNoticeText);
      nativePush64(0);
      nativeCall();
      break;
    case 3:  // a wait between a call's start and its end
      nativeInit(getGameDay);
      scriptWait(0);
      nativeCall();
      break;
    case 4:  // a call started twice
      nativeInit(getGameDay);
      nativeInit(getGameDay);
      nativeCall();
      break;
    case 5:  // a native the host does not know
      nativeInit(0x1234);
      nativeCall();
      break;
    case 6:  // an argument with no call started
      nativePush64(1);
      break;
    case 7:  // an argument for a native that takes none
      nativeInit(getGameDay);
      nativePush64(0);
      nativeCall();
      break;
    case 8:  // a call never started
      nativeCall();
      break;
    case 9:  // a native without its one argument
      nativeInit(takeCash);
      nativeCall();
      break;
  }
  idleScript();
}

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    nativeInit(getGameDay);
    breach = static_cast<int>(*nativeCall());
    if (breach == 10) scriptRegister(module, nullptr);     // no entry
    if (breach == 11) scriptRegister(module, script);      // registered twice
    if (breach == 13) module = GetModuleHandleA(nullptr);  // the program's module, not ours
    void (*entry)() = script;
    if (breach == 14) {  // a function of the system's, never started by its row
      entry = reinterpret_cast<void (*)()>(reinterpret_cast<void*>(
          GetProcAddress(GetModuleHandleA("kernel32.dll"), "GetTickCount")));
    }
    registered = module;
    scriptRegister(module, entry);
  }
  if (reason == DLL_PROCESS_DETACH) scriptUnregister(breach == 12 ? nullptr : registered);
  return TRUE;
}
