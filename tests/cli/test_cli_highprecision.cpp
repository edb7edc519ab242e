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

} // namespace
