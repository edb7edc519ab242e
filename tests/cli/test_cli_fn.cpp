// vezaza-calc fn: the printed result, the reported errors and the usage errors, run through
// the real program; every function of the library's table reached by its name.
#include "core/stats/functiontable.h"
#include "harness/clirun.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>

namespace {

using namespace vezaza;
using vezaza::test::TToolRun;

// Runs vezaza-calc fn with the arguments, separated by blanks.
TToolRun RunFn(const std::string &arguments) {
  // Putting "fn " in front makes the subcommand the first word; Words turns the rest into the
  // function name and its arguments.
  return vezaza::test::RunTool(vezaza::test::Words("fn " + arguments));
}

// Twenty-one significant digits show the whole long double, here 2.22813868522644042969 for the
// arguments 0.05 and 10, with nothing on standard error.
TEST(CalcFn, PrintsTheResultWithTwentyOneDigits) {
  const TToolRun run = RunFn("InverseStudentTTwoTailed 0.05 10");
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Out, "2.22813868522644042969\n");
  EXPECT_EQ(run.Err, "");
}

// Each failure gives status 1 and an empty standard output. In these cases an EStStatError prints
// only its number, and the other errors print their message with no full stop.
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

// Usage cases: no name, an unknown name, too few and too many arguments, a word that is no number,
// a fraction for a whole count, a malformed number, a boolean that is neither word nor digit, and
// 3000000000 as ChiSquaredUpperTail's second argument.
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

// Every function of the table answers to its name with the library's own value, printed with
// 21 significant digits. Each case calls the function directly with the values its texts
// spell, so a name wired to the wrong function or arguments taken in the wrong order show.
TEST(CalcFn, EveryTableFunctionGivesTheLibrarysValue) {
  // Each case pairs the argument texts with a lambda that calls the library function on the same
  // values as literals, so the expected output needs no stored numbers.
  struct TCase {
    const char *args;
    std::function<long double()> value;
  };
  const std::map<std::string, TCase> cases = {
      {"NormalDensity", {"0.5", [] { return NormalDensity(0.5L); }}},
      {"StandardNormalCumulative", {"1.5", [] { return StandardNormalCumulative(1.5L); }}},
      {"UpperNormalDeviate", {"0.125", [] { return UpperNormalDeviate(0.125L); }}},
      {"NormalProbability", {"1 2 0.5", [] { return NormalProbability(1, 2, 0.5L); }}},
      {"InverseNormal", {"1 2 0.75 true", [] { return InverseNormal(1, 2, 0.75L, true); }}},
      {"ExponentialProbability", {"2 1.5", [] { return ExponentialProbability(2, 1.5L); }}},
      {"ComplementaryError", {"0.75", [] { return ComplementaryError(0.75f); }}},
      {"StandardNormalProbability", {"1.25", [] { return StandardNormalProbability(1.25f); }}},
      {"InverseStandardNormal", {"0.75", [] { return InverseStandardNormal(0.75f); }}},
      {"LogNormalProbability",
       {"1.5 0.25 0.5", [] { return LogNormalProbability(1.5f, 0.25f, 0.5f); }}},
      {"InverseLogNormal", {"0.25 0.5 0.75", [] { return InverseLogNormal(0.25f, 0.5f, 0.75f); }}},
      {"TransferSign", {"2.5 -1", [] { return TransferSign(2.5, -1); }}},
      {"LogGamma", {"4.5", [] { return LogGamma(4.5f); }}},
      {"BetaFraction", {"2.5 4 0.25", [] { return BetaFraction(2.5f, 4, 0.25f); }}},
      {"BetaDistribution",
       {"0.25 2.5 4 0 1", [] { return BetaDistribution(0.25f, 2.5f, 4, 0, 1); }}},
      {"GammaSeries", {"3 1.5", [] { return GammaSeries(3, 1.5f); }}},
      {"GammaFraction", {"3 6.5", [] { return GammaFraction(3, 6.5f); }}},
      {"IncompleteGamma", {"3 2.5", [] { return IncompleteGamma(3, 2.5f); }}},
      {"ChiSquaredUpperTail", {"7.5 5", [] { return ChiSquaredUpperTail(7.5f, 5); }}},
      {"InverseChiSquaredUpperTail",
       {"0.25 5", [] { return InverseChiSquaredUpperTail(0.25f, 5); }}},
      {"FUpperTail", {"1.5 5 12", [] { return FUpperTail(1.5f, 5, 12); }}},
      {"InverseFUpperTail", {"0.25 5 12", [] { return InverseFUpperTail(0.25f, 5, 12); }}},
      {"StudentTTail", {"1.5 10 true", [] { return StudentTTail(1.5f, 10, true); }}},
      {"InverseStudentTTwoTailed",
       {"0.125 10", [] { return InverseStudentTTwoTailed(0.125f, 10); }}},
      {"Factorial", {"20", [] { return Factorial(20); }}},
      {"Permutations", {"10 4", [] { return Permutations(10, 4); }}},
      {"BinomialCoefficient", {"30 12", [] { return BinomialCoefficient(30, 12); }}},
      {"BinomialProbability", {"20 7 0.375", [] { return BinomialProbability(20, 7, 0.375L); }}},
      {"BinomialProbabilityLess",
       {"20 7 0.375", [] { return BinomialProbabilityLess(20, 7, 0.375L); }}},
      {"BinomialProbabilityGreater",
       {"20 7 0.375", [] { return BinomialProbabilityGreater(20, 7, 0.375L); }}},
      {"PoissonProbability", {"4 3.5", [] { return PoissonProbability(4, 3.5L); }}},
      {"PoissonProbabilityLess", {"4 3.5", [] { return PoissonProbabilityLess(4, 3.5L); }}},
      {"PoissonProbabilityGreater", {"4 3.5", [] { return PoissonProbabilityGreater(4, 3.5L); }}},
      {"GammaFunction", {"4.5", [] { return GammaFunction(4.5L); }}},
      {"StudentTArea", {"7 1.25", [] { return StudentTArea(7, 1.25L); }}},
      {"StudentTProbability", {"7 1.25", [] { return StudentTProbability(7, 1.25L); }}},
      {"InverseStudentT", {"7 0.875", [] { return InverseStudentT(7, 0.875L); }}},
      {"InverseStudentTUpper", {"7 0.125", [] { return InverseStudentTUpper(7, 0.125L); }}},
      {"FProbability", {"5 12 1.5", [] { return FProbability(5, 12, 1.5L); }}},
  };
  // The loop runs over the library's table rather than the map, so every table entry is exercised;
  // a name with no case stops the test at once.
  for (const TStatFunction &f : StatFunctions()) {
    SCOPED_TRACE(f.Name);
    const auto found = cases.find(f.Name);
    ASSERT_NE(found, cases.end()) << "no case for the table's function " << f.Name;
    const TCase &c = found->second;
    // The number of words in the case must equal the table's Arity. Otherwise a case could pass
    // with too few or too many arguments.
    ASSERT_EQ(vezaza::test::Words(c.args).size(), f.Arity);
    const long double value = c.value();
    char printed[64];
    // A zero result, negative zero included, is formatted as plain 0, so the expected line never
    // reads -0.
    std::snprintf(printed, sizeof printed, "%.21Lg\n", value == 0 ? 0.0L : value);
    const TToolRun run = RunFn(std::string(f.Name) + " " + c.args);
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Err, "");
    EXPECT_EQ(run.Out, printed);
  }
  // No case is left over for a function the table lacks.
  EXPECT_EQ(cases.size(), StatFunctions().size());
}

} // namespace
