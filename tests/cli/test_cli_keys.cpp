// vezaza-calc keys: the engine run from the command line, its two output lines, the
// failures passed on by ")" and bad usage.
#include "harness/clirun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vezaza::test::TToolRun;

// The argument list is taken by value, so "keys" can be put in front of it without touching the
// caller's vector.
TToolRun RunKeys(std::vector<std::string> args) {
  args.insert(args.begin(), "keys");
  return vezaza::test::RunTool(args);
}

// Each run prints the value display, then the memory display, with four decimals unless --decimals
// sets another count. In the memory row, the 3 typed after MemoryAdd extends the shown 7 to 73,
// and the second MemoryAdd leaves 7 + 73 = 80 in memory.
TEST(KeysCommand, PrintsValueAndMemoryDisplays) {
  struct Row {
    std::vector<std::string> args;
    const char *out;
  } rows[] = {
      {{"1", "+", "2", "*", "3", "="}, "7.0000\n0.0000\n"},
      {{"(", "1", "+", "2", ")", "*", "3", "="}, "9.0000\n0.0000\n"},
      {{"--decimals", "2", "--degrees", "30", "Sin"}, "0.50\n0.00\n"},
      {{"--degrees", "--radians", "1", "Inv", "Tan"}, "0.7854\n0.0000\n"},
      {{"7", "MemoryAdd", "3", "MemoryAdd"}, "73.0000\n80.0000\n"},
      {{"12345678901234", "MemoryAdd"}, "1.23456789012E13\n1.23456789012E13\n"},
      {{"--no-grouping", "1234567", "MemoryAdd"}, "1234567.0000\n1234567.0000\n"},
      {{"12.5", "*", "2", "="}, "25.0000\n0.0000\n"},
      {{"1", ".", "5", "sqroot"}, "1.2247\n0.0000\n"},
  };
  for (const Row &r : rows) {
    const TToolRun run = RunKeys(r.args);
    EXPECT_EQ(run.Status, 0) << r.out;
    EXPECT_EQ(run.Out, r.out);
    EXPECT_EQ(run.Err, "");
  }
}

// When ")" closes over the division by zero, the message goes to standard error, status stays 0
// and the run goes on: 2 + 3 shows 5 while memory keeps 7. Without brackets the display shows
// Error! and standard error stays empty.
TEST(KeysCommand, BracketFailureGoesToStandardError) {
  const TToolRun run = RunKeys({"7", "MemoryAdd", "(", "5", "/", "0", ")", "2", "+", "3", "="});
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Out, "5.0000\n7.0000\n");
  EXPECT_EQ(run.Err, "Division by Zero\n");
  const TToolRun plain = RunKeys({"5", "/", "0", "="});
  EXPECT_EQ(plain.Out, "Error!\n0.0000\n");
  EXPECT_EQ(plain.Err, "");
}

// Powers and roots at the ends of the 80-bit range, as the user sees them: a power that
// underflows is 0, the reciprocal of one that overflowed or underflowed fails, and a root by a
// subnormal number raises to an infinite exponent.
TEST(KeysCommand, PowersAtTheEndsOfTheRange) {
  // Every row exits with status 0. Rows ending in ")" put the failure's message on standard error,
  // while the unbracketed "20000 Inv LN" shows Error! with standard error empty.
  struct Row {
    std::vector<std::string> args;
    const char *out;
    const char *err;
  } rows[] = {
      {{"0.1", "^", "5000", "="}, "0.0000\n0.0000\n", ""},
      {{"(", "0.1", "^", "5000", "ChangeSign", ")"},
       "Error!\n0.0000\n",
       "Floating point division by zero\n"},
      {{"(", "10", "^", "5000", "ChangeSign", ")"},
       "Error!\n0.0000\n",
       "Floating point overflow\n"},
      {{"0", "Inv", "^", "(", "0.1", "^", "4940", ")", "="}, "0.0000\n0.0000\n", ""},
      {{"(", "1", "Inv", "^", "(", "0.1", "^", "4940", ")", ")"},
       "Error!\n0.0000\n",
       "Invalid floating point operation\n"},
      {{"(", "0", "Inv", "^", "(", "0", "-", "0.1", "^", "4939", ")", ")"},
       "Error!\n0.0000\n",
       "Floating point division by zero\n"},
      {{"20000", "ChangeSign", "Inv", "LN"}, "0.0000\n0.0000\n", ""},
      {{"20000", "Inv", "LN"}, "Error!\n0.0000\n", ""},
  };
  for (const Row &r : rows) {
    const TToolRun run = RunKeys(r.args);
    EXPECT_EQ(run.Status, 0) << ::testing::PrintToString(r.args);
    EXPECT_EQ(run.Out, r.out) << ::testing::PrintToString(r.args);
    EXPECT_EQ(run.Err, r.err) << ::testing::PrintToString(r.args);
  }
}

// Usage cases: no keys, an unknown key, a comma as the decimal point, --decimals 19, --decimals
// with a non-number or with no value, and -5 as a single word.
TEST(KeysCommand, BadUsageExitsWithTwo) {
  for (const std::vector<std::string> &args : std::vector<std::vector<std::string>>{
           {},
           {"1", "+", "foo"},
           {"1,5"},
           {"--decimals", "19", "1"},
           {"--decimals", "x", "1"},
           {"--decimals"},
           {"-5"},
       }) {
    const TToolRun run = RunKeys(args);
    EXPECT_EQ(run.Status, 2) << ::testing::PrintToString(args);
    EXPECT_EQ(run.Out, "");
    EXPECT_NE(run.Err.find("vezaza-calc keys"), std::string::npos) << run.Err;
  }
}

} // namespace
