// Plays a scenario file against the real plug-in inside the stand-in host. Each line is one step:
//
//   load | unload                       LoadLibrary / FreeLibrary of the plug-in
//   start                               the host (re)starts the registered script
//   frames N | ms N                     simulated time
//   day N | cash N | earn N             the simulated game
//   thread                              create and join a thread (thread attach and detach)
//   settings TEXT                       write maintenance_config.ini; \r \n \xHH \\ are escapes
//   settings-folder                     a folder where the file should be
//   hold shared | hold exclusive        another program keeps the file open
//   release                             ... and closes it
//   > CALL                              the next host call must be exactly CALL
//   expect cash N | expect notice TEXT | expect shown yes|no
//   say TEXT                            a line for the timeline
//
// Every host call must be matched by a "> " line before the next step, so a scenario states all
// that the plug-in did. With --timeline the calls are not checked but each charge is printed.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "standin_host.h"
#include "tests/sim/sim.h"

namespace {

bool timeline = false;
int failures = 0;
int lineNumber = 0;
std::size_t matched = 0;         // calls already matched or skipped
std::size_t chargesPrinted = 0;  // timeline rows printed
std::size_t errorsPrinted = 0;
HMODULE plugin = nullptr;
HANDLE heldFile = INVALID_HANDLE_VALUE;
const char settingsFile[] = "maintenance_config.ini";

void fail(const std::string& what) {
  std::printf("FAIL at scenario line %d: %s\n", lineNumber, what.c_str());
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
    if (what == "cash" && sim::game.cash != std::stoll(value)) {
      fail("cash is " + std::to_string(sim::game.cash) + ", expected " + value);
    } else if (what == "notice" && sim::game.noticeText != value) {
      fail("notice is \"" + sim::game.noticeText + "\"");
    } else if (what == "shown" && sim::game.noticeShown != (value == "yes")) {
      fail(std::string("notice shown is ") + (sim::game.noticeShown ? "yes" : "no"));
    }
    return;
  }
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

}  // namespace

extern "C" int runScenario(int argc, char** argv) {
  if (argc < 3) {
    std::printf("usage: runner PLUGIN SCENARIO [--timeline]\n");
    return 2;
  }
  timeline = argc > 3 && std::string(argv[3]) == "--timeline";
  std::ifstream scenario(argv[2]);
  if (!scenario) {
    std::printf("cannot open %s\n", argv[2]);
    return 2;
  }
  removeSettings();  // every scenario starts in a clean game folder

  std::string line;
  while (std::getline(scenario, line)) {
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    if (!timeline && line[0] != '>') std::printf("%s\n", line.c_str());
    step(line, argv[1]);
  }
  ++lineNumber;
  if (!timeline) checkAllMatched();
  report();
  removeSettings();
  std::printf("%s\n", failures ? "scenario FAILED" : "scenario passed");
  std::fflush(stdout);
  return failures ? 1 : 0;
}
