#include "core/graph/graphdist.h"

#include "core/analysis/boostdist.h"
#include "core/analysis/catalogue.h"
#include "core/analysis/errorreport.h"
#include "core/analysis/highprecision.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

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

// Where a distribution lives: the ends of its support and whether its density grows without
// bound at either of them.
struct TSupport {
  double Start = 0, End = GraphInfinity;
  bool UnboundedStart = false, UnboundedEnd = false;
};

class TBoost : public TDistribution {
public:
  TBoost(TDist d, TSupport support, bool discrete) : d_(d), s_(support), discrete_(discrete) {}

  double Density(double x) const override {
    if (x < s_.Start || x > s_.End || (discrete_ && x != std::floor(x)))
      return 0;
    if ((x == s_.Start && s_.UnboundedStart) || (x == s_.End && s_.UnboundedEnd))
      return GraphInfinity;
    return d_.Pdf(x);
  }
  double Lower(double x) const override {
    if (x < s_.Start)
      return 0;
    if (x >= s_.End)
      return 1;
    return d_.Lower(discrete_ ? std::floor(x) : x);
  }
  double Upper(double x) const override {
    if (x < s_.Start)
      return 1;
    if (x >= s_.End)
      return 0;
    return d_.Upper(discrete_ ? std::floor(x) : x);
  }
  double Quantile(double p) const override { return d_.Quantile(p); }
  double Mean() const override { return d_.Mean(); }
  double StandardDeviation() const override { return d_.StandardDeviation(); }
  double Mode() const override {
    const double m = d_.Mode();
    return std::isfinite(m) ? m : s_.Start;
  }
  double SupportStart() const override { return s_.Start; }
  double SupportEnd() const override { return s_.End; }
  bool UnboundedAtStart() const override { return s_.UnboundedStart; }
  bool UnboundedAtEnd() const override { return s_.UnboundedEnd; }

private:
  TDist d_;
  TSupport s_;
  bool discrete_;
};

// All of the mass on one count: a Poisson distribution with mean 0, a geometric or negative
// binomial one with p = 1 (no failure before a success), a hypergeometric one whose draws
// leave a single number of successes. `end` is the end of the family's support.
class TPointMass : public TDistribution {
public:
  explicit TPointMass(double at = 0, double end = GraphInfinity) : at_(at), end_(end) {}
  double Density(double x) const override { return x == at_ ? 1 : 0; }
  double Lower(double x) const override { return x >= at_ ? 1 : 0; }
  double Upper(double x) const override { return x >= at_ ? 0 : 1; }
  double Quantile(double) const override { return at_; }
  double Mean() const override { return at_; }
  double StandardDeviation() const override { return 0; }
  double Mode() const override { return at_; }
  double SupportStart() const override { return at_; }
  double SupportEnd() const override { return end_; }

private:
  double at_, end_;
};

// The hypergeometric distribution through Calculate's own (hp::Hypergeometric): the library's
// point probability takes time in proportion to the population, a second for N near 2^31 and
// a figure asks for dozens of them. The bars, asked for count after count, follow from the
// one before by the ratio P(k + 1) / P(k) = (K - k)(n - k) / ((k + 1)(N - K - n + k + 1)),
// good to far more digits than a drawing shows; a bar on its own from the logarithms of the
// factorials. first..last is the support.
class THypergeometric : public TDistribution {
public:
  THypergeometric(std::int64_t population, std::int64_t successes, std::int64_t draws, double first,
                  double last)
      : d_(hp::Hypergeometric(population, successes, draws)), first_(first), last_(last),
        n_(static_cast<double>(draws)), k_(static_cast<double>(successes)),
        total_(static_cast<double>(population)) {
    const double n = n_, k = k_, total = total_;
    mean_ = k * n / total;
    sd_ = std::sqrt(n * (k / total) * ((total - k) / total) * ((total - n) / (total - 1)));
    mode_ = std::floor((n + 1) * (k + 1) / (total + 2));
  }
  double Density(double x) const override {
    if (x != std::floor(x) || x < first_ || x > last_)
      return 0;
    double p = 0;
    if (x == lastX_ + 1 && lastP_ > 1e-280)
      p = lastP_ * (k_ - lastX_) * (n_ - lastX_) / (x * (total_ - k_ - n_ + x));
    else
      p = Point(x);
    lastX_ = x;
    lastP_ = p;
    return p;
  }
  double Lower(double x) const override {
    return Quietly([&] { return d_->Less(Count(std::floor(x)) + 1); });
  }
  double Upper(double x) const override {
    return Quietly([&] { return d_->Greater(Count(std::floor(x))); });
  }
  // The least count whose lower tail reaches p.
  double Quantile(double p) const override {
    double lo = first_, hi = last_;
    while (hi - lo > 1) {
      const double mid = std::floor((lo + hi) / 2);
      (Lower(mid) >= p ? hi : lo) = mid;
    }
    return Lower(lo) >= p ? lo : hi;
  }
  double Mean() const override { return mean_; }
  double StandardDeviation() const override { return sd_; }
  double Mode() const override { return mode_; }
  double SupportStart() const override { return first_; }
  double SupportEnd() const override { return last_; }

private:
  // P(X = x) = C(K, x) C(N - K, n - x) / C(N, n) from the logarithms of the factorials in long
  // double: near N = 2^31 they are 4e10 and keep nine digits of their difference, more than a
  // bar shows.
  double Point(double x) const {
    const auto lf = [](long double m) { return std::lgamma(m + 1); };
    const long double k = x, n = n_, K = k_, N = total_;
    const long double log = lf(K) - lf(k) - lf(K - k) + lf(N - K) - lf(n - k) - lf(N - K - n + k) -
                            (lf(N) - lf(n) - lf(N - n));
    return static_cast<double>(std::exp(log));
  }
  static std::int64_t Count(double x) {
    return static_cast<std::int64_t>(std::clamp(x, -1.0, 4294967296.0));
  }
  // A figure draws what it can: a failure of the library is a NaN.
  template <class F> static double Quietly(F f) {
    try {
      return static_cast<double>(f());
    } catch (const std::exception &) {
      return std::numeric_limits<double>::quiet_NaN();
    }
  }
  std::unique_ptr<hp::TDiscrete> d_;
  double first_, last_, n_, k_, total_, mean_, sd_, mode_;
  // The last bar asked for, from which the next one follows.
  mutable double lastX_ = -2, lastP_ = 0;
};

std::unique_ptr<TDistribution> Make(TDist d, TSupport support, bool discrete = false) {
  return std::make_unique<TBoost>(d, support, discrete);
}

std::unique_ptr<TDistribution> Refused(std::string &problem, const char *why) {
  problem = why;
  return nullptr;
}

constexpr const char *DegreesProblem = "Degrees of Freedom must be > 0";

bool Positive(double v) {
  return v > 0 && std::isfinite(v);
}

// The families added after the first thirteen, refused with Calculate's own reasons
// (AddedParameterProblem); a figure also needs finite numbers, which Calculate's long double
// tier does not.
const char *AddedProblem(const TGraphInput &in) {
  return AddedParameterProblem(in.Distribution, in.Mean, in.SDev, in.MeanCount, in.SDevCount,
                               in.ThirdCount);
}

std::unique_ptr<TDistribution> AddedContinuous(const TGraphInput &in, std::string &problem) {
  const double first = static_cast<double>(in.Mean), second = static_cast<double>(in.SDev);
  const double inf = GraphInfinity;
  if (const char *why = AddedProblem(in))
    return Refused(problem, why);
  switch (in.Distribution) {
  case dkUniform:
  case dkInverseUniform:
    if (!std::isfinite(second - first))
      return Refused(problem, "Lower must be less than Upper");
    return Make(TDist::Uniform(first, second), {first, second});
  case dkGamma:
  case dkInverseGamma:
  case dkWeibull:
  case dkInverseWeibull: {
    if (!Positive(first))
      return Refused(problem, "Shape must be > 0");
    if (!Positive(second))
      return Refused(problem, "Scale must be > 0");
    // A shape below 1 makes the density grow without bound at 0.
    const TSupport positive{0, inf, first < 1};
    if (in.Distribution == dkGamma || in.Distribution == dkInverseGamma)
      return Make(TDist::Gamma(first, second), positive);
    return Make(TDist::Weibull(first, second), positive);
  }
  case dkBeta:
  case dkInverseBeta:
    if (!Positive(first))
      return Refused(problem, "Alpha must be > 0");
    if (!Positive(second))
      return Refused(problem, "Beta must be > 0");
    // Shapes the high-precision tier refuses (both huge) would not finish here either.
    try {
      hp::Beta(first, second);
    } catch (const std::exception &e) {
      problem = ErrorMessageOf(e);
      return nullptr;
    }
    return Make(TDist::Beta(first, second), {0, 1, first < 1, second < 1});
  default: // Cauchy and logistic: a location and a scale
    if (!Positive(second) || !std::isfinite(first))
      return Refused(problem, "Scale must be > 0");
    if (in.Distribution == dkCauchy || in.Distribution == dkInverseCauchy)
      return Make(TDist::Cauchy(first, second), {-inf, inf});
    return Make(TDist::Logistic(first, second), {-inf, inf});
  }
}

std::unique_ptr<TDistribution> Continuous(const TGraphInput &in, std::string &problem) {
  const double mean = static_cast<double>(in.Mean), sd = static_cast<double>(in.SDev);
  const double inf = GraphInfinity;
  if (in.Distribution >= ClassicDistributionCount)
    return AddedContinuous(in, problem);
  switch (in.Distribution) {
  case dkNormal:
  case dkInverseNormal:
    if (!(sd > 0) || !std::isfinite(sd) || !std::isfinite(mean))
      return Refused(problem, "Standard Deviation must be > 0");
    return Make(TDist::Normal(mean, sd), {-inf, inf});
  case dkLogNormal:
  case dkInverseLogNormal:
    if (!(sd > 0) || !std::isfinite(sd) || !std::isfinite(mean))
      return Refused(problem, "Standard Deviation must be > 0");
    return Make(TDist::LogNormal(mean, sd), {});
  case dkExponential:
    if (!(mean > 0) || !std::isfinite(mean))
      return Refused(problem, "Mean must be > 0");
    return Make(TDist::Exponential(1 / mean), {});
  case dkStudentT:
  case dkInverseStudentT:
    if (in.MeanCount < 1)
      return Refused(problem, DegreesProblem);
    return Make(TDist::StudentT(in.MeanCount), {-inf, inf});
  case dkChiSquared:
  case dkInverseChiSquared:
    if (in.MeanCount < 1)
      return Refused(problem, DegreesProblem);
    return Make(TDist::ChiSquared(in.MeanCount), {0, inf, in.MeanCount == 1});
  default:
    if (in.MeanCount < 1 || in.SDevCount < 1)
      return Refused(problem, DegreesProblem);
    return Make(TDist::FisherF(in.MeanCount, in.SDevCount), {0, inf, in.MeanCount == 1});
  }
}

// The geometric and negative binomial distributions count the failures before the first or
// the r-th success; the hypergeometric one the successes among n draws from N holding K.
std::unique_ptr<TDistribution> AddedDiscrete(const TGraphInput &in, std::string &problem) {
  if (const char *why = AddedProblem(in))
    return Refused(problem, why);
  if (in.Distribution == dkHypergeometric) {
    const std::int64_t population = in.MeanCount, successes = in.SDevCount, draws = in.ThirdCount;
    const auto first =
        static_cast<double>(std::max<std::int64_t>(0, draws + successes - population));
    const auto last = static_cast<double>(std::min(draws, successes));
    if (first == last)
      return std::make_unique<TPointMass>(first, last);
    return std::make_unique<THypergeometric>(population, successes, draws, first, last);
  }
  const double p = static_cast<double>(in.Mean);
  if (p == 1)
    return std::make_unique<TPointMass>();
  if (in.Distribution == dkGeometric)
    return Make(TDist::Geometric(p), {}, true);
  return Make(TDist::NegativeBinomial(in.SDevCount, p), {}, true);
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
    return Make(TDist::Binomial(in.SDevCount, p), {0, static_cast<double>(in.SDevCount)}, true);
  }
  if (in.Distribution == dkPoisson) {
    const double lambda = static_cast<double>(in.Mean);
    if (!(lambda >= 0) || !std::isfinite(lambda))
      return Refused(problem, "Mean must be >= 0");
    if (lambda == 0)
      return std::make_unique<TPointMass>();
    return Make(TDist::Poisson(lambda), {}, true);
  }
  if (IsDiscrete(in.Distribution))
    return AddedDiscrete(in, problem);
  return Continuous(in, problem);
}

TGraphInterval ContinuousBody(int distribution, const TDistribution &d) {
  if (distribution == dkNormal || distribution == dkInverseNormal) {
    const double m = d.Mean(), s = d.StandardDeviation();
    return {m - 4 * s, m + 4 * s};
  }
  const double start = d.SupportStart(), end = d.SupportEnd();
  if (std::isfinite(start) && std::isfinite(end)) {
    const double margin = (end - start) / 20;
    return {start - margin, end + margin};
  }
  const double quartile = d.Quantile(0.75);
  if (distribution == dkStudentT || distribution == dkInverseStudentT) {
    const double half = std::min(std::max(d.Quantile(0.999), 4.0), 8 * quartile);
    return {-half, half};
  }
  if (std::isinf(start)) {
    // Cauchy and logistic: symmetric about the median, which is their location.
    const double centre = d.Quantile(0.5);
    double half = std::min(d.Quantile(0.999) - centre, 8 * (quartile - centre));
    if (!(half > 0) || !std::isfinite(half))
      half = 1;
    return {centre - half, centre + half};
  }
  double hi = std::min(d.Quantile(0.999), 8 * quartile);
  if (!(hi > 0) || !std::isfinite(hi))
    hi = 1;
  return {0, hi};
}

TGraphInterval DiscreteBody(const TDistribution &d) {
  const double start = d.SupportStart(), end = d.SupportEnd();
  if (end - start <= 50)
    return {start, std::max(end, start + 1)};
  const double m = d.Mean(), s = d.StandardDeviation();
  const double lo = std::max(start, std::floor(m - 4 * s - 3));
  double hi = std::ceil(m + 4 * s + 3);
  // A support without end may have a long upper tail: follow it to its 0.999 quantile. (The
  // quantile of a bounded discrete family is a sum over its counts, too slow for a large one,
  // and their tails are short.)
  if (std::isinf(end)) {
    const double far = d.Quantile(0.999);
    if (std::isfinite(far))
      hi = std::max(hi, far);
  }
  hi = std::min(end, hi);
  return {lo, std::max(hi, lo + 1)};
}

} // namespace vezaza::graphdist
