#include "watchdog.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr ULONGLONG limitMs = 5000;

// The step's name and when it started (0 while no step is being played) change together, under
// the lock: the watchdog never reads a name that the main thread is rewriting, nor pairs one
// step's name with another's start. The main thread holds the lock only to copy a name, never
// while it plays, so a stuck step cannot keep the watchdog out.
SRWLOCK lock = SRWLOCK_INIT;
char step[256];
ULONGLONG startedAt = 0;
bool (*running)() = nullptr;

DWORD WINAPI watch(void* ready) {
  SetEvent(ready);
  for (;;) {
    Sleep(100);
    char name[sizeof step];
    AcquireSRWLockExclusive(&lock);
    const bool late = startedAt && GetTickCount64() - startedAt >= limitMs;
    if (late) std::memcpy(name, step, sizeof step);
    ReleaseSRWLockExclusive(&lock);
    if (!late) continue;
    // The main thread is stuck, perhaps inside the CRT: write with the system, then end at once.
    char line[400];
    const int size = std::snprintf(
        line, sizeof line, "FAIL at %s: no answer for %llu s: %s\n", name, limitMs / 1000,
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
  AcquireSRWLockExclusive(&lock);
  const std::size_t length = std::strlen(where);
  const std::size_t size = length < sizeof step ? length : sizeof step - 1;
  std::memcpy(step, where, size);
  step[size] = '\0';
  startedAt = GetTickCount64();
  ReleaseSRWLockExclusive(&lock);
}

void stepDone() {
  AcquireSRWLockExclusive(&lock);
  startedAt = 0;
  ReleaseSRWLockExclusive(&lock);
}
