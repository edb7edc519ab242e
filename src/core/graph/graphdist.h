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
  // The start of the support: 0 for distributions of positive values, -infinity otherwise.
  virtual double SupportStart() const = 0;
  // The end of the support: n for the binomial, infinity otherwise.
  virtual double SupportEnd() const { return GraphInfinity; }
  // The density grows without bound at the start of the support (chi-squared with one degree
  // of freedom, F with one numerator degree).
  virtual bool UnboundedAtStart() const { return false; }
};

// The distribution of the input, or nothing when its parameters describe none; `problem` then
// tells why in the words of the parameter.
std::unique_ptr<TDistribution> DistributionOf(const TGraphInput &input, std::string &problem);

// The x stretch that shows the bulk of the mass of a continuous distribution, before the bounds
// are added: mean ± 4 sd for the normal, the body of t up to its 0.999 quantile and those of the
// distributions of positive values from 0 up to their 0.999 quantile, but never wider than eight
// times the upper quartile so that a heavy tail does not squeeze the body into a spike.
TGraphInterval ContinuousBody(int distribution, const TDistribution &d);

// The counts that show the bulk of the mass: the whole of a small binomial, otherwise the mean
// ± 4 sd and three counts more, within the support.
TGraphInterval DiscreteBody(const TDistribution &d);

} // namespace vezaza::graphdist
