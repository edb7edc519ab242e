// The two-bound inverse rows of the high-precision tier against the 50-digit truth where the
// targets cancel: a typed probability near 0, 1/2 or 1 against a given end whose tail
// probability is close to it or to its complement. The truth takes the probability as the
// decimal number typed and the given end as the field holds it; the answer must be within
// 1e-12 relative of the 50-digit quantile and show the same ten decimals.
#include "core/analysis/calculate_fixture.h"
#include "core/analysis/highprecision.h"
#include "core/analysis/test_highprecision_truth.h"
#include "core/numtext/numtext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vezaza::testing {

namespace {

using truth::Big;

struct TDistributionRow {
  int D;
  std::string Mean, SDev;
};

// Every inverse distribution; Student t with 1 degree of freedom and F with 1 and 1 have
// closed forms of their own.
const std::vector<TDistributionRow> Distributions = {
    {dkInverseNormal, "0", "1"},    {dkInverseNormal, "100", "15"},
    {dkInverseStudentT, "1", ""},   {dkInverseStudentT, "10", ""},
    {dkInverseChiSquared, "1", ""}, {dkInverseChiSquared, "10", ""},
    {dkInverseF, "1", "1"},         {dkInverseF, "5", "12"},
    {dkInverseLogNormal, "0", "1"}, {dkInverseLogNormal, "3", "0.5"},
};

const std::vector<std::string> Probabilities = {"0.0000000001", "0.4999999999", "0.5",
                                                "0.5000000001", "0.9999999999"};

std::unique_ptr<hp::TContinuous> Distribution(const TDistributionRow &row) {
  const long double m = std::stold(row.Mean);
  switch (row.D) {
  case dkInverseNormal:
    return hp::Normal(m, std::stold(row.SDev));
  case dkInverseStudentT:
    return hp::StudentT(m);
  case dkInverseChiSquared:
    return hp::ChiSquared(m);
  case dkInverseF:
    return hp::FDistribution(m, std::stold(row.SDev));
  default:
    return hp::LogNormal(m, std::stold(row.SDev));
  }
}

std::string Text(long double x) {
  char text[64];
  std::snprintf(text, sizeof text, "%.21Lg", x);
  return text;
}

// Given ends whose lower or upper tail probability lies just either side of p: there every
// two-bound target is a difference of nearly equal probabilities. An end 1e-5 from the
// quantile leaves a target whose last 5 digits cancel, of the 19 a long double holds; at the
// median of a symmetric distribution (0) an end 1e-9 away leaves one of about 1e-10.
std::vector<std::string> EndsNear(const hp::TContinuous &d, long double p) {
  std::vector<std::string> ends;
  for (long double t : {p, 1 - p}) {
    if (!(t > 0 && t < 1))
      continue;
    const long double x = d.Quantile(t);
    if (x != 0 && std::fabs(x) < 1e-12L)
      continue; // a field with 18 decimals cannot hold it
    for (long double shift : {-1e-5L, 1e-5L})
      ends.push_back(Text(x == 0 ? shift * 1e-4L : x * (1 + shift)));
  }
  return ends;
}

// The lower-tail target each range states: P(E < X < x) = p, P(x < X < E) = p,
// P(X < E) + P(X > x) = p and P(X < x) + P(X > E) = p.
Big LowerTarget(int group, int fix, const Big &p, const Big &C, const Big &Q) {
  if (group == rgInside)
    return fix == feFixA ? C + p : C - p;
  return fix == feFixA ? C + (1 - p) : p - Q;
}

TEST(HighPrecisionTwoBounds, TargetsThatCancelKeepEveryDigit) {
  std::map<std::pair<int, int>, int> checked; // answers held to the truth, by group and fix
  for (const TDistributionRow &row : Distributions) {
    const auto d = Distribution(row);
    std::unique_ptr<truth::TBigContinuous> big;
    for (const std::string &p : Probabilities)
      for (const std::string &e : EndsNear(*d, std::stold(p)))
        for (int r : {rtInsideExEx, rtOutsideInIn})
          for (int fix : {feFixA, feFixB}) {
            const TInputs in = RowInputs(row.Mean, row.SDev, p, e);
            const std::string what = Describe(row.D, r, fix, in);
            THighPrecision c(18);
            const TOutcome o = c.Calculate(row.D, r, fix, in);
            if (!big)
              big = std::make_unique<truth::TBigContinuous>(truth::BigContinuous(c.s));
            const Big end(c.s.B.AsFloat());
            const Big L = LowerTarget(RangeGroup(r), fix, Big(p), big->Lower(end), big->Upper(end));
            const Big U = 1 - L;
            if (L < 0 || U < 0) {
              EXPECT_EQ(o.Error, "No value has this probability") << what;
              continue;
            }
            if (L == 0 || U == 0)
              continue;
            AnswerOf(o, what);
            const long double ours = c.s.AnswerValue; // as calculated, not as shown
            const bool upper = U < L;
            const Big x = truth::BigQuantile(*big, upper ? U : L, upper, ours);
            truth::ExpectQuantile(ours, x, what);
            if (abs(x) < 1e7) { // ten decimals within the digits of long double
              EXPECT_EQ(RealToFixedText(ours, 10), truth::Fixed10(x)) << what;
            }
            ++checked[{RangeGroup(r), fix}];
          }
  }
  for (int group : {rgInside, rgOutside})
    for (int fix : {feFixA, feFixB})
      EXPECT_GE((checked[{group, fix}]), 50) << "group " << group << " fix " << fix;
}

// With p = 0 inside, or p = 1 outside, every answer on one side of the given end solves the
// range; the answer is the end itself. The other ends have one answer or none, as before.
TEST(HighPrecisionTwoBounds, WholeSetsOfSolutionsAnswerTheGivenEnd) {
  struct Row {
    int D, R, Fix;
    TInputs In;
    const char *Text; // the answer shown, or the error
  } rows[] = {
      {dkInverseNormal, rtOutsideExEx, feFixA, {"100", "15", "1", "235"}, "235.0000000000"},
      {dkInverseNormal, rtOutsideExEx, feFixB, {"100", "15", "1", "-35"}, "-35.0000000000"},
      {dkInverseChiSquared, rtOutsideExEx, feFixA, {"1000", {}, "1", "1600"}, "1600.0000000000"},
      {dkInverseStudentT, rtInsideExEx, feFixA, {"3", {}, "0", "2.5"}, "2.5000000000"},
      {dkInverseF, rtInsideInIn, feFixB, {"4", "6", "0", "0.75"}, "0.7500000000"},
      {dkInverseLogNormal, rtOutsideInIn, feFixB, {"0", "1", "1", "7"}, "7.0000000000"},
      // Outside with p = 0 needs P(X <= E) = 0 and an infinite answer; inside with p = 1 needs
      // an infinite answer.
      {dkInverseNormal,
       rtOutsideExEx,
       feFixA,
       {"0", "1", "0", "1"},
       "No value has this probability"},
      {dkInverseNormal,
       rtInsideExEx,
       feFixA,
       {"0", "1", "1", "1"},
       "No value has this probability"},
      // A single end keeps its answers: P(X < x) = 1 has none.
      {dkInverseNormal, rtLess, feFixA, {"0", "1", "1", {}}, "No value has this probability"},
      {dkInverseChiSquared, rtGreater, feFixA, {"4", {}, "1", {}}, "0.0000000000"},
  };
  for (const Row &row : rows) {
    THighPrecision c(10);
    const TOutcome o = c.Calculate(row.D, row.R, row.Fix, row.In);
    EXPECT_EQ(o.Threw ? o.Error : o.Text, row.Text) << Describe(row.D, row.R, row.Fix, row.In);
  }
}

} // namespace

} // namespace vezaza::testing
