// Plays sequences of steps against the whole script in the native test host: day changes, cash,
// settings files, frames of several lengths and restarts, some inside a notice. A model written
// here, apart from the plug-in, says which host calls must follow each step, and what the debt,
// the fee, the cash and the notice must be; any difference prints the sequence and aborts.
//
// An input is read from the front, one byte at a time, so that the seeds in script-corpus/ can
// be written by hand. Each step is an opcode byte (its value mod 6), then its operands:
//   0 day       kind (mod 7: +1, -1, -1 itself, max, min, same, then 4 bytes of a day)
//   1 cash      amount (see pickAmount), near the owed sum
//   2 settings  line count (mod 7; 0 is no file), flags (1 BOM, 2 CR LF, 4 no final LF), then
//               per line a kind (mod 12, see settingsLine) and its amount
//   3 frames of kind (mod 5: 1000, 16, 4999, 5000, 7000 ms)
//   4 restart   the host starts the script again
//   5 run       1 + (byte mod 12) frames
// An amount is a kind (mod 6: 0, max, min, the near value, one below it, then 4 bytes little-
// endian). The input starts with the day (4 bytes) and the cash (an amount near the fee).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "billing/maintenance.h"
#include "plugin/plugin.h"
#include "settings/settings.h"
#include "tests/fuzz/game_folder.h"
#include "tests/fuzz/planted.h"
#include "tests/fuzz/played.h"
#include "tests/fuzz/settings_model.h"
#include "tests/harness/sim.h"
#include "tests/harness/test_host.h"

namespace {

constexpr std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t highest = std::numeric_limits<std::int32_t>::max();

std::int32_t saturate(std::int64_t value) {
  return static_cast<std::int32_t>(value < lowest ? lowest : value > highest ? highest : value);
}

// The script as the rules describe it, one host call at a time. A freshly loaded module has the
// fee of 5000 cents, no debt and no day seen.
struct Model {
  enum class Phase { notStarted, idle, inNotice };

  std::int32_t fee = planted("start-fee") ? 5001 : 5000, debt = 0, lastDay = -1;
  std::int32_t day = 0, cash = 0;
  std::string notice;
  bool shown = false;
  bool cutOff = false;  // a restart came inside a notice, which the new run first takes down
  std::optional<std::string> file;  // maintenance_config.ini, if there is one
  Phase phase = Phase::notStarted;
  std::int32_t chargedDay = 0;
  std::uint64_t now = 0, wakeAt = 0, frame = 1000;
  std::vector<std::string> calls;

  void wait(std::uint32_t ms) {
    calls.push_back("scriptWait(" + std::to_string(ms) + ")");
    wakeAt = now + ms;
  }

  void charge() {
    calls.push_back("getCashBalance() -> " + std::to_string(cash));
    const std::int64_t owed = std::int64_t{debt} + fee;
    const std::string figure = std::to_string(saturate(owed) / 100);
    if (planted("exact-cash-short") ? cash > owed : cash >= owed) {
      calls.push_back("takeCash(" + std::to_string(saturate(owed)) + ")");
      cash = saturate(std::int64_t{cash} - saturate(owed));
      notice = sim::paidText(figure);
      if (!planted("debt-kept")) debt = 0;
    } else {
      debt = planted("no-saturate") ? static_cast<std::int32_t>(owed) : saturate(owed);
      notice = sim::unpaidText(figure);
    }
    calls.push_back("setNoticeText(" + sim::quoted(notice) + ")");
    calls.push_back("showNotice()");
    shown = true;
    chargedDay = day;
    phase = Phase::inNotice;
    // Planted: one call more than the script makes, or its last call left out.
    if (!planted("last-call-dropped")) wait(5000);
    if (planted("extra-call")) calls.push_back("clearNotice()");
  }

  void resume() {
    if (phase == Phase::inNotice) {
      calls.push_back("clearNotice()");
      shown = planted("notice-stays");
      lastDay = chargedDay;
      phase = Phase::idle;
      return wait(0);
    }
    if (phase == Phase::notStarted && cutOff) {
      calls.push_back("clearNotice()");
      shown = false;
      cutOff = false;
    }
    if (phase == Phase::notStarted && file) fee = model::fee(*file, fee);
    calls.push_back("getGameDay() -> " + std::to_string(day));
    if (day != lastDay) return charge();
    phase = Phase::idle;
    wait(0);
  }

  void runFrames(int count) {
    for (int i = 0; i < count; ++i) {
      if (now >= wakeAt) resume();
      now += frame;
    }
  }

  void restart() {
    if (phase == Phase::inNotice) cutOff = true;
    phase = Phase::notStarted;
    wakeAt = now;
  }
};

// The input, read from the front; past its end every byte is 0.
struct Input {
  const std::uint8_t* data;
  std::size_t size;

  int byte() {
    if (!size) return 0;
    --size;
    return *data++;
  }
  std::int32_t int32() {
    std::uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 8) value |= std::uint32_t(byte()) << shift;
    return static_cast<std::int32_t>(value);
  }
};

std::vector<std::string> steps;

[[noreturn]] void differ(const std::string& what) {
  std::fprintf(stderr, "the script and the model differ: %s\nafter these steps:\n", what.c_str());
  for (const std::string& step : steps) std::fprintf(stderr, "  %s\n", step.c_str());
  std::abort();
}

template <class T>
void same(const char* what, const T& script, const T& model) {
  if (!(script == model)) differ(std::string(what) + " is not what the model says");
}

void compare(Model& model) {
  const std::vector<std::string> calls = sim::takeCalls();
  for (std::size_t i = 0; i < calls.size() || i < model.calls.size(); ++i) {
    const std::string got = i < calls.size() ? calls[i] : "(no call)";
    const std::string want = i < model.calls.size() ? model.calls[i] : "(no call)";
    if (got != want) differ("host call " + std::to_string(i + 1) + " was " + got + ", not " + want);
  }
  model.calls.clear();
  if (!sim::protocolErrors.empty()) differ("protocol breach: " + sim::protocolErrors.front());
  same("the debt", unpaidTotal, model.debt);
  same("the fee", dailyMaintenanceCost, model.fee);
  same("the cash", sim::game.cash, model.cash);
  same("the notice text", sim::game.noticeText, model.notice);
  same("whether the notice is shown", sim::game.noticeShown, model.shown);
}

std::int32_t pickAmount(Input& in, std::int32_t near) {
  switch (in.byte() % 6) {
    case 0:
      return 0;
    case 1:
      return std::numeric_limits<std::int32_t>::max();
    case 2:
      return std::numeric_limits<std::int32_t>::min();
    case 3:
      return near;
    case 4:
      return saturate(std::int64_t{near} - 1);
    default:
      return in.int32();
  }
}

std::int32_t pickDay(Input& in, std::int32_t day) {
  switch (in.byte() % 7) {
    case 0:
      return static_cast<std::int32_t>(static_cast<std::uint32_t>(day) + 1);  // wraps
    case 1:
      return static_cast<std::int32_t>(static_cast<std::uint32_t>(day) - 1);
    case 2:
      return -1;
    case 3:
      return std::numeric_limits<std::int32_t>::max();
    case 4:
      return std::numeric_limits<std::int32_t>::min();
    case 5:
      return day;
    default:
      return in.int32();
  }
}

// One line of a settings file, reaching each of the value rules and each kind of line ignored.
std::string settingsLine(Input& in, const Model& model) {
  const std::string key = "DailyMaintenanceCost";
  const int kind = in.byte() % 12;
  const std::string amount = std::to_string(pickAmount(in, model.fee));
  static const char* const beyond[] = {"2147483648",   "-2147483649",          "99999999999",
                                       "-99999999999", "18446744073709551616", "4294967296"};
  static const char* const noNumber[] = {"abc", "-x", "+", "$50", " - 5"};
  static const char* const trailing[] = {" per day", ".5", ",000", "x20", "\t; note"};
  switch (kind) {
    case 0:
      return key + "=" + amount;
    case 1:
      return key + "=" + beyond[static_cast<unsigned>(in.byte()) % 6];
    case 2:
      return key + "=";
    case 3:
      return key + "=  \t " + amount;
    case 4:
      return key + "=+" + amount;
    case 5:
      return key + "=" + noNumber[static_cast<unsigned>(in.byte()) % 5];
    case 6:
      return key + "=" + amount + trailing[static_cast<unsigned>(in.byte()) % 5];
    case 7:
      return "OtherKey=" + amount;
    case 8:
      return "[Camp]";
    case 9:
      return "; " + key + "=" + amount;
    case 10:
      return " " + key + "=" + amount;  // the space is part of the key
    default:
      return key + " = " + amount;  // so is this one
  }
}

void writeSettings(Input& in, Model& model) {
  std::remove("maintenance_config.ini");
  const int lines = in.byte() % 7;
  if (lines == 0) {
    steps.push_back("no settings file");
    model.file.reset();
    return;
  }
  const int flags = in.byte();
  std::string contents = flags & 1 ? "\xEF\xBB\xBF" : "";
  for (int i = 0; i < lines; ++i) {
    contents += settingsLine(in, model);
    if (i + 1 < lines || !(flags & 4)) contents += flags & 2 ? "\r\n" : "\n";
  }
  std::ofstream(std::string("maintenance_config.ini"), std::ios::binary) << contents;
  model.file = contents;
  steps.push_back("settings " + sim::quoted(contents));
}

HINSTANCE const module = reinterpret_cast<HINSTANCE>(std::uintptr_t{0x7FF6'1234'0000});

// The values static initialisation gave the module, taken before any input changed them.
std::int32_t freshFee, freshDebt, freshLastDay, freshNoticeUp;

}  // namespace

// Before any input, and before anything could reset them: the three values are what static
// initialisation gives a freshly loaded module, as the model starts.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const Model fresh;
  if (dailyMaintenanceCost != fresh.fee || unpaidTotal != fresh.debt ||
      lastSeenDay != fresh.lastDay) {
    std::fprintf(stderr,
                 "a freshly loaded module has fee %d, debt %d and last day %d; the model says %d, "
                 "%d and %d\n",
                 int(dailyMaintenanceCost), int(unpaidTotal), int(lastSeenDay), int(fresh.fee),
                 int(fresh.debt), int(fresh.lastDay));
    std::abort();
  }
  freshFee = dailyMaintenanceCost;
  freshDebt = unpaidTotal;
  freshLastDay = lastSeenDay;
  freshNoticeUp = noticeUp;
  enterGameFolder("script");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  notePlayed(data, size);
  Input in{data, size};
  Model model;
  // Planted: a wrong fee only for an input longer than any seed, which only exploring reaches.
  if (planted("long-input") && size > 128) model.fee = 5001;
  steps.clear();
  std::remove("maintenance_config.ini");

  // Each input plays a module loaded afresh; the model starts from its own values.
  dailyMaintenanceCost = freshFee;
  unpaidTotal = freshDebt;
  lastSeenDay = freshLastDay;
  noticeUp = freshNoticeUp;
  testhost::reset();
  model.day = sim::game.day = in.int32();
  model.cash = sim::game.cash = pickAmount(in, model.fee);
  steps.push_back("day " + std::to_string(model.day) + ", cash " + std::to_string(model.cash));
  DllMain(module, DLL_PROCESS_ATTACH, nullptr);
  sim::takeCalls();
  steps.push_back("start");
  testhost::startScript();
  model.restart();

  while (in.size > 0) {
    switch (in.byte() % 6) {
      case 0:
        model.day = sim::game.day = pickDay(in, model.day);
        steps.push_back("day " + std::to_string(model.day));
        break;
      case 1: {
        const std::int64_t owed = std::int64_t{model.debt} + model.fee;
        model.cash = sim::game.cash = pickAmount(in, saturate(owed));
        steps.push_back("cash " + std::to_string(model.cash));
        break;
      }
      case 2:
        writeSettings(in, model);
        break;
      case 3: {
        static constexpr std::uint64_t lengths[] = {1000, 16, 4999, 5000, 7000};
        model.frame = sim::frameMs = lengths[in.byte() % 5];
        steps.push_back("frames of " + std::to_string(model.frame) + " ms");
        break;
      }
      case 4:
        steps.push_back("start again" + std::string(model.phase == Model::Phase::inNotice
                                                        ? " (inside a notice)"
                                                        : ""));
        testhost::startScript();
        model.restart();
        break;
      default: {
        const int frames = 1 + in.byte() % 12;
        steps.push_back(std::to_string(frames) + " frames");
        testhost::runFrames(static_cast<std::uint64_t>(frames));
        model.runFrames(frames);
        break;
      }
    }
    compare(model);
  }
  return 0;
}
