// The plug-in's costs, each beside the least the same work can cost, measured in the same run.
// Ends with one line per figure: "idle-pass ratio R", "settings-load ratio R", "charge ns N".
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "billing/maintenance.h"
#include "host/natives.h"
#include "plugin/plugin.h"
#include "settings/settings.h"
#include "tests/native/test_host.h"
#include "tests/sim/sim.h"

namespace {

HINSTANCE const module = reinterpret_cast<HINSTANCE>(std::uintptr_t{0x7FF6'1234'0000});

void freshHost() {
  testhost::reset();
  sim::recording = false;  // the log would only grow
  sim::game.day = 12;
  sim::game.cash = 1'000'000;
}

// The watcher on a day that does not change: one pass per frame.
void idlePass(benchmark::State& state) {
  freshHost();
  lastSeenDay = -1;
  DllMain(module, DLL_PROCESS_ATTACH, nullptr);
  testhost::startScript();
  testhost::runMs(10'000);  // past the first charge
  for (auto _ : state) testhost::runFrames(1);
  DllMain(module, DLL_PROCESS_DETACH, nullptr);
}

// The least a pass can cost: the same three host calls from a script that does nothing else.
void bareScript() {
  for (;;) {
    nativeInit(getGameDayHash);
    benchmark::DoNotOptimize(nativeCall());
    scriptWait(0);
  }
}

void threeBareCalls(benchmark::State& state) {
  freshHost();
  scriptRegister(module, bareScript);
  testhost::startScript();
  testhost::runFrames(1);
  for (auto _ : state) testhost::runFrames(1);
  scriptUnregister(module);
}

// A charge apart from its wait: outside a script the test host's wait only returns.
void charge(benchmark::State& state) {
  freshHost();
  for (auto _ : state) {
    sim::game.cash = 1'000'000;
    chargeMaintenance();
  }
}

std::filesystem::path bigFile;

// 64 MiB of comment lines with the fee last, as a modder's very long settings file.
void makeBigFile() {
  char folder[] = CAMP_BENCH_WORK_DIR "/settings-XXXXXX";
  if (!mkdtemp(folder)) std::abort();
  bigFile = std::filesystem::path(folder) / "maintenance_config.ini";
  std::ofstream out(bigFile, std::ios::binary);
  const std::string comment = "; " + std::string(60, '-') + "\n";
  for (std::size_t written = 0; written < (std::size_t{64} << 20); written += comment.size()) {
    out << comment;
  }
  out << "DailyMaintenanceCost=750\n";
  std::filesystem::current_path(folder);
}

void settingsLoad(benchmark::State& state) {
  for (auto _ : state) {
    dailyMaintenanceCost = 5000;
    loadMaintenanceSettings();
    if (dailyMaintenanceCost != 750) state.SkipWithError("the fee was not read");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(std::filesystem::file_size(bigFile)));
}

// The least reading the file can cost: sequential std::ifstream::read into one buffer.
void rawRead(benchmark::State& state) {
  std::vector<char> buffer(1 << 16);
  for (auto _ : state) {
    std::ifstream in(bigFile, std::ios::binary);
    while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount()) {
      benchmark::DoNotOptimize(buffer.data());
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(std::filesystem::file_size(bigFile)));
}

// Prints as usual and keeps each benchmark's mean time per iteration for the summary.
class Keeper : public benchmark::ConsoleReporter {
 public:
  // Colour only on a terminal, never into a file or a pipe.
  Keeper() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

  std::map<std::string, double> nanoseconds;

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
        nanoseconds[run.benchmark_name()] =
            run.real_accumulated_time * 1e9 / static_cast<double>(run.iterations);
      }
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  makeBigFile();
  benchmark::RegisterBenchmark("idle-pass", idlePass);
  benchmark::RegisterBenchmark("three-bare-calls", threeBareCalls);
  benchmark::RegisterBenchmark("charge", charge);
  benchmark::RegisterBenchmark("settings-load", settingsLoad)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("raw-read", rawRead)->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);

  Keeper keeper;
  benchmark::RunSpecifiedBenchmarks(&keeper);
  std::filesystem::remove_all(bigFile.parent_path());

  const auto& ns = keeper.nanoseconds;
  auto measured = [&](const char* name) { return ns.count(name) ? ns.at(name) : 0.0; };
  // One goal: the plug-in's cost against the least the same work can cost, in the same run.
  auto goal = [&](const char* label, const char* ours, const char* least, double scale,
                  const char* unit, double most) {
    const double a = measured(ours), b = measured(least);
    if (a <= 0 || b <= 0) {
      std::printf("%s: not measured in this run\n", label);
      return 0.0;
    }
    std::printf("%s %.1f %s, %s %.1f %s (goal: ratio %.1f or less: %s)\n", ours, a / scale, unit,
                least, b / scale, unit, most, a / b <= most ? "met" : "NOT met");
    return a / b;
  };
  std::printf("\n");
  const double idleRatio = goal("idle pass", "idle-pass", "three-bare-calls", 1, "ns", 1.2);
  const double loadRatio = goal("settings load", "settings-load", "raw-read", 1e6, "ms", 5);
  std::printf(
      "Debian's benchmark library is a debug build (hence its warning), so absolute times may be\n"
      "off; read the ratios, each taken between two benchmarks of the same run.\n");
  std::printf("idle-pass ratio %.2f\n", idleRatio);
  std::printf("settings-load ratio %.2f\n", loadRatio);
  std::printf("charge ns %.0f\n", measured("charge"));
  return 0;
}
