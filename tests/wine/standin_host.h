// The stand-in ScriptHookRDR2.dll: runs the registered script on a fiber, one resume per frame.
#pragma once

#include <cstdint>

void standinStartScript();
void standinRunFrames(std::uint64_t count);
void standinRunMs(std::uint64_t ms);
// Whether the plug-in's script has control now.
bool standinScriptRunning();
