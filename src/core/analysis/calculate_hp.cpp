// The high-precision tier of the continuous rows of Calculate: the same rows, range groups,
// fixed ends and refusals as the classic tier, with the long double functions of
// highprecision.h in place of the classic library.
//
// Forward rows (the rule in calculate.cpp): lower group P(X <= A); upper group P(X > A) as an
// upper tail; inside P(A < X <= B') as TContinuous::Between gives it (two upper tails above
// the median, two lower tails below it, the distances from the centre near it); outside
// P(X <= A) + P(X > B').
//
// Inverse rows. C = P(X <= E) and Q = P(X > E) of the given end E are both computed directly
// (two-bound ranges only). Every case has a lower-tail target L (P(X <= answer) = L) and an
// upper-tail target U (P(X > answer) = U), built without any 1 - C:
//
//   case             L              U              classic expressions they replace
//   lower            p              1 - p
//   upper            1 - p          p
//   inside, Fix A    C + p          Q - p          (1 - C) - p
//   inside, Fix B    C - p          Q + p          (1 - C) + p, (p + 1) - C
//   outside, Fix A   C + (1 - p)    p - C          1 - (p - C)
//   outside, Fix B   p - Q          Q + (1 - p)    p - (1 - C), 1 - (p - (1 - C)), 1 - (p - Q)
//
// The smaller of L and U goes to the quantile of its own tail, so the probability handed on
// is never a number near 1 whose complement has lost its digits; 1 - p is used only where it
// is the smaller one (p >= 1/2), where it is exact. A negative target means that no value has
// this probability; so does a target of 0 at an end where the answer would be infinite, while
// a lower target of 0 for a distribution of positive values answers that end, 0.
//
// An inside target C + p (or C - p) keeps only the digits of p that survive the addition to
// C; near the centre of a symmetric distribution the answer, close to 0, needs more. The
// answer of an inside case is therefore polished by Newton steps on P(E < X <= B) = p (or
// P(A < X <= E) = p), which need no such sum.
//
// Bounds outside the support get the probabilities of the distribution: a lognormal or
// chi-squared bound at or below 0 has P(X <= A) = 0. The F rows keep the refusal of a value
// of F that is not positive ("F must be > 0"), as that is not a value of the statistic.
#include "core/analysis/analysisstate.h"
#include "core/analysis/calculate_internal.h"
#include "core/analysis/highprecision.h"

#include <cmath>
#include <memory>

namespace vezaza::calc {

namespace {

using TDistribution = std::shared_ptr<const hp::TContinuous>;

TDistribution DistributionOf(AnalysisState &s) {
  switch (s.Distribution) {
  case dkNormal:
  case dkInverseNormal:
    return hp::Normal(s.Mean.AsFloat(), s.SDev.AsFloat());
  case dkExponential:
    return hp::Exponential(s.Mean.AsFloat());
  case dkLogNormal:
  case dkInverseLogNormal:
    return hp::LogNormal(s.Mean.AsFloat(), s.SDev.AsFloat());
  case dkStudentT:
  case dkInverseStudentT:
    return hp::StudentT(s.Mean.AsInteger());
  case dkChiSquared:
  case dkInverseChiSquared:
    return hp::ChiSquared(s.Mean.AsInteger());
  default:
    return hp::FDistribution(s.Mean.AsInteger(), s.SDev.AsInteger());
  }
}

bool IsF(const AnalysisState &s) {
  return s.Distribution == dkF || s.Distribution == dkInverseF;
}

// A bound of an F row must be a value of F.
void CheckBound(bool isF, long double x) {
  if (isF && x <= 0)
    Refuse("F must be > 0");
}

struct TTargets {
  long double Lower, Upper;
};

TTargets Targets(TInverseCase k, long double p, long double C, long double Q) {
  switch (k) {
  case icLower:
    return {p, 1 - p};
  case icUpper:
    return {1 - p, p};
  case icInsideFixA:
    return {C + p, Q - p};
  case icInsideFixB:
    return {C - p, Q + p};
  case icOutsideFixA:
    return {C + (1 - p), p - C};
  default:
    return {p - Q, Q + (1 - p)};
  }
}

// Newton steps on the inside equation from the quantile's answer x, each kept only when it
// stays in the support and brings P(E < X <= x) (Fix A) or P(x < X <= E) (Fix B) closer to p.
long double Polished(const hp::TContinuous &d, bool fixA, long double e, long double p,
                     long double x) {
  const auto miss = [&](long double y) { return (fixA ? d.Between(e, y) : d.Between(y, e)) - p; };
  long double m = miss(x);
  for (int i = 0; i < 3 && m != 0; ++i) {
    const long double f = d.Density(x);
    if (!(f > 0))
      break;
    const long double y = fixA ? x - m / f : x + m / f;
    if (y < d.SupportStart())
      break;
    const long double my = miss(y);
    if (!(std::fabs(my) < std::fabs(m)))
      break;
    x = y;
    m = my;
  }
  return x;
}

} // namespace

TTails HighPrecisionTails(AnalysisState &s) {
  const TDistribution d = DistributionOf(s);
  const bool isF = IsF(s);
  TTails t;
  t.Lower = [d, isF](long double x) {
    CheckBound(isF, x);
    return d->Lower(x);
  };
  t.Upper = [d, isF](long double x) {
    CheckBound(isF, x);
    return d->Upper(x);
  };
  t.Between = [d, isF](long double a, long double b) {
    CheckBound(isF, a);
    return d->Between(a, b);
  };
  return t;
}

long double HighPrecisionInverse(AnalysisState &s, TInverseCase k, long double p) {
  const TDistribution d = DistributionOf(s);
  long double C = 0, Q = 1;
  if (TwoBounds(k)) {
    const long double e = s.B.AsFloat();
    CheckBound(IsF(s), e);
    C = d->Lower(e);
    Q = d->Upper(e);
  }
  const TTargets t = Targets(k, p, C, Q);
  if (!(t.Lower >= 0 && t.Upper >= 0))
    Refuse(NoValue);
  const long double answer = t.Lower <= t.Upper ? d->Quantile(t.Lower) : d->UpperQuantile(t.Upper);
  if (std::isinf(answer))
    Refuse(NoValue);
  if (k == icInsideFixA || k == icInsideFixB)
    return Polished(*d, k == icInsideFixA, s.B.AsFloat(), p, answer);
  return answer;
}

} // namespace vezaza::calc
