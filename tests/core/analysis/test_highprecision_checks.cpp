// Calculate with high-precision answers: one state answering by either tier, the inputs that
// are wrong in any tier and keep their messages, the ends of the inverse rows, bounds outside
// a distribution's support, the classic limits that fall away, and the false-zero note.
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

constexpr const char *NoValue = "No value has this probability";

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

struct TRefusal {
  int D, R, Fix;
  TInputs In;
  const char *Message;
};

TEST(HighPrecisionChecks, WrongInputsKeepTheirMessages) {
  const char *sd = "Standard Deviation must be > 0";
  const char *dof = "Degrees of Freedom must be > 0";
  const std::vector<TRefusal> refusals = {
      {dkNormal, rtLess, feFixA, {"0", "0", "1", "2"}, sd},
      {dkNormal, rtEqual, feFixA, {"0", "-1", "1", "2"}, sd},
      {dkInverseNormal, rtLess, feFixA, {"0", "0", "0.5", "0"}, sd},
      {dkLogNormal, rtGreater, feFixA, {"0", "0", "1", "2"}, sd},
      {dkInverseLogNormal, rtLess, feFixA, {"0", "-2", "0.5", "1"}, sd},
      {dkExponential, rtLess, feFixA, {"0", {}, "1", "2"}, "Mean must be > 0"},
      {dkStudentT, rtLess, feFixA, {"0", {}, "1", "2"}, dof},
      {dkInverseStudentT, rtLess, feFixA, {"0", {}, "0.5", "0"}, dof},
      {dkChiSquared, rtGreater, feFixA, {"-3", {}, "1", "2"}, dof},
      {dkInverseChiSquared, rtEqual, feFixA, {"0", {}, "0.5", "1"}, dof},
      {dkF, rtLess, feFixA, {"0", "5", "1", "2"}, dof},
      {dkF, rtEqual, feFixA, {"5", "0", "1", "2"}, dof},
      {dkInverseF, rtLess, feFixA, {"3", "0", "0.5", "1"}, dof},
      {dkF, rtLess, feFixA, {"5", "7", "0", "2"}, "F must be > 0"},
      {dkF, rtOutsideExEx, feFixA, {"5", "7", "-1", "2"}, "F must be > 0"},
      {dkInverseF, rtInsideExEx, feFixB, {"5", "7", "0.2", "0"}, "F must be > 0"},
      {dkInverseNormal, rtLess, feFixA, {"0", "1", "1.5", "0"}, NoValue},
      {dkInverseChiSquared, rtGreater, feFixA, {"3", {}, "-0.1", "1"}, NoValue},
      {dkPoisson, rtLess, feFixA, {"-1", {}, "2", "5"}, "Mean must be >= 0"},
      {dkBinomial, rtLess, feFixA, {"0.5", "-1", "2", "5"}, "Number of Trials must be >= 0"},
  };
  THighPrecision c;
  for (const TRefusal &r : refusals) {
    const std::string what = Describe(r.D, r.R, r.Fix, r.In);
    AnswerOf(c.Calculate(r.D, r.R, r.Fix, GoodInputs(r.D, r.R)), what);
    const std::string before = c.s.Answer.Text();
    c.Enter(r.In);
    const TOutcome o = c.Run();
    EXPECT_TRUE(o.Threw) << what;
    EXPECT_EQ(o.Error, r.Message) << what;
    EXPECT_EQ(o.Text, before) << what;
  }
}

TEST(HighPrecisionChecks, BinomialProbabilityOutsideZeroOneEmptiesTheAnswer) {
  THighPrecision c;
  const TOutcome o = c.Calculate(dkBinomial, rtLess, feFixA, {"1.5", "10", "3", "6"});
  EXPECT_FALSE(o.Threw);
  EXPECT_EQ(o.Messages, std::vector<std::string>{"p must be in [0, 1]"});
  EXPECT_EQ(o.Text, "");
}

// A target of 0 or 1 where the answer would be infinite has no value; where the support of a
// distribution of positive values starts, the answer is that end, 0. A target beyond [0, 1]
// has no value either.
TEST(HighPrecisionChecks, EndsOfTheInverseRows) {
  struct TEnd {
    int D, R, Fix;
    TInputs In;
    bool Answered;
  };
  const std::vector<TEnd> ends = {
      {dkInverseNormal, rtLess, feFixA, {"0", "1", "0", "0"}, false},
      {dkInverseNormal, rtLess, feFixA, {"0", "1", "1", "0"}, false},
      {dkInverseNormal, rtGreater, feFixA, {"0", "1", "0", "0"}, false},
      {dkInverseStudentT, rtLess, feFixA, {"4", {}, "1", "0"}, false},
      {dkInverseStudentT, rtGreater, feFixA, {"1", {}, "0", "0"}, false},
      {dkInverseLogNormal, rtLess, feFixA, {"0", "1", "0", "1"}, true},
      {dkInverseLogNormal, rtGreater, feFixA, {"0", "1", "1", "1"}, true},
      {dkInverseLogNormal, rtGreater, feFixA, {"0", "1", "0", "1"}, false},
      {dkInverseChiSquared, rtLess, feFixA, {"3", {}, "0", "1"}, true},
      {dkInverseChiSquared, rtGreater, feFixA, {"3", {}, "1", "1"}, true},
      {dkInverseChiSquared, rtGreater, feFixA, {"3", {}, "0", "1"}, false},
      {dkInverseF, rtLess, feFixA, {"3", "8", "0", "1"}, true},
      {dkInverseF, rtGreater, feFixA, {"3", "8", "0", "1"}, false},
      {dkInverseNormal, rtInsideExEx, feFixA, {"0", "1", "0.9", "1"}, false},
      {dkInverseChiSquared, rtOutsideExEx, feFixB, {"3", {}, "0.1", "0.5"}, false},
  };
  THighPrecision c;
  for (const TEnd &e : ends) {
    const std::string what = Describe(e.D, e.R, e.Fix, e.In);
    const TOutcome o = c.Calculate(e.D, e.R, e.Fix, e.In);
    if (e.Answered) {
      AnswerOf(o, what);
      EXPECT_EQ(c.s.AnswerValue, 0) << what;
    } else {
      EXPECT_TRUE(o.Threw) << what;
      EXPECT_EQ(o.Error, NoValue) << what;
    }
  }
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
