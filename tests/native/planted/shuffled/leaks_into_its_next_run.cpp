// expect: it ran before in this process, and found what it left
// A test that leaves its mark for its own next run: any order of one pass passes, so only the
// second pass of the shuffled run of the unit tests fails it.
#include <gtest/gtest.h>

namespace {

TEST(OwnMark, IsNotThereYet) {
  static bool marked = false;
  EXPECT_FALSE(marked) << "it ran before in this process, and found what it left";
  marked = true;
}

}  // namespace
