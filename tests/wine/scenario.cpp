// Plays a scenario file against the real plug-in inside the stand-in host. Each line is one step:
// the steps, each with what it does, are the table at the top of scenario_file.cpp, and
// "runner.exe --steps" prints them (load, start, frames N, day N, cash N, settings TEXT,
// > CALL, expect cash N, expect notice TEXT, repeat N ... end, include FILE, say TEXT, ...).
//
// Lines that are empty, or whose first non-blank character is "#", are comments; a file may
// start with a UTF-8 byte-order mark and have CR LF line ends.
//
// Time. A frame is 1000 ms of simulated time. On each frame the host resumes the script if the
// time it asked to wait has passed; "frames N" plays N frames, "ms N" plays N ms rounded up to
// whole frames (ms 4000 is 4 frames, ms 4001 is 5). "start" lets the script run on the next
// frame.
//
// Calls. Every host call must be matched by a "> " line, in order, before the next other step,
// so a scenario states all that the plug-in did. A charge is, on one frame:
//   > getGameDay() -> DAY, > getCashBalance() -> CASH, > takeCash(SUM) (only if paid),
//   > setNoticeText("..."), > showNotice(), > scriptWait(5000)
// and on the first frame 5000 ms later, the notice's end: > clearNotice(), > scriptWait(0).
// The day is read again on the frame after that. A frame with nothing to charge is
//   > getGameDay() -> DAY, > scriptWait(0).
//
// Expectations check the simulated game as it is now: "expect cash N" its cash, "expect notice
// TEXT" the last text the plug-in set (also after the notice was cleared), "expect shown yes|no"
// whether a notice is up. A failed one prints what was expected and what came, with invisible
// characters escaped (\t, \r, \xEF, a trailing space as \x20).
//
// Every line is checked before any is played: a malformed one stops the run with FILE:LINE and
// what is wrong. A step that has not finished after a few seconds fails the run at once (see
// watchdog.h). With --timeline the calls are not checked ("> " lines are skipped) but each
// charge is printed; the expectations and the checks of faults and the heap still hold. The run
// ends with "scenario passed" as its last line only if every step was played and no step,
// protocol check or fault (see faults.h) failed; anything else is a failure.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "faults.h"
#include "heap.h"
#include "scenario_file.h"
#include "standin_host.h"
#include "tests/harness/sim.h"
#include "watchdog.h"

namespace {

bool timeline = false;
int failures = 0;
std::string where;               // the step being played, as file:line
std::size_t matched = 0;         // calls already matched or skipped
std::size_t chargesPrinted = 0;  // timeline rows printed
std::size_t errorsPrinted = 0;
HMODULE plugin = nullptr;
HANDLE heldFile = INVALID_HANDLE_VALUE;
std::size_t heapMark = 0;
const char settingsFile[] = "maintenance_config.ini";

void fail(const std::string& what) {
  std::printf("FAIL at %s: %s\n", where.c_str(), what.c_str());
  std::fflush(stdout);
  ++failures;
}

std::string dollars(std::int32_t cents) {
  char text[32];
  const long long value = cents;
  std::snprintf(text, sizeof text, "%s$%lld.%02lld", value < 0 ? "-" : "", std::llabs(value) / 100,
                std::llabs(value) % 100);
  return text;
}

// Prints what happened since the last step.
void report() {
  for (; errorsPrinted < sim::protocolErrors.size(); ++errorsPrinted) {
    fail("protocol breach: " + sim::protocolErrors[errorsPrinted]);
  }
  if (!timeline) return;
  for (; chargesPrinted < sim::charges.size(); ++chargesPrinted) {
    const sim::Charge& c = sim::charges[chargesPrinted];
    std::printf("day %-4d  cash %10s -> %-10s  %s\n", static_cast<int>(c.day),
                dollars(c.cashBefore).c_str(), dollars(c.cashAfter).c_str(), c.notice.c_str());
  }
  matched = sim::calls.size();
}

void checkAllMatched() {
  for (; matched < sim::calls.size(); ++matched)
    fail("unexpected host call: " + sim::calls[matched]);
}

void expectCall(const std::string& call) {
  if (matched >= sim::calls.size())
    return fail("expected " + visible(call) + ", but no more host calls");
  if (sim::calls[matched] != call)
    fail("expected " + visible(call) + ", got " + visible(sim::calls[matched]));
  ++matched;
}

// Drops the logs checked so far, so that a long run's own bookkeeping does not grow the heap.
void forgetLogs() {
  sim::calls.clear();
  sim::charges.clear();
  sim::protocolErrors.clear();
  matched = chargesPrinted = errorsPrinted = 0;
}

void checkHeap(bool mark) {
  checkAllMatched();
  report();
  forgetLogs();
  const std::size_t inUse = heapBytesInUse();
  if (!mark && inUse != heapMark) {
    fail("heap in use is " + std::to_string(inUse) + " bytes, " +
         std::to_string(static_cast<long long>(inUse) - static_cast<long long>(heapMark)) +
         " since the mark");
  }
  heapMark = inUse;
}

// The game plays in a folder that the runner makes for itself inside the current one, so that a
// settings file it did not write (a player's own, in a game folder) is never read or deleted.
std::string gameFolder;

bool enterGameFolder() {
  for (int attempt = 0; attempt < 100; ++attempt) {
    gameFolder =
        "runner-game-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(attempt);
    if (CreateDirectoryA(gameFolder.c_str(), nullptr))
      return SetCurrentDirectoryA(gameFolder.c_str());
    if (GetLastError() != ERROR_ALREADY_EXISTS) break;
  }
  std::printf("FAIL: cannot make a game folder in the current folder\n");
  return false;
}

void removeSettings() {
  DeleteFileA(settingsFile);
  RemoveDirectoryA(settingsFile);
}

void writeSettings(const std::string& contents) {
  removeSettings();
  HANDLE file = CreateFileA(settingsFile, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD written = 0;
  if (file == INVALID_HANDLE_VALUE ||
      !WriteFile(file, contents.data(), static_cast<DWORD>(contents.size()), &written, nullptr)) {
    fail("cannot write the settings file");
  }
  CloseHandle(file);
}

void holdSettings(bool shared) {
  const DWORD share = shared ? FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE : 0;
  heldFile = CreateFileA(settingsFile, GENERIC_READ | GENERIC_WRITE, share, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (heldFile == INVALID_HANDLE_VALUE) fail("cannot hold the settings file open");
}

DWORD WINAPI idleThread(void*) { return 0; }

// Windows' own words for an error code, such as "The specified module could not be found."
std::string errorText(DWORD code) {
  char text[512] = "";
  FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0, text,
                 sizeof text, nullptr);
  std::string words = text;
  while (!words.empty() && (words.back() == '\n' || words.back() == '\r')) words.pop_back();
  return words;
}

// A plug-in that cannot be loaded ends the run at once, with exit status 4 (no other ending gives
// it): every later step would only fail again.
void loadPlugin(const char* path) {
  plugin = LoadLibraryA(path);
  if (!plugin) {
    const DWORD code = GetLastError();
    fail(std::string("cannot load ") + path + ": error " + std::to_string(code) + ", " +
         errorText(code));
    std::printf("scenario FAILED\n");
    std::fflush(stdout);
    ExitProcess(4);
  }
  if (sim::registeredModule != plugin) fail("registered module is not the loaded plug-in");
  HMODULE entryModule = nullptr;
  GetModuleHandleExA(
      GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
      reinterpret_cast<LPCSTR>(sim::registeredEntry), &entryModule);
  if (entryModule != plugin) fail("registered entry is not in the plug-in");
}

// One case for every step, and no default: a step without a player does not compile, whether or
// not warnings are errors in this build. Checks of the calls and of the game look at what has
// happened; every other step first requires each call so far to be matched (checkAllMatched).
#pragma GCC diagnostic error "-Wswitch"
void playStep(const Step& step, const char* pluginPath) {
  switch (step.verb) {
    case Verb::call:
      if (timeline) return;  // the calls are not printed, so not checked either
      return expectCall(step.text);
    case Verb::expectCash:
      if (sim::game.cash != step.number)
        fail("cash is " + std::to_string(sim::game.cash) + ", expected " +
             std::to_string(step.number));
      return;
    case Verb::expectNotice:
      if (sim::game.noticeText != step.text)
        fail("notice is \"" + visible(sim::game.noticeText) + "\", expected \"" +
             visible(step.text) + "\"");
      return;
    case Verb::expectShown:
      if (sim::game.noticeShown != (step.number == 1))
        fail(std::string("notice shown is ") + (sim::game.noticeShown ? "yes" : "no") +
             ", expected " + (step.number == 1 ? "yes" : "no"));
      return;
    case Verb::heapMark:
    case Verb::expectHeapUnchanged:
      return checkHeap(step.verb == Verb::heapMark);
    case Verb::say:
      std::printf("%s\n", step.text.c_str());
      return;
    case Verb::repeat:
    case Verb::end:
    case Verb::include:
      return;  // unrolled by play(), and replaced by their lines when the file is read
    case Verb::load:
      checkAllMatched();
      loadPlugin(pluginPath);
      break;
    case Verb::unload:
      checkAllMatched();
      if (!FreeLibrary(plugin)) fail("FreeLibrary failed");
      plugin = nullptr;
      break;
    case Verb::start:
      checkAllMatched();
      standinStartScript();
      break;
    case Verb::frames:
      checkAllMatched();
      standinRunFrames(static_cast<std::uint64_t>(step.number));
      break;
    case Verb::ms:
      checkAllMatched();
      standinRunMs(static_cast<std::uint64_t>(step.number));
      break;
    case Verb::day:
      checkAllMatched();
      sim::game.day = static_cast<std::int32_t>(step.number);
      break;
    case Verb::cash:
      checkAllMatched();
      sim::game.cash = static_cast<std::int32_t>(step.number);
      break;
    case Verb::earn:
      checkAllMatched();
      sim::game.cash += static_cast<std::int32_t>(step.number);
      break;
    case Verb::thread: {
      checkAllMatched();
      HANDLE thread = CreateThread(nullptr, 0, idleThread, nullptr, 0, nullptr);
      WaitForSingleObject(thread, INFINITE);
      CloseHandle(thread);
      break;
    }
    case Verb::settings:
      checkAllMatched();
      writeSettings(step.text);
      break;
    case Verb::noSettings:
      checkAllMatched();
      removeSettings();
      break;
    case Verb::settingsFolder:
      checkAllMatched();
      removeSettings();
      CreateDirectoryA(settingsFile, nullptr);
      break;
    case Verb::holdShared:
    case Verb::holdExclusive:
      checkAllMatched();
      holdSettings(step.verb == Verb::holdShared);
      break;
    case Verb::release:
      checkAllMatched();
      CloseHandle(heldFile);
      heldFile = INVALID_HANDLE_VALUE;
      break;
  }

  report();
  if (!timeline) {
    for (std::size_t i = matched; i < sim::calls.size(); ++i)
      std::printf("  %s\n", sim::calls[i].c_str());
  }
}

// Plays steps from `first`, unrolling "repeat N" ... "end"; returns where it stopped.
std::size_t play(const std::vector<Step>& steps, std::size_t first, const char* pluginPath) {
  for (std::size_t i = first; i < steps.size(); ++i) {
    const Step& step = steps[i];
    where = step.where;
    if (step.verb == Verb::end) return i;
    if (step.verb == Verb::repeat) {
      std::size_t end = i;
      for (long long round = 0; round < step.number; ++round) end = play(steps, i + 1, pluginPath);
      i = end;
      continue;
    }
    if (!timeline && step.verb != Verb::call && step.verb != Verb::say)
      std::printf("%s\n", step.line.c_str());
    watchStep(step.where.c_str());
    playStep(step, pluginPath);
    stepDone();
    std::fflush(stdout);
  }
  return steps.size();
}

}  // namespace

extern "C" int runScenario(int argc, char** argv) {
  reportFaults();
  if (argc == 2 && std::string(argv[1]) == "--steps") {
    printSteps();
    return 0;
  }
  if (argc < 3) {
    std::printf("usage: runner PLUGIN SCENARIO [--timeline]\n       runner --steps\n");
    return 2;
  }
  timeline = argc > 3 && std::string(argv[3]) == "--timeline";
  std::vector<Step> steps;
  if (!readScenario(argv[2], steps)) {
    // Out before the process ends: what a pipe's buffer holds is lost if the end is abnormal.
    std::printf("scenario FAILED\n");
    std::fflush(stdout);
    return 2;
  }
  // Loaded by its full path: the game folder is entered below.
  char pluginPath[MAX_PATH];
  if (!GetFullPathNameA(argv[1], sizeof pluginPath, pluginPath, nullptr) || !enterGameFolder()) {
    std::printf("scenario FAILED\n");
    return 2;
  }
  startWatchdog(standinScriptRunning);

  play(steps, 0, pluginPath);
  where = "the end";
  if (!timeline) checkAllMatched();
  report();
  if (heldFile != INVALID_HANDLE_VALUE) CloseHandle(heldFile);
  removeSettings();
  SetCurrentDirectoryA("..");
  if (!RemoveDirectoryA(gameFolder.c_str())) fail("cannot remove its game folder " + gameFolder);
  const bool passed = failures == 0 && faultsReported() == 0;
  std::printf("%s\n", passed ? "scenario passed" : "scenario FAILED");
  std::fflush(stdout);
  return passed ? 0 : 1;
}
