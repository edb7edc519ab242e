// The high-precision tier of the continuous rows of Calculate: the same rows, range groups,
// fixed ends and refusals as the classic tier, with the long double functions of
// highprecision.h in place of the classic library.
//
// Forward rows (the rule in calculate.cpp): lower group P(X <= A); upper group P(X > A) as an
// upper tail; inside P(A < X <= B') as TContinuous::Between gives it (two upper tails above
// the median, two lower tails below it, the distances from the centre near it); outside
// P(X <= A) + P(X > B').
//
// Inverse rows. C = P(X <= E), Q = P(X > E) and M = C - 1/2 of the given end E are computed
// directly (two-bound ranges only); the typed probability p comes with its complement
// p' = 1 - p and p - 1/2, both of the decimal number p was typed as. Every case has a
// lower-tail target L (P(X <= answer) = L), an upper-tail target U (P(X > answer) = U) and the
// target's distance from the centre L - 1/2:
//
//   case             L              U              L - 1/2
//   lower            p              p'             p - 1/2
//   upper            p'             p              -(p - 1/2)
//   inside, Fix A    C + p          Q - p          M + p
//   inside, Fix B    C - p          Q + p          M - p
//   outside, Fix A   C + p'         p - C          M + p'
//   outside, Fix B   p - Q          Q + p'         M - p'
//
// A sum keeps its digits. A difference of two nearly equal probabilities is formed where it
// does not cancel: two lower tails where the first is small, two upper tails where it is near
// 1 (C - p = p' - Q), their distances from the centre in between (C - p = M - (p - 1/2), exact
// for p >= 1/4). So a target far out in a tail keeps every digit whichever tail it is formed
// in. A target within 1/4 of the centre goes to the centre's own quantile, so an answer near
// the median of a symmetric distribution (near 0) keeps its digits too; otherwise the smaller
// of L and U goes to the quantile of its own tail.
//
// A negative target means that no value has this probability; so does a target of 0 at an end
// where the answer would be infinite, while a lower target of 0 for a distribution of
// positive values answers that end, 0. An inside range with p = 0 and an outside range with
// p = 1 are solved by every answer on one side of E; the answer is E itself, where the two
// pieces of the range meet.
//
// Bounds outside the support get the probabilities of the distribution: a lognormal or
// chi-squared bound at or below 0 has P(X <= A) = 0. The F rows keep the refusal of a value
// of F that is not positive ("F must be > 0"), as that is not a value of the statistic.
#include "core/analysis/analysisstate.h"
#include "core/analysis/calculate_internal.h"
#include "core/analysis/highprecision.h"

#include <boost/multiprecision/cpp_bin_float.hpp>

#include <charconv>
#include <cmath>
#include <memory>
#include <string>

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
    return hp::StudentT(CountOf(s.Mean));
  case dkChiSquared:
  case dkInverseChiSquared:
    return hp::ChiSquared(CountOf(s.Mean));
  case dkUniform:
  case dkInverseUniform:
    return hp::Uniform(s.Mean.AsFloat(), s.SDev.AsFloat());
  case dkGamma:
  case dkInverseGamma:
    return hp::Gamma(s.Mean.AsFloat(), s.SDev.AsFloat());
  case dkBeta:
  case dkInverseBeta:
    return hp::Beta(s.Mean.AsFloat(), s.SDev.AsFloat());
  case dkWeibull:
  case dkInverseWeibull:
    return hp::Weibull(s.Mean.AsFloat(), s.SDev.AsFloat());
  case dkCauchy:
  case dkInverseCauchy:
    return hp::Cauchy(s.Mean.AsFloat(), s.SDev.AsFloat());
  case dkLogistic:
  case dkInverseLogistic:
    return hp::Logistic(s.Mean.AsFloat(), s.SDev.AsFloat());
  default:
    return hp::FDistribution(CountOf(s.Mean), CountOf(s.SDev));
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

// A probability in its three forms: P, 1 - P and P - 1/2, each with its own digits, and what
// P has beyond the digits of Low (for the typed probability: the decimal number less its long
// double), which counts where P is subtracted from a probability close to it.
struct TProbability {
  long double Low, High, Centre, Rest = 0;
};

// X - Y for probabilities, in the forms where it does not cancel (chosen by X; where X lies
// between 1/4 and 3/4 the centre forms cancel only when Y does too, and Y's centre form is
// exact only from 1/4).
long double Difference(const TProbability &x, const TProbability &y) {
  if (x.Low > 0.75L)
    return y.High - x.High;
  const long double rest = x.Rest - y.Rest;
  if (x.Low >= 0.25L && y.Low >= 0.25L && y.Low <= 0.75L)
    return x.Centre - y.Centre + rest;
  return x.Low - y.Low + rest;
}

using Big = boost::multiprecision::cpp_bin_float_50;

// The decimal number the user typed for x: the shortest one that reads back as x.
Big Decimal(long double x) {
  char text[64];
  const auto written = std::to_chars(text, text + sizeof text, x);
  return Big(std::string(text, written.ptr));
}

// The probability p the user typed, its complement and the part below p's last digit, from the
// decimal number at 50 digits. A complement taken from the long double alone would carry p's
// own rounding, 1e-20, into a 1 - p of 1e-10.
TProbability Typed(long double p) {
  const Big exact = Decimal(p);
  return {p, static_cast<long double>(1 - exact), p - 0.5L,
          static_cast<long double>(exact - Big(p))};
}

// C, Q and M of the given end e as typed: the long double e moved by the density times what
// the decimal number has beyond it. Near the median M is far smaller than the e it comes
// from (P(X <= 100.0000000001) - 1/2 for a normal mean of 100), and the rounding of e would
// change its 8th digit.
TProbability GivenEnd(const hp::TContinuous &d, long double e) {
  const long double rest = static_cast<long double>(Decimal(e) - Big(e));
  const long double moved = rest == 0 ? 0 : d.Density(e) * rest;
  return {d.Lower(e) + moved, d.Upper(e) - moved, d.Centre(e) + moved};
}

struct TTargets {
  long double Lower, Upper, Centre;
};

// The targets' distances from the centre come from C - 1/2 and p - 1/2, or where the given
// end is far out in a tail, from its small tail C or Q and p - 1/2: C - 1/2 would keep only the
// rounding of 1/2 - C, and a target near the centre then nothing else (P(X <= E) = 1e-11 with
// p = 0.4999999999 inside, Fix A). p's rest beyond its long double is added last.
TTargets Targets(TInverseCase k, const TProbability &p, const TProbability &c) {
  const TProbability q{c.High, c.Low, -c.Centre};
  switch (k) {
  case icLower:
    return {p.Low, p.High, p.Centre + p.Rest};
  case icUpper:
    return {p.High, p.Low, -p.Centre - p.Rest};
  case icInsideFixA: // C + p
    return {c.Low + p.Low, Difference(q, p),
            c.Low < 0.25L ? c.Low + p.Centre + p.Rest : c.Centre + p.Low + p.Rest};
  case icInsideFixB: // 1 - (Q + p)
    return {Difference(c, p), c.High + p.Low,
            c.High < 0.25L ? -p.Centre - c.High - p.Rest : c.Centre - p.Low - p.Rest};
  case icOutsideFixA: // C + p'
    return {c.Low + p.High, Difference(p, c),
            c.Low < 0.25L ? c.Low - p.Centre - p.Rest : c.Centre + p.High};
  default: // 1 - (Q + p')
    return {Difference(p, q), c.High + p.High,
            c.High < 0.25L ? p.Centre - c.High + p.Rest : c.Centre - p.High};
  }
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
  TProbability c{0, 1, -0.5L};
  if (TwoBounds(k)) {
    const long double e = s.B.AsFloat();
    CheckBound(IsF(s), e);
    const bool inside = k == icInsideFixA || k == icInsideFixB;
    if (p == (inside ? 0 : 1))
      return e;
    c = GivenEnd(*d, e);
  }
  const TTargets t = Targets(k, Typed(p), c);
  if (!(t.Lower >= 0 && t.Upper >= 0))
    Refuse(NoValue);
  long double answer = 0;
  if (std::fabs(t.Centre) < 0.25L)
    answer = d->CentreQuantile(t.Centre);
  else
    answer = t.Lower <= t.Upper ? d->Quantile(t.Lower) : d->UpperQuantile(t.Upper);
  if (std::isinf(answer))
    Refuse(NoValue);
  return answer;
}

} // namespace vezaza::calc
