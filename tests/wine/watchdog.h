// Fails a run whose step stops answering (a script that never yields, a load that hangs) within
// seconds, with the step named, rather than leaving it to ctest's timeout.
#pragma once

// Starts the watchdog thread; `scriptRunning` tells whether the plug-in's script has control.
void startWatchdog(bool (*scriptRunning)());

// The step now being played, as FILE:LINE, from now on; and that it has finished.
void watchStep(const char* where);
void stepDone();
