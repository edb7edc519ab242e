// Calculate row by row in both tiers against one truth: the same distributions at 50 digits
// (Boost.Multiprecision). The forward rows of the seven continuous distributions and of
// Binomial and Poisson run every range type and both fixed ends over every pair of bounds;
// the expected value is the probability of the range itself (P(X < A), P(X > A),
// P(A < X < B) and its complement, 0 for an empty range), so a swapped tail, a wrong target
// or a wrong parameter order fails. The inverse rows solve for the missing end of every range
// type with a bound and both fixed ends; the answer must have the probability the range sets.
//
// Each tier is held to its own accuracy. The classic tier: the documented accuracy of the
// library function behind each distribution, once per evaluation, plus half a unit of the
// tenth decimal shown. The high-precision tier: every digit shown right at 10 decimals and
// 1e-12 relative to the value calculated; solved bounds 1e-12 relative. Rows beyond the
// classic library (inputs it refuses, parameters past its counting limits) run in the
// high-precision tier only.
#include "core/analysis/calculate_fixture.h"
#include "core/analysis/test_highprecision_truth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vezaza::testing {
namespace {

using truth::Big;
using truth::EveryPair;
using truth::Reads;
using truth::TPairs;

// The tiers a row runs in.
enum TReach { BothTiers, HighPrecisionOnly };

class CalculateRows : public TieredTest {
protected:
  bool Runs(TReach reach) const { return reach == BothTiers || Tier() == tiHighPrecision; }
};

INSTANTIATE_TEST_SUITE_P(Tiers, CalculateRows, EveryTier(), TierParamName);

// Half a unit of the tenth decimal: the answer holds the value it shows.
constexpr double Shown = 5e-11;

// The largest difference from the truth a tier showed, printed once per distribution.
class TWorst {
public:
  void Note(double difference) {
    worst_ = std::max(worst_, difference);
    ++runs_;
  }
  void Print(TTier tier, int d) const {
    std::printf("%-13s %-22s %5d runs, largest difference from the truth %.3g\n", TierName(tier),
                DistributionText(d).c_str(), runs_, worst_);
  }

private:
  double worst_ = 0;
  int runs_ = 0;
};

// ---- Forward continuous rows ----

struct TForwardRow {
  int D;
  std::string Mean, SDev; // SDev empty: the distribution has one parameter
  TPairs Bounds;
  TReach Reach = BothTiers;
};

const std::vector<TForwardRow> &ForwardRows() {
  static const std::vector<TForwardRow> rows = [] {
    std::vector<TForwardRow> r;
    const auto grid = [&r](int d, std::vector<std::pair<const char *, const char *>> params,
                           std::initializer_list<const char *> bounds) {
      for (const auto &[mean, sdev] : params)
        r.push_back({d, mean, sdev, EveryPair(bounds)});
    };
    grid(dkNormal, {{"0", "1"}, {"-3.5", "0.25"}, {"10", "7"}},
         {"-5", "-3.75", "-3.3", "-1.2", "0", "0.4", "2.5", "10", "21"});
    grid(dkExponential, {{"0.5", ""}, {"2", ""}, {"100", ""}},
         {"-1", "0", "0.1", "1", "3.7", "250"});
    grid(dkLogNormal, {{"0", "1"}, {"1.2", "0.5"}, {"-0.5", "2"}},
         {"0.05", "0.7", "1", "3.3", "20"});
    grid(dkStudentT, {{"1", ""}, {"2", ""}, {"3", ""}, {"7", ""}, {"10", ""}, {"30", ""}},
         {"-4", "-1.5", "0", "0.7", "2.228", "6"});
    grid(dkChiSquared, {{"1", ""}, {"2", ""}, {"5", ""}, {"12", ""}, {"30", ""}},
         {"0", "0.3", "2", "3.841459", "11", "40"});
    grid(dkF,
         {{"1", "1"},
          {"2", "10"},
          {"3", "5"},
          {"5", "3"},
          {"3", "4"},
          {"4", "7"},
          {"7", "9"},
          {"10", "2"},
          {"1", "6"},
          {"6", "1"}},
         {"0.1", "0.5", "1", "2.3", "4.102821", "15"});
    // Bounds far in the tails, a range narrower than the decimals shown, large parameters.
    const std::vector<TForwardRow> far = {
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
        {dkLogNormal, "0", "1", {{"0.01", "3"}, {"50", "10000000000"}}},
        // The classic library refuses a bound outside the support (argument out of range).
        {dkLogNormal, "0", "1", {{"-1", "0"}}, HighPrecisionOnly},
        {dkStudentT, "1", "", {{"-10000000000", "-3"}, {"2.5", "1000000000000000"}}},
        {dkStudentT, "30", "", {{"-40", "2.042"}, {"3", "4"}}},
        // A floating-point overflow in the classic series.
        {dkStudentT, "1000000", "", {{"-38", "5"}}, HighPrecisionOnly},
        {dkChiSquared, "1", "", {{"0.0000000001", "3.8414588207"}, {"150", "200"}}},
        {dkChiSquared, "1", "", {{"-1", "2"}}, HighPrecisionOnly}, // outside the support
        // Past the convergence of the classic incomplete gamma function.
        {dkChiSquared, "5000", "", {{"5000", "5500"}}, HighPrecisionOnly},
        {dkChiSquared,
         "1000000",
         "",
         {{"990000", "1020000"}, {"1001000", "2000000"}},
         HighPrecisionOnly},
        {dkF, "1", "1", {{"0.001", "161.4476"}, {"0.5", "100000000000000000000"}}},
        {dkF, "5", "30", {{"0.3", "100"}}},
        {dkF, "1000", "1000000", {{"0.95", "1.2"}}},
    };
    r.insert(r.end(), far.begin(), far.end());
    return r;
  }();
  return rows;
}

// The classic library function's accuracy for one evaluation with these parameters.
double ClassicAccuracy(int d, double m, double n) {
  switch (d) {
  case dkNormal: // NormalProbability: Abramowitz and Stegun 26.2.17, absolute error below 7.5e-8
    return 1e-7;
  case dkExponential: // 1 - exp(-X/Mean) in extended precision
    return 1e-15;
  case dkLogNormal: // single precision: erfc with fractional error below 1.2e-7, arguments and
    return 1e-6;    // result rounded to 32-bit floats
  case dkStudentT:  // the exact finite series 26.7.3/26.7.4 in extended precision
    return 1e-14;
  case dkChiSquared: // 1 - ChiSquaredUpperTail: single precision; the 32-bit LogGamma of nu/2
    return 1e-6;     // sets the relative accuracy of the incomplete gamma function
  default: {
    // FProbability: the exact finite series 26.6.4/26.6.5/26.6.8; with both counts odd and 3
    // or more its correction term carries the error of GammaFunction (6.1.36, 3e-7).
    const bool bothOdd = std::fmod(m, 2) == 1 && std::fmod(n, 2) == 1;
    return bothOdd && m >= 3 && n >= 3 ? 4e-7 : 1e-14;
  }
  }
}

TEST_P(CalculateRows, ForwardContinuousRowsAgreeWithTheTruth) {
  std::map<int, TWorst> worst;
  for (const TForwardRow &row : ForwardRows()) {
    if (!Runs(row.Reach))
      continue;
    std::unique_ptr<truth::TBigContinuous> d;
    const double accuracy = ClassicAccuracy(row.D, Num(row.Mean), Num(row.SDev));
    for (int r = 0; r < RangeTypeCount; ++r)
      for (int fix : {feFixA, feFixB})
        for (std::size_t i = 0; i < row.Bounds.size(); ++i) {
          if (!Reads(r, row.Bounds, i))
            continue;
          const auto &[a, b] = row.Bounds[i];
          const TInputs in = RowInputs(row.Mean, row.SDev, a, b);
          const std::string what = Describe(row.D, r, fix, in);
          CalcState c(10, Tier());
          const TOutcome o = c.Calculate(row.D, r, fix, in);
          const long double got = AnswerOf(o, what);
          if (!d) // the parameters as the fields hold them
            d = std::make_unique<truth::TBigContinuous>(
                truth::Remembered(truth::BigContinuous(c.s)));
          const Big expected =
              truth::ForwardTruth(*d, r, Big(c.s.A.AsFloat()), Big(c.s.B.AsFloat()));
          if (Tier() == tiHighPrecision) {
            truth::ExpectProbability(c.s.AnswerValue, o.Text, expected, what);
          } else {
            const double want = static_cast<double>(expected);
            const int evaluations = HasTwoBounds(r) ? 2 : 1;
            EXPECT_NEAR(static_cast<double>(got), want, evaluations * accuracy + Shown) << what;
          }
          worst[row.D].Note(static_cast<double>(abs(Big(got) - expected)));
        }
  }
  for (const auto &[d, w] : worst)
    w.Print(Tier(), d);
}

// ---- Binomial and Poisson ----

struct TDiscreteRow {
  int D;
  std::string Mean, SDev;
  TPairs Bounds;
  TReach Reach = BothTiers;
};

const std::vector<TDiscreteRow> &DiscreteRows() {
  static const std::vector<TDiscreteRow> rows = [] {
    std::vector<TDiscreteRow> r;
    // Certain outcomes (p = 0 or 1, no trials), small counts, and bounds past the last count.
    for (const char *p : {"0", "0.1", "0.5", "0.93", "1"})
      for (const char *n : {"0", "1", "7", "20", "60"})
        r.push_back({dkBinomial, p, n, EveryPair({"0", "1", "3", "7", "20", "61"})});
    // The largest number of trials the classic counting functions take.
    r.push_back({dkBinomial, "0.5", "1547", EveryPair({"760", "790"})});
    for (const char *lambda : {"0", "0.5", "3", "12.5", "30"})
      r.push_back({dkPoisson, lambda, "", EveryPair({"0", "1", "2", "5", "12", "40"})});
    // Far tails and large parameters. The classic library takes no more than 1547 trials, no
    // count past 1547 in a factorial, and overflows for a Poisson mean of 100000.
    const std::vector<TDiscreteRow> far = {
        {dkBinomial, "0.5", "10", {{"3", "6"}, {"6", "3"}, {"4", "4"}, {"4", "5"}, {"-1", "11"}}},
        {dkBinomial, "0.01", "1000", {{"0", "5"}, {"10", "30"}}},
        {dkBinomial,
         "0.3",
         "1000000",
         {{"299000", "301000"}, {"305000", "1000000"}, {"0", "290000"}},
         HighPrecisionOnly},
        {dkBinomial, "0.000001", "1000000", {{"0", "3"}, {"5", "1000000"}}, HighPrecisionOnly},
        {dkBinomial, "0.5", "5000", {{"2400", "2600"}}, HighPrecisionOnly},
        {dkBinomial, "1", "20", {{"0", "20"}}},
        {dkBinomial, "0", "20", {{"0", "20"}}},
        {dkPoisson, "0.5", "", {{"0", "2"}, {"5", "30"}}},
        {dkPoisson, "30", "", {{"20", "40"}}},
        {dkPoisson, "30", "", {{"100", "2000"}}, HighPrecisionOnly},
        {dkPoisson,
         "100000",
         "",
         {{"99000", "101000"}, {"0", "90000"}, {"102000", "200000"}},
         HighPrecisionOnly},
        {dkPoisson, "0.00001", "", {{"0", "1"}}},
        {dkPoisson, "0.00001", "", {{"2", "2000000000"}}, HighPrecisionOnly},
        {dkPoisson, "0", "", {{"0", "1"}}},
    };
    r.insert(r.end(), far.begin(), far.end());
    return r;
  }();
  return rows;
}

// The classic sums run in extended precision over exact factorials; what remains is the
// tenth decimal shown.
constexpr double ClassicDiscreteTolerance = 1e-12 + Shown;

TEST_P(CalculateRows, DiscreteRowsAgreeWithTheTruth) {
  std::map<int, TWorst> worst;
  for (const TDiscreteRow &row : DiscreteRows()) {
    if (!Runs(row.Reach))
      continue;
    std::unique_ptr<truth::TBigDiscrete> d;
    for (int r = 0; r < RangeTypeCount; ++r)
      for (int fix : {feFixA, feFixB})
        for (std::size_t i = 0; i < row.Bounds.size(); ++i) {
          if (!Reads(r, row.Bounds, i))
            continue;
          const auto &[a, b] = row.Bounds[i];
          const TInputs in = RowInputs(row.Mean, row.SDev, a, b);
          const std::string what = Describe(row.D, r, fix, in);
          CalcState c(10, Tier());
          const TOutcome o = c.Calculate(row.D, r, fix, in);
          const long double got = AnswerOf(o, what);
          if (!d)
            d = std::make_unique<truth::TBigDiscrete>(truth::Remembered(truth::BigDiscrete(c.s)));
          const Big expected = truth::DiscreteTruth(*d, r, c.s.A.AsInteger(), c.s.B.AsInteger());
          if (Tier() == tiHighPrecision)
            truth::ExpectProbability(c.s.AnswerValue, o.Text, expected, what);
          else
            EXPECT_NEAR(static_cast<double>(got), static_cast<double>(expected),
                        ClassicDiscreteTolerance)
                << what;
          worst[row.D].Note(static_cast<double>(abs(Big(got) - expected)));
        }
  }
  for (const auto &[d, w] : worst)
    w.Print(Tier(), d);
}

// ---- Inverse rows ----

struct TInverseRow {
  int D;
  std::string Mean, SDev;
  std::vector<std::string> P, E; // every probability with every given end
  TReach Reach = BothTiers;
};

const std::vector<TInverseRow> &InverseRows() {
  static const std::vector<TInverseRow> rows = [] {
    const std::vector<std::string> p = {"0.05", "0.3", "0.5", "0.8", "0.975"};
    return std::vector<TInverseRow>{
        {dkInverseNormal, "0", "1", p, {"-1.5", "0", "0.7"}},
        {dkInverseNormal, "10", "2.5", p, {"6", "10", "13.1"}},
        {dkInverseStudentT, "1", "", p, {"-1.2", "0", "0.9"}},
        {dkInverseStudentT, "4", "", p, {"-1.2", "0", "0.9"}},
        {dkInverseStudentT, "10", "", p, {"-1.2", "0", "0.9"}},
        {dkInverseStudentT, "30", "", p, {"-1.2", "0", "0.9"}},
        {dkInverseChiSquared, "1", "", p, {"0.5", "2.5", "9"}},
        {dkInverseChiSquared, "3", "", p, {"0.5", "2.5", "9"}},
        {dkInverseChiSquared, "10", "", p, {"2.5", "9", "24"}},
        {dkInverseChiSquared, "25", "", p, {"9", "24", "40"}},
        {dkInverseF, "2", "10", p, {"0.4", "1", "3"}},
        {dkInverseF, "3", "5", p, {"0.4", "1", "3"}},
        {dkInverseF, "7", "9", p, {"0.4", "1", "3"}},
        {dkInverseF, "1", "1", p, {"0.4", "1", "3"}},
        {dkInverseLogNormal, "0", "1", p, {"0.4", "1", "3.3"}},
        {dkInverseLogNormal, "1.2", "0.5", p, {"1.5", "3.3", "6"}},
        // Far tails and large parameters.
        {dkInverseNormal, "0", "1", {"0.975"}, {"0"}},
        {dkInverseNormal, "0", "1", {"0.000000000000001"}, {"-1"}},
        {dkInverseNormal, "0", "1", {"0.3"}, {"1.5"}},
        {dkInverseNormal, "0", "1", {"0.9"}, {"1"}},
        {dkInverseNormal, "-3", "0.001", {"0.025"}, {"-3.001"}},
        {dkInverseLogNormal, "0", "1", {"0.975"}, {"1"}},
        {dkInverseLogNormal, "0", "1", {"0.000001"}, {"0.5"}},
        // The classic library refuses a given end outside the support.
        {dkInverseLogNormal, "0", "1", {"0.4"}, {"0"}, HighPrecisionOnly},
        {dkInverseStudentT, "1", "", {"0.975"}, {"0"}},
        {dkInverseStudentT, "5", "", {"0.01"}, {"2"}},
        // The classic series overflows.
        {dkInverseStudentT, "1000000", "", {"0.000000000000001"}, {"0"}, HighPrecisionOnly},
        {dkInverseChiSquared, "1", "", {"0.04"}, {"3.841458820694124"}},
        {dkInverseChiSquared, "1", "", {"0.5"}, {"0.1"}},
        // Past the convergence of the classic incomplete gamma function.
        {dkInverseChiSquared, "5000", "", {"0.5"}, {"4000"}, HighPrecisionOnly},
        {dkInverseChiSquared, "1000000", "", {"0.000000001"}, {"1000000"}, HighPrecisionOnly},
        {dkInverseF, "1", "1", {"0.05"}, {"1"}},
        {dkInverseF, "2", "10", {"0.05"}, {"4.1"}},
        {dkInverseF, "30", "5", {"0.000000000001"}, {"2"}},
        // The single tier's accuracy, from the 32-bit LogGamma values of such counts, is too
        // coarse to check.
        {dkInverseF, "1000", "1000000", {"0.5"}, {"1"}, HighPrecisionOnly},
    };
  }();
  return rows;
}

// The single tier rounds each LogGamma value to a 32-bit float (relative 6e-8) before the
// incomplete beta or gamma function combines them, so its relative accuracy falls with the
// size of those logarithms; the quantile search itself settles to 3e-7 in the argument.
double SinglePrecision(std::initializer_list<double> gammaArguments) {
  double logs = 0;
  for (double x : gammaArguments)
    logs += std::fabs(std::lgamma(x));
  return 1e-6 + 6e-8 * logs;
}

// How far the probability of a classic answer may stray from the target.
double ClassicPrecision(int d, double m, double n) {
  switch (d) {
  case dkInverseNormal: // 26.2.23: below 4.5e-4 in the deviate, times the largest density 0.3989
    return 1.8e-4 + 3e-7;
  case dkInverseStudentT:
    return SinglePrecision({(m + 1) / 2, m / 2, 0.5});
  case dkInverseChiSquared:
    return SinglePrecision({m / 2});
  case dkInverseF:
    return SinglePrecision({(m + n) / 2, m / 2, n / 2});
  default:
    return 1e-6;
  }
}

// The lower-tail target P(X <= answer) each case sets, from the equation the range states:
// P(X < x) = p, P(X > x) = p, P(E < X < B) = p, P(A < X < E) = p, P(X < E) + P(X > B) = p and
// P(X < A) + P(X > E) = p, with C = P(X <= E) and Q = P(X > E).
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

TEST_P(CalculateRows, InverseRowsAgreeWithTheTruth) {
  std::map<int, TWorst> worst;
  std::map<int, std::map<std::pair<int, int>, int>> reached; // by range group and fixed end
  for (const TInverseRow &row : InverseRows()) {
    if (!Runs(row.Reach))
      continue;
    std::unique_ptr<truth::TBigContinuous> d;
    std::map<std::pair<Big, bool>, Big> quantiles; // many range types share a target
    const double precision = ClassicPrecision(row.D, Num(row.Mean), Num(row.SDev));
    for (int r = 1; r < RangeTypeCount; ++r)
      for (int fix : {feFixA, feFixB})
        for (const std::string &p : row.P)
          for (const std::string &e : row.E) {
            const TInputs in = RowInputs(row.Mean, row.SDev, p, e);
            const std::string what = Describe(row.D, r, fix, in);
            CalcState c(18, Tier()); // probabilities down to 1e-18 can be typed
            const TOutcome o = c.Calculate(row.D, r, fix, in);
            if (!d)
              d = std::make_unique<truth::TBigContinuous>(
                  truth::Remembered(truth::BigContinuous(c.s)));
            const Big end(c.s.B.AsFloat());
            const Big L = LowerTarget(r, fix, Big(c.s.A.AsFloat()), d->Lower(end), d->Upper(end));
            const Big U = 1 - L;
            if (L < 0 || U < 0) {
              EXPECT_TRUE(o.Threw) << what;
              EXPECT_EQ(o.Error, "No value has this probability") << what;
              continue;
            }
            if (L == 0 || U == 0)
              continue; // the ends: an infinite answer or the support's start
            // The classic quantile search is not made for targets deep in a tail.
            if (Tier() == tiClassic && (L < 0.005 || U < 0.005))
              continue;
            AnswerOf(o, what);
            const long double ours = c.s.AnswerValue; // as calculated, not as shown
            if (Tier() == tiHighPrecision) {
              // The smaller tail keeps the 50 digits.
              const auto target = L <= U ? std::pair(L, false) : std::pair(U, true);
              auto known = quantiles.find(target);
              if (known == quantiles.end()) {
                const Big x = truth::BigQuantile(*d, target.first, target.second, ours);
                known = quantiles.emplace(target, x).first;
              }
              truth::ExpectQuantile(ours, known->second, what);
            } else {
              const double miss = static_cast<double>(abs(d->Lower(Big(ours)) - L));
              EXPECT_LE(miss, precision) << what << " answer " << o.Text;
              worst[row.D].Note(miss);
            }
            ++reached[row.D][{RangeGroup(r), HasTwoBounds(r) ? fix : feFixA}];
          }
  }
  for (const auto &[d, w] : worst)
    w.Print(Tier(), d);
  // Every range group, and both fixed ends of the two-bound groups, was reached.
  for (int d :
       {dkInverseNormal, dkInverseStudentT, dkInverseChiSquared, dkInverseF, dkInverseLogNormal})
    for (const std::pair<int, int> key : {std::pair(rgLower, feFixA),
                                          {rgUpper, feFixA},
                                          {rgInside, feFixA},
                                          {rgInside, feFixB},
                                          {rgOutside, feFixA},
                                          {rgOutside, feFixB}})
      EXPECT_GE(reached[d][key], 10)
          << DistributionText(d) << " group " << key.first << " fix " << key.second;
}

// The classic answers as the window shows them, with seven decimals.
TEST(CalculateClassic, KnownAnswersAsShown) {
  struct Row {
    int d, r;
    TInputs in;
    const char *text;
  } rows[] = {
      {dkNormal, rtLess, {"0", "1", "0", {}}, "0.5000000"},
      {dkNormal, rtLessEqual, {"0", "1", "0", {}}, "0.5000000"},
      {dkNormal, rtGreater, {"100", "15", "130", {}}, "0.0227501"},
      {dkExponential, rtLess, {"2", {}, "1", {}}, "0.3934693"},
      {dkStudentT, rtGreater, {"10", {}, "2.228", {}}, "0.0250059"},
      {dkChiSquared, rtGreater, {"1", {}, "3.841459", {}}, "0.0500000"},
      {dkChiSquared, rtLess, {"1", {}, "3.841459", {}}, "0.9500000"},
      {dkF, rtLess, {"2", "10", "4.102821", {}}, "0.9500000"},
      {dkLogNormal, rtLess, {"0", "1", "1", {}}, "0.5000000"},
      // The approximation's own error stays: 1.959964 would be exact.
      {dkInverseNormal, rtLess, {"0", "1", "0.975", {}}, "1.9603949"},
      {dkInverseNormal, rtGreater, {"0", "1", "0.975", {}}, "-1.9603949"},
      {dkInverseF, rtGreater, {"2", "10", "0.05", {}}, "4.1028214"},
      {dkInverseLogNormal, rtLess, {"0", "1", "0.5", {}}, "1.0000000"},
  };
  for (const Row &row : rows) {
    CalcState c(7);
    const TOutcome o = c.Calculate(row.d, row.r, feFixA, row.in);
    EXPECT_FALSE(o.Threw) << o.Error;
    EXPECT_EQ(o.Text, row.text) << Describe(row.d, row.r, feFixA, row.in);
  }
}

// Answers against exact quantiles given to ten decimals.
TEST_P(CalculateRows, AnswersNearTheExactQuantiles) {
  struct Row {
    int d, r;
    TInputs in;
    double exact;
  } rows[] = {
      {dkInverseStudentT, rtLess, {"10", {}, "0.975", {}}, 2.2281388520},
      {dkInverseStudentT, rtGreater, {"10", {}, "0.975", {}}, -2.2281388520},
      {dkInverseChiSquared, rtGreater, {"1", {}, "0.05", {}}, 3.8414588207},
      {dkInverseChiSquared, rtLess, {"3", {}, "0.5", {}}, 2.3659738844},
  };
  // Single precision in the classic tier; the exact values' own rounding in the other.
  const double tolerance = Tier() == tiClassic ? 1e-6 : 1e-10;
  for (const Row &row : rows) {
    CalcState c(10, Tier());
    const std::string what = Describe(row.d, row.r, feFixA, row.in);
    EXPECT_NEAR(AnswerOf(c.Calculate(row.d, row.r, feFixA, row.in), what), row.exact, tolerance)
        << what;
  }
}

} // namespace
} // namespace vezaza::testing
