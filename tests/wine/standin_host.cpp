#include "standin_host.h"

#include <windows.h>

#include <atomic>

#include "tests/harness/sim.h"

namespace {

void* hostFiber = nullptr;
void* scriptFiber = nullptr;
std::atomic<bool> insideScript{false};  // read by the runner's watchdog thread

void CALLBACK scriptFiberMain(void*) {
  sim::registeredEntry();
  // A script that returns is over: park it for good.
  scriptFiber = nullptr;
  for (;;) SwitchToFiber(hostFiber);
}

void resumeScript() {
  if (!scriptFiber) return;
  insideScript = true;
  SwitchToFiber(scriptFiber);
  insideScript = false;
}

void dropScript() {
  if (scriptFiber && !insideScript) DeleteFiber(scriptFiber);
  scriptFiber = nullptr;
}

}  // namespace

void standinStartScript() {
  if (!hostFiber) hostFiber = ConvertThreadToFiber(nullptr);
  dropScript();  // a running script is abandoned, as a host that starts it again does
  if (!sim::registeredEntry) return;
  scriptFiber = CreateFiber(1 << 20, scriptFiberMain, nullptr);
  sim::wakeAtMs = sim::nowMs;
}

void standinRunFrames(std::uint64_t count) { sim::runFrames(count, resumeScript); }
void standinRunMs(std::uint64_t ms) { sim::runMs(ms, resumeScript); }
bool standinScriptRunning() { return insideScript; }

// Exported under the host's decorated names by standin.def.
extern "C" {

void standinScriptRegister(HINSTANCE module, void (*entry)()) {
  sim::onScriptRegister(module, entry);
}

void standinScriptUnregister(HINSTANCE module) {
  sim::onScriptUnregister(module);
  dropScript();  // its code is about to be unmapped
}

void standinScriptWait(DWORD ms) {
  sim::onScriptWait(ms);
  if (insideScript) SwitchToFiber(hostFiber);
}

void standinNativeInit(std::uint64_t hash) { sim::onNativeInit(hash); }
void standinNativePush64(std::uint64_t slot) { sim::onNativePush64(slot); }
std::uint64_t* standinNativeCall() { return sim::onNativeCall(); }

}  // extern "C"
