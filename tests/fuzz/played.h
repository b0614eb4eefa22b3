// What a fuzzer run played, said as it exits: how many inputs, and one digest of them all in
// order (64-bit FNV-1a over each input's length and bytes). run-fuzzer.sh holds the count to the
// seeds and the runs asked for, and the digest of two runs of one build to each other.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>

inline void notePlayed(const std::uint8_t* data, std::size_t size) {
  static std::uint64_t count = 0, digest = 14695981039346656037u;
  static const int said = std::atexit([] {
    std::fprintf(stderr, "played %llu inputs, digest %016llx\n",
                 static_cast<unsigned long long>(count), static_cast<unsigned long long>(digest));
  });
  if (said != 0) std::abort();
  const auto fold = [](std::uint8_t byte) { digest = (digest ^ byte) * 1099511628211u; };
  for (int shift = 0; shift < 64; shift += 8) fold(static_cast<std::uint8_t>(size >> shift));
  for (std::size_t i = 0; i < size; ++i) fold(data[i]);
  ++count;
}
