#include "core/analysis/highprecision.h"

#include "core/analysis/boostdist.h"
#include "core/numtext/numtext.h"
#include "core/stats/errors.h"

#include <boost/math/constants/constants.hpp>
#include <boost/math/special_functions/beta.hpp>
#include <boost/math/special_functions/erf.hpp>
#include <boost/math/special_functions/gamma.hpp>
#include <boost/math/tools/toms748_solve.hpp>
#include <boost/multiprecision/cpp_bin_float.hpp>

#include <charconv>
#include <cmath>
#include <functional>
#include <limits>

namespace vezaza {

namespace hp {

namespace {

namespace bm = boost::math;
namespace pol = boost::math::policies;

// Errors are thrown, to be translated by Guarded; a result below the smallest long double is
// 0; long double arguments are computed in long double, with no promotion.
using Policy =
    pol::policy<pol::domain_error<pol::throw_on_error>, pol::pole_error<pol::throw_on_error>,
                pol::overflow_error<pol::throw_on_error>,
                pol::evaluation_error<pol::throw_on_error>, pol::underflow_error<pol::ignore_error>,
                pol::denorm_error<pol::ignore_error>, pol::promote_float<false>,
                pol::promote_double<false>>;

using Real = long double;
using TDist = TBoostDistribution<Real, Policy>;
constexpr Real Infinity = std::numeric_limits<Real>::infinity();
const Real Pi = bm::constants::pi<Real>();

// Runs f, raising the library's errors as the program's own.
template <class F> auto Guarded(F &&f) -> decltype(f()) {
  try {
    return f();
  } catch (const bm::evaluation_error &) {
    RaiseStatError(seConvergence);
  } catch (const std::overflow_error &) {
    throw EOverflow();
  } catch (const std::domain_error &) {
    RaiseStatError(seArgument);
  }
}

// A quantile that does not fit long double is an overflow, not an answer.
Real Finite(Real x) {
  if (!std::isfinite(x))
    throw EOverflow();
  return x;
}

// ---- Continuous distributions of Boost.Math ----

// X = Scale * Y with Y of a Boost.Math distribution; the support of X runs from Start to End.
class TBoostContinuous : public TContinuous {
public:
  TBoostContinuous(TDist d, Real start, Real scale = 1, Real end = Infinity)
      : d_(d), start_(start), end_(end), scale_(scale) {}
  Real SupportStart() const override { return start_; }
  Real SupportEnd() const override { return end_; }

protected:
  Real LowerTail(Real x) const override {
    return x <= start_ ? 0 : (x >= end_ ? 1 : d_.Lower(x / scale_));
  }
  Real UpperTail(Real x) const override {
    return x <= start_ ? 1 : (x >= end_ ? 0 : d_.Upper(x / scale_));
  }
  Real Pdf(Real x) const override {
    return x <= start_ || x >= end_ ? 0 : d_.Pdf(x / scale_) / scale_;
  }
  Real LowerQuantile(Real p) const override { return scale_ * d_.Quantile(p); }
  Real UpperTailQuantile(Real q) const override { return scale_ * d_.UpperQuantile(q); }
  const TDist &Dist() const { return d_; }

private:
  TDist d_;
  Real start_, end_;
  Real scale_;
};

// Uniform on [a, b]: P(X <= x) - 1/2 = (x - m) / (b - a) with m the midpoint, so that a
// probability near 1/2 and a quantile near the midpoint keep their own digits (the library's
// a + p (b - a) leaves only the rounding of p in a quantile of 1e-10).
class TUniform : public TBoostContinuous {
public:
  TUniform(Real a, Real b)
      : TBoostContinuous(TDist::Uniform(a, b), a, 1, b), a_(a), b_(b), mid_(a / 2 + b / 2) {}

protected:
  Real FromCentre(Real x) const override {
    if (x <= a_)
      return -0.5L;
    if (x >= b_)
      return 0.5L;
    return (x - mid_) / (b_ - a_);
  }
  Real FromCentreQuantile(Real m) const override { return mid_ + m * (b_ - a_); }

private:
  Real a_, b_, mid_;
};

// Normal: P(X <= x) - 1/2 = erf(z / sqrt 2) / 2 with z = (x - mean) / sd.
class TNormal : public TBoostContinuous {
public:
  TNormal(Real mean, Real sd) : TBoostContinuous(TDist::Normal(mean, sd), -Infinity) {}

protected:
  Real FromCentre(Real x) const override {
    const TDist::Normal &d = Dist().As<TDist::Normal>();
    const Real z = (x - d.mean()) / d.standard_deviation();
    return bm::erf(z / bm::constants::root_two<Real>(), Policy()) / 2;
  }
  Real FromCentreQuantile(Real m) const override {
    const TDist::Normal &d = Dist().As<TDist::Normal>();
    const Real z = bm::constants::root_two<Real>() * bm::erf_inv(2 * m, Policy());
    return d.mean() + d.standard_deviation() * z;
  }
};

// Lognormal: P(X <= x) - 1/2 = erf(z / sqrt 2) / 2 with z = (ln x - mean) / sd, ln x - mean
// taken at 50 digits: near the median ln x and the mean agree in their leading digits, and a
// long double ln x would leave only its rounding, 1e-19, of their difference.
class TLogNormal : public TBoostContinuous {
public:
  TLogNormal(Real mean, Real sd)
      : TBoostContinuous(TDist::LogNormal(mean, sd), 0), mean_(mean), sd_(sd) {}

protected:
  Real FromCentre(Real x) const override {
    if (x <= 0)
      return -0.5L;
    using Big = boost::multiprecision::cpp_bin_float_50;
    const Real d = static_cast<Real>(log(Big(x)) - Big(mean_));
    return bm::erf(d / sd_ / bm::constants::root_two<Real>(), Policy()) / 2;
  }
  Real FromCentreQuantile(Real m) const override {
    const Real z = bm::constants::root_two<Real>() * bm::erf_inv(2 * m, Policy());
    return std::exp(mean_ + sd_ * z);
  }

private:
  Real mean_, sd_;
};

// Student t: P(abs(T) <= t) is the regularized incomplete beta function I(1/2, nu/2) at
// t^2 / (nu + t^2).
class TStudent : public TBoostContinuous {
public:
  explicit TStudent(Real degrees) : TBoostContinuous(TDist::StudentT(degrees), -Infinity) {}

protected:
  Real FromCentre(Real t) const override {
    const Real nu = Dist().As<TDist::StudentT>().degrees_of_freedom(), t2 = t * t;
    const Real half = bm::ibeta(0.5L, nu / 2, t2 / (nu + t2), Policy()) / 2;
    return t < 0 ? -half : half;
  }
  // t^2 = nu y / (1 - y) with y the inverse of I(1/2, nu/2) at 2 |m|, 1 - y kept from it.
  Real FromCentreQuantile(Real m) const override {
    if (m == 0)
      return 0;
    const Real nu = Dist().As<TDist::StudentT>().degrees_of_freedom();
    Real rest = 0;
    const Real y = bm::ibeta_inv(0.5L, nu / 2, 2 * std::fabs(m), &rest, Policy());
    const Real t = std::sqrt(nu * y / rest);
    return m < 0 ? -t : t;
  }
};

// The gamma distribution with shape a and scale `unit` (chi-squared: a = nu/2, unit 2). For a
// large shape and a bound far below it the library's series overflows in the gamma function on
// its way to a lower tail that is far below the smallest long double; that tail is 0 (and the
// upper tail 1). P(a, y) <= y^a e^-y / Gamma(a + 1) * (a + 1) / (a + 1 - y) for y < a + 1
// (the series 6.5.29 of Abramowitz and Stegun, its terms falling at least by y / (a + 1)).
class TGammaFamily : public TBoostContinuous {
public:
  TGammaFamily(TDist d, Real shape, Real unit)
      : TBoostContinuous(d, 0), shape_(shape), unit_(unit) {}

protected:
  Real LowerTail(Real x) const override {
    return OrWhenUnderflowing(x, 0, [&] { return TBoostContinuous::LowerTail(x); });
  }
  Real UpperTail(Real x) const override {
    return OrWhenUnderflowing(x, 1, [&] { return TBoostContinuous::UpperTail(x); });
  }
  Real Pdf(Real x) const override {
    return OrWhenUnderflowing(x, 0, [&] { return TBoostContinuous::Pdf(x); });
  }

private:
  // The library's value at x, or the given limit where the library overflows on the way to
  // a lower tail below the smallest long double.
  template <class Fn> Real OrWhenUnderflowing(Real x, Real limit, Fn value) const {
    try {
      return value();
    } catch (const std::overflow_error &) {
      if (!LowerTailUnderflows(x))
        throw;
      return limit;
    }
  }

  bool LowerTailUnderflows(Real x) const {
    const Real a = shape_, y = x / unit_;
    if (!(y < a / 2))
      return false;
    const Real logBound = a * std::log(y) - y - bm::lgamma(a + 1, Policy()) + std::log(2.0L);
    return logBound < std::log(std::numeric_limits<Real>::denorm_min());
  }

  Real shape_, unit_;
};

// The Cauchy distribution (Student t with 1 degree of freedom at location 0 and scale 1), in
// closed form: the library's incomplete beta function with both parameters 1/2 computes the
// upper tail from 1 - x and loses the small digits of a tail near the centre. z is
// (x - location) / scale.
class TCauchy : public TContinuous {
public:
  TCauchy(Real location = 0, Real scale = 1) : location_(location), scale_(scale) {}
  Real SupportStart() const override { return -Infinity; }

protected:
  // P(X <= x) = atan(1 / -z) / pi for z <= 0.
  Real LowerTail(Real x) const override {
    const Real z = Z(x);
    return z <= 0 ? std::atan2(1.0L, -z) / Pi : 1 - std::atan2(1.0L, z) / Pi;
  }
  Real UpperTail(Real x) const override {
    const Real z = Z(x);
    return z >= 0 ? std::atan2(1.0L, z) / Pi : 1 - std::atan2(1.0L, -z) / Pi;
  }
  Real Pdf(Real x) const override {
    const Real z = Z(x);
    return 1 / (Pi * scale_ * (1 + z * z));
  }
  Real FromCentre(Real x) const override { return std::atan(Z(x)) / Pi; }
  Real FromCentreQuantile(Real m) const override { return X(std::tan(Pi * m)); }
  // p - 1/2 is exact for p >= 1/4.
  Real LowerQuantile(Real p) const override {
    return X(p >= 0.25L ? std::tan(Pi * (p - 0.5L)) : -1 / std::tan(Pi * p));
  }
  Real UpperTailQuantile(Real q) const override {
    return X(q >= 0.25L ? std::tan(Pi * (0.5L - q)) : 1 / std::tan(Pi * q));
  }

private:
  Real Z(Real x) const { return (x - location_) / scale_; }
  Real X(Real z) const { return location_ + scale_ * z; }
  Real location_, scale_;
};

// The logistic distribution: P(X <= x) - 1/2 = tanh(z / 2) / 2 with z = (x - location) /
// scale, so a probability near the median keeps its own digits.
class TLogistic : public TBoostContinuous {
public:
  TLogistic(Real location, Real scale)
      : TBoostContinuous(TDist::Logistic(location, scale), -Infinity), location_(location),
        scale_(scale) {}

protected:
  Real FromCentre(Real x) const override { return std::tanh((x - location_) / scale_ / 2) / 2; }
  Real FromCentreQuantile(Real m) const override {
    return location_ + 2 * scale_ * std::atanh(2 * m);
  }

private:
  Real location_, scale_;
};

// F with 1 and 1 degrees of freedom: the square of a Cauchy variable, in closed form for the
// same reason. P(X <= x) = 2 atan(sqrt(x)) / pi.
class TFOneOne : public TContinuous {
public:
  Real SupportStart() const override { return 0; }

protected:
  Real LowerTail(Real x) const override {
    return x <= 0 ? 0 : 2 * std::atan2(std::sqrt(x), 1.0L) / Pi;
  }
  Real UpperTail(Real x) const override {
    return x <= 0 ? 1 : 2 * std::atan2(1.0L, std::sqrt(x)) / Pi;
  }
  Real Pdf(Real x) const override { return x <= 0 ? 0 : 1 / (Pi * std::sqrt(x) * (1 + x)); }
  Real LowerQuantile(Real p) const override {
    const Real t = std::tan(Pi * p / 2);
    return t * t;
  }
  Real UpperTailQuantile(Real q) const override {
    const Real t = 1 / std::tan(Pi * q / 2);
    return t * t;
  }
};

// Solves tail(x) = t for x > 0 on the scale u = ln x, where ln tail(e^u) rises with u
// (rising) or falls: widens a bracket from x = 1, then TOMS 748. An answer below the smallest
// long double is 0.
Real SolvePositive(const std::function<Real(Real)> &tail, Real t, bool rising) {
  constexpr Real Deep = -1e6L; // stands for ln 0
  const Real logT = std::log(t);
  const auto g = [&](Real u) {
    const Real v = tail(std::exp(u));
    const Real d = (v > 0 ? std::log(v) : Deep) - logT;
    return rising ? d : -d;
  };
  const Real limit = std::log(std::numeric_limits<Real>::max());
  Real lo = -1, hi = 1, glo = g(lo), ghi = g(hi);
  for (Real step = 2; glo > 0; step *= 2) {
    if (lo < -limit)
      return 0;
    lo -= step;
    glo = g(lo);
  }
  for (Real step = 2; ghi < 0; step *= 2) {
    if (hi > limit)
      throw EOverflow();
    hi += step;
    ghi = g(hi);
  }
  const auto close = [](Real a, Real b) {
    return std::fabs(a - b) <= 8 * std::numeric_limits<Real>::epsilon() *
                                   std::max(1.0L, std::min(std::fabs(a), std::fabs(b)));
  };
  std::uintmax_t iterations = 300;
  const auto r = bm::tools::toms748_solve(g, lo, hi, glo, ghi, close, iterations, Policy());
  if (!close(r.first, r.second))
    RaiseStatError(seConvergence);
  return std::exp((r.first + r.second) / 2);
}

// Beta on [0, 1]. For a shape beyond 1e18 the library's inverse incomplete beta function can
// search for its bracket without end (alpha = 1e53, beta = 3); there the distribution function
// is solved directly, as SolvePositive does it, in a bounded number of steps.
class TBeta : public TBoostContinuous {
public:
  TBeta(Real alpha, Real beta)
      : TBoostContinuous(TDist::Beta(alpha, beta), 0, 1, 1),
        direct_(std::max(alpha, beta) > 1e18L) {}

protected:
  Real LowerQuantile(Real p) const override {
    return direct_ ? SolvePositive([this](Real x) { return LowerTail(x); }, p, true)
                   : TBoostContinuous::LowerQuantile(p);
  }
  Real UpperTailQuantile(Real q) const override {
    return direct_ ? SolvePositive([this](Real x) { return UpperTail(x); }, q, false)
                   : TBoostContinuous::UpperTailQuantile(q);
  }

private:
  bool direct_;
};

// F by the incomplete beta function with a = m/2, b = n/2: X = (n/m) B/(1 - B) for B
// beta(a, b). The quantiles keep both B and 1 - B from the inverse, and the upper one inverts
// I(b, a) at the small probability itself, so neither loses digits to a 1 - B near 0. Where
// the inverse gives up (very small probabilities), the distribution function is solved
// directly.
class TFisher : public TBoostContinuous {
public:
  TFisher(Real m, Real n) : TBoostContinuous(TDist::FisherF(m, n), 0), m_(m), n_(n) {}

protected:
  Real LowerQuantile(Real p) const override {
    try {
      Real y = 0;
      const Real x = bm::ibeta_inv(m_ / 2, n_ / 2, p, &y, Policy());
      return Ratio(x, y);
    } catch (const bm::evaluation_error &) {
      return SolvePositive([this](Real f) { return LowerTail(f); }, p, true);
    }
  }
  Real UpperTailQuantile(Real q) const override {
    try {
      Real x = 0;
      const Real y = bm::ibeta_inv(n_ / 2, m_ / 2, q, &x, Policy());
      return Ratio(x, y);
    } catch (const bm::evaluation_error &) {
      return SolvePositive([this](Real f) { return UpperTail(f); }, q, false);
    }
  }

private:
  Real Ratio(Real x, Real y) const { return (n_ * x) / (m_ * y); }
  Real m_, n_;
};

// ---- Discrete distributions ----

// X always m.
class TPointMass : public TDiscrete {
public:
  explicit TPointMass(std::int64_t m) : m_(m) {}
  Real Point(std::int64_t k) const override { return k == m_ ? 1 : 0; }
  Real Less(std::int64_t k) const override { return m_ < k ? 1 : 0; }
  Real Greater(std::int64_t k) const override { return m_ > k ? 1 : 0; }

private:
  std::int64_t m_;
};

// The failures before the first success: P(X > k) = (1 - p)^(k + 1), every probability from
// ln(1 - p) taken once. The library's point probability p (1 - p)^k raises the rounded 1 - p
// to the k-th power, which multiplies its rounding by k (1e-11 for p = 1e-6 and k = 1e8).
class TGeometric : public TDiscrete {
public:
  explicit TGeometric(Real p) : p_(p), logQ_(std::log1p(-p)) {}
  Real Point(std::int64_t k) const override {
    return k < 0 ? 0 : p_ * std::exp(static_cast<Real>(k) * logQ_);
  }
  // P(X < k) = 1 - (1 - p)^k.
  Real Less(std::int64_t k) const override {
    return k <= 0 ? 0 : -std::expm1(static_cast<Real>(k) * logQ_);
  }
  Real Greater(std::int64_t k) const override {
    return k < 0 ? 1 : std::exp(static_cast<Real>(k + 1) * logQ_);
  }

private:
  Real p_, logQ_;
};

// The hypergeometric distribution of a large population: the library's point probability, a
// quotient of factorials near N! in long double, keeps only about N eps of its digits (2e-9
// for N near 2^31). Here the point probability comes from the logarithms of the factorials at
// 50 digits, and a tail is the sum of the point probabilities outwards from its end, each from
// its neighbour by their exact ratio, until they no longer count; the tail on the far side of
// the mean is summed, the other is 1 less it.
class TLargeHypergeometric : public TDiscrete {
public:
  TLargeHypergeometric(std::int64_t population, std::int64_t successes, std::int64_t draws,
                       std::int64_t first, std::int64_t last)
      : N_(population), K_(successes), n_(draws), first_(first), last_(last),
        mean_(static_cast<Real>(draws) * static_cast<Real>(successes) /
              static_cast<Real>(population)),
        logScale_(LogFactorial(successes) + LogFactorial(population - successes) +
                  LogFactorial(draws) + LogFactorial(population - draws) -
                  LogFactorial(population)) {}

  Real Point(std::int64_t k) const override {
    if (k < first_ || k > last_)
      return 0;
    // A point near the last one computed steps from it: spans of a few points ask for
    // neighbours in turn.
    if (known_ && knownP_ > 1e-4000L && k >= knownK_ - 64 && k <= knownK_ + 64) {
      Real term = knownP_;
      for (std::int64_t j = knownK_; j < k; ++j)
        term *= Up(j);
      for (std::int64_t j = knownK_; j > k; --j)
        term *= Down(j);
      return term;
    }
    const Big log = logScale_ - LogFactorial(k) - LogFactorial(K_ - k) - LogFactorial(n_ - k) -
                    LogFactorial(N_ - K_ - n_ + k);
    known_ = true;
    knownK_ = k;
    knownP_ = static_cast<Real>(exp(log));
    return knownP_;
  }
  // P(X < k).
  Real Less(std::int64_t k) const override {
    if (k <= first_)
      return 0;
    if (k > last_)
      return 1;
    return static_cast<Real>(k - 1) < mean_ ? SumDown(k - 1) : 1 - SumUp(k);
  }
  Real Greater(std::int64_t k) const override {
    if (k < first_)
      return 1;
    if (k >= last_)
      return 0;
    return static_cast<Real>(k + 1) > mean_ ? SumUp(k + 1) : 1 - SumDown(k);
  }

private:
  using Big = boost::multiprecision::cpp_bin_float_50;

  static Big LogFactorial(std::int64_t m) { return bm::lgamma(Big(m + 1)); }

  // P(X = j + 1) / P(X = j) and P(X = j - 1) / P(X = j).
  Real Up(std::int64_t j) const {
    return static_cast<Real>(K_ - j) * static_cast<Real>(n_ - j) /
           (static_cast<Real>(j + 1) * static_cast<Real>(N_ - K_ - n_ + j + 1));
  }
  Real Down(std::int64_t j) const {
    return static_cast<Real>(j) * static_cast<Real>(N_ - K_ - n_ + j) /
           (static_cast<Real>(K_ - j + 1) * static_cast<Real>(n_ - j + 1));
  }
  // P(first <= X <= k), k below the mean: the terms fall from k down.
  Real SumDown(std::int64_t k) const {
    Real term = Point(k), sum = 0;
    for (std::int64_t j = k; j >= first_; --j) {
      sum += term;
      if (term <= sum * 1e-21L)
        break;
      term *= Down(j);
    }
    return sum;
  }
  // P(k <= X <= last), k above the mean.
  Real SumUp(std::int64_t k) const {
    Real term = Point(k), sum = 0;
    for (std::int64_t j = k; j <= last_; ++j) {
      sum += term;
      if (term <= sum * 1e-21L)
        break;
      term *= Up(j);
    }
    return sum;
  }

  std::int64_t N_, K_, n_, first_, last_;
  Real mean_;
  Big logScale_;
  mutable bool known_ = false;
  mutable std::int64_t knownK_ = 0;
  mutable Real knownP_ = 0;
};

// A Boost.Math distribution on first..last (last infinite for Poisson and the waiting times).
// Counts up to 2^63 are exact in long double.
class TBoostDiscrete : public TDiscrete {
public:
  TBoostDiscrete(TDist d, Real last, std::int64_t first = 0) : d_(d), last_(last), first_(first) {}
  Real Point(std::int64_t k) const override {
    return Guarded([&]() -> Real {
      const Real x = static_cast<Real>(k);
      return k < first_ || x > last_ ? 0 : d_.Pdf(x);
    });
  }
  // P(X < k) = P(X <= k - 1).
  Real Less(std::int64_t k) const override {
    return Guarded([&]() -> Real {
      const Real x = static_cast<Real>(k);
      if (k <= first_)
        return 0;
      return x > last_ ? 1 : d_.Lower(x - 1);
    });
  }
  // P(X > k), the upper tail itself.
  Real Greater(std::int64_t k) const override {
    return Guarded([&]() -> Real {
      const Real x = static_cast<Real>(k);
      if (k < first_)
        return 1;
      return x >= last_ ? 0 : d_.Upper(x);
    });
  }

private:
  TDist d_;
  Real last_;
  std::int64_t first_;
};

} // namespace

// ---- The public entry points ----

Real TContinuous::SupportEnd() const {
  return Infinity;
}

Real TContinuous::FromCentreQuantile(Real m) const {
  return m <= 0 ? LowerQuantile(0.5L + m) : UpperTailQuantile(0.5L - m);
}

Real TContinuous::Centre(Real x) const {
  return Guarded([&] { return FromCentre(x); });
}

Real TContinuous::CentreQuantile(Real m) const {
  if (!(std::fabs(m) < 0.5L))
    RaiseStatError(seArgument);
  return Finite(Guarded([&] { return FromCentreQuantile(m); }));
}

Real TContinuous::Lower(Real x) const {
  return Guarded([&] { return LowerTail(x); });
}

Real TContinuous::Upper(Real x) const {
  return Guarded([&] { return UpperTail(x); });
}

Real TContinuous::Between(Real a, Real b) const {
  return Guarded([&]() -> Real {
    const Real la = LowerTail(a), lb = LowerTail(b);
    if (std::fabs(la - 0.5L) < 0.25L && std::fabs(lb - 0.5L) < 0.25L)
      return FromCentre(b) - FromCentre(a);
    if (std::min(la, lb) > 0.5L)
      return UpperTail(a) - UpperTail(b);
    return lb - la;
  });
}

Real TContinuous::Density(Real x) const {
  return Guarded([&] { return Pdf(x); });
}

Real TContinuous::Quantile(Real p) const {
  if (!(p >= 0 && p <= 1))
    RaiseStatError(seArgument);
  if (p == 0)
    return SupportStart();
  if (p == 1)
    return SupportEnd();
  return Finite(Guarded([&] { return p <= 0.5L ? LowerQuantile(p) : UpperTailQuantile(1 - p); }));
}

Real TContinuous::UpperQuantile(Real q) const {
  if (!(q >= 0 && q <= 1))
    RaiseStatError(seArgument);
  if (q == 0)
    return SupportEnd();
  if (q == 1)
    return SupportStart();
  return Finite(Guarded([&] { return q <= 0.5L ? UpperTailQuantile(q) : LowerQuantile(1 - q); }));
}

std::unique_ptr<TContinuous> Normal(Real mean, Real sd) {
  return Guarded([&] { return std::make_unique<TNormal>(mean, sd); });
}

std::unique_ptr<TContinuous> LogNormal(Real mean, Real sd) {
  return Guarded([&] { return std::make_unique<TLogNormal>(mean, sd); });
}

std::unique_ptr<TContinuous> Exponential(Real mean) {
  if (!(mean > 0) || !std::isfinite(mean))
    RaiseStatError(seArgument);
  return std::make_unique<TBoostContinuous>(TDist::Exponential(1), 0, mean);
}

std::unique_ptr<TContinuous> StudentT(Real degrees) {
  if (degrees == 1)
    return std::make_unique<TCauchy>();
  return Guarded([&] { return std::make_unique<TStudent>(degrees); });
}

std::unique_ptr<TContinuous> ChiSquared(Real degrees) {
  return Guarded(
      [&] { return std::make_unique<TGammaFamily>(TDist::ChiSquared(degrees), degrees / 2, 2); });
}

std::unique_ptr<TContinuous> FDistribution(Real numerator, Real denominator) {
  if (numerator == 1 && denominator == 1)
    return std::make_unique<TFOneOne>();
  return Guarded([&] { return std::make_unique<TFisher>(numerator, denominator); });
}

std::unique_ptr<TContinuous> Uniform(Real lower, Real upper) {
  if (!std::isfinite(upper - lower))
    throw EOverflow();
  return Guarded([&] { return std::make_unique<TUniform>(lower, upper); });
}

std::unique_ptr<TContinuous> Gamma(Real shape, Real scale) {
  return Guarded(
      [&] { return std::make_unique<TGammaFamily>(TDist::Gamma(shape, scale), shape, scale); });
}

std::unique_ptr<TContinuous> Beta(Real alpha, Real beta) {
  if (std::min(alpha, beta) > BetaShapeLimit)
    RaiseStatError(seConvergence);
  return Guarded([&] { return std::make_unique<TBeta>(alpha, beta); });
}

std::unique_ptr<TContinuous> Weibull(Real shape, Real scale) {
  return Guarded(
      [&] { return std::make_unique<TBoostContinuous>(TDist::Weibull(shape, scale), 0); });
}

std::unique_ptr<TContinuous> Cauchy(Real location, Real scale) {
  if (!(scale > 0) || !std::isfinite(scale))
    RaiseStatError(seArgument);
  return std::make_unique<TCauchy>(location, scale);
}

std::unique_ptr<TContinuous> Logistic(Real location, Real scale) {
  return Guarded([&] { return std::make_unique<TLogistic>(location, scale); });
}

std::unique_ptr<TDiscrete> Binomial(std::int64_t trials, Real p) {
  if (trials < 0 || !(p >= 0 && p <= 1))
    RaiseStatError(seArgument);
  if (p == 0 || trials == 0)
    return std::make_unique<TPointMass>(0);
  if (p == 1)
    return std::make_unique<TPointMass>(trials);
  const Real n = static_cast<Real>(trials);
  return std::make_unique<TBoostDiscrete>(TDist::Binomial(n, p), n);
}

std::unique_ptr<TDiscrete> Poisson(Real lambda) {
  if (lambda == 0)
    return std::make_unique<TPointMass>(0);
  return std::make_unique<TBoostDiscrete>(Guarded([&] { return TDist::Poisson(lambda); }),
                                          Infinity);
}

std::unique_ptr<TDiscrete> Geometric(Real p) {
  if (!(p > 0 && p <= 1))
    RaiseStatError(seArgument);
  if (p == 1)
    return std::make_unique<TPointMass>(0);
  return std::make_unique<TGeometric>(p);
}

std::unique_ptr<TDiscrete> NegativeBinomial(Real p, std::int64_t successes) {
  if (!(p > 0 && p <= 1) || successes <= 0)
    RaiseStatError(seArgument);
  if (p == 1)
    return std::make_unique<TPointMass>(0);
  const Real r = static_cast<Real>(successes);
  return std::make_unique<TBoostDiscrete>(Guarded([&] { return TDist::NegativeBinomial(r, p); }),
                                          Infinity);
}

// The library takes the counts as unsigned 32-bit integers: K successes ("defective" items) in
// a sample of n from N. From a population of 2^20 its point probabilities lose digits
// (TLargeHypergeometric).
constexpr std::int64_t LargePopulation = std::int64_t{1} << 20;

std::unique_ptr<TDiscrete> Hypergeometric(std::int64_t population, std::int64_t successes,
                                          std::int64_t draws) {
  constexpr std::int64_t limit = std::numeric_limits<std::uint32_t>::max();
  if (population < 0 || population > limit || successes < 0 || successes > population ||
      draws < 0 || draws > population)
    RaiseStatError(seArgument);
  const std::int64_t first = std::max<std::int64_t>(0, draws + successes - population);
  const std::int64_t last = std::min(draws, successes);
  if (first == last)
    return std::make_unique<TPointMass>(first);
  if (population >= LargePopulation)
    return std::make_unique<TLargeHypergeometric>(population, successes, draws, first, last);
  const auto u = [](std::int64_t n) { return static_cast<unsigned>(n); };
  return std::make_unique<TBoostDiscrete>(
      Guarded([&] { return TDist::Hypergeometric(u(successes), u(draws), u(population)); }),
      static_cast<Real>(last), first);
}

} // namespace hp

std::string ScientificText(long double value) {
  char digits[64];
  const auto written =
      std::to_chars(digits, digits + sizeof digits, value, std::chars_format::scientific, 7);
  std::string text(digits, written.ptr);
  const std::size_t point = text.find('.');
  if (point != std::string::npos)
    text[point] = FormatSettings().DecimalSeparator;
  return text;
}

std::string FalseZeroText(long double value, int decimals) {
  if (value == 0 || !std::isfinite(value))
    return {};
  const std::string shown = RealToFixedText(value, decimals);
  if (shown.empty() || shown.find_first_of("123456789") != std::string::npos)
    return {};
  return ScientificText(value);
}

} // namespace vezaza
