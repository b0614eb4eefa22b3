// expect: it needs the test before it in the file to have run just before it
// Tests that pass only in the file's order, each on what the one before it left: a run in that
// order passes however often it repeats, so only the shuffled run of the unit tests fails them.
#include <gtest/gtest.h>

namespace {

int last = -1;  // the step that ran last

class FileOrder : public ::testing::TestWithParam<int> {};

TEST_P(FileOrder, TakesTheNextStep) {
  if (GetParam() > 0) {
    EXPECT_EQ(last, GetParam() - 1)
        << "it needs the test before it in the file to have run just before it";
  }
  last = GetParam();
}

INSTANTIATE_TEST_SUITE_P(Steps, FileOrder, ::testing::Range(0, 5));

}  // namespace
