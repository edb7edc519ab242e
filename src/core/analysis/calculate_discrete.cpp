// Calculate for the discrete distributions: Binomial and Poisson, and the added geometric,
// negative binomial and hypergeometric rows, which have the high-precision tier only (the
// waiting times count the failures before the first or the r-th success; the hypergeometric X
// the successes among the n draws). A discrete distribution tells strict
// from non-strict inequalities, so every range type has its own combination of the point
// probability E(k), L(k) = P(X < k) and G(k) = P(X > k). Ranges 5 to 7 and 12 need b > a,
// 8 to 11 accept b = a; otherwise the inside ranges are 0 and the outside ranges 1.
//
// Both tiers share the rows. The classic tier calls the counting library, whose counts are
// 32-bit integers (k + 1 wraps at the end of the range), with its limit of 1547 trials and
// its factorials. The high-precision tier calls Boost.Math in long double (the incomplete
// beta and gamma functions, fast for any count): k + 1 does not wrap, G(k) is the upper tail
// itself, and an inside range whose lower end lies above the median is taken as the
// difference of two upper tails, G(lo - 1) - G(hi - 1), so a far upper range keeps its digits.
#include "core/analysis/analysisstate.h"
#include "core/analysis/calculate_internal.h"
#include "core/analysis/highprecision.h"
#include "core/stats/discrete.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace vezaza::calc {

namespace {

using TCount = std::int64_t;

struct TDiscreteFunctions {
  std::function<long double(TCount)> E, L, G;
  // P(lo <= X < hi) = L(hi) - L(lo), the first term evaluated first.
  std::function<long double(TCount, TCount)> Span;
  // k + 1 and k - 1 wrap at the ends of the 32-bit range.
  bool Wraps = true;
};

TCount Step(const TDiscreteFunctions &f, TCount k, int by) {
  if (!f.Wraps)
    return k + by;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(k) + static_cast<std::uint32_t>(by));
}

// The two terms of an "outside" range, left to right.
long double Outside(const TDiscreteFunctions &f, TCount lower, TCount upper) {
  const long double l = f.L(lower);
  const long double g = f.G(upper);
  return l + g;
}

long double DiscreteAnswer(int r, TCount a, TCount b, const TDiscreteFunctions &f) {
  const TCount next = Step(f, a, 1), prev = Step(f, a, -1);
  const TCount nextB = Step(f, b, 1), prevB = Step(f, b, -1);
  // clang-format off
  switch (r) {
  case rtEqual: return f.E(a);
  case rtLess: return f.L(a);
  case rtLessEqual: return f.L(next);
  case rtGreater: return f.G(a);
  case rtGreaterEqual: return f.G(prev);
  case rtInsideExEx: return b > a ? f.Span(next, b) : 0;
  case rtInsideExIn: return b > a ? f.Span(next, nextB) : 0;
  case rtInsideInEx: return b > a ? f.Span(a, b) : 0;
  case rtInsideInIn: return b >= a ? f.Span(a, nextB) : 0;
  case rtOutsideExEx: return b >= a ? Outside(f, a, b) : 1;
  case rtOutsideExIn: return b >= a ? Outside(f, a, prevB) : 1;
  case rtOutsideInEx: return b >= a ? Outside(f, next, b) : 1;
  default: return b > a ? Outside(f, next, prevB) : 1;
  }
  // clang-format on
}

void ClassicSpan(TDiscreteFunctions &f) {
  f.Span = [L = f.L](TCount lo, TCount hi) {
    const long double upper = L(hi);
    const long double lower = L(lo);
    return upper - lower;
  };
}

// The classic library's counts are 32-bit integers; the rows hand over only such values.
std::int32_t Count(TCount k) {
  return static_cast<std::int32_t>(k);
}

TDiscreteFunctions ClassicBinomial(std::int32_t n, long double p) {
  // The counting functions work up to 1547 trials; beyond that every probability would be 0.
  if (static_cast<std::uint32_t>(n) > MaxFactorial)
    Refuse("Number of Trials cannot exceed 1547");
  TDiscreteFunctions f;
  f.E = [=](TCount k) {
    return BinomialProbability(static_cast<std::uint32_t>(n), static_cast<std::uint32_t>(Count(k)),
                               p);
  };
  f.L = [=](TCount k) { return BinomialProbabilityLess(n, Count(k), p); };
  f.G = [=](TCount k) { return BinomialProbabilityGreater(n, Count(k), p); };
  ClassicSpan(f);
  return f;
}

TDiscreteFunctions ClassicPoisson(long double lambda) {
  TDiscreteFunctions f;
  f.E = [=](TCount k) { return PoissonProbability(Count(k), lambda); };
  f.L = [=](TCount k) {
    return PoissonProbabilityLess(static_cast<std::uint32_t>(Count(k)), lambda);
  };
  f.G = [=](TCount k) {
    return PoissonProbabilityGreater(static_cast<std::uint32_t>(Count(k)), lambda);
  };
  ClassicSpan(f);
  return f;
}

// A span of at most this many counts is the sum of its point probabilities (the added
// families): a difference of two tails that agree in most of their digits would keep only
// their rounding (P(X = 10^8) of a geometric p = 10^-6 as two tails of 4e-44 each).
constexpr TCount ShortSpan = 32;

TDiscreteFunctions HighPrecision(std::shared_ptr<const hp::TDiscrete> d,
                                 bool sumShortSpans = false) {
  TDiscreteFunctions f;
  f.Wraps = false;
  f.E = [d](TCount k) { return d->Point(k); };
  f.L = [d](TCount k) { return d->Less(k); };
  f.G = [d](TCount k) { return d->Greater(k); };
  f.Span = [d, sumShortSpans](TCount lo, TCount hi) {
    const long double below = d->Less(lo);
    long double first = 0, second = 0;
    if (below <= 0.5L) {
      first = d->Less(hi);
      second = below;
    } else {
      first = d->Greater(lo - 1);
      second = d->Greater(hi - 1);
    }
    // Most digits cancel: the sum of the points instead.
    if (sumShortSpans && hi - lo <= ShortSpan && first - second < first / 2) {
      long double sum = 0;
      for (TCount k = lo; k < hi; ++k)
        sum += d->Point(k);
      return sum;
    }
    return first - second;
  };
  return f;
}

// The added discrete families, always in high precision.
std::shared_ptr<const hp::TDiscrete> AddedDiscrete(AnalysisState &s) {
  CheckAddedParameters(s);
  if (s.Distribution == dkHypergeometric)
    return hp::Hypergeometric(CountOf(s.Mean), CountOf(s.SDev), CountOf(s.Third));
  const long double p = s.Mean.AsFloat();
  if (s.Distribution == dkGeometric)
    return hp::Geometric(p);
  return hp::NegativeBinomial(p, CountOf(s.SDev));
}

} // namespace

bool CalculateDiscrete(AnalysisState &s) {
  TDiscreteFunctions f;
  if (AlwaysHighPrecision(s.Distribution)) {
    f = HighPrecision(AddedDiscrete(s), true);
  } else if (s.Distribution == dkBinomial) {
    const long double p = s.Mean.AsFloat();
    if (!(p >= 0 && p <= 1)) {
      if (s.OnErrorMessage)
        s.OnErrorMessage("p must be in [0, 1]");
      s.ClearAnswer();
      return false;
    }
    const std::int32_t n = CountOf(s.SDev);
    if (!s.HighPrecision) {
      f = ClassicBinomial(n, p);
    } else {
      // Without the counting limit a negative count is no longer caught by it.
      if (n < 0)
        Refuse("Number of Trials must be >= 0");
      f = HighPrecision(hp::Binomial(n, p));
    }
  } else {
    const long double lambda = s.Mean.AsFloat();
    if (lambda < 0)
      Refuse("Mean must be >= 0");
    f = s.HighPrecision ? HighPrecision(hp::Poisson(lambda)) : ClassicPoisson(lambda);
  }
  StoreAnswer(s, DiscreteAnswer(s.RangeType, CountOf(s.A), CountOf(s.B), f));
  return true;
}

} // namespace vezaza::calc
