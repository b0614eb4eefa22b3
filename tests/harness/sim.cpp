/*
 * Plays the host's and the game's side of a plug-in's calls in plain global state. A native call
 * comes in steps: onNativeInit picks the native by its hash, onNativePush64 stores its argument,
 * and onNativeCall checks the count, performs it on the game and returns a pointer to the shared
 * result slot. Misuse is noted in protocolErrors and the run goes on, so a test can look at it
 * afterwards. Time moves only in runFrames, which resumes the script once the wake time set by
 * onScriptWait is reached.
 */
#include "sim.h"

#include <bit>
#include <cinttypes>
#include <cstdio>
#include <utility>

namespace sim {

Game game;
std::uint64_t nowMs = 0;
std::uint64_t frameMs = 1000;
std::uint64_t wakeAtMs = 0;
bool recording = true;
void* registeredModule = nullptr;
void (*registeredEntry)() = nullptr;
std::vector<std::string> calls;
std::vector<std::string> protocolErrors;
std::vector<Charge> charges;

namespace {

enum class Native { getGameDay, getCashBalance, takeCash, setNoticeText, showNotice, clearNotice };

struct NativeInfo {
  std::uint64_t hash;
  Native native;
  const char* name;
  int arity;
};

constexpr NativeInfo natives[] = {
    {0xDF2FD796C54480A5, Native::getGameDay, "getGameDay", 0},
    {0x0C02DABFA3B98176, Native::getCashBalance, "getCashBalance", 0},
    {0x466BC8769CF26A7A, Native::takeCash, "takeCash", 1},
    {0xFA233F8FE190514C, Native::setNoticeText, "setNoticeText", 1},
    {0xE9990552DEC71600, Native::showNotice, "showNotice", 0},
    {0xDFF0D417277B41F8, Native::clearNotice, "clearNotice", 0},
};

// The high half of a result is deliberately not zero, so reading past 32 bits shows up.
constexpr std::uint64_t resultHighHalf = 0xA5A5A5A500000000;

// Null between calls and also after an unknown hash; callStarted tells these two apart.
const NativeInfo* pending = nullptr;
bool callStarted = false;  // nativeInit seen, even for a hash we do not know
std::uint64_t args[1];
int argCount = 0;
std::uint64_t resultSlot = 0;
std::int32_t cashAtLastBalance = 0;

// Turning recording off drops only these lines; breaches and charges are still kept.
void log(std::string line) {
  if (recording) calls.push_back(std::move(line));
}

void breach(std::string what) { protocolErrors.push_back(std::move(what)); }

std::string hex(std::uint64_t value) {
  char text[24];
  std::snprintf(text, sizeof text, "0x%016" PRIX64, value);
  return text;
}

// A 32-bit argument must arrive zero-extended: -550 as 0x00000000FFFFFDDA. A sign-extended one is
// noted as a breach, and its low half is used all the same.
std::int32_t int32Argument(const NativeInfo& native) {
  if (args[0] >> 32)
    breach(std::string(native.name) + ": high half of 32-bit argument not zero: " + hex(args[0]));
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(args[0]));
}

std::int32_t clampToInt32(std::int64_t value) {
  if (value > INT32_MAX) return INT32_MAX;
  if (value < INT32_MIN) return INT32_MIN;
  return static_cast<std::int32_t>(value);
}

// The cast to unsigned keeps the sign from spreading into the high half: -1 becomes
// 0xA5A5A5A5FFFFFFFF.
void setIntResult(std::int32_t value) {
  resultSlot = resultHighHalf | static_cast<std::uint32_t>(value);
}

void perform(const NativeInfo& native) {
  // Fill the low half too, so a native that returns nothing leaves a recognisable pattern and not
  // the previous call's result.
  resultSlot = resultHighHalf | 0xA5A5A5A5;
  switch (native.native) {
    case Native::getGameDay:
      setIntResult(game.day);
      log("getGameDay() -> " + std::to_string(game.day));
      break;
    case Native::getCashBalance:
      cashAtLastBalance = game.cash;
      setIntResult(game.cash);
      log("getCashBalance() -> " + std::to_string(game.cash));
      break;
    case Native::takeCash: {
      const std::int32_t cents = int32Argument(native);
      // Subtract in 64 bits, then clamp: taking -1 from a balance of INT32_MAX leaves it at
      // INT32_MAX instead of overflowing.
      game.cash = clampToInt32(std::int64_t{game.cash} - cents);
      log("takeCash(" + std::to_string(cents) + ")");
      break;
    }
    case Native::setNoticeText: {
      // bit_cast, not an integer-to-pointer cast: GCC 11 and 12 assume the text of a pointer cast
      // from an integer loaded out of a uint64_t array lies inside that array, and take the
      // small-string path when it is copied (-O1 and above).
      const char* text = std::bit_cast<const char*>(args[0]);
      game.noticeText = text ? text : "";
      if (!text) breach("setNoticeText: null text");
      log("setNoticeText(" + quoted(game.noticeText) + ")");
      break;
    }
    case Native::showNotice:
      game.noticeShown = true;
      // A charge is recorded when its notice is shown, so the balance read, the taking and the
      // text must come before it. The cash before is what the last getCashBalance returned.
      charges.push_back({game.day, cashAtLastBalance, game.cash, game.noticeText});
      log("showNotice()");
      break;
    case Native::clearNotice:
      game.noticeShown = false;
      log("clearNotice()");
      break;
  }
}

}  // namespace

// Also drops a half-made native call, so that one test's unfinished call is not reported as a
// breach in the next.
void reset() {
  game = Game{};
  nowMs = 0;
  frameMs = 1000;
  wakeAtMs = 0;
  recording = true;
  registeredModule = nullptr;
  registeredEntry = nullptr;
  calls.clear();
  protocolErrors.clear();
  charges.clear();
  pending = nullptr;
  callStarted = false;
  argCount = 0;
}

void onScriptRegister(void* module, void (*entry)()) {
  if (!module || !entry) breach("scriptRegister: null module or entry");
  if (registeredEntry) breach("scriptRegister: a script is already registered");
  registeredModule = module;
  registeredEntry = entry;
  log("scriptRegister()");
}

void onScriptUnregister(void* module) {
  if (!registeredEntry || module != registeredModule) {
    breach("scriptUnregister: not the registered module: " +
           hex(reinterpret_cast<std::uintptr_t>(module)));
  }
  registeredEntry = nullptr;
  log("scriptUnregister()");
}

void onScriptWait(std::uint32_t ms) {
  if (callStarted) breach("scriptWait in the middle of a native call");
  // At time 0 with frames of 1000 ms, a wait of 5000 skips the frames at 1000 to 4000 and the
  // script resumes in the one at 5000.
  wakeAtMs = nowMs + ms;
  log("scriptWait(" + std::to_string(ms) + ")");
}

void onNativeInit(std::uint64_t hash) {
  if (callStarted) breach("nativeInit before the previous call was made");
  // Set even for an unknown hash, so its pushes and its call do not add breaches of their own.
  callStarted = true;
  argCount = 0;
  pending = nullptr;
  for (const NativeInfo& native : natives) {
    if (native.hash == hash) pending = &native;
  }
  if (!pending) breach("nativeInit: unknown hash " + hex(hash));
}

void onNativePush64(std::uint64_t slot) {
  if (!callStarted) {
    breach("nativePush64 without nativeInit");
    return;
  }
  // A surplus argument is reported and dropped without being counted, so the native still runs
  // with the arguments it takes.
  if (pending && argCount >= pending->arity) {
    breach(std::string(pending->name) + ": more arguments than it takes");
    return;
  }
  // No native here takes more than one argument. For an unknown hash the pushes have no limit, and
  // this check keeps them inside the array.
  if (argCount < 1) args[argCount] = slot;
  ++argCount;
}

std::uint64_t* onNativeCall() {
  if (!callStarted) breach("nativeCall without nativeInit");
  if (pending) {
    // With too few arguments the native is not performed, and the result slot keeps its earlier
    // value.
    if (argCount != pending->arity) {
      breach(std::string(pending->name) + ": " + std::to_string(argCount) + " arguments, takes " +
             std::to_string(pending->arity));
    } else {
      perform(*pending);
    }
  }
  callStarted = false;
  pending = nullptr;
  // The next native performed overwrites this slot, so a caller must read its result before that.
  return &resultSlot;
}

void runFrames(std::uint64_t count, void (*resume)()) {
  for (std::uint64_t i = 0; i < count; ++i) {
    // The check comes before the clock moves, so a wake time equal to now is due in this frame.
    // With no script registered, time still passes.
    if (registeredEntry && nowMs >= wakeAtMs) resume();
    nowMs += frameMs;
  }
}

// Rounds up to whole frames: 1500 ms at 1000 ms a frame runs 2, and 0 ms runs none. frameMs must
// not be 0.
void runMs(std::uint64_t ms, void (*resume)()) { runFrames((ms + frameMs - 1) / frameMs, resume); }

std::vector<std::string> takeCalls() { return std::exchange(calls, {}); }

std::string paidText(const std::string& dollars) {
  return "Paid $" + dollars + " for camp maintenance, including unpaid debts.";
}

std::string unpaidText(const std::string& dollars) {
  return "You don't have enough money to pay for camp maintenance. Unpaid total: $" + dollars;
}

std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + '"';
}

}  // namespace sim
