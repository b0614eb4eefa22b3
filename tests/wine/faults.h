// Faults that a loader or Wine would swallow, made to fail the run instead.
#pragma once

#include <cstddef>

// Installs a vectored exception handler that reports every hardware exception in the process,
// and every call to a function the host does not export, as a FAIL line with code and address.
void reportFaults();

// How many faults have been reported so far.
std::size_t faultsReported();
