// Calculate with high-precision answers: one state answering by either tier, bounds outside a
// distribution's support, the classic limits that fall away, and the false-zero note. The
// refusals and the ends of the inverse rows run in both tiers with the classic checks.
#include "core/analysis/calculate_fixture.h"
#include "core/analysis/highprecision.h"
#include "core/analysis/test_highprecision_truth.h"
#include "core/numtext/numtext.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace vezaza::testing {
namespace {

TEST(HighPrecisionChecks, OneStateAnswersByEitherTier) {
  CalcState c(7);
  const TInputs in{"0", "1", "0.975", "0"};
  EXPECT_EQ(c.Calculate(dkInverseNormal, rtLess, feFixA, in).Text, "1.9603949");
  c.s.HighPrecision = true;
  EXPECT_EQ(c.Run().Text, "1.9599640");
  EXPECT_EQ(c.Calculate(dkInverseNormal, rtGreater, feFixA, in).Text, "-1.9599640");
  c.s.HighPrecision = false;
  EXPECT_EQ(c.Run().Text, "-1.9603949");
}

TEST(HighPrecisionChecks, BoundsBelowTheSupportHaveTheDistributionsProbabilities) {
  THighPrecision c;
  for (const char *a : {"0", "-2"}) {
    EXPECT_EQ(c.Calculate(dkLogNormal, rtLess, feFixA, {"0", "1", a, "0"}).Value, 0) << a;
    EXPECT_EQ(c.Calculate(dkLogNormal, rtGreater, feFixA, {"0", "1", a, "0"}).Value, 1) << a;
  }
  EXPECT_EQ(c.Calculate(dkChiSquared, rtLess, feFixA, {"3", {}, "-1", "0"}).Value, 0);
  EXPECT_EQ(c.Calculate(dkChiSquared, rtOutsideExEx, feFixA, {"3", {}, "-1", "-0.5"}).Value, 1);
  EXPECT_EQ(c.Calculate(dkExponential, rtLess, feFixA, {"2", {}, "-1", "0"}).Value, 0);
  // A fixed end at the support's start: P(0 < X < B) = p is P(X < B) = p.
  const long double lower =
      c.Calculate(dkInverseLogNormal, rtLess, feFixA, {"0", "1", "0.3", "0"}).Value;
  const TOutcome inside =
      c.Calculate(dkInverseLogNormal, rtInsideExEx, feFixA, {"0", "1", "0.3", "0"});
  EXPECT_EQ(inside.Value, lower);
  EXPECT_FALSE(inside.Threw) << inside.Error;
}

// Inputs the classic library cannot take (its counting limit, its factorials, the
// convergence of its incomplete gamma function) are answered in the high-precision tier.
TEST(HighPrecisionChecks, LimitsOfTheClassicLibraryFallAway) {
  using truth::Big;
  struct TLimit {
    int D, R;
    TInputs In;
    const char *ClassicError;
    std::function<Big(const AnalysisState &)> Truth;
  };
  const std::vector<TLimit> limits = {
      {dkBinomial,
       rtLess,
       {"0.5", "5000", "2500", "0"},
       "Number of Trials cannot exceed 1547",
       [](const AnalysisState &s) { return truth::BigDiscrete(s).AtMost(2499); }},
      {dkPoisson,
       rtEqual,
       {"3", {}, "2000", "0"},
       "Factorial Calculation cannot exceed 1547",
       [](const AnalysisState &s) { return truth::BigDiscrete(s).Point(2000); }},
      {dkPoisson,
       rtLess,
       {"2000", {}, "2100", "0"},
       "Floating point overflow",
       [](const AnalysisState &s) { return truth::BigDiscrete(s).AtMost(2099); }},
      {dkChiSquared,
       rtLess,
       {"5000", {}, "5000", "0"},
       "Calculation failed (error 173: no convergence)",
       [](const AnalysisState &s) { return truth::BigContinuous(s).Lower(5000); }},
  };
  for (const TLimit &l : limits) {
    const std::string what = Describe(l.D, l.R, feFixA, l.In);
    CalcState classic;
    const TOutcome refused = classic.Calculate(l.D, l.R, feFixA, l.In);
    EXPECT_TRUE(refused.Threw) << what;
    EXPECT_EQ(refused.Error, l.ClassicError) << what;
    THighPrecision c;
    const TOutcome o = c.Calculate(l.D, l.R, feFixA, l.In);
    AnswerOf(o, what);
    truth::ExpectProbability(c.s.AnswerValue, o.Text, l.Truth(c.s), what);
  }
}

TEST(FalseZeroNote, ShowsTheSignificantDigitsOfAFalseZero) {
  struct TNote {
    long double Value;
    int Decimals;
    const char *Note;
  };
  const std::vector<TNote> notes = {
      {6.2209605742717841e-16L, 7, "Answer = 6.2209606e-16"},
      {4.9e-8L, 7, "Answer = 4.9000000e-08"},
      {5e-8L, 7, ""}, // shows 0.0000001
      {0.3L, 0, "Answer = 3.0000000e-01"},
      {0.7L, 0, ""}, // shows 1
      {1.234567891e-300L, 18, "Answer = 1.2345679e-300"},
      {-1.0842021724855044e-19L, 10, "Answer = -1.0842022e-19"},
      {0.00001L, 7, ""},
      {0, 7, ""},
      {1e-20L, 19, ""}, // no text at 19 decimals
  };
  for (const TNote &n : notes)
    EXPECT_EQ(FalseZeroNote(n.Value, n.Decimals), n.Note) << static_cast<double>(n.Value);
}

TEST(FalseZeroNote, UsesTheLocaleDecimalSeparator) {
  const char saved = FormatSettings().DecimalSeparator;
  FormatSettings().DecimalSeparator = ',';
  EXPECT_EQ(FalseZeroNote(6.2209605742717841e-16L, 7), "Answer = 6,2209606e-16");
  FormatSettings().DecimalSeparator = saved;
}

// The note reads the answer as calculated, not the value its text shows.
TEST(FalseZeroNote, ReadsTheAnswerAsCalculated) {
  THighPrecision c(10);
  const TOutcome o = c.Calculate(dkNormal, rtGreater, feFixA, {"0", "1", "9", "0"});
  EXPECT_EQ(o.Text, "0.0000000000");
  EXPECT_EQ(o.Value, 0);
  EXPECT_EQ(FalseZeroNote(c.s.AnswerValue, c.s.Decimals), "Answer = 1.1285884e-19");
}

} // namespace
} // namespace vezaza::testing
