// expect: @CMAKE_SOURCE_DIR@/tests/native/planted/sanitizers/signed-overflow.cpp:9:27: runtime error: signed integer overflow: 2147483647 + 1 cannot be represented in type 'int'
// A signed overflow, which UndefinedBehaviorSanitizer must report and, since the sanitize build
// does not let it recover, end the test on: a report that only prints would pass every test.
#include <climits>
#include <cstdio>

int main(int argc, char**) {
  const int big = INT_MAX - 1 + argc;  // INT_MAX, not known to the compiler
  std::printf("%d\n", big + 1);
  return 0;
}
