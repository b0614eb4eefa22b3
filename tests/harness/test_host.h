// The native test host: defines the six host functions over the simulated game and runs the
// registered script on its own coroutine, one resume per simulated frame, as a real host does.
#pragma once

#include <cstddef>
#include <cstdint>

namespace testhost {

// A fresh simulated game; any running script is abandoned.
void reset();

// Runs the registered entry afresh on a new coroutine, as a host that (re)starts the script.
void startScript();

void runFrames(std::uint64_t count);
void runMs(std::uint64_t ms);

// Heap allocations made by plug-in code: on the script coroutine or inside countPluginCode,
// and never inside a host function.
extern std::size_t pluginAllocations;
extern bool countingPluginCode;

template <class F>
std::size_t allocationsIn(F&& run) {
  const std::size_t before = pluginAllocations;
  countingPluginCode = true;
  run();
  countingPluginCode = false;
  return pluginAllocations - before;
}

}  // namespace testhost
