// A small simulated game behind a simulated host library. The native test host and the Windows
// stand-in host both answer the plug-in from here; they differ only in how they run the script.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sim {

struct Game {
  std::int32_t day = 1;
  std::int32_t cash = 0;
  std::string noticeText;
  bool noticeShown = false;
};

// What one charge did, as the player saw it.
struct Charge {
  std::int32_t day;
  std::int32_t cashBefore;
  std::int32_t cashAfter;
  std::string notice;
};

extern Game game;
extern std::uint64_t nowMs;     // simulated time
extern std::uint64_t frameMs;   // simulated length of one frame
extern std::uint64_t wakeAtMs;  // when the script may run again
extern bool recording;          // off for benchmarks, where the log would only grow

extern void* registeredModule;
extern void (*registeredEntry)();

extern std::vector<std::string> calls;           // one line per host call, natives by name
extern std::vector<std::string> protocolErrors;  // every breach of the native-call protocol
extern std::vector<Charge> charges;

// A fresh game at time 0 with empty logs and no script registered.
void reset();

// The host library's side of each of its six functions.
void onScriptRegister(void* module, void (*entry)());
void onScriptUnregister(void* module);
void onScriptWait(std::uint32_t ms);
void onNativeInit(std::uint64_t hash);
void onNativePush64(std::uint64_t slot);
std::uint64_t* onNativeCall();

// Runs frames, resuming the script through `resume` in each frame where it is due.
void runFrames(std::uint64_t count, void (*resume)());
void runMs(std::uint64_t ms, void (*resume)());

// The calls logged since the last take, and clears them.
std::vector<std::string> takeCalls();

// "Paid $50 ..." as a C++ string literal would show it, for the log.
std::string quoted(const std::string& text);

// The two notices as the player reads them, for a figure in whole dollars: the wording every
// test of the harness expects, kept here once.
std::string paidText(const std::string& dollars);
std::string unpaidText(const std::string& dollars);

}  // namespace sim
