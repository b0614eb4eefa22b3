#include "plugin/plugin.h"

#include "billing/maintenance.h"
#include "host/natives.h"
#include "settings/settings.h"

std::int32_t lastSeenDay = -1;

namespace __gnu_cxx {
// The C++ runtime's own hook that frees its emergency exception pool. Linked statically into
// this module, the runtime takes the pool from the heap at load and would never give it back.
void __freeres() noexcept;
}  // namespace __gnu_cxx

namespace {

// Charges once per change of the game day. Never returns.
[[noreturn]] void watchDays() {
  for (;;) {
    const std::int32_t day = getGameDay();
    if (day != lastSeenDay) {
      chargeMaintenance();
      // The day read before the charge: a change during its notice is charged on the next pass.
      lastSeenDay = day;
    }
    scriptWait(0);
  }
}

}  // namespace

void scriptMain() {
  // A restart inside a charge's wait cut it off before it took its notice down.
  clearCutOffNotice();
  loadMaintenanceSettings();
  watchDays();
}

// Runs under the loader lock, so it only tells the host about the script, and on FreeLibrary
// gives back the runtime's pool; nothing more.
extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID reserved) {
  switch (reason) {
    case DLL_PROCESS_ATTACH:
      scriptRegister(module, scriptMain);
      break;
    case DLL_PROCESS_DETACH:
      scriptUnregister(module);
      // Unloaded by FreeLibrary (reserved is null): give back the runtime's pool, or every
      // load and unload would leak it. Never at process exit, where the heap goes anyway and
      // threads already ended may have left it locked.
      if (!reserved) __gnu_cxx::__freeres();
      break;
    default:
      break;
  }
  return TRUE;
}
