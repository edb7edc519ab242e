/*
 * Builds 50-digit reference distributions, either from Boost.Math objects over Big or from closed
 * forms and incomplete gamma and beta functions, each held as a set of std::function tails.
 * BigContinuous and BigDiscrete choose a builder from an AnalysisState's distribution kind and
 * fields, and Remembered wraps the result with a per-function cache. ForwardTruth and
 * DiscreteTruth turn a range type and its bounds into one probability from those tails, and
 * BigQuantile inverts a continuous tail by Newton's method. ExpectProbability and ExpectQuantile
 * then compare long double answers with these truths through gtest, using Fixed for the
 * ten-decimal text.
 */
#include "core/analysis/test_highprecision_truth.h"

#include "core/numtext/numtext.h"

#include <boost/math/constants/constants.hpp>
#include <boost/math/distributions/binomial.hpp>
#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/complement.hpp>
#include <boost/math/distributions/exponential.hpp>
#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/distributions/lognormal.hpp>
#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/poisson.hpp>
#include <boost/math/distributions/students_t.hpp>
#include <boost/math/special_functions/beta.hpp>
#include <boost/math/special_functions/expm1.hpp>
#include <boost/math/special_functions/gamma.hpp>
#include <boost/math/special_functions/log1p.hpp>
#include <boost/multiprecision/cpp_int.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

namespace vezaza::testing::truth {

namespace {

namespace bm = boost::math;

// The Boost distribution D over Big; below `start` (the end of a support of positive values)
// the tails are 0 and 1.
template <class D> TBigContinuous FromBoost(const D &d, bool positive) {
  // Each lambda captures d by value, so the returned functions outlive the argument; with positive
  // set, x <= 0 gets the tail limits directly and Boost is only asked about points inside the
  // support.
  TBigContinuous t;
  t.Lower = [d, positive](const Big &x) -> Big {
    return positive && x <= 0 ? Big(0) : Big(bm::cdf(d, x));
  };
  t.Upper = [d, positive](const Big &x) -> Big {
    // Boost's complement gives the upper tail directly rather than as 1 - cdf, so an upper tail
    // near 1e-30 keeps its digits instead of vanishing in the subtraction.
    return positive && x <= 0 ? Big(1) : Big(bm::cdf(bm::complement(d, x)));
  };
  t.Density = [d, positive](const Big &x) -> Big {
    return positive && x <= 0 ? Big(0) : Big(bm::pdf(d, x));
  };
  return t;
}

// X always m.
TBigDiscrete PointMass(std::int64_t m) {
  // For m = 3: Point(3) = 1, AtMost(2) = 0 and AtMost(3) = 1, Above(2) = 1 and Above(3) = 0.
  return {[m](std::int64_t k) { return Big(k == m ? 1 : 0); },
          [m](std::int64_t k) { return Big(m <= k ? 1 : 0); },
          [m](std::int64_t k) { return Big(m > k ? 1 : 0); }};
}

// A Boost distribution on 0..last.
template <class D> TBigDiscrete DiscreteFromBoost(const D &d, const Big &last) {
  TBigDiscrete t;
  // Outside 0..last the answers are fixed without calling Boost; a last of infinity, as Poisson
  // passes, only cuts off negative k.
  t.Point = [d, last](std::int64_t k) -> Big {
    return k < 0 || Big(k) > last ? Big(0) : Big(bm::pdf(d, Big(k)));
  };
  t.AtMost = [d, last](std::int64_t k) -> Big {
    if (k < 0)
      return 0;
    return Big(k) >= last ? Big(1) : Big(bm::cdf(d, Big(k)));
  };
  t.Above = [d, last](std::int64_t k) -> Big {
    if (k < 0)
      return 1;
    return Big(k) >= last ? Big(0) : Big(bm::cdf(bm::complement(d, Big(k))));
  };
  return t;
}

// Field takes the value as a real; Count takes it as an integer, which is how degrees of freedom
// and counts are read.
Big Field(const TKVTEdit3Model &f) {
  return Big(f.AsFloat());
}
Big Count(const TKVTEdit3Model &f) {
  return Big(f.AsInteger());
}

std::string Sci(const Big &v) {
  // Twenty significant digits in scientific form, used only in failure messages.
  return v.str(20, std::ios_base::scientific);
}

} // namespace

TBigContinuous BigNormal(const Big &mean, const Big &sd) {
  return FromBoost(bm::normal_distribution<Big>(mean, sd), false);
}

TBigContinuous BigLogNormal(const Big &mean, const Big &sd) {
  return FromBoost(bm::lognormal_distribution<Big>(mean, sd), true);
}

TBigContinuous BigExponential(const Big &mean) {
  // Boost's exponential takes a rate, so a mean of 4 becomes a rate of 0.25.
  return FromBoost(bm::exponential_distribution<Big>(1 / mean), true);
}

TBigContinuous BigStudentT(const Big &degrees) {
  return FromBoost(bm::students_t_distribution<Big>(degrees), false);
}

TBigContinuous BigChiSquared(const Big &degrees) {
  return FromBoost(bm::chi_squared_distribution<Big>(degrees), true);
}

TBigContinuous BigF(const Big &numerator, const Big &denominator) {
  return FromBoost(bm::fisher_f_distribution<Big>(numerator, denominator), true);
}

TBigContinuous BigUniform(const Big &lower, const Big &upper) {
  // For lower 2 and upper 6, x = 3 gives Lower 0.25 and Upper 0.75, each worked out on its own
  // rather than one as 1 minus the other.
  const Big width = upper - lower;
  TBigContinuous t;
  t.Lower = [=](const Big &x) -> Big {
    return x <= lower ? Big(0) : x >= upper ? Big(1) : Big((x - lower) / width);
  };
  t.Upper = [=](const Big &x) -> Big {
    return x <= lower ? Big(1) : x >= upper ? Big(0) : Big((upper - x) / width);
  };
  t.Density = [=](const Big &x) -> Big { return x < lower || x > upper ? Big(0) : Big(1 / width); };
  return t;
}

// P(X <= x) = P(k, x / theta), P(X > x) = Q(k, x / theta).
TBigContinuous BigGamma(const Big &shape, const Big &scale) {
  TBigContinuous t;
  t.Lower = [=](const Big &x) -> Big { return x <= 0 ? Big(0) : bm::gamma_p(shape, x / scale); };
  t.Upper = [=](const Big &x) -> Big { return x <= 0 ? Big(1) : bm::gamma_q(shape, x / scale); };
  t.Density = [=](const Big &x) -> Big {
    // gamma_p_derivative is the density of x / scale, so dividing by scale gives the density of x
    // by the chain rule.
    return x <= 0 ? Big(0) : Big(bm::gamma_p_derivative(shape, x / scale) / scale);
  };
  return t;
}

TBigContinuous BigBeta(const Big &alpha, const Big &beta) {
  TBigContinuous t;
  t.Lower = [=](const Big &x) -> Big {
    return x <= 0 ? Big(0) : x >= 1 ? Big(1) : bm::ibeta(alpha, beta, x);
  };
  t.Upper = [=](const Big &x) -> Big {
    return x <= 0 ? Big(1) : x >= 1 ? Big(0) : bm::ibetac(alpha, beta, x);
  };
  t.Density = [=](const Big &x) -> Big {
    return x <= 0 || x >= 1 ? Big(0) : bm::ibeta_derivative(alpha, beta, x);
  };
  return t;
}

// P(X > x) = exp(-(x / lambda)^k).
TBigContinuous BigWeibull(const Big &shape, const Big &scale) {
  TBigContinuous t;
  t.Lower = [=](const Big &x) -> Big {
    // -expm1(-y) equals 1 - exp(-y) but keeps every digit when y is tiny, where 1 - exp(-y) would
    // cancel.
    return x <= 0 ? Big(0) : Big(-bm::expm1(-pow(x / scale, shape)));
  };
  t.Upper = [=](const Big &x) -> Big { return x <= 0 ? Big(1) : exp(-pow(x / scale, shape)); };
  t.Density = [=](const Big &x) -> Big {
    if (x <= 0)
      return 0;
    const Big z = x / scale;
    return shape / scale * pow(z, shape - 1) * exp(-pow(z, shape));
  };
  return t;
}

// P(X <= x) = atan(1 / -z) / pi for z < 0, 1 - atan(1 / z) / pi for z > 0: the small tail from
// its own angle.
TBigContinuous BigCauchy(const Big &location, const Big &scale) {
  const Big pi = boost::math::constants::pi<Big>();
  // For z = 1, small gives atan(1) / pi = 0.25, so Lower is 0.25 at z = -1 and 0.75 at z = 1;
  // returning 0.5 at z == 0 keeps 1 / z from being evaluated.
  const auto small = [pi](const Big &z) -> Big { return atan(1 / z) / pi; }; // P(Z > z), z > 0
  TBigContinuous t;
  t.Lower = [=](const Big &x) -> Big {
    const Big z = (x - location) / scale;
    return z == 0 ? Big(0.5) : z < 0 ? small(-z) : Big(1 - small(z));
  };
  t.Upper = [=](const Big &x) -> Big {
    const Big z = (x - location) / scale;
    return z == 0 ? Big(0.5) : z > 0 ? small(z) : Big(1 - small(-z));
  };
  t.Density = [=](const Big &x) -> Big {
    const Big z = (x - location) / scale;
    return 1 / (pi * scale * (1 + z * z));
  };
  return t;
}

// P(X <= x) = 1 / (1 + exp(-z)).
TBigContinuous BigLogistic(const Big &location, const Big &scale) {
  TBigContinuous t;
  // Upper uses exp(+z) instead of 1 - Lower, so the far upper tail keeps its digits; the density
  // uses abs because it is symmetric, and exp of a negative argument cannot overflow.
  t.Lower = [=](const Big &x) -> Big { return 1 / (1 + exp(-(x - location) / scale)); };
  t.Upper = [=](const Big &x) -> Big { return 1 / (1 + exp((x - location) / scale)); };
  t.Density = [=](const Big &x) -> Big {
    const Big e = exp(-abs(x - location) / scale);
    return e / (scale * (1 + e) * (1 + e));
  };
  return t;
}

// Mean and SDev hold each family's two parameters in order (lower and upper, shape and scale,
// location and scale, and so on); plain and inverse kinds share one truth, and any kind not listed
// falls to F.
TBigContinuous BigContinuous(const AnalysisState &s) {
  switch (s.Distribution) {
  case dkUniform:
  case dkInverseUniform:
    return BigUniform(Field(s.Mean), Field(s.SDev));
  case dkGamma:
  case dkInverseGamma:
    return BigGamma(Field(s.Mean), Field(s.SDev));
  case dkBeta:
  case dkInverseBeta:
    return BigBeta(Field(s.Mean), Field(s.SDev));
  case dkWeibull:
  case dkInverseWeibull:
    return BigWeibull(Field(s.Mean), Field(s.SDev));
  case dkCauchy:
  case dkInverseCauchy:
    return BigCauchy(Field(s.Mean), Field(s.SDev));
  case dkLogistic:
  case dkInverseLogistic:
    return BigLogistic(Field(s.Mean), Field(s.SDev));
  case dkNormal:
  case dkInverseNormal:
    return BigNormal(Field(s.Mean), Field(s.SDev));
  case dkExponential:
    return BigExponential(Field(s.Mean));
  case dkLogNormal:
  case dkInverseLogNormal:
    return BigLogNormal(Field(s.Mean), Field(s.SDev));
  case dkStudentT:
  case dkInverseStudentT:
    return BigStudentT(Count(s.Mean));
  case dkChiSquared:
  case dkInverseChiSquared:
    return BigChiSquared(Count(s.Mean));
  default:
    return BigF(Count(s.Mean), Count(s.SDev));
  }
}

TBigDiscrete BigBinomial(std::int64_t trials, const Big &p) {
  // Degenerate parameters become point masses before a Boost distribution is built: no trials or p
  // = 0 always gives 0 successes, and p = 1 always gives all trials.
  if (p == 0 || trials == 0)
    return PointMass(0);
  if (p == 1)
    return PointMass(trials);
  return DiscreteFromBoost(bm::binomial_distribution<Big>(Big(trials), p), Big(trials));
}

TBigDiscrete BigPoisson(const Big &lambda) {
  if (lambda == 0)
    return PointMass(0);
  // Infinity as last means Big(k) >= last never holds, so every non-negative k goes to Boost.
  return DiscreteFromBoost(bm::poisson_distribution<Big>(lambda),
                           std::numeric_limits<Big>::infinity());
}

// P(X > k) = (1 - p)^(k + 1).
TBigDiscrete BigGeometric(const Big &p) {
  if (p == 1)
    return PointMass(0);
  // log1p keeps log(1 - p) exact for small p; for p = 0.5 and k = 1, Point is 0.25, AtMost is 0.75
  // and Above is 0.25.
  const Big logQ = bm::log1p(-p);
  TBigDiscrete t;
  t.Point = [=](std::int64_t k) -> Big { return k < 0 ? Big(0) : Big(p * exp(Big(k) * logQ)); };
  t.AtMost = [=](std::int64_t k) -> Big {
    return k < 0 ? Big(0) : Big(-bm::expm1(Big(k + 1) * logQ));
  };
  t.Above = [=](std::int64_t k) -> Big { return k < 0 ? Big(1) : Big(exp(Big(k + 1) * logQ)); };
  return t;
}

// P(X <= k) = I_p(r, k + 1), P(X > k) = 1 - I_p(r, k + 1) = I_(1-p)(k + 1, r).
TBigDiscrete BigNegativeBinomial(const Big &p, std::int64_t successes) {
  if (p == 1)
    return PointMass(0);
  const Big r(successes);
  TBigDiscrete t;
  t.Point = [=](std::int64_t k) -> Big {
    if (k < 0)
      return 0;
    const Big n(k);
    // lgamma keeps C(r + k - 1, k) from overflowing; for r = 2, p = 0.5 and k = 1 this gives
    // exp(ln 2 + 3 ln 0.5) = 0.25.
    return exp(bm::lgamma(r + n) - bm::lgamma(r) - bm::lgamma(n + 1) + r * log(p) +
               n * bm::log1p(-p));
  };
  t.AtMost = [=](std::int64_t k) -> Big { return k < 0 ? Big(0) : bm::ibeta(r, Big(k + 1), p); };
  t.Above = [=](std::int64_t k) -> Big { return k < 0 ? Big(1) : bm::ibetac(r, Big(k + 1), p); };
  return t;
}

TBigDiscrete BigHypergeometric(std::int64_t population, std::int64_t successes,
                               std::int64_t draws) {
  const std::int64_t N = population, K = successes, n = draws;
  // The support of k: for N = 10, K = 4 and n = 8, first is 2 and last is 4.
  const std::int64_t first = std::max<std::int64_t>(0, n + K - N), last = std::min(n, K);
  const auto logChoose = [](std::int64_t a, std::int64_t b) {
    return bm::lgamma(Big(a + 1)) - bm::lgamma(Big(b + 1)) - bm::lgamma(Big(a - b + 1));
  };
  const Big logAll = logChoose(N, n);
  const auto point = [=](std::int64_t k) -> Big {
    if (k < first || k > last)
      return 0;
    return exp(logChoose(K, k) + logChoose(N - K, n - k) - logAll);
  };
  // The point probabilities from k on, stepping by `by` (the ratio of neighbours exactly),
  // until the support ends or the terms no longer count at 50 digits.
  const auto sum = [=](std::int64_t k, int by) -> Big {
    // The loop starts from one exact point probability and steps with the exact neighbour ratio;
    // AtMost sums downward from k and Above upward from k + 1, so each tail is summed directly and
    // never formed as 1 minus the other.
    Big term = point(k), total = 0;
    for (std::int64_t j = k; j >= first && j <= last; j += by) {
      total += term;
      const Big ratio = by < 0 ? Big(j) * Big(N - K - n + j) / (Big(K - j + 1) * Big(n - j + 1))
                               : Big(K - j) * Big(n - j) / (Big(j + 1) * Big(N - K - n + j + 1));
      // The cut-off only applies once the ratio is below 1, so terms that are still growing toward
      // the mode never end the sum early.
      if (ratio < 1 && term < total * Big("1e-60"))
        break;
      term *= ratio;
    }
    return total;
  };
  TBigDiscrete t;
  t.Point = point;
  t.AtMost = [=](std::int64_t k) -> Big {
    // Ends at or beyond the support return exact 0 or 1 without summing.
    return k < first ? Big(0) : k >= last ? Big(1) : sum(k, -1);
  };
  t.Above = [=](std::int64_t k) -> Big {
    return k < first ? Big(1) : k >= last ? Big(0) : sum(k + 1, 1);
  };
  return t;
}

// Geometric reads p from Mean; negative binomial reads p from Mean and successes from SDev;
// hypergeometric reads N, K and n from Mean, SDev and Third; binomial reads trials from SDev and p
// from Mean; every other kind is taken as Poisson with lambda in Mean.
TBigDiscrete BigDiscrete(const AnalysisState &s) {
  switch (s.Distribution) {
  case dkGeometric:
    return BigGeometric(Field(s.Mean));
  case dkNegativeBinomial:
    return BigNegativeBinomial(Field(s.Mean), s.SDev.AsInteger());
  case dkHypergeometric:
    return BigHypergeometric(s.Mean.AsInteger(), s.SDev.AsInteger(), s.Third.AsInteger());
  default:
    break;
  }
  if (s.Distribution == dkBinomial)
    return BigBinomial(s.SDev.AsInteger(), Field(s.Mean));
  return BigPoisson(Field(s.Mean));
}

Big BigQuantile(const TBigContinuous &d, const Big &t, bool upper, long double start) {
  Big x = start;
  // Starting last at infinity keeps the shrinking test from stopping the first steps; it only
  // applies from the fourth step on.
  Big last = std::numeric_limits<Big>::infinity();
  for (int i = 0; i < 100; ++i) {
    // For the upper tail the derivative is -density, so the sign of the miss is flipped and both
    // cases share the step miss / density.
    const Big miss = upper ? t - d.Upper(x) : d.Lower(x) - t;
    const Big step = miss / d.Density(x);
    x -= step;
    // Done when the steps are far below the precision checked, or no longer shrink: the
    // distribution function's own 50-digit noise is reached.
    if (abs(step) <= abs(x) * Big("1e-40") || step == 0 || (i >= 3 && abs(step) >= abs(last)))
      return x;
    last = step;
  }
  // After 100 steps without settling, the failure is recorded and the last x is still returned, so
  // the caller's comparison goes ahead.
  ADD_FAILURE() << "no 50-digit quantile for " << Sci(t) << (upper ? " (upper)" : "") << " from "
                << static_cast<double>(start);
  return x;
}

std::string Fixed(const Big &v, int n) {
  using boost::multiprecision::cpp_int;
  // round takes halves away from zero; for v = -0.05 and n = 3, scaled is -50 and digits is "50".
  const Big scaled = round(v * pow(Big(10), n));
  std::string digits = abs(scaled).convert_to<cpp_int>().str();
  // Leading zeros guarantee a digit before the separator: "50" becomes "0050" and then "0.050",
  // giving "-0.050". A value that rounds to zero takes no sign.
  if (static_cast<int>(digits.size()) < n + 1)
    digits.insert(0, static_cast<std::size_t>(n + 1) - digits.size(), '0');
  if (n > 0)
    digits.insert(digits.size() - static_cast<std::size_t>(n), 1,
                  FormatSettings().DecimalSeparator);
  return (scaled < 0 ? "-" : "") + digits;
}

TPairs EveryPair(std::initializer_list<const char *> bounds) {
  // With n bounds there are n * n pairs with A in the outer loop, including (a, a) and pairs with
  // B below A.
  TPairs pairs;
  for (const char *a : bounds)
    for (const char *b : bounds)
      pairs.emplace_back(a, b);
  return pairs;
}

bool Reads(int r, const TPairs &pairs, std::size_t i) {
  if (HasTwoBounds(r))
    return true;
  // For the pairs from {1, 2}, namely (1,1), (1,2), (2,1), (2,2), a one-bound range reads only
  // pairs 0 and 2, the first with each A.
  for (std::size_t k = 0; k < i; ++k)
    if (pairs[k].first == pairs[i].first)
      return false;
  return true;
}

void ExpectProbability(long double ours, const std::string &shown, const Big &truth,
                       const std::string &what) {
  const std::string expected = Fixed10(truth);
  const std::string text = shown.empty() ? RealToFixedText(ours, 10) : shown;
  if (text != expected) {
    // Only a truth within 1e-16 of a half-way point may round either way.
    const Big scaled = truth * Big(10000000000LL);
    // The half-way window of 1e-6 in units of the tenth decimal is 1e-16 in the truth itself.
    const bool halfway = abs(scaled - floor(scaled) - Big(0.5)) < Big("1e-6");
    EXPECT_TRUE(halfway && abs(Big(ours) - truth) < Big("1e-16"))
        << what << ": shows " << text << ", the truth " << expected << " (" << Sci(truth) << ")";
  }
  // The relative test needs a truth that long double can hold; below 1e-4900 only the size of ours
  // is checked.
  if (abs(truth) >= Big("1e-4900")) {
    const Big error = abs((Big(ours) - truth) / truth);
    EXPECT_LE(error, Big("1e-12")) << what << ": " << Sci(Big(ours)) << " against " << Sci(truth);
  } else {
    EXPECT_LE(std::fabs(ours), 1e-4900L) << what << ": the truth " << Sci(truth);
  }
}

void ExpectQuantile(long double ours, const Big &truth, const std::string &what) {
  const Big error = abs(Big(ours) - truth);
  // The absolute floor of 1e-30 lets a truth of exactly 0, such as the median of a symmetric
  // distribution, pass.
  EXPECT_LE(error, abs(truth) * Big("1e-12") + Big("1e-30"))
      << what << ": " << Sci(Big(ours)) << " against " << Sci(truth);
}

TBigContinuous Remembered(TBigContinuous d) {
  const auto remember = [](std::function<Big(const Big &)> f) {
    // The cache sits behind a shared_ptr, so each copy of the wrapped function shares one map
    // keyed by the exact argument; Density is left uncached.
    return [f, seen = std::make_shared<std::map<Big, Big>>()](const Big &x) {
      const auto it = seen->find(x);
      return it != seen->end() ? it->second : seen->emplace(x, f(x)).first->second;
    };
  };
  return {remember(d.Lower), remember(d.Upper), d.Density};
}

TBigDiscrete Remembered(TBigDiscrete d) {
  const auto remember = [](std::function<Big(std::int64_t)> f) {
    return [f, seen = std::make_shared<std::map<std::int64_t, Big>>()](std::int64_t k) {
      const auto it = seen->find(k);
      return it != seen->end() ? it->second : seen->emplace(k, f(k)).first->second;
    };
  };
  return {remember(d.Point), remember(d.AtMost), remember(d.Above)};
}

Big ForwardTruth(const TBigContinuous &d, int r, const Big &a, const Big &b) {
  const Big top = a > b ? a : b;
  switch (RangeGroup(r)) {
  case rgPoint:
    return 0;
  case rgLower:
    return d.Lower(a);
  case rgUpper:
    return d.Upper(a);
  case rgInside:
    // When a is above the median, the inside probability is a difference of upper tails: for a
    // standard normal with a = 3 and B = 4 that is Upper(3) - Upper(4), not Lower(4) - Lower(3).
    return d.Lower(a) > 0.5 ? d.Upper(a) - d.Upper(top) : d.Lower(top) - d.Lower(a);
  default:
    // With B below A, top is a, so an outside range gives Lower(a) + Upper(a) = 1.
    return d.Lower(a) + d.Upper(top);
  }
}

namespace {

// P(lo <= X <= hi), as two upper tails above the median.
Big Interval(const TBigDiscrete &d, std::int64_t lo, std::int64_t hi) {
  if (hi < lo)
    return 0;
  // AtMost(lo - 1) is P(X < lo); above 1/2 both ends lie in the upper half, where the upper tails
  // are the small numbers.
  if (d.AtMost(lo - 1) > 0.5)
    return d.Above(lo - 1) - d.Above(hi);
  return d.AtMost(hi) - d.AtMost(lo - 1);
}

// P(X <= low or X > high): everything when the two parts meet.
Big Union(const TBigDiscrete &d, std::int64_t low, std::int64_t high) {
  // When low >= high the two parts overlap or meet, and adding them could exceed 1, so 1 is
  // returned.
  return low >= high ? Big(1) : d.AtMost(low) + d.Above(high);
}

} // namespace

// Strict ends become integer bounds: X < a is X <= a - 1, X >= a is X > a - 1, and an excluded
// inside end moves inward by one. For rtOutsideExEx with a = b = 3, Union(2, 3) is 1 - P(X = 3);
// any type not listed includes both outside ends.
Big DiscreteTruth(const TBigDiscrete &d, int r, std::int64_t a, std::int64_t b) {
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

} // namespace vezaza::testing::truth
