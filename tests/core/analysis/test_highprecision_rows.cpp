// Calculate with high-precision answers, row by row, against the 50-digit truth of what each
// range type asks for: the forward rows of every continuous distribution (one range type per
// group, bounds far in the tails and large parameters), the six target cases of every inverse
// distribution, and all thirteen range types of Binomial and Poisson. Probabilities must show
// every digit right at 10 decimals, and agree to 1e-12 relative to the value calculated;
// solved bounds must agree to 1e-12 relative.
#include "core/analysis/calculate_fixture.h"
#include "core/analysis/test_highprecision_truth.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace vezaza::testing {
namespace {

using truth::Big;
using TBounds = std::vector<std::pair<std::string, std::string>>;

// A high-precision state showing `decimals` places.
// ---- Forward continuous rows ----

struct TForwardRow {
  int D;
  std::string Mean, SDev;
  TBounds Bounds;
};

const std::vector<TForwardRow> ForwardRows = {
    {dkNormal,
     "0",
     "1",
     {{"-40", "-38"},
      {"-1.5", "2.25"},
      {"1.96", "40"},
      {"8", "9"},
      {"9", "8"},
      {"-0.0000000001", "0.0000000001"}}},
    {dkNormal, "100", "15", {{"40", "700"}, {"130", "130.5"}}},
    {dkExponential, "2", "", {{"0.5", "3"}, {"100", "1400"}, {"-1", "2"}}},
    {dkLogNormal, "0", "1", {{"0.01", "3"}, {"50", "10000000000"}, {"-1", "0"}}},
    {dkStudentT, "1", "", {{"-10000000000", "-3"}, {"2.5", "1000000000000000"}}},
    {dkStudentT, "30", "", {{"-40", "2.042"}, {"3", "4"}}},
    {dkStudentT, "1000000", "", {{"-38", "5"}}},
    {dkChiSquared, "1", "", {{"0.0000000001", "3.8414588207"}, {"-1", "2"}, {"150", "200"}}},
    {dkChiSquared, "5000", "", {{"5000", "5500"}}},
    {dkChiSquared, "1000000", "", {{"990000", "1020000"}, {"1001000", "2000000"}}},
    {dkF, "1", "1", {{"0.001", "161.4476"}, {"0.5", "100000000000000000000"}}},
    {dkF, "5", "30", {{"0.3", "100"}}},
    {dkF, "1000", "1000000", {{"0.95", "1.2"}}},
};

// What range type r asks for, with B' = max(A, B); an inside range in the upper half is the
// difference of two upper tails, so that the 50 digits are not spent on 1 - tiny.
Big ForwardTruth(const truth::TBigContinuous &d, int r, const Big &a, const Big &b) {
  const Big top = a > b ? a : b;
  switch (RangeGroup(r)) {
  case rgLower:
    return d.Lower(a);
  case rgUpper:
    return d.Upper(a);
  case rgInside:
    return d.Lower(a) > 0.5 ? d.Upper(a) - d.Upper(top) : d.Lower(top) - d.Lower(a);
  default:
    return d.Lower(a) + d.Upper(top);
  }
}

TEST(HighPrecisionRows, ForwardContinuousRowsAgreeWithFiftyDigits) {
  THighPrecision c;
  for (const TForwardRow &row : ForwardRows) {
    for (const auto &[a, b] : row.Bounds) {
      for (int r : {rtLess, rtGreater, rtInsideExEx, rtOutsideExEx}) {
        const TInputs in = RowInputs(row.Mean, row.SDev, a, b);
        const std::string what = Describe(row.D, r, feFixA, in);
        const TOutcome o = c.Calculate(row.D, r, feFixA, in);
        AnswerOf(o, what);
        const Big expected =
            ForwardTruth(truth::BigContinuous(c.s), r, Big(c.s.A.AsFloat()), Big(c.s.B.AsFloat()));
        truth::ExpectProbability(c.s.AnswerValue, o.Text, expected, what);
      }
    }
  }
}

// ---- Inverse rows ----

struct TInverseRow {
  int D;
  std::string Mean, SDev, P, E;
};

const std::vector<TInverseRow> InverseRows = {
    {dkInverseNormal, "0", "1", "0.975", "0"},
    {dkInverseNormal, "0", "1", "0.000000000000001", "-1"},
    {dkInverseNormal, "0", "1", "0.3", "1.5"},
    {dkInverseNormal, "0", "1", "0.9", "1"},
    {dkInverseNormal, "-3", "0.001", "0.025", "-3.001"},
    {dkInverseLogNormal, "0", "1", "0.975", "1"},
    {dkInverseLogNormal, "0", "1", "0.000001", "0.5"},
    {dkInverseLogNormal, "0", "1", "0.4", "0"},
    {dkInverseStudentT, "1", "", "0.975", "0"},
    {dkInverseStudentT, "5", "", "0.01", "2"},
    {dkInverseStudentT, "1000000", "", "0.000000000000001", "0"},
    {dkInverseChiSquared, "1", "", "0.04", "3.841458820694124"},
    {dkInverseChiSquared, "1", "", "0.5", "0.1"},
    {dkInverseChiSquared, "5000", "", "0.5", "4000"},
    {dkInverseChiSquared, "1000000", "", "0.000000001", "1000000"},
    {dkInverseF, "1", "1", "0.05", "1"},
    {dkInverseF, "2", "10", "0.05", "4.1"},
    {dkInverseF, "30", "5", "0.000000000001", "2"},
    {dkInverseF, "1000", "1000000", "0.5", "1"},
};

// The lower-tail target P(X <= answer) each case sets, at 50 digits, from the equation the
// range states: P(X < x) = p, P(X > x) = p, P(E < X < B) = p, P(A < X < E) = p,
// P(X < E) + P(X > B) = p and P(X < A) + P(X > E) = p.
Big LowerTarget(int r, int fix, const Big &p, const Big &C, const Big &Q) {
  switch (RangeGroup(r)) {
  case rgLower:
    return p;
  case rgUpper:
    return 1 - p;
  case rgInside:
    return fix == feFixA ? C + p : C - p;
  default:
    return fix == feFixA ? 1 - (p - C) : p - Q;
  }
}

void CheckInverse(THighPrecision &c, const TInverseRow &row, int r, int fix) {
  const TInputs in = RowInputs(row.Mean, row.SDev, row.P, row.E);
  const std::string what = Describe(row.D, r, fix, in);
  const TOutcome o = c.Calculate(row.D, r, fix, in);
  const truth::TBigContinuous d = truth::BigContinuous(c.s);
  const Big e(c.s.B.AsFloat());
  const Big L = LowerTarget(r, fix, Big(c.s.A.AsFloat()), d.Lower(e), d.Upper(e));
  const Big U = 1 - L;
  if (L < 0 || U < 0) {
    EXPECT_TRUE(o.Threw) << what;
    EXPECT_EQ(o.Error, "No value has this probability") << what;
    return;
  }
  AnswerOf(o, what);
  const long double ours = c.s.AnswerValue;
  const Big expected =
      L <= U ? truth::BigQuantile(d, L, false, ours) : truth::BigQuantile(d, U, true, ours);
  truth::ExpectQuantile(ours, expected, what);
}

TEST(HighPrecisionRows, InverseRowsAgreeWithFiftyDigits) {
  THighPrecision c(18); // probabilities down to 1e-18 can be typed
  for (const TInverseRow &row : InverseRows) {
    for (int r : {rtLess, rtGreater})
      CheckInverse(c, row, r, feFixA);
    for (int r : {rtInsideExEx, rtOutsideExEx})
      for (int fix : {feFixA, feFixB})
        CheckInverse(c, row, r, fix);
  }
}

// ---- Binomial and Poisson ----

struct TDiscreteRow {
  int D;
  std::string Mean, SDev;
  TBounds Bounds;
};

const std::vector<TDiscreteRow> DiscreteRows = {
    {dkBinomial, "0.5", "10", {{"3", "6"}, {"6", "3"}, {"4", "4"}, {"4", "5"}, {"-1", "11"}}},
    {dkBinomial, "0.01", "1000", {{"0", "5"}, {"10", "30"}}},
    {dkBinomial, "0.3", "1000000", {{"299000", "301000"}, {"305000", "1000000"}, {"0", "290000"}}},
    {dkBinomial, "0.000001", "1000000", {{"0", "3"}, {"5", "1000000"}}},
    {dkBinomial, "0.5", "5000", {{"2400", "2600"}}},
    {dkBinomial, "1", "20", {{"0", "20"}}},
    {dkBinomial, "0", "20", {{"0", "20"}}},
    {dkPoisson, "0.5", "", {{"0", "2"}, {"5", "30"}}},
    {dkPoisson, "30", "", {{"20", "40"}, {"100", "2000"}}},
    {dkPoisson, "100000", "", {{"99000", "101000"}, {"0", "90000"}, {"102000", "200000"}}},
    {dkPoisson, "0.00001", "", {{"0", "1"}, {"2", "2000000000"}}},
    {dkPoisson, "0", "", {{"0", "1"}}},
};

// P(lo <= X <= hi), as two upper tails above the median.
Big Interval(const truth::TBigDiscrete &d, std::int64_t lo, std::int64_t hi) {
  if (hi < lo)
    return 0;
  if (d.AtMost(lo - 1) > 0.5)
    return d.Above(lo - 1) - d.Above(hi);
  return d.AtMost(hi) - d.AtMost(lo - 1);
}

// P(X <= low or X > high): everything when the two parts meet.
Big Union(const truth::TBigDiscrete &d, std::int64_t low, std::int64_t high) {
  return low >= high ? Big(1) : d.AtMost(low) + d.Above(high);
}

// The set each range type stands for.
Big DiscreteTruth(const truth::TBigDiscrete &d, int r, std::int64_t a, std::int64_t b) {
  // clang-format off
  switch (r) {
  case rtEqual: return d.Point(a);
  case rtLess: return d.AtMost(a - 1);
  case rtLessEqual: return d.AtMost(a);
  case rtGreater: return d.Above(a);
  case rtGreaterEqual: return d.Above(a - 1);
  case rtInsideExEx: return Interval(d, a + 1, b - 1);
  case rtInsideExIn: return Interval(d, a + 1, b);
  case rtInsideInEx: return Interval(d, a, b - 1);
  case rtInsideInIn: return Interval(d, a, b);
  case rtOutsideExEx: return Union(d, a - 1, b);
  case rtOutsideExIn: return Union(d, a - 1, b - 1);
  case rtOutsideInEx: return Union(d, a, b);
  default: return Union(d, a, b - 1);
  }
  // clang-format on
}

TEST(HighPrecisionRows, DiscreteRowsAgreeWithFiftyDigits) {
  THighPrecision c;
  for (const TDiscreteRow &row : DiscreteRows) {
    for (const auto &[a, b] : row.Bounds) {
      for (int r = 0; r < RangeTypeCount; ++r) {
        const TInputs in = RowInputs(row.Mean, row.SDev, a, b);
        const std::string what = Describe(row.D, r, feFixA, in);
        const TOutcome o = c.Calculate(row.D, r, feFixA, in);
        AnswerOf(o, what);
        const Big expected =
            DiscreteTruth(truth::BigDiscrete(c.s), r, c.s.A.AsInteger(), c.s.B.AsInteger());
        truth::ExpectProbability(c.s.AnswerValue, o.Text, expected, what);
      }
    }
  }
}

} // namespace
} // namespace vezaza::testing
