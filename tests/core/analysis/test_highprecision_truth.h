// The truth both tiers of Calculate are checked against: the same Boost.Math distributions in
// 50-digit arithmetic (Boost.Multiprecision), for the parameters a state holds or given
// directly, quantiles solved at 50 digits, and the comparisons the tests make.
#pragma once

#include "core/analysis/analysisstate.h"

#include <boost/multiprecision/cpp_bin_float.hpp>

#include <cstdint>
#include <functional>
#include <string>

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
// The continuous distribution selected in s, with the parameters Calculate reads.
TBigContinuous BigContinuous(const AnalysisState &s);

// A discrete distribution at 50 digits: P(X = k), P(X <= k) and P(X > k) for every k.
struct TBigDiscrete {
  std::function<Big(std::int64_t)> Point, AtMost, Above;
};

TBigDiscrete BigBinomial(std::int64_t trials, const Big &p);
TBigDiscrete BigPoisson(const Big &lambda);
TBigDiscrete BigDiscrete(const AnalysisState &s);

// The x with P(X <= x) = t, or P(X > x) = t when upper: Newton's method at 50 digits from
// start (a long double answer close to it). A failure to converge is a test failure.
Big BigQuantile(const TBigContinuous &d, const Big &t, bool upper, long double start);

// The text of v rounded to 10 decimal places, halves away from zero.
std::string Fixed10(const Big &v);

// A probability right to every digit shown at 10 decimals (the display text `shown`, or the
// program's own 10-decimal text of ours when shown is empty) and, where it fits long double,
// within a relative error of 1e-12 of the truth.
void ExpectProbability(long double ours, const std::string &shown, const Big &truth,
                       const std::string &what);
// A quantile within a relative error of 1e-12 of the truth.
void ExpectQuantile(long double ours, const Big &truth, const std::string &what);

} // namespace vezaza::testing::truth
