// The added families (uniform, gamma, beta, Weibull, Cauchy, logistic and their inverses, the
// geometric, negative binomial and hypergeometric rows) through Calculate, against the same
// distributions at 50 digits (test_highprecision_truth.h: closed forms, the regularized
// incomplete gamma and beta functions, exact sums of hypergeometric point probabilities).
//
// Every case runs twice, with the high-precision preference off and on: these rows have one
// tier, so both runs must end alike, bit for bit. The forward rows take every range type and
// both fixed ends over every pair of bounds (bounds below, inside and above the support, far
// tails down to 1e-4000); the discrete rows tell strict from non-strict ends; the inverse rows
// solve every range type with a bound at both fixed ends. Each answer shows the truth's digits
// at 10 and at 7 decimals and lies within 1e-12 relative of it, as in the other
// high-precision tests.
#include "core/analysis/calculate_fixture.h"
#include "core/analysis/highprecision.h"
#include "core/analysis/test_highprecision_truth.h"
#include "core/numtext/numtext.h"

#include <boost/multiprecision/cpp_int.hpp>
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace vezaza::testing {
namespace {

using truth::Big;
using truth::EveryPair;
using truth::Fixed;
using truth::Reads;
using truth::TPairs;

// The answer a Calculate at the default 7 decimals shows is the truth's, but where the truth
// lies within 1e-16 of a half-way point.
void ExpectSevenDecimals(const AnalysisState &s, const Big &truth, const std::string &what) {
  const std::string shown = RealToFixedText(s.AnswerValue, 7);
  if (shown == Fixed(truth, 7))
    return;
  const Big scaled = truth * Big(10000000);
  EXPECT_TRUE(abs(scaled - floor(scaled) - Big(0.5)) < Big("1e-9"))
      << what << ": shows " << shown << " at 7 decimals, the truth " << Fixed(truth, 7);
}

// Calculate with the preference off and on, the inputs typed (or pasted) alike. Both runs must
// end the same way: the same error, or the same answer to the last bit. `high` keeps the
// second run's state.
TOutcome RunBoth(CalcState &high, int d, int r, int fix, const TInputs &in, bool pasted = false) {
  const std::string what = Describe(d, r, fix, in);
  CalcState classic(high.s.Decimals, tiClassic);
  EXPECT_FALSE(high.s.HighPrecision == classic.s.HighPrecision) << what;
  TOutcome outcomes[2];
  CalcState *states[2] = {&classic, &high};
  for (int i = 0; i < 2; ++i) {
    states[i]->Select(d, r, fix);
    states[i]->Enter(in, pasted);
    outcomes[i] = states[i]->Run();
  }
  EXPECT_EQ(outcomes[0].Threw, outcomes[1].Threw) << what;
  EXPECT_EQ(outcomes[0].Error, outcomes[1].Error) << what;
  EXPECT_EQ(outcomes[0].Messages, outcomes[1].Messages) << what;
  EXPECT_EQ(outcomes[0].Text, outcomes[1].Text) << what;
  if (!outcomes[0].Threw && !outcomes[1].Threw) {
    EXPECT_EQ(classic.s.AnswerValue, high.s.AnswerValue) << what;
    EXPECT_TRUE(classic.s.InHighPrecision()) << what;
  }
  return outcomes[1];
}

// ---- Forward continuous rows ----

struct TForwardRow {
  int D;
  std::string First, Second;
  TPairs Bounds;
};

const std::vector<TForwardRow> &ForwardRows() {
  static const std::vector<TForwardRow> rows = {
      {dkUniform, "2", "5", EveryPair({"-1000000", "2", "2.3", "3.5", "4.9999999999", "5", "7"})},
      {dkUniform, "-3.5", "-1.25", EveryPair({"-4", "-3.5", "-2", "-1.25", "0"})},
      {dkUniform, "-1000000", "0.000001", EveryPair({"-999999.9999999", "0", "0.0000005"})},
      // Upper tails down to 1e-302 and 1e-2172, and a lower tail below 1e-100.
      {dkGamma, "2", "3",
       EveryPair({"-1", "0", "0.0000000001", "0.001", "4", "9", "60", "2100", "15000"})},
      {dkGamma, "0.5", "1", EveryPair({"0", "0.0000000001", "0.3", "5", "700"})},
      {dkGamma, "0.001", "2", EveryPair({"0.0000000001", "1", "1000"})},
      {dkGamma, "1000", "0.01", EveryPair({"5", "9", "10", "11", "20"})},
      {dkGamma, "1000000", "1", EveryPair({"990000", "999999", "1001000", "1100000"})},
      // A lower tail far below the smallest long double, with a shape the gamma function
      // overflows for.
      {dkGamma, "100000", "1", EveryPair({"1000", "99000", "100000"})},
      {dkBeta, "2", "3", EveryPair({"-0.5", "0", "0.2", "0.6", "0.9999", "1", "1.5"})},
      {dkBeta, "0.5", "0.5", EveryPair({"0", "0.0000000001", "0.5", "0.9999999999", "1"})},
      // A density infinite at 0 and at 1.
      {dkBeta, "0.3", "0.7", EveryPair({"0", "0.001", "0.5", "1"})},
      {dkBeta, "200", "300", EveryPair({"0.01", "0.1", "0.4", "0.5", "0.9"})},
      {dkBeta, "1000", "1000", EveryPair({"0.4", "0.5", "0.5001", "0.6"})},
      {dkWeibull, "1.5", "2", EveryPair({"-1", "0", "0.5", "1", "3", "30", "600"})},
      {dkWeibull, "0.5", "1", EveryPair({"0.0000000001", "1", "100", "1000000"})},
      {dkWeibull, "20", "1", EveryPair({"0.1", "0.5", "1", "1.1", "1.5"})},
      {dkCauchy, "0", "1",
       EveryPair({"-10000000000", "-3", "-0.5", "0", "0.0000000001", "1", "40"})},
      {dkCauchy, "5", "0.25", EveryPair({"-1000000", "4.9", "5", "5.0000000001", "1e300"})},
      {dkLogistic, "0", "1", EveryPair({"-800", "-3", "-0.5", "0", "0.0000000001", "1.5"})},
      {dkLogistic, "10", "0.5", EveryPair({"-5000", "9", "10", "10.0000000001", "30"})},
      {dkLogistic, "0", "1", {{"-11000", "11000"}, {"9000", "11000"}, {"-11000", "-9000"}}},
  };
  return rows;
}

TEST(AddedRows, ForwardContinuousRowsAgreeWithTheTruth) {
  for (const TForwardRow &row : ForwardRows()) {
    std::unique_ptr<truth::TBigContinuous> d;
    for (int r = 0; r < RangeTypeCount; ++r)
      for (int fix : {feFixA, feFixB})
        for (std::size_t i = 0; i < row.Bounds.size(); ++i) {
          if (!Reads(r, row.Bounds, i) || (!HasTwoBounds(r) && fix == feFixB))
            continue;
          const auto &[a, b] = row.Bounds[i];
          const TInputs in{row.First, row.Second, a, b};
          const std::string what = Describe(row.D, r, fix, in);
          THighPrecision c(10);
          const TOutcome o = RunBoth(c, row.D, r, fix, in);
          AnswerOf(o, what);
          if (!d)
            d = std::make_unique<truth::TBigContinuous>(
                truth::Remembered(truth::BigContinuous(c.s)));
          const Big expected =
              truth::ForwardTruth(*d, r, Big(c.s.A.AsFloat()), Big(c.s.B.AsFloat()));
          truth::ExpectProbability(c.s.AnswerValue, o.Text, expected, what);
          ExpectSevenDecimals(c.s, expected, what);
        }
  }
}

// ---- Discrete rows ----

struct TDiscreteRow {
  int D;
  std::string First, Second, Third;
  TPairs Bounds;
};

const std::vector<TDiscreteRow> &DiscreteRows() {
  static const std::vector<TDiscreteRow> rows = [] {
    std::vector<TDiscreteRow> r;
    for (const char *p : {"0.2", "0.5", "0.0001", "0.999", "1"})
      r.push_back({dkGeometric, p, "", "", EveryPair({"-1", "0", "1", "2", "6", "30"})});
    for (const auto &[p, n] : std::vector<std::pair<const char *, const char *>>{
             {"0.5", "3"}, {"0.1", "1"}, {"0.9", "50"}, {"1", "5"}, {"0.05", "7"}})
      r.push_back({dkNegativeBinomial, p, n, "", EveryPair({"-1", "0", "2", "5", "20", "300"})});
    // Populations with every count, none, all and half of them successes; all drawn, none.
    for (const auto &[N, K, n] :
         std::vector<std::tuple<const char *, const char *, const char *>>{{"50", "5", "10"},
                                                                           {"20", "0", "7"},
                                                                           {"20", "20", "7"},
                                                                           {"20", "8", "20"},
                                                                           {"20", "8", "0"},
                                                                           {"0", "0", "0"},
                                                                           {"100", "60", "70"}})
      r.push_back(
          {dkHypergeometric, N, K, n, EveryPair({"-1", "0", "1", "3", "5", "29", "30", "45"})});
    // Far tails (2^-1001, 1e-1505, 1e-296, 1e-897, 1e-301) and large counts.
    const std::vector<TDiscreteRow> far = {
        {dkGeometric, "0.5", "", "", {{"1000", "5000"}, {"0", "1000"}, {"5000", "5000"}}},
        {dkGeometric, "0.000001", "", "", EveryPair({"0", "1000000", "100000000"})},
        {dkGeometric, "0.999999999", "", "", {{"0", "1"}, {"2", "40"}}},
        {dkNegativeBinomial, "0.5", "3", "", {{"1000", "3000"}, {"0", "1000"}}},
        {dkNegativeBinomial, "0.5", "1000000", "", EveryPair({"999000", "1001000", "2000000"})},
        {dkHypergeometric, "1000", "500", "500", EveryPair({"150", "250", "350"})},
        {dkHypergeometric, "100000", "50000", "10000", EveryPair({"4000", "5000", "6000"})},
        {dkHypergeometric, "2147483647", "1073741823", "1000",
         EveryPair({"0", "100", "500", "1000"})},
    };
    r.insert(r.end(), far.begin(), far.end());
    return r;
  }();
  return rows;
}

TEST(AddedRows, DiscreteRowsAgreeWithTheTruth) {
  for (const TDiscreteRow &row : DiscreteRows()) {
    std::unique_ptr<truth::TBigDiscrete> d;
    for (int r = 0; r < RangeTypeCount; ++r)
      for (std::size_t i = 0; i < row.Bounds.size(); ++i) {
        if (!Reads(r, row.Bounds, i))
          continue;
        const auto &[a, b] = row.Bounds[i];
        TInputs in{row.First, {}, a, b};
        if (!row.Second.empty())
          in.SDev = row.Second;
        if (!row.Third.empty())
          in.Third = row.Third;
        const std::string what = Describe(row.D, r, feFixA, in);
        THighPrecision c(10);
        const TOutcome o = RunBoth(c, row.D, r, feFixA, in);
        AnswerOf(o, what);
        if (!d)
          d = std::make_unique<truth::TBigDiscrete>(truth::Remembered(truth::BigDiscrete(c.s)));
        const Big expected = truth::DiscreteTruth(*d, r, c.s.A.AsInteger(), c.s.B.AsInteger());
        truth::ExpectProbability(c.s.AnswerValue, o.Text, expected, what);
        ExpectSevenDecimals(c.s, expected, what);
      }
  }
}

// A negative binomial waiting for 2^31 - 1 successes: the long double incomplete beta
// function of the library holds about r eps of relative error for such counts (6e-11 here),
// so the answers are held to 1e-9 and to every digit shown at 7 decimals; the 50-digit
// function would take 10 ms a tail.
TEST(AddedRows, NegativeBinomialOfTheLargestCount) {
  const truth::TBigDiscrete d =
      truth::Remembered(truth::BigNegativeBinomial(Big("0.6"), 2147483647));
  const TPairs bounds = {{"1431600000", "1431700000"}, {"1431655765", "1431655765"}};
  for (int r = 0; r < RangeTypeCount; ++r)
    for (const auto &[a, b] : bounds) {
      const TInputs in{"0.6", "2147483647", a, b};
      const std::string what = Describe(dkNegativeBinomial, r, feFixA, in);
      THighPrecision c(7);
      const TOutcome o = RunBoth(c, dkNegativeBinomial, r, feFixA, in);
      AnswerOf(o, what);
      const Big expected = truth::DiscreteTruth(d, r, c.s.A.AsInteger(), c.s.B.AsInteger());
      EXPECT_LE(abs(Big(c.s.AnswerValue) - expected), abs(expected) * Big("1e-9")) << what;
      ExpectSevenDecimals(c.s, expected, what);
    }
}

// ---- Inverse rows ----

struct TInverseRow {
  int D;
  std::string First, Second;
  std::vector<std::string> P, E; // every probability with every given end
};

const std::vector<TInverseRow> &InverseRows() {
  static const std::vector<TInverseRow> rows = [] {
    const std::vector<std::string> p = {"0.05", "0.3", "0.5", "0.8", "0.975"};
    // Probabilities near 0, 1/2 and 1 against ends where they cancel: ends 1e-5 from the
    // quantile, or 1e-10 from the median of a family with a form about its centre, leave a
    // target of which the last 5 or 10 digits cancel, of the 19 a long double holds.
    const std::vector<std::string> q = {"0.000000000000001", "0.4999999999", "0.9999999999"};
    return std::vector<TInverseRow>{
        {dkInverseUniform, "2", "5", p, {"2", "2.7", "3.5", "5"}},
        {dkInverseUniform, "-1", "1", q, {"-0.9999999999", "0", "0.0000000002", "0.9999999"}},
        {dkInverseGamma, "2", "3", p, {"1", "5", "12"}},
        {dkInverseGamma, "0.5", "1", p, {"0.1", "0.45", "3"}},
        {dkInverseGamma, "1000", "1", p, {"970", "1000", "1040"}},
        {dkInverseGamma, "2", "3", q, {"0.0000100005", "5.0350913", "60"}},
        {dkInverseBeta, "2", "3", p, {"0.1", "0.4", "0.8"}},
        {dkInverseBeta, "0.5", "0.5", p, {"0.05", "0.5", "0.99"}},
        {dkInverseBeta, "30", "2", p, {"0.8", "0.95", "0.99"}},
        {dkInverseBeta, "2", "3", q, {"0.0000000002", "0.3857314", "0.9999"}},
        {dkInverseWeibull, "1.5", "2", p, {"0.5", "1.5", "4"}},
        {dkInverseWeibull, "0.5", "1", p, {"0.01", "0.5", "5"}},
        {dkInverseWeibull, "1.5", "2", q, {"0.0000000001", "1.5", "15"}},
        {dkInverseCauchy, "0", "1", p, {"-3", "0", "0.7"}},
        {dkInverseCauchy, "5", "0.25", p, {"4", "5", "7"}},
        {dkInverseCauchy, "0", "1", q, {"-100000", "0.0000000001", "300000"}},
        {dkInverseLogistic, "0", "1", p, {"-3", "0", "0.7"}},
        {dkInverseLogistic, "10", "0.5", p, {"8", "10", "12"}},
        {dkInverseLogistic, "0", "1", q, {"-25", "0.0000000008", "34"}},
    };
  }();
  return rows;
}

// The tail targets the range sets, P(X <= answer) = L and P(X > answer) = U, each formed
// without cancelling: P(X < x) = p, P(X > x) = p, P(E < X < x) = p, P(x < X < E) = p,
// P(X < E) + P(X > x) = p and P(X < x) + P(X > E) = p, with C = P(X <= E) and Q = P(X > E).
std::pair<Big, Big> Targets(int r, int fix, const Big &p, const Big &C, const Big &Q) {
  switch (RangeGroup(r)) {
  case rgLower:
    return {p, 1 - p};
  case rgUpper:
    return {1 - p, p};
  case rgInside:
    return fix == feFixA ? std::pair(C + p, Q - p) : std::pair(C - p, Q + p);
  default:
    return fix == feFixA ? std::pair(C + (1 - p), p - C) : std::pair(p - Q, Q + (1 - p));
  }
}

TEST(AddedRows, InverseRowsAgreeWithTheTruth) {
  std::map<int, std::map<std::pair<int, int>, int>> reached; // by range group and fixed end
  for (const TInverseRow &row : InverseRows()) {
    std::unique_ptr<truth::TBigContinuous> d;
    std::map<std::pair<Big, bool>, Big> quantiles;
    for (int r = 1; r < RangeTypeCount; ++r)
      for (int fix : {feFixA, feFixB})
        for (const std::string &p : row.P)
          for (const std::string &e : row.E) {
            const TInputs in{row.First, row.Second, p, e};
            const std::string what = Describe(row.D, r, fix, in);
            THighPrecision c(18); // probabilities down to 1e-18 can be typed
            const TOutcome o = RunBoth(c, row.D, r, fix, in);
            if (!d)
              d = std::make_unique<truth::TBigContinuous>(
                  truth::Remembered(truth::BigContinuous(c.s)));
            const Big end(e); // the decimal number typed, as Calculate reads it back
            const auto [L, U] = Targets(r, fix, Big(p), d->Lower(end), d->Upper(end));
            if (L < 0 || U < 0) {
              EXPECT_EQ(o.Error, "No value has this probability") << what;
              continue;
            }
            if (L == 0 || U == 0)
              continue; // the ends of the support: EndsOfTheSupport
            AnswerOf(o, what);
            const long double ours = c.s.AnswerValue;
            const auto target = L <= U ? std::pair(L, false) : std::pair(U, true);
            auto known = quantiles.find(target);
            if (known == quantiles.end())
              known =
                  quantiles
                      .emplace(target, truth::BigQuantile(*d, target.first, target.second, ours))
                      .first;
            truth::ExpectQuantile(ours, known->second, what);
            if (abs(known->second) < 1e7) {
              EXPECT_EQ(RealToFixedText(ours, 10), truth::Fixed10(known->second)) << what;
              EXPECT_EQ(RealToFixedText(ours, 7), Fixed(known->second, 7)) << what;
            }
            ++reached[row.D][{RangeGroup(r), HasTwoBounds(r) ? fix : feFixA}];
          }
  }
  for (int d = dkInverseUniform; d <= dkInverseLogistic; d += 2)
    for (const std::pair<int, int> key : {std::pair(rgLower, feFixA),
                                          {rgUpper, feFixA},
                                          {rgInside, feFixA},
                                          {rgInside, feFixB},
                                          {rgOutside, feFixA},
                                          {rgOutside, feFixB}})
      EXPECT_GE(reached[d][key], 10)
          << DistributionText(d) << " group " << key.first << " fix " << key.second;
}

// Probabilities far below what the field shows, pasted and calculated without leaving the
// field: the answer is the quantile of the far tail, from the tail itself.
TEST(AddedRows, FarTailQuantilesKeepTheirDigits) {
  struct TFar {
    int D, R, Fix;
    TInputs In;
  };
  const std::vector<TFar> cases = {
      {dkInverseGamma, rtLess, feFixA, {"2", "3", "1e-300", {}}},
      {dkInverseGamma, rtGreater, feFixA, {"2", "3", "1e-300", {}}},
      {dkInverseGamma, rtGreater, feFixA, {"1000000", "1", "1e-300", {}}},
      {dkInverseGamma, rtLess, feFixA, {"2", "1", "1e-4000", {}}},
      {dkInverseBeta, rtLess, feFixA, {"2", "3", "1e-300", {}}},
      {dkInverseBeta, rtGreater, feFixA, {"2", "3", "1e-300", {}}},
      {dkInverseBeta, rtGreater, feFixA, {"0.5", "1000", "1e-300", {}}},
      {dkInverseWeibull, rtLess, feFixA, {"1.5", "2", "1e-300", {}}},
      {dkInverseWeibull, rtGreater, feFixA, {"1.5", "2", "1e-4000", {}}},
      {dkInverseCauchy, rtLess, feFixA, {"0", "1", "1e-300", {}}},
      {dkInverseCauchy, rtGreater, feFixA, {"3", "2", "1e-300", {}}},
      {dkInverseLogistic, rtLess, feFixA, {"0", "1", "1e-4000", {}}},
      {dkInverseLogistic, rtGreater, feFixA, {"0", "1", "1e-300", {}}},
      {dkInverseUniform, rtGreater, feFixA, {"2", "5", "1e-300", {}}},
      // Two bounds: a given end far in a tail, the target beside it.
      {dkInverseLogistic, rtInsideExEx, feFixA, {"0", "1", "1e-300", "-700"}},
      {dkInverseLogistic, rtInsideExEx, feFixB, {"0", "1", "1e-300", "700"}},
      {dkInverseGamma, rtOutsideExEx, feFixA, {"2", "3", "0.9999999999999999", "0.01"}},
      {dkInverseGamma, rtOutsideExEx, feFixB, {"2", "3", "1e-300", "2100"}},
      {dkInverseWeibull, rtInsideExEx, feFixB, {"1.5", "2", "1e-300", "80"}},
  };
  for (const TFar &k : cases) {
    const std::string what = Describe(k.D, k.R, k.Fix, k.In);
    THighPrecision c(10);
    const TOutcome o = RunBoth(c, k.D, k.R, k.Fix, k.In, true);
    AnswerOf(o, what);
    const truth::TBigContinuous d = truth::BigContinuous(c.s);
    const Big p(*k.In.A);
    const Big end = k.In.B ? Big(*k.In.B) : Big(0);
    const auto [L, U] = Targets(k.R, k.Fix, p, d.Lower(end), d.Upper(end));
    const bool upper = U < L;
    truth::ExpectQuantile(c.s.AnswerValue,
                          truth::BigQuantile(d, upper ? U : L, upper, c.s.AnswerValue), what);
  }
}

// A target of 0 or 1 answers the end of a finite support, and is refused at an infinite one.
TEST(AddedRows, EndsOfTheSupport) {
  struct TEnd {
    int D, R, Fix;
    TInputs In;
    const char *Text; // the answer shown, or the error
  };
  const std::vector<TEnd> ends = {
      {dkInverseUniform, rtLess, feFixA, {"2", "5", "0", {}}, "2.0000000"},
      {dkInverseUniform, rtLess, feFixA, {"2", "5", "1", {}}, "5.0000000"},
      {dkInverseUniform, rtGreater, feFixA, {"2", "5", "0", {}}, "5.0000000"},
      {dkInverseUniform, rtGreater, feFixA, {"2", "5", "1", {}}, "2.0000000"},
      {dkInverseUniform, rtInsideExEx, feFixA, {"2", "5", "1", "2"}, "5.0000000"},
      {dkInverseUniform, rtInsideExEx, feFixB, {"2", "5", "0.5", "3.5"}, "2.0000000"},
      {dkInverseUniform,
       rtInsideExEx,
       feFixB,
       {"2", "5", "0.6", "3.5"},
       "No value has this probability"},
      {dkInverseBeta, rtLess, feFixA, {"0.5", "0.5", "1", {}}, "1.0000000"},
      {dkInverseBeta, rtGreater, feFixA, {"0.5", "0.5", "1", {}}, "0.0000000"},
      {dkInverseBeta, rtLess, feFixA, {"0.5", "0.5", "0", {}}, "0.0000000"},
      {dkInverseGamma, rtLess, feFixA, {"2", "3", "0", {}}, "0.0000000"},
      {dkInverseGamma, rtLess, feFixA, {"2", "3", "1", {}}, "No value has this probability"},
      {dkInverseWeibull, rtGreater, feFixA, {"2", "3", "1", {}}, "0.0000000"},
      {dkInverseCauchy, rtLess, feFixA, {"0", "1", "0", {}}, "No value has this probability"},
      {dkInverseLogistic, rtGreater, feFixA, {"0", "1", "1", {}}, "No value has this probability"},
      // The whole set on one side of the given end: the end itself.
      {dkInverseGamma, rtInsideExEx, feFixA, {"2", "3", "0", "4"}, "4.0000000"},
      {dkInverseCauchy, rtOutsideExEx, feFixB, {"0", "1", "1", "-2"}, "-2.0000000"},
  };
  for (const TEnd &k : ends) {
    THighPrecision c(7);
    const TOutcome o = RunBoth(c, k.D, k.R, k.Fix, k.In);
    EXPECT_EQ(o.Threw ? o.Error : o.Text, k.Text) << Describe(k.D, k.R, k.Fix, k.In);
  }
}

// ---- Answers, messages and supports as the user sees them ----

// Worked answers at the default 7 decimals, with the preference off and on.
TEST(AddedRows, KnownAnswersAsShown) {
  struct TKnown {
    int D, R;
    TInputs In;
    const char *Text;
  };
  const std::vector<TKnown> known = {
      {dkUniform, rtLess, {"2", "5", "3", {}}, "0.3333333"},
      {dkGamma, rtLess, {"2", "3", "4", {}}, "0.3849400"},
      {dkInverseGamma, rtLess, {"2", "3", "0.5", {}}, "5.0350410"},
      {dkBeta, rtLessEqual, {"2", "3", "0.5", {}}, "0.6875000"},
      {dkWeibull, rtGreater, {"1.5", "2", "1", {}}, "0.7021885"},
      {dkCauchy, rtLess, {"0", "1", "1", {}}, "0.7500000"},
      {dkLogistic, rtLess, {"0", "1", "1", {}}, "0.7310586"},
      {dkGeometric, rtLessEqual, {"0.2", {}, "2", {}}, "0.4880000"},
      {dkNegativeBinomial, rtEqual, {"0.5", "3", "2", {}}, "0.1875000"},
      {dkHypergeometric, rtEqual, {"50", "5", "1", {}, "10"}, "0.4313372"},
      {dkInverseUniform, rtGreater, {"2", "5", "0.25", {}}, "4.2500000"},
      {dkInverseBeta, rtLess, {"2", "2", "0.5", {}}, "0.5000000"},
      {dkInverseWeibull, rtGreater, {"1", "2", "0.5", {}}, "1.3862944"},
      {dkInverseCauchy, rtLess, {"0", "1", "0.75", {}}, "1.0000000"},
      {dkInverseLogistic, rtGreater, {"0", "1", "0.5", {}}, "0.0000000"},
  };
  for (const TKnown &k : known) {
    THighPrecision c(7);
    const TOutcome o = RunBoth(c, k.D, k.R, feFixA, k.In);
    EXPECT_EQ(o.Threw ? o.Error : o.Text, k.Text) << Describe(k.D, k.R, feFixA, k.In);
  }
}

// Every parameter outside its family's domain is refused with its own message, in both tiers
// and for the forward and the inverse row alike.
TEST(AddedRows, InvalidParametersAreRefusedWithTheirMessage) {
  struct TRefusal {
    std::vector<int> D;
    TInputs In;
    const char *Message;
  };
  const std::vector<TRefusal> refusals = {
      {{dkUniform, dkInverseUniform}, {"5", "5", "0.5", "4"}, "Lower must be less than Upper"},
      {{dkUniform, dkInverseUniform}, {"5", "2", "0.5", "4"}, "Lower must be less than Upper"},
      {{dkUniform, dkInverseUniform}, {"-1", "-3", "0.5", "4"}, "Lower must be less than Upper"},
      {{dkGamma, dkInverseGamma, dkWeibull, dkInverseWeibull},
       {"0", "3", "0.5", "4"},
       "Shape must be > 0"},
      {{dkGamma, dkInverseGamma, dkWeibull, dkInverseWeibull},
       {"2", "0", "0.5", "4"},
       "Scale must be > 0"},
      {{dkBeta, dkInverseBeta}, {"0", "3", "0.5", "0.7"}, "Alpha must be > 0"},
      {{dkBeta, dkInverseBeta}, {"2", "0", "0.5", "0.7"}, "Beta must be > 0"},
      // Two huge shapes: the library's incomplete beta function loses digits (1e12) and then
      // does not finish (1e53); refused rather than wrong or hung.
      {{dkBeta, dkInverseBeta},
       {"1e12", "1e12", "0.5", "0.7"},
       "Calculation failed (error 173: no convergence)"},
      {{dkBeta, dkInverseBeta},
       {"1e53", "1e53", "0.5", "0.7"},
       "Calculation failed (error 173: no convergence)"},
      {{dkCauchy, dkInverseCauchy, dkLogistic, dkInverseLogistic},
       {"0", "0", "0.5", "1"},
       "Scale must be > 0"},
      {{dkGeometric, dkNegativeBinomial}, {"0", "3", "2", "5"}, "p must be in (0, 1]"},
      {{dkGeometric, dkNegativeBinomial}, {"1.5", "3", "2", "5"}, "p must be in (0, 1]"},
      {{dkNegativeBinomial}, {"0.5", "0", "2", "5"}, "Successes must be > 0"},
      {{dkHypergeometric}, {"10", "11", "2", "5", "5"}, "Successes cannot exceed Population"},
      {{dkHypergeometric}, {"10", "5", "2", "5", "11"}, "Draws cannot exceed Population"},
  };
  for (const TRefusal &k : refusals)
    for (int d : k.D)
      for (int r : {rtLess, rtInsideExEx}) {
        const std::string what = Describe(d, r, feFixA, k.In);
        THighPrecision c(7);
        const TOutcome o = RunBoth(c, d, r, feFixA, k.In);
        EXPECT_TRUE(o.Threw) << what;
        EXPECT_EQ(o.Error, k.Message) << what;
        EXPECT_EQ(o.Text, "") << what << ": a refused answer is cleared";
      }
}

// One huge shape: the library's inverse incomplete beta function searched for its bracket
// without end (alpha = 1e53); the distribution function is solved directly. Beta(3, 1e53)
// is Gamma(3) / 1e53 to 53 digits.
TEST(AddedRows, InverseBetaWithOneHugeShapeFinishes) {
  THighPrecision c(7);
  const TOutcome small = RunBoth(c, dkInverseBeta, rtLess, feFixA, {"3", "1e53", "0.2", {}});
  ASSERT_FALSE(small.Threw) << small.Error;
  EXPECT_NEAR(static_cast<double>(c.s.AnswerValue / 1.53504420264464343e-53L), 1, 1e-12);
  const TOutcome large = RunBoth(c, dkInverseBeta, rtLess, feFixA, {"1e53", "3", "0.2", {}});
  ASSERT_FALSE(large.Threw) << large.Error;
  EXPECT_EQ(large.Text, "1.0000000");
}

// A bound outside the support has the probability the distribution gives it, 0 or 1.
TEST(AddedRows, BoundsOutsideTheSupportHaveTheirProbabilities) {
  struct TOutside {
    int D, R;
    TInputs In;
    const char *Text;
  };
  const std::vector<TOutside> cases = {
      {dkUniform, rtLess, {"2", "5", "1", {}}, "0.0000000"},
      {dkUniform, rtGreater, {"2", "5", "1", {}}, "1.0000000"},
      {dkUniform, rtGreater, {"2", "5", "6", {}}, "0.0000000"},
      {dkUniform, rtLess, {"2", "5", "6", {}}, "1.0000000"},
      {dkUniform, rtInsideExEx, {"2", "5", "-10", "1"}, "0.0000000"},
      {dkUniform, rtOutsideExEx, {"2", "5", "6", "7"}, "1.0000000"},
      {dkBeta, rtLess, {"2", "3", "-0.5", {}}, "0.0000000"},
      {dkBeta, rtGreater, {"2", "3", "1.5", {}}, "0.0000000"},
      {dkBeta, rtLess, {"2", "3", "1.5", {}}, "1.0000000"},
      {dkBeta, rtInsideExEx, {"0.5", "2", "-1", "2"}, "1.0000000"},
      {dkBeta, rtGreater, {"0.5", "2", "0", {}}, "1.0000000"},
      {dkGamma, rtLess, {"2", "3", "-1", {}}, "0.0000000"},
      {dkGamma, rtGreater, {"2", "3", "-1", {}}, "1.0000000"},
      {dkGamma, rtLess, {"0.5", "3", "0", {}}, "0.0000000"},
      {dkWeibull, rtLess, {"0.5", "2", "-3", {}}, "0.0000000"},
      {dkWeibull, rtOutsideExEx, {"1.5", "2", "-3", "-1"}, "1.0000000"},
      {dkGeometric, rtLess, {"0.2", {}, "-3", {}}, "0.0000000"},
      {dkGeometric, rtGreaterEqual, {"0.2", {}, "0", {}}, "1.0000000"},
      {dkGeometric, rtEqual, {"1", {}, "1", {}}, "0.0000000"},
      {dkNegativeBinomial, rtLessEqual, {"1", "4", "0", {}}, "1.0000000"},
      {dkHypergeometric, rtGreater, {"50", "5", "5", {}, "10"}, "0.0000000"},
      {dkHypergeometric, rtEqual, {"50", "5", "6", {}, "10"}, "0.0000000"},
      {dkHypergeometric, rtLessEqual, {"50", "5", "5", {}, "10"}, "1.0000000"},
      {dkHypergeometric, rtLess, {"100", "60", "30", {}, "70"}, "0.0000000"},
      {dkHypergeometric, rtGreaterEqual, {"100", "60", "30", {}, "70"}, "1.0000000"},
      {dkHypergeometric, rtInsideInIn, {"100", "60", "-5", "29", "70"}, "0.0000000"},
      {dkHypergeometric, rtInsideInIn, {"100", "60", "30", "60", "70"}, "1.0000000"},
  };
  for (const TOutside &k : cases) {
    const std::string what = Describe(k.D, k.R, feFixA, k.In);
    THighPrecision c(7);
    const TOutcome o = RunBoth(c, k.D, k.R, feFixA, k.In);
    AnswerOf(o, what);
    EXPECT_EQ(o.Text, k.Text) << what;
    EXPECT_TRUE(c.s.AnswerValue == 0 || c.s.AnswerValue == 1) << what;
  }
}

// An answer of an added row that shows as 0 has the far-tail note, with the preference off:
// the row's own value, there being no second calculation to make.
TEST(AddedRows, FarTailNoteWithThePreferenceOff) {
  struct TNote {
    int D, R;
    TInputs In;
    Big Truth;
  };
  const std::vector<TNote> notes = {
      {dkGamma, rtGreater, {"2", "3", "2100", {}}, truth::BigGamma(2, 3).Upper(2100)},
      {dkGeometric,
       rtGreater,
       {"0.5", {}, "1000", {}},
       truth::BigGeometric(Big("0.5")).Above(1000)},
      {dkHypergeometric,
       rtEqual,
       {"1000", "500", "150", {}, "500"},
       truth::BigHypergeometric(1000, 500, 500).Point(150)},
      {dkLogistic, rtLess, {"0", "1", "-11000", {}}, truth::BigLogistic(0, 1).Lower(-11000)},
  };
  for (const TNote &n : notes) {
    const std::string what = Describe(n.D, n.R, feFixA, n.In);
    CalcState c(7, tiClassic);
    AnswerOf(c.Calculate(n.D, n.R, feFixA, n.In), what);
    EXPECT_EQ(c.s.Answer.Text(), "0.0000000") << what;
    EXPECT_EQ(FalseZeroNote(c.s), "Answer \u2248 " + n.Truth.str(7, std::ios_base::scientific))
        << what;
  }
}

} // namespace
} // namespace vezaza::testing
