#include "test_host.h"

#include <ucontext.h>

#include <cstdlib>
#include <new>

#include "host/host.h"
#include "tests/harness/sim.h"

#if defined(__SANITIZE_ADDRESS__)
#define TESTHOST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TESTHOST_ASAN 1
#endif
#endif
#ifdef TESTHOST_ASAN
#include <sanitizer/asan_interface.h>
#include <sanitizer/common_interface_defs.h>
#endif

namespace testhost {

std::size_t pluginAllocations = 0;
bool countingPluginCode = false;

namespace {

int hostDepth = 0;  // inside a host function: its allocations are the host's, not the plug-in's

struct InsideHost {
  InsideHost() { ++hostDepth; }
  ~InsideHost() { --hostDepth; }
};

constexpr std::size_t stackSize = 1 << 20;
alignas(16) char scriptStack[stackSize];
ucontext_t hostContext;
ucontext_t scriptContext;
bool scriptExists = false;
bool insideScript = false;
const void* hostStackBottom = nullptr;
std::size_t hostStackSize = 0;

// AddressSanitizer must be told about every switch between the two stacks.
void startSwitch([[maybe_unused]] void** fakeStack, [[maybe_unused]] const void* bottom,
                 [[maybe_unused]] std::size_t size) {
#ifdef TESTHOST_ASAN
  __sanitizer_start_switch_fiber(fakeStack, bottom, size);
#endif
}

void finishSwitch([[maybe_unused]] void* fakeStack, [[maybe_unused]] const void** bottom,
                  [[maybe_unused]] std::size_t* size) {
#ifdef TESTHOST_ASAN
  __sanitizer_finish_switch_fiber(fakeStack, bottom, size);
#endif
}

void scriptTrampoline() {
  finishSwitch(nullptr, &hostStackBottom, &hostStackSize);
  sim::registeredEntry();
  // A script that returns is over; uc_link takes us back to the host.
  countingPluginCode = false;
  insideScript = false;
  scriptExists = false;
  startSwitch(nullptr, hostStackBottom, hostStackSize);
}

void resumeScript() {
  if (!scriptExists) return;
  void* fakeStack = nullptr;
  startSwitch(&fakeStack, scriptStack, stackSize);
  insideScript = true;
  countingPluginCode = true;
  swapcontext(&hostContext, &scriptContext);
  countingPluginCode = false;
  insideScript = false;
  finishSwitch(fakeStack, nullptr, nullptr);
}

// resumeScript sets the flags on both sides of the switch.
void suspendScript() {
  void* fakeStack = nullptr;
  startSwitch(&fakeStack, hostStackBottom, hostStackSize);
  swapcontext(&scriptContext, &hostContext);
  finishSwitch(fakeStack, &hostStackBottom, &hostStackSize);
}

}  // namespace

void reset() {
  sim::reset();
  scriptExists = false;
}

void startScript() {
  if (!sim::registeredEntry) std::abort();
#ifdef TESTHOST_ASAN
  // An abandoned script leaves its frames poisoned on the shared stack.
  ASAN_UNPOISON_MEMORY_REGION(scriptStack, stackSize);
#endif
  getcontext(&scriptContext);
  scriptContext.uc_stack.ss_sp = scriptStack;
  scriptContext.uc_stack.ss_size = stackSize;
  scriptContext.uc_link = &hostContext;
  makecontext(&scriptContext, scriptTrampoline, 0);
  scriptExists = true;
  sim::wakeAtMs = sim::nowMs;
}

void runFrames(std::uint64_t count) { sim::runFrames(count, resumeScript); }
void runMs(std::uint64_t ms) { sim::runMs(ms, resumeScript); }

}  // namespace testhost

using testhost::InsideHost;

extern "C" {

void scriptRegister(HINSTANCE module, void (*entry)()) {
  InsideHost inside;
  sim::onScriptRegister(module, entry);
}

void scriptUnregister(HINSTANCE module) {
  InsideHost inside;
  sim::onScriptUnregister(module);
}

// Outside a script (a test calling the charge directly) the wait is only recorded.
void scriptWait(DWORD ms) {
  {
    InsideHost inside;
    sim::onScriptWait(ms);
  }
  if (testhost::insideScript) testhost::suspendScript();
}

void nativeInit(std::uint64_t hash) {
  InsideHost inside;
  sim::onNativeInit(hash);
}

void nativePush64(std::uint64_t slot) {
  InsideHost inside;
  sim::onNativePush64(slot);
}

std::uint64_t* nativeCall() {
  InsideHost inside;
  return sim::onNativeCall();
}

}  // extern "C"

// Every allocation in the test binary passes here, so budgets can be counted exactly.
namespace {
void* countedAllocation(std::size_t size) {
  if (testhost::countingPluginCode && testhost::hostDepth == 0) ++testhost::pluginAllocations;
  return std::malloc(size ? size : 1);
}
}  // namespace

void* operator new(std::size_t size) {
  if (void* block = countedAllocation(size)) return block;
  throw std::bad_alloc();
}

// The nothrow form too (libFuzzer uses it), so that every delete matches its new.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return countedAllocation(size);
}

void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
