// Calculate for the Binomial and Poisson distributions against Boost.Math: for every range
// type the answer is the sum of the probabilities of the counts inside the range, taken from
// the range's own definition. That covers b below a (an empty inside range is 0, an outside
// range that covers everything is 1) and b = a, where ranges 5 to 7 are empty, 8 is the point
// a, 9 leaves out the point a and 10 to 12 cover every count.
#include "core/analysis/calculate_fixture.h"

#include <boost/math/distributions/binomial.hpp>
#include <boost/math/distributions/poisson.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace vezaza::testing {
namespace {

namespace bm = boost::math;

bool InRange(int r, long k, long a, long b) {
  switch (r) {
  case rtEqual:
    return k == a;
  case rtLess:
    return k < a;
  case rtLessEqual:
    return k <= a;
  case rtGreater:
    return k > a;
  case rtGreaterEqual:
    return k >= a;
  case rtInsideExEx:
    return a < k && k < b;
  case rtInsideExIn:
    return a < k && k <= b;
  case rtInsideInEx:
    return a <= k && k < b;
  case rtInsideInIn:
    return a <= k && k <= b;
  case rtOutsideExEx:
    return k < a || k > b;
  case rtOutsideExIn:
    return k < a || k >= b;
  case rtOutsideInEx:
    return k <= a || k > b;
  default:
    return k <= a || k >= b;
  }
}

// A reference distribution on 0, 1, 2, ...: the point probabilities up to Last and the
// upper tail beyond it.
struct TReference {
  long Last;
  std::function<double(long)> Pmf;
  std::function<double()> TailBeyondLast;
};

// P(X in range r); beyond max(a, b) + 1 membership no longer changes, so the tail counts
// whole or not at all.
double RangeProbability(int r, long a, long b, const TReference &ref) {
  double sum = 0;
  for (long k = 0; k <= ref.Last; ++k)
    if (InRange(r, k, a, b))
      sum += ref.Pmf(k);
  if (InRange(r, ref.Last + 1, a, b))
    sum += ref.TailBeyondLast();
  return sum;
}

// With p = 0, no trials or lambda = 0 the count is always 0 (the mended library's reading).
TReference AlwaysZero() {
  return {0, [](long k) { return k == 0 ? 1.0 : 0.0; }, [] { return 0.0; }};
}

TReference Binomial(long n, double p) {
  if (p == 0 || n == 0)
    return AlwaysZero();
  const bm::binomial_distribution<double> dist(static_cast<double>(n), p);
  return {n, [dist](long k) { return bm::pdf(dist, static_cast<double>(k)); }, [] { return 0.0; }};
}

TReference Poisson(double lambda, long last) {
  if (lambda == 0)
    return AlwaysZero();
  const bm::poisson_distribution<double> dist(lambda);
  return {last, [dist](long k) { return bm::pdf(dist, static_cast<double>(k)); },
          [dist, last] { return bm::cdf(bm::complement(dist, static_cast<double>(last))); }};
}

// The sums run in extended precision over exact factorials; what remains is the tenth
// decimal shown.
constexpr double Tolerance = 1e-12 + 5e-11;

struct TCase {
  std::string Mean, SDev;
  TReference Ref;
};

void ExpectEveryRangeMatches(int d, const std::vector<TCase> &cases,
                             const std::vector<long> &bounds) {
  double worst = 0;
  int runs = 0;
  for (const TCase &c : cases)
    for (int r = 0; r < RangeTypeCount; ++r)
      for (int fix : {feFixA, feFixB})
        for (long a : bounds)
          for (long b : bounds) {
            if (!HasTwoBounds(r) && b != bounds.front())
              continue;
            const TInputs in = RowInputs(c.Mean, c.SDev, std::to_string(a), std::to_string(b));
            CalcState state;
            const std::string what = Describe(d, r, fix, in);
            const double got = static_cast<double>(AnswerOf(state.Calculate(d, r, fix, in), what));
            const double want = RangeProbability(r, a, b, c.Ref);
            EXPECT_NEAR(got, want, Tolerance) << what;
            worst = std::max(worst, std::fabs(got - want));
            ++runs;
          }
  std::printf("%-9s %5d runs, largest difference from Boost %.3g\n", DistributionText(d).c_str(),
              runs, worst);
}

TEST(CalculateDiscrete, BinomialEveryRangeTypeMatchesBoost) {
  std::vector<TCase> cases;
  for (const char *p : {"0", "0.1", "0.5", "0.93", "1"})
    for (long n : {0L, 1L, 7L, 20L, 60L})
      cases.push_back({p, std::to_string(n), Binomial(n, std::stod(p))});
  ExpectEveryRangeMatches(dkBinomial, cases, {0, 1, 3, 7, 20, 61});
}

// The largest number of trials the counting functions take.
TEST(CalculateDiscrete, BinomialAtTheCountingLimit) {
  ExpectEveryRangeMatches(dkBinomial, {{"0.5", "1547", Binomial(1547, 0.5)}}, {760, 790});
}

TEST(CalculateDiscrete, PoissonEveryRangeTypeMatchesBoost) {
  std::vector<TCase> cases;
  for (const char *lambda : {"0", "0.5", "3", "12.5", "30"})
    cases.push_back({lambda, "", Poisson(std::stod(lambda), 200)});
  ExpectEveryRangeMatches(dkPoisson, cases, {0, 1, 2, 5, 12, 40});
}

} // namespace
} // namespace vezaza::testing
