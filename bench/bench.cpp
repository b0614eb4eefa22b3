// The plug-in's costs, each beside the least the same work can cost, measured in the same run.
// Ends with one line per figure measured: "idle-pass ratio R", "settings-load ratio R",
// "charge ns N". A filter that matches no benchmark is an error.
#include <benchmark/benchmark.h>
#include <sched.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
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
#include "tests/harness/sim.h"
#include "tests/harness/test_host.h"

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

// Keeps the time per iteration of every repetition, and prints only each benchmark's summary
// (mean, median, spread) rather than every repetition.
class Keeper : public benchmark::ConsoleReporter {
 public:
  // Colour only on a terminal, never into a file or a pipe.
  Keeper() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

  std::map<std::string, std::vector<double>> nanoseconds;

  void ReportRuns(const std::vector<Run>& runs) override {
    std::vector<Run> summaries;
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate) summaries.push_back(run);
      if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
        nanoseconds[run.run_name.function_name].push_back(run.real_accumulated_time * 1e9 /
                                                          static_cast<double>(run.iterations));
      }
    }
    if (!summaries.empty()) ConsoleReporter::ReportRuns(summaries);
  }
};

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  // One core for the whole run. On a busy machine the scheduler moves a benchmark between
  // cores, some of them sharing a busy sibling or a cold cache; each move shifts a whole
  // repetition, and so the median, from run to run.
  if (const int cpu = sched_getcpu(); cpu >= 0) {
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(static_cast<std::size_t>(cpu), &one);
    sched_setaffinity(0, sizeof one, &one);
  }
  benchmark::RegisterBenchmark("idle-pass", idlePass);
  benchmark::RegisterBenchmark("three-bare-calls", threeBareCalls);
  benchmark::RegisterBenchmark("charge", charge);
  benchmark::RegisterBenchmark("settings-load", settingsLoad)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("raw-read", rawRead)->Unit(benchmark::kMillisecond);
  // Each pair compared is measured in the same run, its repetitions interleaved in random order
  // with the other benchmarks', so that a busy spell of the machine hits both alike. Flags given
  // to ./bench.sh come later and win.
  std::vector<char*> args{argv[0]};
  char repetitions[] = "--benchmark_repetitions=15";
  char interleave[] = "--benchmark_enable_random_interleaving=true";
  char minTime[] = "--benchmark_min_time=0.05";
  args.insert(args.end(), {repetitions, interleave, minTime});
  args.insert(args.end(), argv + 1, argv + argc);
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  // What neither ./bench.sh nor the library knows (--benchmark_foo) is an error, not ignored.
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 2;

  // Made once the arguments are known good, and taken away whatever the run matched.
  makeBigFile();
  Keeper keeper;
  const std::size_t matched = benchmark::RunSpecifiedBenchmarks(&keeper);
  std::filesystem::remove_all(bigFile.parent_path());
  if (matched == 0) {
    std::fprintf(stderr,
                 "bench: no benchmark matches --benchmark_filter, so nothing was measured; "
                 "--benchmark_list_tests lists them\n");
    return 1;
  }
  if (keeper.nanoseconds.empty()) return 0;  // --benchmark_list_tests: listed, nothing measured

  // Each goal is judged on the fastest repetition of each benchmark: another program can only
  // add time to a repetition, never take it away, so the fastest is the one that holds on a
  // busy machine. The median and the spread are printed beside it.
  auto measured = [&](const char* name) {
    const auto found = keeper.nanoseconds.find(name);
    return found == keeper.nanoseconds.end() ? std::vector<double>{} : found->second;
  };
  bool allMet = true;
  auto goal = [&](const char* label, const char* ours, const char* least, double scale,
                  const char* unit, double most) {
    const std::vector<double> a = measured(ours), b = measured(least);
    if (a.empty() || b.empty()) {
      std::printf("%s: not measured in this run\n", label);
      return 0.0;
    }
    auto spread = [&](const std::vector<double>& times) {
      const auto [low, high] = std::minmax_element(times.begin(), times.end());
      std::printf("%.1f to %.1f", *low / scale, *high / scale);
    };
    const double fastestA = *std::min_element(a.begin(), a.end());
    const double fastestB = *std::min_element(b.begin(), b.end());
    const double ratio = fastestA / fastestB;
    allMet = allMet && ratio <= most;
    std::printf("%s: fastest %.1f %s, median %.1f (", ours, fastestA / scale, unit,
                median(a) / scale);
    spread(a);
    std::printf("), %s: fastest %.1f %s, median %.1f (", least, fastestB / scale, unit,
                median(b) / scale);
    spread(b);
    std::printf(") over %zu runs each\n  goal: ratio %.1f or less: %s\n", a.size(), most,
                ratio <= most ? "met" : "NOT met");
    return ratio;
  };
  std::printf("\n");
  const double idleRatio = goal("idle pass", "idle-pass", "three-bare-calls", 1, "ns", 1.2);
  const double loadRatio = goal("settings load", "settings-load", "raw-read", 1e6, "ms", 5);
  std::printf(
      "Debian's benchmark library is a debug build (hence its warning), so absolute times may be\n"
      "off; read the ratios, each of the fastest repetitions of two benchmarks of one run.\n");
  if (!allMet) {
    std::printf(
        "A goal NOT met means a real regression or a machine too busy to measure: run ./bench.sh\n"
        "again when the machine is quiet. If the ratio stays above the goal while each spread\n"
        "above is narrow, it is a regression: compare with the last commit (git stash).\n");
  }
  // Only the figures this run measured (a filter may leave some out), none as a made-up 0.
  const std::vector<double> charges = measured("charge");
  if (idleRatio > 0) std::printf("idle-pass ratio %.2f\n", idleRatio);
  if (loadRatio > 0) std::printf("settings-load ratio %.2f\n", loadRatio);
  if (!charges.empty()) std::printf("charge ns %.0f\n", median(charges));
  return 0;
}
