#include "core/graph/graphdist.h"

#include "core/analysis/boostdist.h"
#include "core/analysis/catalogue.h"

#include <algorithm>
#include <cmath>

namespace vezaza::graphdist {

namespace {

namespace pol = boost::math::policies;

// Every failure becomes a NaN or an infinity: a figure draws what it can.
using Quiet =
    pol::policy<pol::domain_error<pol::ignore_error>, pol::pole_error<pol::ignore_error>,
                pol::overflow_error<pol::ignore_error>, pol::evaluation_error<pol::ignore_error>,
                pol::rounding_error<pol::ignore_error>,
                pol::discrete_quantile<pol::integer_round_outwards>>;

using TDist = TBoostDistribution<double, Quiet>;

class TBoost : public TDistribution {
public:
  TBoost(TDist d, double start, bool discrete, bool unbounded = false)
      : d_(d), start_(start), discrete_(discrete), unbounded_(unbounded) {}

  double Density(double x) const override {
    if (x < start_ || x > SupportEnd() || (discrete_ && x != std::floor(x)))
      return 0;
    if (x == start_ && unbounded_)
      return GraphInfinity;
    return d_.Pdf(x);
  }
  double Lower(double x) const override {
    if (x < start_)
      return 0;
    if (x >= SupportEnd())
      return 1;
    return d_.Lower(discrete_ ? std::floor(x) : x);
  }
  double Upper(double x) const override {
    if (x < start_)
      return 1;
    if (x >= SupportEnd())
      return 0;
    return d_.Upper(discrete_ ? std::floor(x) : x);
  }
  double Quantile(double p) const override { return d_.Quantile(p); }
  double Mean() const override { return d_.Mean(); }
  double StandardDeviation() const override { return d_.StandardDeviation(); }
  double Mode() const override {
    const double m = d_.Mode();
    return std::isfinite(m) ? m : start_;
  }
  double SupportStart() const override { return start_; }
  double SupportEnd() const override {
    if (d_.Is<TDist::Binomial>())
      return d_.As<TDist::Binomial>().trials();
    return GraphInfinity;
  }
  bool UnboundedAtStart() const override { return unbounded_; }

private:
  TDist d_;
  double start_;
  bool discrete_;
  bool unbounded_;
};

// All of the mass at 0: a Poisson distribution with mean 0.
class TPointMass : public TDistribution {
public:
  double Density(double x) const override { return x == 0 ? 1 : 0; }
  double Lower(double x) const override { return x >= 0 ? 1 : 0; }
  double Upper(double x) const override { return x >= 0 ? 0 : 1; }
  double Quantile(double) const override { return 0; }
  double Mean() const override { return 0; }
  double StandardDeviation() const override { return 0; }
  double Mode() const override { return 0; }
  double SupportStart() const override { return 0; }
};

std::unique_ptr<TDistribution> Make(TDist d, double start, bool discrete, bool unbounded = false) {
  return std::make_unique<TBoost>(d, start, discrete, unbounded);
}

std::unique_ptr<TDistribution> Refused(std::string &problem, const char *why) {
  problem = why;
  return nullptr;
}

constexpr const char *DegreesProblem = "Degrees of Freedom must be > 0";

std::unique_ptr<TDistribution> Continuous(const TGraphInput &in, std::string &problem) {
  const double mean = static_cast<double>(in.Mean), sd = static_cast<double>(in.SDev);
  switch (in.Distribution) {
  case dkNormal:
  case dkInverseNormal:
    if (!(sd > 0) || !std::isfinite(sd) || !std::isfinite(mean))
      return Refused(problem, "Standard Deviation must be > 0");
    return Make(TDist::Normal(mean, sd), -GraphInfinity, false);
  case dkLogNormal:
  case dkInverseLogNormal:
    if (!(sd > 0) || !std::isfinite(sd) || !std::isfinite(mean))
      return Refused(problem, "Standard Deviation must be > 0");
    return Make(TDist::LogNormal(mean, sd), 0, false);
  case dkExponential:
    if (!(mean > 0) || !std::isfinite(mean))
      return Refused(problem, "Mean must be > 0");
    return Make(TDist::Exponential(1 / mean), 0, false);
  case dkStudentT:
  case dkInverseStudentT:
    if (in.MeanCount < 1)
      return Refused(problem, DegreesProblem);
    return Make(TDist::StudentT(in.MeanCount), -GraphInfinity, false);
  case dkChiSquared:
  case dkInverseChiSquared:
    if (in.MeanCount < 1)
      return Refused(problem, DegreesProblem);
    return Make(TDist::ChiSquared(in.MeanCount), 0, false, in.MeanCount == 1);
  default:
    if (in.MeanCount < 1 || in.SDevCount < 1)
      return Refused(problem, DegreesProblem);
    return Make(TDist::FisherF(in.MeanCount, in.SDevCount), 0, false, in.MeanCount == 1);
  }
}

} // namespace

std::unique_ptr<TDistribution> DistributionOf(const TGraphInput &in, std::string &problem) {
  problem.clear();
  if (in.Distribution == dkBinomial) {
    const double p = static_cast<double>(in.Mean);
    if (!(p >= 0 && p <= 1))
      return Refused(problem, "p must be in [0, 1]");
    if (in.SDevCount < 0)
      return Refused(problem, "Number of Trials must be >= 0");
    return Make(TDist::Binomial(in.SDevCount, p), 0, true);
  }
  if (in.Distribution == dkPoisson) {
    const double lambda = static_cast<double>(in.Mean);
    if (!(lambda >= 0) || !std::isfinite(lambda))
      return Refused(problem, "Mean must be >= 0");
    if (lambda == 0)
      return std::make_unique<TPointMass>();
    return Make(TDist::Poisson(lambda), 0, true);
  }
  return Continuous(in, problem);
}

TGraphInterval ContinuousBody(int distribution, const TDistribution &d) {
  if (distribution == dkNormal || distribution == dkInverseNormal) {
    const double m = d.Mean(), s = d.StandardDeviation();
    return {m - 4 * s, m + 4 * s};
  }
  const double quartile = d.Quantile(0.75);
  if (distribution == dkStudentT || distribution == dkInverseStudentT) {
    const double half = std::min(std::max(d.Quantile(0.999), 4.0), 8 * quartile);
    return {-half, half};
  }
  double hi = std::min(d.Quantile(0.999), 8 * quartile);
  if (!(hi > 0) || !std::isfinite(hi))
    hi = 1;
  return {0, hi};
}

TGraphInterval DiscreteBody(const TDistribution &d) {
  const double end = d.SupportEnd();
  if (end <= 50)
    return {0, std::max(end, 1.0)};
  const double m = d.Mean(), s = d.StandardDeviation();
  const double lo = std::max(0.0, std::floor(m - 4 * s - 3));
  const double hi = std::min(end, std::ceil(m + 4 * s + 3));
  return {lo, std::max(hi, lo + 1)};
}

} // namespace vezaza::graphdist
