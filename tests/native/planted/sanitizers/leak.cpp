// expect: ==@ANY@==ERROR: LeakSanitizer: detected memory leaks
// A block never freed, which LeakSanitizer must report at exit and fail the test on.
#include <cstdio>

int* kept;

int main(int argc, char**) {
  kept = new int[8]{argc};
  std::printf("%d\n", kept[0]);
  kept = nullptr;
  return 0;
}
