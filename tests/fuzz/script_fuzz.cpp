// Plays random sequences against the whole script in the native test host: day changes,
// cash, settings files, frames of several lengths and restarts, some inside a notice. A model
// written here, apart from the plug-in, says which host calls must follow each step, and what
// the debt, the fee, the cash and the notice must be; any difference prints the sequence.
#include <fuzzer/FuzzedDataProvider.h>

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
#include "tests/native/test_host.h"
#include "tests/sim/sim.h"

namespace {

constexpr std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t highest = std::numeric_limits<std::int32_t>::max();

std::int32_t saturate(std::int64_t value) {
  return static_cast<std::int32_t>(value < lowest ? lowest : value > highest ? highest : value);
}

// The script as the rules describe it, one host call at a time.
struct Model {
  enum class Phase { notStarted, idle, inNotice };

  std::int32_t fee = 5000, debt = 0, lastDay = -1;
  std::int32_t day = 0, cash = 0;
  std::string notice;
  bool shown = false;
  std::optional<std::int32_t> feeInFile;  // what the file would set, if anything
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
    if (cash >= owed) {
      calls.push_back("takeCash(" + std::to_string(saturate(owed)) + ")");
      cash = saturate(std::int64_t{cash} - saturate(owed));
      notice = "Paid $" + figure + " for camp maintenance, including unpaid debts.";
      debt = 0;
    } else {
      debt = saturate(owed);
      notice = "You don't have enough money to pay for camp maintenance. Unpaid total: $" + figure;
    }
    calls.push_back("setNoticeText(" + sim::quoted(notice) + ")");
    calls.push_back("showNotice()");
    shown = true;
    chargedDay = day;
    phase = Phase::inNotice;
    wait(5000);
  }

  void resume() {
    if (phase == Phase::inNotice) {
      calls.push_back("clearNotice()");
      shown = false;
      lastDay = chargedDay;
      phase = Phase::idle;
      return wait(0);
    }
    if (phase == Phase::notStarted && feeInFile) fee = *feeInFile;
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
    phase = Phase::notStarted;
    wakeAt = now;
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

std::int32_t pickAmount(FuzzedDataProvider& in, std::int32_t near) {
  switch (in.ConsumeIntegralInRange(0, 5)) {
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
      return in.ConsumeIntegral<std::int32_t>();
  }
}

std::int32_t pickDay(FuzzedDataProvider& in, std::int32_t day) {
  switch (in.ConsumeIntegralInRange(0, 6)) {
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
      return in.ConsumeIntegral<std::int32_t>();
  }
}

// Writes a settings file and tells the model what it sets: a number, letters (0), an empty
// value or no key (both leave the fee), or no file at all.
void writeSettings(FuzzedDataProvider& in, Model& model) {
  std::remove("maintenance_config.ini");
  const int kind = in.ConsumeIntegralInRange(0, 4);
  const std::int32_t fee = pickAmount(in, model.fee);
  std::string contents;
  if (kind == 0) {
    steps.push_back("no settings file");
    model.feeInFile.reset();
    return;
  }
  if (kind == 1) {
    contents = "[Camp]\nDailyMaintenanceCost=" + std::to_string(fee) + "\r\n";
    model.feeInFile = fee;
  } else if (kind == 2) {
    contents = "DailyMaintenanceCost=abc\n";
    model.feeInFile = 0;
  } else if (kind == 3) {
    contents = "DailyMaintenanceCost=\n";
    model.feeInFile.reset();
  } else {
    contents = "; no key\n";
    model.feeInFile.reset();
  }
  std::ofstream(std::string("maintenance_config.ini"), std::ios::binary) << contents;
  steps.push_back("settings " + sim::quoted(contents));
}

HINSTANCE const module = reinterpret_cast<HINSTANCE>(std::uintptr_t{0x7FF6'1234'0000});

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  enterGameFolder("script");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  Model model;
  steps.clear();
  std::remove("maintenance_config.ini");

  // A freshly loaded module: the values static initialisation gives it.
  dailyMaintenanceCost = 5000;
  unpaidTotal = 0;
  lastSeenDay = -1;
  testhost::reset();
  model.day = sim::game.day = in.ConsumeIntegral<std::int32_t>();
  model.cash = sim::game.cash = pickAmount(in, 5000);
  steps.push_back("day " + std::to_string(model.day) + ", cash " + std::to_string(model.cash));
  DllMain(module, DLL_PROCESS_ATTACH, nullptr);
  sim::takeCalls();
  steps.push_back("start");
  testhost::startScript();
  model.restart();

  for (int count = 0; count < 64 && in.remaining_bytes() > 0; ++count) {
    switch (in.ConsumeIntegralInRange(0, 5)) {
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
        model.frame = sim::frameMs = lengths[in.ConsumeIntegralInRange(0, 4)];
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
        const int frames = in.ConsumeIntegralInRange(1, 12);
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
