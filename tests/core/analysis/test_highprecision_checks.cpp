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

TEST(FalseZeroNote, WritesTheSignificantDigitsOfAFalseZero) {
  struct TNote {
    long double Value;
    int Decimals;
    const char *Text;
  };
  const std::vector<TNote> notes = {
      {6.2209605742717841e-16L, 7, "6.2209606e-16"},
      {4.9e-8L, 7, "4.9000000e-08"},
      {5e-8L, 7, ""}, // shows 0.0000001
      {0.3L, 0, "3.0000000e-01"},
      {0.7L, 0, ""}, // shows 1
      {1.234567891e-300L, 18, "1.2345679e-300"},
      {-1.0842021724855044e-19L, 10, "-1.0842022e-19"},
      {0.00001L, 7, ""},
      {0, 7, ""},
      {1e-20L, 19, ""}, // no text at 19 decimals
  };
  for (const TNote &n : notes)
    EXPECT_EQ(FalseZeroText(n.Value, n.Decimals), n.Text) << static_cast<double>(n.Value);
}

TEST(FalseZeroNote, UsesTheLocaleDecimalSeparator) {
  const char saved = FormatSettings().DecimalSeparator;
  FormatSettings().DecimalSeparator = ',';
  EXPECT_EQ(FalseZeroText(6.2209605742717841e-16L, 7), "6,2209606e-16");
  THighPrecision c(7);
  c.Calculate(dkNormal, rtGreater, feFixA, {"0", "1", "9", {}});
  EXPECT_EQ(FalseZeroNote(c.s), "Answer \u2248 1,1285884e-19");
  FormatSettings().DecimalSeparator = saved;
}

// The 50-digit value of P(X > x) (or P(X < -x or X > x) when both) as the note writes it.
std::string TruthNote(const truth::TBigContinuous &d, const char *x, bool both) {
  const truth::Big t =
      both ? d.Upper(truth::Big(x)) + d.Lower(-truth::Big(x)) : d.Upper(truth::Big(x));
  return "Answer \u2248 " + t.str(7, std::ios_base::scientific);
}

// The note shows the high-precision value in both tiers, only where the answer shows as 0, and
// never a negative probability: the classic tier answers 2^-63 for P(X > 9) of the standard
// normal distribution, and -5.4210109e-20 for Student t with 1000 degrees of freedom outside
// +-100000.
class CalculateNote : public TieredTest {};

TEST_P(CalculateNote, ShowsTheHighPrecisionValueInBothTiers) {
  struct TCase {
    int D, R, Fix;
    TInputs In;
    std::string Note;
    bool BothTiers = true;
  };
  const std::string none;
  const std::vector<TCase> cases = {
      {dkNormal,
       rtGreater,
       feFixA,
       {"0", "1", "9", {}},
       TruthNote(truth::BigNormal(0, 1), "9", false)},
      {dkNormal, rtGreaterEqual, feFixA, {"0", "1", "6", {}}, "Answer \u2248 9.8658765e-10"},
      {dkStudentT,
       rtOutsideExEx,
       feFixA,
       {"1000", {}, "-100000", "100000"},
       TruthNote(truth::BigStudentT(1000), "100000", true)},
      // P(X > 200) of the standard normal distribution is below the smallest long double.
      {dkNormal, rtGreater, feFixA, {"0", "1", "200", {}}, none},
      {dkNormal, rtGreater, feFixA, {"0", "1", "1", {}}, none}, // shows digits
      // A quantile close to 0: sqrt(2 pi) 1e-9 (the classic approximation shows digits there).
      {dkInverseNormal,
       rtLess,
       feFixA,
       {"0", "0.01", "0.5000001", {}},
       "Answer \u2248 2.5066283e-09",
       false},
      {dkBinomial, rtEqual, feFixA, {"0.5", "100", "0", {}}, "Answer \u2248 7.8886091e-31"},
  };
  for (const TCase &k : cases) {
    if (!k.BothTiers && Tier() == tiClassic)
      continue;
    CalcState c(7, Tier());
    const std::string what = Describe(k.D, k.R, k.Fix, k.In);
    AnswerOf(c.Calculate(k.D, k.R, k.Fix, k.In), what);
    EXPECT_EQ(FalseZeroNote(c.s), k.Note) << what;
  }
}

// The note belongs to the answer shown: fewer decimals that show it as 0 bring the note, a
// refused Calculate keeps it with the answer, and a cleared answer has none.
TEST_P(CalculateNote, FollowsTheAnswerShown) {
  CalcState c(10, Tier());
  EXPECT_EQ(c.Calculate(dkNormal, rtGreater, feFixA, {"0", "1", "6", {}}).Text, "0.0000000010");
  EXPECT_EQ(FalseZeroNote(c.s), "");
  c.s.SetDecimals(7);
  const std::string note = "Answer \u2248 9.8658765e-10";
  EXPECT_EQ(FalseZeroNote(c.s), note);
  c.Enter({{}, "0", {}, {}});
  EXPECT_TRUE(c.Run().Threw);
  EXPECT_EQ(FalseZeroNote(c.s), note);
  c.s.SelectRangeType(rtLess);
  EXPECT_EQ(FalseZeroNote(c.s), "");
}

INSTANTIATE_TEST_SUITE_P(Tiers, CalculateNote, EveryTier(), TierParamName);

} // namespace
} // namespace vezaza::testing
