#include "watchdog.h"

#include <windows.h>

#include <atomic>
#include <cstdio>

namespace {

constexpr ULONGLONG limitMs = 5000;

char step[256];
std::atomic<ULONGLONG> startedAt{0};  // 0 while no step is being played
bool (*running)() = nullptr;

DWORD WINAPI watch(void* ready) {
  SetEvent(ready);
  for (;;) {
    Sleep(100);
    const ULONGLONG started = startedAt.load();
    if (!started || GetTickCount64() - started < limitMs) continue;
    // The main thread is stuck, perhaps inside the CRT: write with the system, then end at once.
    char line[400];
    const int size = std::snprintf(
        line, sizeof line, "FAIL at %s: no answer for %llu s: %s\n", step, limitMs / 1000,
        running() ? "the plug-in's script has not given control back (no scriptWait)"
                  : "the step has not finished");
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), line, static_cast<DWORD>(size), &written, nullptr);
    TerminateProcess(GetCurrentProcess(), 1);
  }
}

}  // namespace

void startWatchdog(bool (*scriptRunning)()) {
  running = scriptRunning;
  // Wait until the thread runs: what the system allocates for it must not land between a
  // scenario's heap mark and its check.
  HANDLE started = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  CloseHandle(CreateThread(nullptr, 0, watch, started, 0, nullptr));
  WaitForSingleObject(started, INFINITE);
  CloseHandle(started);
}

void watchStep(const char* where) {
  startedAt.store(0);
  std::snprintf(step, sizeof step, "%s", where);
  startedAt.store(GetTickCount64());
}

void stepDone() { startedAt.store(0); }
