// What the process holds on its heaps, to show that loading and unloading leaks nothing.
#pragma once

#include <cstddef>

// Bytes in busy blocks on every heap of the process (msvcrt's malloc has a heap of its own).
std::size_t heapBytesInUse();
