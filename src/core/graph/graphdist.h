// The distributions as the graph needs them, in double precision (enough for drawing): density
// or point probability, both tails, quantiles and the stretch holding the bulk of the mass.
// Built on the Boost.Math adapter shared with the high-precision tier
// (core/analysis/boostdist.h), under a policy where every error quietly gives NaN, so a
// drawing never throws.
#pragma once

#include "core/graph/graphmodel.h"

#include <memory>

namespace vezaza::graphdist {

class TDistribution {
public:
  virtual ~TDistribution() = default;
  // Density (continuous) or P(X = k) (discrete, x a count).
  virtual double Density(double x) const = 0;
  // P(X <= x) and P(X > x), each computed directly.
  virtual double Lower(double x) const = 0;
  virtual double Upper(double x) const = 0;
  virtual double Quantile(double p) const = 0;
  virtual double Mean() const = 0;
  virtual double StandardDeviation() const = 0;
  // The value of highest density (for discrete distributions the most probable count).
  virtual double Mode() const = 0;
  // The start of the support: 0 for distributions of positive values, the lower end of the
  // uniform, the fewest successes of the hypergeometric, -infinity for the others.
  virtual double SupportStart() const = 0;
  // The end of the support: n for the binomial, the upper end of the uniform, 1 for the beta,
  // the most successes of the hypergeometric, infinity otherwise.
  virtual double SupportEnd() const { return GraphInfinity; }
  // The density grows without bound at the start of the support (chi-squared with one degree
  // of freedom, F with one numerator degree, gamma and Weibull of shape below 1, beta with
  // alpha below 1).
  virtual bool UnboundedAtStart() const { return false; }
  // The density grows without bound at the end of the support (beta with beta below 1).
  virtual bool UnboundedAtEnd() const { return false; }
};

// The distribution of the input, or nothing when its parameters describe none; `problem` then
// tells why in the words of the parameter.
std::unique_ptr<TDistribution> DistributionOf(const TGraphInput &input, std::string &problem);

// The x stretch that shows the bulk of the mass of a continuous distribution, before the bounds
// are added: mean ± 4 sd for the normal; the whole of a bounded support (uniform, beta) with a
// margin of a twentieth on each side; the body of t, and those of the Cauchy and logistic
// distributions around their median, up to their 0.999 quantile, and those of the distributions
// of positive values from 0 up to their 0.999 quantile, but never wider than eight times the
// upper quartile (from the median) so that a heavy tail does not squeeze the body into a spike.
TGraphInterval ContinuousBody(int distribution, const TDistribution &d);

// The counts that show the bulk of the mass: the whole of a support of at most 50 counts
// (a small binomial, most hypergeometric ones), otherwise the mean ± 4 sd and three counts more,
// and a long upper tail (geometric, negative binomial) up to its 0.999 quantile, within the
// support.
TGraphInterval DiscreteBody(const TDistribution &d);

} // namespace vezaza::graphdist
