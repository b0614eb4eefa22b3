// expect: ==@ANY@==ERROR: AddressSanitizer: heap-buffer-overflow on address 0x@ANY@ at pc 0x@ANY@ bp 0x@ANY@ sp 0x@ANY@
// A read one past the end of a heap block, which AddressSanitizer must report and end the test on.
#include <cstdio>

int main(int argc, char**) {
  int* block = new int[4]{};
  const int value = block[3 + argc];
  delete[] block;
  std::printf("%d\n", value);
  return 0;
}
