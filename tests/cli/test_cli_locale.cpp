// Scripts give the same numbers whatever the desktop's language: every vezaza-calc command
// reads and writes "." as the decimal point with no grouping (the calculator's display groups
// by its own setting), unless --locale asks for the system's separators (then the window's
// rules apply). Run under a German locale, where "," is
// the decimal point and "." groups thousands.
#include "cli/localerun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vezaza::test {
namespace {

const auto *const cleanup = ::testing::AddGlobalTestEnvironment(new TGermanLocaleCleanup);

class GermanLocale : public ::testing::Test {
protected:
  void SetUp() override {
    VEZAZA_NEEDS(!GermanLocaleFolder().empty(), "localedef could not generate de_DE.UTF-8");
  }
};

TEST_F(GermanLocale, CommandsReadAndWriteAPointWithoutGrouping) {
  struct Row {
    std::vector<std::string> args;
    const char *out;
  } rows[] = {
      // The German thousands separator must not swallow the point: 1.96, not 196.
      {{"calc", "--dist", "0", "--range", "1", "--mean", "0", "--sdev", "1", "--a", "1.96"},
       "0.9750022\n"},
      {{"calc", "--dist", "1", "--range", "1", "--mean", "1000.5", "--sdev", "2", "--a", "0.975"},
       "1004.4207898\n"},
      {{"fn", "NormalProbability", "0", "1", "1.96"}, "0.975002174843364395021\n"},
      {{"keys", "12.5", "*", "2", "="}, "25.0000\n0.0000\n"},
      // The calculator's display groups by its own setting, with "," whatever the locale.
      {{"keys", "1234567", "MemoryAdd"}, "1,234,567.0000\n1,234,567.0000\n"},
      {{"keys", "--no-grouping", "1234567", "MemoryAdd"}, "1234567.0000\n1234567.0000\n"},
      {{"list", "factorials", "7"}, "0|1\n1|1\n2|2\n3|6\n4|24\n5|120\n6|720\n7|5040\n"},
      // --locale asks for the system's separators, and then the window's rules apply.
      {{"--locale", "calc", "--dist", "0", "--range", "1", "--mean", "0", "--sdev", "1", "--a",
        "1,96"},
       "0,9750022\n"},
      {{"calc", "--locale", "--dist", "0", "--range", "1", "--mean", "0", "--sdev", "1", "--a",
        "1.96"},
       "1,0000000\n"},
      {{"--locale", "keys", "1234567", "MemoryAdd"}, "1.234.567,0000\n1.234.567,0000\n"},
      {{"--locale", "keys", "--no-grouping", "1234567", "MemoryAdd"},
       "1234567,0000\n1234567,0000\n"},
  };
  for (const Row &row : rows) {
    const TToolRun run = RunToolInGerman(row.args);
    EXPECT_EQ(run.Status, 0) << ::testing::PrintToString(row.args) << run.Err;
    EXPECT_EQ(run.Out, row.out) << ::testing::PrintToString(row.args);
    EXPECT_EQ(run.Err, "") << ::testing::PrintToString(row.args);
  }
}

// A text a field cannot read is refused rather than read as 0: a decimal comma without
// --locale, grouping, a fraction for a whole-number field.
TEST_F(GermanLocale, UnreadableFieldTextIsBadUsage) {
  struct Row {
    std::vector<std::string> args;
    const char *said;
  } rows[] = {
      {{"calc", "--dist", "0", "--range", "1", "--mean", "0", "--sdev", "1", "--a", "1,96"},
       "--a: cannot read '1,96' as a number"},
      {{"calc", "--dist", "0", "--range", "1", "--mean", "1,000", "--sdev", "1", "--a", "2"},
       "--mean: cannot read '1,000' as a number"},
      {{"calc", "--dist", "2", "--range", "1", "--mean", "0.5", "--sdev", "2.5", "--a", "1"},
       "--sdev: cannot read '2.5' as a whole number"},
      {{"--locale", "calc", "--dist", "0", "--range", "1", "--mean", "0", "--sdev", "1", "--a",
        "x"},
       "--a: cannot read 'x' as a number"},
      {{"fn", "NormalProbability", "0", "1", "1,96"}, "cannot read '1,96' as a number"},
  };
  for (const Row &row : rows) {
    const TToolRun run = RunToolInGerman(row.args);
    EXPECT_EQ(run.Status, 2) << ::testing::PrintToString(row.args);
    EXPECT_EQ(run.Out, "") << ::testing::PrintToString(row.args);
    EXPECT_NE(run.Err.find(row.said), std::string::npos) << run.Err;
  }
}

} // namespace
} // namespace vezaza::test
