#include "plugin/plugin.h"

#include "billing/maintenance.h"
#include "host/natives.h"
#include "settings/settings.h"

std::int32_t lastSeenDay = -1;

void watchDays() {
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

void scriptMain() {
  loadMaintenanceSettings();
  watchDays();
}

// Runs under the loader lock, so it only tells the host about the script and nothing more.
extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID /*reserved*/) {
  switch (reason) {
    case DLL_PROCESS_ATTACH:
      scriptRegister(module, scriptMain);
      break;
    case DLL_PROCESS_DETACH:
      scriptUnregister(module);
      break;
    default:
      break;
  }
  return TRUE;
}
