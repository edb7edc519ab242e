// vezaza-calc fn: the printed result, the reported errors and the usage errors, run through
// the real program.
#include "harness/clirun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using vezaza::test::TToolRun;

// Runs vezaza-calc fn with the arguments, separated by blanks.
TToolRun RunFn(const std::string &arguments) {
  return vezaza::test::RunTool(vezaza::test::Words("fn " + arguments));
}

TEST(CalcFn, PrintsTheResultWithTwentyOneDigits) {
  const TToolRun run = RunFn("InverseStudentTTwoTailed 0.05 10");
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Out, "2.22813868522644042969\n");
  EXPECT_EQ(run.Err, "");
}

TEST(CalcFn, ReportsErrorsWithExitStatusOne) {
  struct {
    const char *args, *err;
  } const cases[] = {
      {"InverseChiSquaredUpperTail 0.5 1000", "EStStatError 173\n"},
      {"Factorial 1548", "Factorial Calculation cannot exceed 1547\n"},
      // A negative count for an unsigned argument wraps to 32 bits.
      {"Factorial -1", "Factorial Calculation cannot exceed 1547\n"},
      {"InverseStandardNormal 0", "Floating point overflow\n"},
      {"LogGamma 0", "EStStatError 171\n"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.args);
    const TToolRun run = RunFn(c.args);
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, c.err);
  }
}

TEST(CalcFn, ReadsBooleansAndSignedCounts) {
  EXPECT_EQ(RunFn("StudentTTail -1 1 false").Out, "0.25\n");
  EXPECT_EQ(RunFn("StudentTTail -1 1 1").Out, "0.5\n");
  EXPECT_EQ(RunFn("InverseNormal 0 1 0.975 true").Out.substr(0, 9), "1.9603949");
  EXPECT_EQ(RunFn("InverseNormal 0 1 0.975 0").Out.substr(0, 10), "-1.9603949");
  EXPECT_EQ(RunFn("BinomialProbabilityGreater 10 -5 0.5").Out, "1\n");
}

TEST(CalcFn, BadUsageExitsWithStatusTwo) {
  for (const char *args :
       {"", "NoSuchFunction 1", "Factorial", "Factorial 1 2", "Factorial x", "Factorial 1.5",
        "NormalDensity 1..2", "StudentTTail 1 1 maybe", "ChiSquaredUpperTail 1 3000000000"}) {
    SCOPED_TRACE(args);
    const TToolRun run = RunFn(args);
    EXPECT_EQ(run.Status, 2);
    EXPECT_EQ(run.Out, "");
    EXPECT_NE(run.Err.find("vezaza-calc fn NAME ARG..."), std::string::npos) << run.Err;
  }
}

} // namespace
