// Plays a scenario file against the real plug-in inside the stand-in host. Each line is one step:
//
//   load | unload                       LoadLibrary / FreeLibrary of the plug-in
//   start                               the host (re)starts the registered script
//   frames N | ms N                     simulated time
//   day N | cash N | earn N             the simulated game
//   thread                              create and join a thread (thread attach and detach)
//   settings TEXT                       write maintenance_config.ini; \r \n \xHH \\ are escapes
//   settings-folder                     a folder where the file should be
//   no-settings                         no file at all
//   hold shared | hold exclusive        another program keeps the file open
//   release                             ... and closes it
//   > CALL                              the next host call must be exactly CALL
//   expect cash N | expect notice TEXT | expect shown yes|no
//   heap mark                           note the bytes in use on the process's heaps
//   expect heap unchanged               ... and that they are the same now
//   repeat N ... end                    the steps between, N times
//   include FILE                        the lines of FILE, relative to this file
//   say TEXT                            a line for the timeline
//
// Every host call must be matched by a "> " line before the next step, so a scenario states all
// that the plug-in did. With --timeline the calls are not checked but each charge is printed.
// The run ends with "scenario passed" as its last line only if every step was played and no
// step, protocol check or fault (see faults.h) failed; anything else is a failure.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "faults.h"
#include "heap.h"
#include "standin_host.h"
#include "tests/sim/sim.h"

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
  if (matched >= sim::calls.size()) return fail("expected " + call + ", but no more host calls");
  if (sim::calls[matched] != call) fail("expected " + call + "\n     got " + sim::calls[matched]);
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

std::string unescape(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    const char c = text[++i];
    if (c == 'n')
      out += '\n';
    else if (c == 'r')
      out += '\r';
    else if (c == 'x' && i + 2 < text.size()) {
      out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else
      out += c;
  }
  return out;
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

void loadPlugin(const char* path) {
  plugin = LoadLibraryA(path);
  if (!plugin) return fail("LoadLibrary failed, error " + std::to_string(GetLastError()));
  if (sim::registeredModule != plugin) fail("registered module is not the loaded plug-in");
  HMODULE entryModule = nullptr;
  GetModuleHandleExA(
      GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
      reinterpret_cast<LPCSTR>(sim::registeredEntry), &entryModule);
  if (entryModule != plugin) fail("registered entry is not in the plug-in");
}

void step(const std::string& line, const char* pluginPath) {
  const std::size_t space = line.find(' ');
  const std::string verb = line.substr(0, space);
  const std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
  auto number = [&] { return std::stoll(rest); };

  if (verb == ">") return expectCall(rest);
  if (verb == "expect") {
    const std::size_t gap = rest.find(' ');
    const std::string what = rest.substr(0, gap);
    const std::string value = gap == std::string::npos ? "" : rest.substr(gap + 1);
    if (what == "cash") {
      if (sim::game.cash != std::stoll(value))
        fail("cash is " + std::to_string(sim::game.cash) + ", expected " + value);
    } else if (what == "notice") {
      if (sim::game.noticeText != value) fail("notice is \"" + sim::game.noticeText + "\"");
    } else if (what == "shown") {
      if (sim::game.noticeShown != (value == "yes"))
        fail(std::string("notice shown is ") + (sim::game.noticeShown ? "yes" : "no"));
    } else if (rest == "heap unchanged") {
      checkHeap(false);
    } else {
      fail("unknown expectation: " + line);
    }
    return;
  }
  if (line == "heap mark") return checkHeap(true);
  if (verb == "say") {
    if (timeline) std::printf("%s\n", rest.c_str());
    return;
  }

  checkAllMatched();
  if (verb == "load")
    loadPlugin(pluginPath);
  else if (verb == "unload") {
    if (!FreeLibrary(plugin)) fail("FreeLibrary failed");
    plugin = nullptr;
  } else if (verb == "start")
    standinStartScript();
  else if (verb == "frames")
    standinRunFrames(static_cast<std::uint64_t>(number()));
  else if (verb == "ms")
    standinRunMs(static_cast<std::uint64_t>(number()));
  else if (verb == "day")
    sim::game.day = static_cast<std::int32_t>(number());
  else if (verb == "cash")
    sim::game.cash = static_cast<std::int32_t>(number());
  else if (verb == "earn")
    sim::game.cash += static_cast<std::int32_t>(number());
  else if (verb == "thread") {
    HANDLE thread = CreateThread(nullptr, 0, idleThread, nullptr, 0, nullptr);
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
  } else if (verb == "settings")
    writeSettings(unescape(rest));
  else if (verb == "no-settings")
    removeSettings();
  else if (verb == "settings-folder") {
    removeSettings();
    CreateDirectoryA(settingsFile, nullptr);
  } else if (verb == "hold")
    holdSettings(rest == "shared");
  else if (verb == "release") {
    CloseHandle(heldFile);
    heldFile = INVALID_HANDLE_VALUE;
  } else
    fail("unknown step: " + line);

  report();
  if (!timeline) {
    for (std::size_t i = matched; i < sim::calls.size(); ++i)
      std::printf("  %s\n", sim::calls[i].c_str());
  }
}

struct Line {
  std::string where;  // file:line, for failures
  std::string text;
};

// Reads a scenario, with each "include FILE" (relative to it) replaced by that file's lines.
bool readScenario(const std::string& path, std::vector<Line>& lines) {
  std::ifstream file(path);
  if (!file) return false;
  const std::string folder = path.substr(0, path.find_last_of("/\\") + 1);
  const std::string name = path.substr(folder.size());
  int number = 0;
  for (std::string text; std::getline(file, text);) {
    ++number;
    if (!text.empty() && text.back() == '\r') text.pop_back();
    if (text.empty() || text[0] == '#') continue;
    if (text.rfind("include ", 0) == 0) {
      if (!readScenario(folder + text.substr(8), lines)) return false;
      continue;
    }
    lines.push_back({name + ":" + std::to_string(number), text});
  }
  return true;
}

// Plays lines from `first`, unrolling "repeat N" ... "end"; returns where it stopped.
std::size_t play(const std::vector<Line>& lines, std::size_t first, const char* pluginPath) {
  for (std::size_t i = first; i < lines.size(); ++i) {
    const std::string& text = lines[i].text;
    where = lines[i].where;
    if (text == "end") return i;
    if (text.rfind("repeat ", 0) == 0) {
      const long times = std::stol(text.substr(7));
      if (times < 1) return fail("repeat needs a count of 1 or more"), lines.size();
      std::size_t end = i;
      for (long round = 0; round < times; ++round) end = play(lines, i + 1, pluginPath);
      if (end >= lines.size()) fail("repeat without end");
      i = end;
      continue;
    }
    if (!timeline && text[0] != '>') std::printf("%s\n", text.c_str());
    step(text, pluginPath);
  }
  return lines.size();
}

}  // namespace

extern "C" int runScenario(int argc, char** argv) {
  reportFaults();
  if (argc < 3) {
    std::printf("usage: runner PLUGIN SCENARIO [--timeline]\n");
    return 2;
  }
  timeline = argc > 3 && std::string(argv[3]) == "--timeline";
  std::vector<Line> lines;
  if (!readScenario(argv[2], lines)) {
    std::printf("cannot read %s or a file it includes\n", argv[2]);
    return 2;
  }
  removeSettings();  // every scenario starts in a clean game folder

  if (play(lines, 0, argv[1]) != lines.size()) fail("end without repeat");
  where = "the end";
  if (!timeline) checkAllMatched();
  report();
  removeSettings();
  const bool passed = failures == 0 && faultsReported() == 0;
  std::printf("%s\n", passed ? "scenario passed" : "scenario FAILED");
  std::fflush(stdout);
  return passed ? 0 : 1;
}
