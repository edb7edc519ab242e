// The truth both tiers of Calculate are checked against: the same Boost.Math distributions in
// 50-digit arithmetic (Boost.Multiprecision), for the parameters a state holds or given
// directly, quantiles solved at 50 digits, and the comparisons the tests make.
#pragma once

#include "core/analysis/analysisstate.h"

#include <boost/multiprecision/cpp_bin_float.hpp>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace vezaza::testing::truth {

using Big = boost::multiprecision::cpp_bin_float_50;

// A continuous distribution at 50 digits: P(X <= x), P(X > x) and the density; outside the
// support the tails are 0 and 1 and the density 0.
struct TBigContinuous {
  std::function<Big(const Big &)> Lower, Upper, Density;
};

TBigContinuous BigNormal(const Big &mean, const Big &sd);
TBigContinuous BigLogNormal(const Big &mean, const Big &sd);
TBigContinuous BigExponential(const Big &mean);
TBigContinuous BigStudentT(const Big &degrees);
TBigContinuous BigChiSquared(const Big &degrees);
TBigContinuous BigF(const Big &numerator, const Big &denominator);
// The added families, each from its closed form or from the regularized incomplete gamma and
// beta functions at 50 digits.
TBigContinuous BigUniform(const Big &lower, const Big &upper);
TBigContinuous BigGamma(const Big &shape, const Big &scale);
TBigContinuous BigBeta(const Big &alpha, const Big &beta);
TBigContinuous BigWeibull(const Big &shape, const Big &scale);
TBigContinuous BigCauchy(const Big &location, const Big &scale);
TBigContinuous BigLogistic(const Big &location, const Big &scale);
// The continuous distribution selected in s, with the parameters Calculate reads.
TBigContinuous BigContinuous(const AnalysisState &s);

// A discrete distribution at 50 digits: P(X = k), P(X <= k) and P(X > k) for every k.
struct TBigDiscrete {
  std::function<Big(std::int64_t)> Point, AtMost, Above;
};

TBigDiscrete BigBinomial(std::int64_t trials, const Big &p);
TBigDiscrete BigPoisson(const Big &lambda);
// The failures before the first (geometric) or the r-th success (negative binomial).
TBigDiscrete BigGeometric(const Big &p);
TBigDiscrete BigNegativeBinomial(const Big &p, std::int64_t successes);
// The successes among n draws from N items of which K are successes, by summing the point
// probabilities C(K, k) C(N - K, n - k) / C(N, n) at 50 digits.
TBigDiscrete BigHypergeometric(std::int64_t population, std::int64_t successes, std::int64_t draws);
TBigDiscrete BigDiscrete(const AnalysisState &s);

// The same distribution working each value out once: the tests ask for the same tails many
// times.
TBigContinuous Remembered(TBigContinuous d);
TBigDiscrete Remembered(TBigDiscrete d);

// What range type r asks of a continuous distribution, with B' = max(A, B); an inside range in
// the upper half is the difference of two upper tails, so that the 50 digits are not spent on
// 1 - tiny.
Big ForwardTruth(const TBigContinuous &d, int r, const Big &a, const Big &b);
// What range type r asks of a discrete distribution, with its strict and non-strict ends.
// With b below a an inside range is empty and an outside range covers every count; with
// b = a ranges 5 to 7 are empty, 8 is the point a, 9 leaves out the point a and 10 to 12
// cover every count.
Big DiscreteTruth(const TBigDiscrete &d, int r, std::int64_t a, std::int64_t b);

// The x with P(X <= x) = t, or P(X > x) = t when upper: Newton's method at 50 digits from
// start (a long double answer close to it). A failure to converge is a test failure.
Big BigQuantile(const TBigContinuous &d, const Big &t, bool upper, long double start);

// The text of v rounded to n decimal places, halves away from zero.
std::string Fixed(const Big &v, int n);
inline std::string Fixed10(const Big &v) {
  return Fixed(v, 10);
}

// Pairs of bound texts (A, B) of a table of cases.
using TPairs = std::vector<std::pair<std::string, std::string>>;
// Every ordered pair of the bounds, B below A included.
TPairs EveryPair(std::initializer_list<const char *> bounds);
// Whether range type r reads pair i: a one-bound range reads each A of the pairs once.
bool Reads(int r, const TPairs &pairs, std::size_t i);

// A probability right to every digit shown at 10 decimals (the display text `shown`, or the
// program's own 10-decimal text of ours when shown is empty) and, where it fits long double,
// within a relative error of 1e-12 of the truth.
void ExpectProbability(long double ours, const std::string &shown, const Big &truth,
                       const std::string &what);
// A quantile within a relative error of 1e-12 of the truth.
void ExpectQuantile(long double ours, const Big &truth, const std::string &what);

} // namespace vezaza::testing::truth
