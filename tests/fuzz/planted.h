// The fuzzers' proof that they can fail: a wrong rule planted in a model. Only the *_planted
// test binaries are built with CAMP_FUZZ_PLANTS, and the environment variable CAMP_FUZZ_PLANT
// names the rule each run plants; in the real fuzzers planted() is false at compile time.
#pragma once

#ifdef CAMP_FUZZ_PLANTS
#include <cstdlib>
#include <cstring>

inline bool planted(const char* rule) {
  static const char* const chosen = std::getenv("CAMP_FUZZ_PLANT");
  return chosen && std::strcmp(chosen, rule) == 0;
}
#else
constexpr bool planted(const char*) { return false; }
#endif
