// One adapter over the distributions of Boost.Math, for both of the program's users of them:
// the high-precision tier of Calculate (long double, every failure thrown, see highprecision.h)
// and the graph (double, every failure quietly a NaN or an infinity, see graph/graphdist.h).
//
// TBoostDistribution<Real, Policy> holds one distribution of the seventeen families the
// program offers, in the real type Real and with the Boost error policy Policy, and answers every
// question by Boost.Math's own function for it: the density (or point probability), the lower
// tail P(X <= x), the upper tail P(X > x) in Boost's complement form (computed as an upper
// tail, never as 1 - lower, so that a small tail keeps its digits), the quantiles of both
// tails, the mean, the standard deviation and the mode. Values and errors are Boost's own: the
// policy decides whether a failure throws or gives NaN. What lies outside the support, and any
// rescaling of the variable, is left to the users.
#pragma once

#include <boost/math/distributions/beta.hpp>
#include <boost/math/distributions/binomial.hpp>
#include <boost/math/distributions/cauchy.hpp>
#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/complement.hpp>
#include <boost/math/distributions/exponential.hpp>
#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/distributions/gamma.hpp>
#include <boost/math/distributions/geometric.hpp>
#include <boost/math/distributions/hypergeometric.hpp>
#include <boost/math/distributions/logistic.hpp>
#include <boost/math/distributions/lognormal.hpp>
#include <boost/math/distributions/negative_binomial.hpp>
#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/poisson.hpp>
#include <boost/math/distributions/students_t.hpp>
#include <boost/math/distributions/uniform.hpp>
#include <boost/math/distributions/weibull.hpp>

#include <limits>
#include <type_traits>
#include <utility>
#include <variant>

namespace vezaza {

template <class Real, class Policy> class TBoostDistribution {
public:
  using Normal = boost::math::normal_distribution<Real, Policy>;
  using LogNormal = boost::math::lognormal_distribution<Real, Policy>;
  using Exponential = boost::math::exponential_distribution<Real, Policy>;
  using StudentT = boost::math::students_t_distribution<Real, Policy>;
  using ChiSquared = boost::math::chi_squared_distribution<Real, Policy>;
  using FisherF = boost::math::fisher_f_distribution<Real, Policy>;
  using Binomial = boost::math::binomial_distribution<Real, Policy>;
  using Poisson = boost::math::poisson_distribution<Real, Policy>;
  using Uniform = boost::math::uniform_distribution<Real, Policy>;
  using Gamma = boost::math::gamma_distribution<Real, Policy>;
  using Beta = boost::math::beta_distribution<Real, Policy>;
  using Weibull = boost::math::weibull_distribution<Real, Policy>;
  using Cauchy = boost::math::cauchy_distribution<Real, Policy>;
  using Logistic = boost::math::logistic_distribution<Real, Policy>;
  using Geometric = boost::math::geometric_distribution<Real, Policy>;
  using NegativeBinomial = boost::math::negative_binomial_distribution<Real, Policy>;
  using Hypergeometric = boost::math::hypergeometric_distribution<Real, Policy>;

  // Any of the distributions above.
  template <class D> TBoostDistribution(D d) : d_(std::move(d)) {}

  // The density, or P(X = x) for the discrete distributions.
  Real Pdf(Real x) const {
    return Visit([x](const auto &d) { return boost::math::pdf(d, x); });
  }
  // P(X <= x).
  Real Lower(Real x) const {
    return Visit([x](const auto &d) { return boost::math::cdf(d, x); });
  }
  // P(X > x), the upper tail itself.
  Real Upper(Real x) const {
    return Visit([x](const auto &d) { return boost::math::cdf(boost::math::complement(d, x)); });
  }
  // The x with P(X <= x) = p.
  Real Quantile(Real p) const {
    return Visit([p](const auto &d) { return boost::math::quantile(d, p); });
  }
  // The x with P(X > x) = q, from q itself.
  Real UpperQuantile(Real q) const {
    return Visit(
        [q](const auto &d) { return boost::math::quantile(boost::math::complement(d, q)); });
  }
  // The Cauchy distribution has neither a mean nor a standard deviation: NaN.
  Real Mean() const {
    return Visit([](const auto &d) -> Real {
      if constexpr (std::is_same_v<std::decay_t<decltype(d)>, Cauchy>)
        return std::numeric_limits<Real>::quiet_NaN();
      else
        return boost::math::mean(d);
    });
  }
  Real StandardDeviation() const {
    return Visit([](const auto &d) -> Real {
      if constexpr (std::is_same_v<std::decay_t<decltype(d)>, Cauchy>)
        return std::numeric_limits<Real>::quiet_NaN();
      else
        return boost::math::standard_deviation(d);
    });
  }
  // The value of highest density; for the discrete distributions the most probable count.
  Real Mode() const {
    return Visit([](const auto &d) { return boost::math::mode(d); });
  }

  // The distribution itself, for its parameters; D must be the family it holds.
  template <class D> const D &As() const { return std::get<D>(d_); }
  template <class D> bool Is() const { return std::holds_alternative<D>(d_); }

private:
  template <class F> Real Visit(F f) const { return std::visit(f, d_); }

  std::variant<Normal, LogNormal, Exponential, StudentT, ChiSquared, FisherF, Binomial, Poisson,
               Uniform, Gamma, Beta, Weibull, Cauchy, Logistic, Geometric, NegativeBinomial,
               Hypergeometric>
      d_;
};

} // namespace vezaza
