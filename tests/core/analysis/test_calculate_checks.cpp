// The inputs Calculate refuses before it calls the statistics library, the library errors it
// lets through, and the edge answers of the command: a failure is never shown as an answer,
// an error box is never empty, and an error leaves the previous answer's value and text as
// they were. The refusals and the ends of the inverse rows run in both tiers, each row with
// what each tier says.
#include "core/analysis/calculate_fixture.h"
#include "core/stats/errors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vezaza::testing {
namespace {

std::vector<int> AllRanges() {
  std::vector<int> all;
  for (int r = 0; r < RangeTypeCount; ++r)
    all.push_back(r);
  return all;
}

struct TRefusal {
  std::vector<int> Distributions;
  std::vector<int> Ranges;
  TInputs Bad;
  bool Pasted;
  // The message in each tier; nullptr where the tier answers or the row is not its concern.
  const char *Classic, *HighPrecision;
};

// Each case first calculates a good answer, then changes the inputs and calculates again:
// the command ends with the message and the answer stays as it was.
void ExpectRefusals(TTier tier, const std::vector<TRefusal> &cases) {
  for (const TRefusal &c : cases) {
    const char *message = tier == tiClassic ? c.Classic : c.HighPrecision;
    if (!message)
      continue;
    for (int d : c.Distributions)
      for (int r : c.Ranges)
        for (int fix : {feFixA, feFixB}) {
          CalcState state(7, tier);
          state.Select(d, r, fix);
          state.Enter(GoodInputs(d, r));
          const TOutcome before = state.Run();
          const std::string what = Describe(d, r, fix, c.Bad) + (c.Pasted ? " (pasted)" : "");
          ASSERT_FALSE(before.Threw) << what << ": good inputs refused: " << before.Error;
          state.Enter(c.Bad, c.Pasted);
          const TOutcome after = state.Run();
          EXPECT_TRUE(after.Threw) << what << " gave " << after.Text;
          EXPECT_EQ(after.Error, message) << what;
          EXPECT_TRUE(after.Messages.empty()) << what;
          EXPECT_EQ(after.Text, before.Text) << what;
          EXPECT_EQ(after.Value, before.Value) << what;
        }
  }
}

class CalculateTiers : public TieredTest {};

INSTANTIATE_TEST_SUITE_P(Tiers, CalculateTiers, EveryTier(), TierParamName);

// The classic tier takes a standard deviation within 1e-10 of 0, or one that is 0 as a 32-bit
// float, as 0, and counts trials as unsigned; the high-precision tier refuses only what is
// not positive, and a negative count of trials.
TEST_P(CalculateTiers, ParametersRefusedForEveryRangeType) {
  const char *sd = "Standard Deviation must be > 0";
  const char *dof = "Degrees of Freedom must be > 0";
  const char *trials = "Number of Trials cannot exceed 1547";
  const std::vector<int> normal = {dkNormal, dkInverseNormal};
  const std::vector<int> lognormal = {dkLogNormal, dkInverseLogNormal};
  const std::vector<int> counted = {dkStudentT, dkInverseStudentT, dkChiSquared,
                                    dkInverseChiSquared};
  // clang-format off
  ExpectRefusals(Tier(), {
      {normal, AllRanges(), {{}, "0", {}, {}}, false, sd, sd},
      {normal, AllRanges(), {{}, "-1", {}, {}}, false, sd, sd},
      // Zero within 1e-10, the classic library's own test.
      {normal, AllRanges(), {{}, "0.00000000009", {}, {}}, true, sd, nullptr},
      {lognormal, AllRanges(), {{}, "0", {}, {}}, false, sd, sd},
      {lognormal, AllRanges(), {{}, "-2", {}, {}}, false, sd, sd},
      // 0 once rounded to a 32-bit float.
      {lognormal, AllRanges(), {{}, "1e-50", {}, {}}, true, sd, nullptr},
      {{dkExponential}, AllRanges(), {"0", {}, {}, {}}, false, "Mean must be > 0",
       "Mean must be > 0"},
      {{dkExponential}, AllRanges(), {"-2", {}, {}, {}}, false, "Mean must be > 0",
       "Mean must be > 0"},
      {{dkPoisson}, AllRanges(), {"-2", {}, {}, {}}, false, "Mean must be >= 0",
       "Mean must be >= 0"},
      {{dkPoisson}, AllRanges(), {"-1", {}, {}, {}}, false, "Mean must be >= 0",
       "Mean must be >= 0"},
      {counted, AllRanges(), {"0", {}, {}, {}}, false, dof, dof},
      {counted, AllRanges(), {"-3", {}, {}, {}}, false, dof, dof},
      {{dkBinomial}, AllRanges(), {{}, "1548", {}, {}}, false, trials, nullptr},
      // The count taken as unsigned, as the classic library takes it: -1 is far above the
      // limit.
      {{dkBinomial}, AllRanges(), {{}, "-1", {}, {}}, false, trials,
       "Number of Trials must be >= 0"},
      // A negative F count (pasted: the field takes no "-") would become four billion
      // degrees of freedom for the unsigned series.
      {{dkF, dkInverseF}, AllRanges(), {"-7", {}, {}, {}}, true, dof, dof},
      {{dkF, dkInverseF}, AllRanges(), {{}, "-2", {}, {}}, true, dof, dof},
  });
  // clang-format on
}

// A count beyond the 32-bit range is refused by the field's caption in both tiers, where it
// was read modulo 2^32 (4294967297 trials as 1); one below it keeps the negative count's
// refusal.
TEST_P(CalculateTiers, CountsBeyondThirtyTwoBitsAreRefusedByName) {
  const std::vector<int> twoBounds = {rtInsideExEx, rtInsideInIn, rtOutsideExEx, rtOutsideInIn};
  const char *dof = "Degress of Freedom is too large";
  // clang-format off
  ExpectRefusals(Tier(), {
      {{dkBinomial}, AllRanges(), {{}, "4294967297", {}, {}}, false, "N is too large",
       "N is too large"},
      {{dkBinomial}, AllRanges(), {{}, "3000000000", {}, {}}, false, "N is too large",
       "N is too large"},
      {{dkBinomial}, AllRanges(), {{}, "2147483648", {}, {}}, false, "N is too large",
       "N is too large"},
      {{dkBinomial}, AllRanges(), {{}, "-3000000000", {}, {}}, false,
       "Number of Trials cannot exceed 1547", "Number of Trials must be >= 0"},
      {{dkStudentT, dkInverseStudentT, dkChiSquared, dkInverseChiSquared}, AllRanges(),
       {"4294967297", {}, {}, {}}, false, dof, dof},
      {{dkF, dkInverseF}, AllRanges(), {"4294967297", {}, {}, {}}, false,
       "Degrees of Freedom 1 is too large", "Degrees of Freedom 1 is too large"},
      {{dkF, dkInverseF}, AllRanges(), {{}, "4294967300", {}, {}}, false,
       "Degrees of Freedom 2 is too large", "Degrees of Freedom 2 is too large"},
      {{dkBinomial, dkPoisson}, AllRanges(), {{}, {}, "4294967297", {}}, false, "A is too large",
       "A is too large"},
      {{dkBinomial, dkPoisson}, twoBounds, {{}, {}, {}, "4294967297"}, false, "B is too large",
       "B is too large"},
  });
  // clang-format on
}

// Just inside the limits the same inputs are calculated.
TEST(CalculateChecks, LimitsThemselvesAreAccepted) {
  struct Row {
    int d, r;
    TInputs typed, pasted;
    const char *text;
  } rows[] = {
      {dkNormal, rtLess, {"0", "1", "0", {}}, {{}, "0.0000000002", {}, {}}, "0.5000000"},
      // A standard deviation the normal rows take as 0 is still a float for the lognormal.
      {dkLogNormal, rtLess, {"0", "1", "1", {}}, {{}, "0.00000000009", {}, {}}, "0.5000000"},
      {dkPoisson, rtEqual, {"0", {}, "0", {}}, {}, "1.0000000"},
      {dkBinomial, rtLessEqual, {"0.5", "1547", "773", {}}, {}, "0.5000000"},
      {dkStudentT, rtLess, {"1", {}, "1", {}}, {}, "0.7500000"},
  };
  for (const Row &row : rows) {
    CalcState c(7);
    c.Select(row.d, row.r);
    c.Enter(row.typed);
    c.Enter(row.pasted, true);
    const TOutcome o = c.Run();
    EXPECT_FALSE(o.Threw) << o.Error;
    EXPECT_EQ(o.Text, row.text) << Describe(row.d, row.r, feFixA, row.typed);
  }
}

TEST(CalculateChecks, ExponentialArithmeticFailureIsAnOverflowNotMinusOne) {
  ExpectRefusals(tiClassic, {{{dkExponential},
                              {rtLess, rtGreater, rtInsideExEx, rtOutsideInIn},
                              {"0.0000001", {}, "1e4930", "1e4931"},
                              false,
                              "Floating point overflow",
                              nullptr}});
}

// F and Inverse F keep the classic library's own errors for their degrees of freedom and
// bounds; the high-precision tier refuses a count of 0 first and a bound that is not a value
// of F.
TEST_P(CalculateTiers, FKeepsItsErrors) {
  const std::vector<int> forward = {rtLess, rtGreater, rtInsideInIn, rtOutsideExEx};
  const std::vector<int> oneBound = {rtLess, rtLessEqual, rtGreater, rtGreaterEqual};
  const std::vector<int> twoBounds = {rtInsideExEx, rtInsideInIn, rtOutsideExEx, rtOutsideInIn};
  const char *dof = "Degrees of Freedom must be > 0";
  const char *notF = "F must be > 0";
  // clang-format off
  ExpectRefusals(Tier(), {
      {{dkF}, forward, {"0", {}, {}, {}}, false, dof, dof},
      {{dkF}, forward, {{}, "0", {}, {}}, false, dof, dof},
      {{dkF}, forward, {"0", {}, "0", {}}, false, notF, dof},
      {{dkF}, forward, {"5", "7", "0", {}}, false, notF, notF},
      {{dkF}, {rtOutsideExEx}, {"5", "7", "-1", {}}, false, nullptr, notF},
      // The point range answers 0 in the classic tier with nothing evaluated.
      {{dkF}, {rtEqual}, {"5", "0", {}, {}}, false, nullptr, dof},
      {{dkInverseF},
       oneBound,
       {"0", {}, {}, {}},
       false,
       "Calculation failed (error 171: argument out of range)",
       dof},
      {{dkInverseF}, {rtLess}, {"3", "0", {}, {}}, false, nullptr, dof},
      {{dkInverseF}, twoBounds, {{}, "0", {}, {}}, false, dof, dof},
      {{dkInverseF}, twoBounds, {{}, {}, {}, "0"}, false, notF, notF},
  });
  // clang-format on
}

// Errors for a bound outside the support stay as the classic library raises them, with a
// text (the high-precision tier answers such bounds).
TEST(CalculateChecks, BoundsOutsideTheSupportKeepTheLibrarysErrors) {
  const char *argument = "Calculation failed (error 171: argument out of range)";
  const char *factorial = "Factorial Calculation cannot exceed 1547";
  ExpectRefusals(
      tiClassic,
      {
          {{dkLogNormal}, {rtLess, rtInsideExEx}, {{}, {}, "0", {}}, false, argument, nullptr},
          {{dkLogNormal}, {rtOutsideInIn}, {{}, {}, "-1", {}}, false, argument, nullptr},
          {{dkChiSquared}, {rtGreater, rtInsideExIn}, {{}, {}, "-1", {}}, false, argument, nullptr},
          {{dkInverseLogNormal},
           {rtInsideExEx, rtOutsideExEx},
           {{}, {}, {}, "0"},
           false,
           argument,
           nullptr},
          {{dkInverseChiSquared},
           {rtInsideInEx, rtOutsideExIn},
           {{}, {}, {}, "-2"},
           false,
           argument,
           nullptr},
          {{dkPoisson}, {rtEqual}, {{}, {}, "1548", {}}, false, factorial, nullptr},
      });
}

TEST_P(CalculateTiers, InverseProbabilityOutsideZeroOneHasNoValue) {
  const std::vector<int> inverses = {dkInverseNormal, dkInverseStudentT, dkInverseChiSquared,
                                     dkInverseF, dkInverseLogNormal};
  const char *none = "No value has this probability";
  // clang-format off
  ExpectRefusals(Tier(), {
      {inverses, AllRanges(), {{}, {}, "-0.1", {}}, false, none, none},
      {inverses, AllRanges(), {{}, {}, "1.5", {}}, false, none, none},
  });
  // clang-format on
}

// How an inverse row at an end of [0, 1] ends in a tier.
enum TEnd {
  NoValue, // "No value has this probability"
  Zero,    // the answer 0: shown as 0 to 7 decimals, exactly 0 in the high-precision tier
  NotChecked,
};

struct TEndRow {
  int d, r, fix;
  TInputs typed, pasted;
  TEnd classic, high;
};

// At the end where the answer is infinite there is no value; where the support of a
// distribution of positive values stops the answer is that end, 0; and a target beyond
// [0, 1] that a two-bound row hands on has no value either (C + p = 0.84 + 0.9 in the first
// of those, a target above 1, which the inverse would have answered with 0). What counts in
// the classic tier is the probability that reaches the quantile search: the 32-bit float for
// the single-precision inverses, the doubled tail for Student t; those rows are its own.
TEST_P(CalculateTiers, InverseTargetsAtTheEnds) {
  // clang-format off
  const std::vector<TEndRow> rows = {
      {dkInverseNormal, rtLess, feFixA, {"0", "1", "0", {}}, {}, NoValue, NoValue},
      {dkInverseNormal, rtLess, feFixA, {"0", "1", "1", {}}, {}, NoValue, NoValue},
      {dkInverseNormal, rtGreater, feFixA, {"0", "1", "0", {}}, {}, NoValue, NoValue},
      {dkInverseStudentT, rtLess, feFixA, {"10", {}, "0", {}}, {}, NoValue, NoValue},
      {dkInverseStudentT, rtGreater, feFixA, {"10", {}, "1", {}}, {}, NoValue, NoValue},
      {dkInverseStudentT, rtLess, feFixA, {"4", {}, "1", "0"}, {}, NoValue, NoValue},
      {dkInverseStudentT, rtGreater, feFixA, {"1", {}, "0", "0"}, {}, NoValue, NoValue},
      {dkInverseStudentT, rtLess, feFixA, {"10", {}, {}, {}}, {{}, {}, "1e-46", {}}, NoValue,
       NotChecked},
      {dkInverseStudentT, rtLess, feFixA, {"10", {}, "0.5", {}}, {}, Zero, Zero},
      {dkInverseChiSquared, rtGreater, feFixA, {"3", {}, "0", {}}, {}, NoValue, NoValue},
      {dkInverseChiSquared, rtLess, feFixA, {"3", {}, "1", {}}, {}, NoValue, NoValue},
      {dkInverseChiSquared, rtGreater, feFixA, {"3", {}, {}, {}}, {{}, {}, "1e-50", {}}, NoValue,
       NotChecked},
      {dkInverseChiSquared, rtGreater, feFixA, {"3", {}, "1", {}}, {}, Zero, Zero},
      {dkInverseChiSquared, rtLess, feFixA, {"3", {}, "0", {}}, {}, Zero, Zero},
      {dkInverseF, rtGreater, feFixA, {"2", "10", "0", {}}, {}, NoValue, NoValue},
      {dkInverseF, rtGreater, feFixA, {"3", "8", "0", "1"}, {}, NoValue, NoValue},
      {dkInverseF, rtGreater, feFixA, {"2", "10", "1", {}}, {}, Zero, Zero},
      {dkInverseF, rtLess, feFixA, {"2", "10", "0", {}}, {}, Zero, Zero},
      {dkInverseF, rtLess, feFixA, {"3", "8", "0", "1"}, {}, Zero, Zero},
      {dkInverseLogNormal, rtLess, feFixA, {"0", "1", "1", {}}, {}, NoValue, NoValue},
      {dkInverseLogNormal, rtGreater, feFixA, {"0", "1", "0", "1"}, {}, NoValue, NoValue},
      {dkInverseLogNormal, rtLess, feFixA, {"0", "1", {}, {}}, {{}, {}, "0.99999999999", {}},
       NoValue, NotChecked},
      {dkInverseLogNormal, rtLess, feFixA, {"0", "1", "0", {}}, {}, Zero, Zero},
      {dkInverseLogNormal, rtGreater, feFixA, {"0", "1", "1", {}}, {}, Zero, Zero},
      {dkInverseLogNormal, rtLess, feFixA, {"0", "1", {}, {}}, {{}, {}, "1e-50", {}}, Zero,
       NotChecked},
      // A two-bound problem whose solved end is the support's end: P(A < X < 0) = 0 gives 0.
      {dkInverseChiSquared, rtInsideExEx, feFixB, {"3", {}, "0", "0"}, {}, Zero, Zero},
      // Targets a two-bound row hands on outside [0, 1]: the given end's tail leaves no
      // room for p.
      {dkInverseNormal, rtInsideExEx, feFixA, {"0", "1", "0.9", "1"}, {}, NoValue, NoValue},
      {dkInverseNormal, rtInsideInIn, feFixB, {"0", "1", "0.9", "-1"}, {}, NoValue, NoValue},
      {dkInverseStudentT, rtInsideExEx, feFixA, {"10", {}, "0.9", "1"}, {}, NoValue, NoValue},
      {dkInverseStudentT, rtOutsideExEx, feFixB, {"10", {}, "0.2", "-1"}, {}, NoValue, NoValue},
      {dkInverseChiSquared, rtInsideExEx, feFixA, {"3", {}, "0.5", "5"}, {}, NoValue, NoValue},
      {dkInverseChiSquared, rtOutsideInIn, feFixA, {"3", {}, "0.1", "1"}, {}, NoValue, NoValue},
      {dkInverseChiSquared, rtOutsideExEx, feFixB, {"3", {}, "0.1", "0.5"}, {}, NoValue,
       NoValue},
      {dkInverseF, rtOutsideInEx, feFixB, {"2", "10", "0.2", "0.4"}, {}, NoValue, NoValue},
      {dkInverseF, rtInsideExIn, feFixB, {"2", "10", "0.9", "2"}, {}, NoValue, NoValue},
      {dkInverseLogNormal, rtOutsideExEx, feFixA, {"0", "1", "0.5", "3.3"}, {}, NoValue,
       NoValue},
      {dkInverseLogNormal, rtInsideExEx, feFixB, {"0", "1", "0.5", "0.5"}, {}, NoValue,
       NoValue},
  };
  // clang-format on
  for (const TEndRow &row : rows) {
    const TEnd end = Tier() == tiClassic ? row.classic : row.high;
    if (end == NotChecked)
      continue;
    CalcState c(7, Tier());
    c.Select(row.d, row.r, row.fix);
    c.Enter(row.typed);
    c.Enter(row.pasted, true);
    const TOutcome o = c.Run();
    const std::string what = Describe(row.d, row.r, row.fix, row.typed);
    if (end == NoValue) {
      EXPECT_TRUE(o.Threw) << what << " gave " << o.Text;
      EXPECT_EQ(o.Error, "No value has this probability") << what;
      continue;
    }
    EXPECT_FALSE(o.Threw) << what << ": " << o.Error;
    EXPECT_EQ(o.Text, "0.0000000") << what;
    if (Tier() == tiHighPrecision) {
      EXPECT_EQ(c.s.AnswerValue, 0) << what;
    }
  }
}

// A statistics error carries only its code; the report gives the box a text.
TEST(CalculateChecks, StatisticsErrorsKeepAnEmptyMessageButTheBoxHasText) {
  struct Row {
    int d, r;
    TInputs in;
    int code;
    const char *text;
  } rows[] = {
      {dkLogNormal,
       rtLess,
       {"0", "1", "0", {}},
       seArgument,
       "Calculation failed (error 171: argument out of range)"},
      {dkChiSquared,
       rtLess,
       {"1000", {}, "1000", {}},
       seConvergence,
       "Calculation failed (error 173: no convergence)"},
  };
  for (const Row &row : rows) {
    CalcState c(7);
    c.Select(row.d, row.r);
    c.Enter(row.in);
    try {
      c.s.Calculate();
      ADD_FAILURE() << "no error";
    } catch (const EStStatError &e) {
      EXPECT_EQ(e.ErrorCode, row.code);
      EXPECT_EQ(e.Message(), "");
      EXPECT_EQ(ErrorReportText(e), row.text);
    }
  }
}

// "p must be in [0, 1]" is a box of its own: no error leaves the command, the answer is
// emptied and not redisplayed. It comes before the check of the number of trials.
TEST_P(CalculateTiers, BinomialProbabilityOutsideZeroOneEmptiesTheAnswer) {
  for (const char *p : {"1.5", "-0.5"})
    for (const char *n : {"10", "2000"})
      for (int r : AllRanges()) {
        CalcState c(7, Tier());
        c.Select(dkBinomial, r);
        c.Enter(GoodInputs(dkBinomial, r));
        ASSERT_FALSE(c.Run().Text.empty());
        c.Enter({p, n, {}, {}});
        const TOutcome o = c.Run();
        EXPECT_FALSE(o.Threw) << o.Error;
        EXPECT_EQ(o.Messages, std::vector<std::string>{"p must be in [0, 1]"});
        EXPECT_EQ(o.Text, "") << "p " << p << " n " << n << " range " << r;
        EXPECT_EQ(o.Value, 0);
      }
  CalcState c(7, Tier());
  const TOutcome o = c.Calculate(dkBinomial, rtLess, feFixA, {"1", "10", "10", {}});
  EXPECT_TRUE(o.Messages.empty());
  EXPECT_EQ(o.Text, "0.0000000"); // with p = 1 the sums run: X is always 10
}

// Range type 0 of a continuous or inverse distribution is 0 whatever the bounds, with
// nothing evaluated; after a selection change emptied the answer it shows as 0.
TEST(CalculateChecks, PointRangeOfAContinuousDistributionIsZero) {
  struct Row {
    int d;
    TInputs in;
  } rows[] = {
      {dkLogNormal, {"0", "1", "0", "0"}},  // A = 0 is outside the support
      {dkChiSquared, {"3", {}, "-1", {}}},  // so is a negative bound
      {dkF, {"0", "0", "0", {}}},           // the library would refuse all three
      {dkInverseF, {"0", "0", "0.5", "0"}}, // no degrees of freedom
      {dkInverseLogNormal, {"0", "1", "0.5", "-1"}},
      {dkNormal, {"0", "1", "1e4000", {}}},
      {dkExponential, {"2", {}, "-5", {}}},
  };
  for (const Row &row : rows) {
    CalcState c(7);
    const TOutcome o = c.Calculate(row.d, rtEqual, feFixA, row.in);
    EXPECT_FALSE(o.Threw) << Describe(row.d, rtEqual, feFixA, row.in) << ": " << o.Error;
    EXPECT_EQ(o.Text, "0.0000000") << Describe(row.d, rtEqual, feFixA, row.in);
  }
}

// With b below a the discrete inside ranges are 0 and the outside ranges 1 without any
// probability evaluated: a Poisson count of 2000 would raise the factorial error.
TEST(CalculateChecks, DiscreteBBelowAEvaluatesNothing) {
  for (int d : {dkBinomial, dkPoisson})
    for (int r = rtInsideExEx; r < RangeTypeCount; ++r) {
      CalcState c(7);
      const TOutcome o = c.Calculate(d, r, feFixA, {"0.5", "10", "2000", "3"});
      EXPECT_FALSE(o.Threw) << o.Error;
      EXPECT_EQ(o.Text, RangeGroup(r) == rgInside ? "0.0000000" : "1.0000000")
          << DistributionText(d) << " range " << r;
    }
}

// The answer shows the stored value with the current decimals, also when the value did not
// change; a change of decimals redisplays it.
TEST(CalculateChecks, AnswerIsRedisplayedWithTheCurrentDecimals) {
  CalcState c(7);
  EXPECT_EQ(c.Calculate(dkNormal, rtLess, feFixA, {"0", "1", "0", {}}).Text, "0.5000000");
  c.s.SetDecimals(3);
  EXPECT_EQ(c.s.Answer.Text(), "0.500");
  EXPECT_EQ(c.Run().Text, "0.500");
  c.s.SelectRangeType(rtLessEqual);
  EXPECT_EQ(c.s.Answer.Text(), "");
  EXPECT_EQ(c.Run().Text, "0.500");
}

} // namespace
} // namespace vezaza::testing
