// vezaza-calc calc --high-precision: the same rows with high-precision answers, the same
// messages for wrong inputs, and answers where the classic library has none.
#include "harness/clirun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TRun {
  int Status = -1;
  std::string Output; // standard output, then standard error
};

TRun RunCalc(const std::string &options) {
  const auto run = vezaza::test::RunTool(vezaza::test::Words("calc " + options));
  return {run.Status, run.Out + run.Err};
}

TEST(HighPrecisionCli, InverseNormalToTenDecimals) {
  const TRun run =
      RunCalc("--dist 1 --range 1 --mean 0 --sdev 1 --a 0.975 --decimals 10 --high-precision");
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Output, "1.9599639845\n");
  EXPECT_EQ(RunCalc("--dist 1 --range 1 --mean 0 --sdev 1 --a 0.975").Output, "1.9603949\n");
}

TEST(HighPrecisionCli, WrongInputsAndClassicLimits) {
  const TRun refused = RunCalc("--dist 2 --range 1 --mean 0.5 --sdev -1 --a 3 --high-precision");
  EXPECT_EQ(refused.Status, 1);
  EXPECT_NE(refused.Output.find("Number of Trials must be >= 0"), std::string::npos)
      << refused.Output;
  const std::string trials = "--dist 2 --range 1 --mean 0.5 --sdev 5000 --a 2500";
  const TRun classic = RunCalc(trials);
  EXPECT_EQ(classic.Status, 1);
  EXPECT_NE(classic.Output.find("Number of Trials cannot exceed 1547"), std::string::npos)
      << classic.Output;
  // P(X < 2500) = (1 - P(X = 2500)) / 2 for 5000 fair trials.
  const TRun answered = RunCalc(trials + " --high-precision");
  EXPECT_EQ(answered.Status, 0);
  EXPECT_EQ(answered.Output, "0.4943584\n");
}

// Two-bound inverses whose targets are differences of nearly equal probabilities, and those
// whose p = 0 or 1 make a whole set of answers: right to the tenth decimal.
TEST(HighPrecisionCli, TwoBoundInversesToTheLastDecimal) {
  const struct {
    const char *Options, *Answer;
  } rows[] = {
      // Student t with 1 df is the Cauchy distribution: -1 / tan(pi 1e-10 / pi) = -1e10.
      {"--dist 6 --range 5 --fix B --mean 1 --a 0.5 --b 0.0000000001", "-10000000000.0000000000"},
      {"--dist 12 --range 5 --fix B --mean 3 --sdev 0.5 --a 0.5 --b 20.0855369232", "0.5674181453"},
      {"--dist 6 --range 10 --mean 10 --a 0.9999999999 --b 25", "29.9755274163"},
      {"--dist 1 --range 10 --mean 100 --sdev 15 --a 1 --b 235", "235.0000000000"},
      {"--dist 8 --range 10 --mean 1000 --a 1 --b 1600", "1600.0000000000"},
  };
  for (const auto &row : rows) {
    const TRun run = RunCalc(std::string(row.Options) + " --high-precision --decimals 10");
    EXPECT_EQ(run.Status, 0) << row.Options;
    EXPECT_EQ(run.Output, std::string(row.Answer) + "\n") << row.Options;
  }
}

// An answer that shows as 0 prints its high-precision value on standard error in both modes;
// standard output keeps the one answer line.
TEST(HighPrecisionCli, FarTailNoteOnStandardError) {
  const struct {
    const char *Options, *Out, *Err;
  } rows[] = {
      {"--dist 0 --range 3 --mean 0 --sdev 1 --a 9", "0.0000000\n",
       "Answer \u2248 1.1285884e-19\n"},
      {"--dist 0 --range 3 --mean 0 --sdev 1 --a 9 --high-precision", "0.0000000\n",
       "Answer \u2248 1.1285884e-19\n"},
      // The classic value is -5.4210109e-20 here; the high-precision value is positive.
      {"--dist 5 --range 9 --mean 1000 --a -100000 --b 100000", "0.0000000\n",
       "Answer \u2248 2.5223758e-3502\n"},
      {"--dist 0 --range 3 --mean 0 --sdev 1 --a 200", "0.0000000\n", ""},
      {"--dist 0 --range 3 --mean 0 --sdev 1 --a 1", "0.1586553\n", ""},
  };
  for (const auto &row : rows) {
    const auto run = vezaza::test::RunTool(vezaza::test::Words(std::string("calc ") + row.Options));
    EXPECT_EQ(run.Status, 0) << row.Options;
    EXPECT_EQ(run.Out, row.Out) << row.Options;
    EXPECT_EQ(run.Err, row.Err) << row.Options;
  }
}

// A count beyond the 32-bit range is refused by the field's caption in both modes.
TEST(HighPrecisionCli, CountsBeyondThirtyTwoBitsAreRefused) {
  const struct {
    const char *Options, *Message;
  } rows[] = {
      {"--dist 2 --range 0 --mean 0.5 --sdev 4294967297 --a 1", "N is too large."},
      {"--dist 5 --range 1 --mean 4294967297 --a 1", "Degress of Freedom is too large."},
      {"--dist 2 --range 1 --mean 0.5 --sdev 3000000000 --a 3", "N is too large."},
  };
  for (const auto &row : rows)
    for (const char *mode : {"", " --high-precision"}) {
      const TRun run = RunCalc(std::string(row.Options) + mode);
      EXPECT_EQ(run.Status, 1) << row.Options << mode;
      EXPECT_NE(run.Output.find(row.Message), std::string::npos)
          << row.Options << mode << ": " << run.Output;
    }
}

} // namespace
