// Calculate for the Binomial and Poisson distributions. A discrete distribution tells strict
// from non-strict inequalities, so every range type has its own combination of the point
// probability E(k), L(k) = P(X < k) and G(k) = P(X > k). Ranges 5 to 7 and 12 need b > a,
// 8 to 11 accept b = a; otherwise the inside ranges are 0 and the outside ranges 1.
#include "analysis/analysisstate.h"
#include "analysis/calculate_internal.h"
#include "stats/discrete.h"

#include <cstdint>
#include <functional>

namespace vezaza::calc {

namespace {

struct TDiscreteFunctions {
  std::function<long double(std::int32_t)> E, L, G;
};

// k + 1 and k - 1 are plain 32-bit integer arithmetic (wrapping at the ends).
std::int32_t Next(std::int32_t k) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(k) + 1u);
}
std::int32_t Prev(std::int32_t k) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(k) - 1u);
}

long double DiscreteAnswer(int r, std::int32_t a, std::int32_t b, const TDiscreteFunctions &f) {
  switch (r) {
  case rtEqual: return f.E(a);
  case rtLess: return f.L(a);
  case rtLessEqual: return f.L(Next(a));
  case rtGreater: return f.G(a);
  case rtGreaterEqual: return f.G(Prev(a));
  case rtInsideExEx: return b > a ? f.L(b) - f.L(Next(a)) : 0;
  case rtInsideExIn: return b > a ? f.L(Next(b)) - f.L(Next(a)) : 0;
  case rtInsideInEx: return b > a ? f.L(b) - f.L(a) : 0;
  case rtInsideInIn: return b >= a ? f.L(Next(b)) - f.L(a) : 0;
  case rtOutsideExEx: return b >= a ? f.L(a) + f.G(b) : 1;
  case rtOutsideExIn: return b >= a ? f.L(a) + f.G(Prev(b)) : 1;
  case rtOutsideInEx: return b >= a ? f.L(Next(a)) + f.G(b) : 1;
  default: return b > a ? f.L(Next(a)) + f.G(Prev(b)) : 1;
  }
}

// The counting functions work up to 1547 trials; beyond that every probability would be 0.
constexpr std::uint32_t MaxTrials = 1547;

} // namespace

bool CalculateDiscrete(AnalysisState &s) {
  TDiscreteFunctions f;
  if (s.Distribution == dkBinomial) {
    const long double p = s.Mean.AsFloat();
    if (!(p >= 0 && p <= 1)) {
      if (s.OnErrorMessage)
        s.OnErrorMessage("p must be in [0, 1]");
      s.Answer.SetText(std::string());
      return false;
    }
    const std::int32_t n = s.SDev.AsInteger();
    if (static_cast<std::uint32_t>(n) > MaxTrials)
      Refuse("Number of Trials cannot exceed 1547");
    f.E = [=](std::int32_t k) {
      return BinomialProbability(static_cast<std::uint32_t>(n), static_cast<std::uint32_t>(k), p);
    };
    f.L = [=](std::int32_t k) { return BinomialProbabilityLess(n, k, p); };
    f.G = [=](std::int32_t k) { return BinomialProbabilityGreater(n, k, p); };
  } else {
    const long double lambda = s.Mean.AsFloat();
    if (lambda < 0)
      Refuse("Mean must be >= 0");
    f.E = [=](std::int32_t k) { return PoissonProbability(k, lambda); };
    f.L = [=](std::int32_t k) {
      return PoissonProbabilityLess(static_cast<std::uint32_t>(k), lambda);
    };
    f.G = [=](std::int32_t k) {
      return PoissonProbabilityGreater(static_cast<std::uint32_t>(k), lambda);
    };
  }
  StoreAnswer(s, DiscreteAnswer(s.RangeType, s.A.AsInteger(), s.B.AsInteger(), f));
  return true;
}

} // namespace vezaza::calc
