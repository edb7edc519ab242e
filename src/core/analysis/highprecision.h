// The high-precision tier of Calculate: distribution functions and quantiles in long double,
// computed with Boost.Math through the adapter it shares with the graph (boostdist.h). Upper
// tails are computed as upper tails (the complement form of the incomplete gamma and beta
// functions and of erfc), never as 1 - lower, so a small tail keeps its significant digits.
// Failures of the library are raised as the program's errors: an argument outside the domain
// as EStStatError 171, a search that does not converge as 173, a result too large for long
// double as the floating-point overflow error.
//
// Methods and accuracy. Boost.Math evaluates the incomplete gamma and beta functions, erf and
// their inverses by its own methods, each with the error its documentation states; on top of
// them: the difference of two probabilities near the median from erf (normal) or the
// incomplete beta function I(1/2, nu/2) (Student t); Student t with one degree of freedom and
// F with one and one in closed form from the arctangent; a chi-squared lower tail below the
// smallest long double recognised by the bound of the series of Abramowitz and Stegun 6.5.29;
// and F quantiles where the inverse incomplete beta gives up solved on a logarithmic scale by
// TOMS 748 (G. E. Alefeld, F. A. Potra and Y. Shi, Algorithm 748: enclosing zeros of
// continuous functions, ACM Transactions on Mathematical Software 21, 1995) until the
// bracket on ln x is 8 long double epsilons wide (relative, ln x taken as at least 1). The
// tests hold every tail and quantile within 1e-12 relative of the same quantity computed to
// 50 digits.
//
// The distributions expect valid parameters (Calculate checks them first): a standard
// deviation or mean > 0, degrees of freedom >= 1, 0 <= p <= 1, a count >= 0, lambda >= 0,
// shapes and scales > 0.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace vezaza {

class AnalysisState;

namespace hp {

// A continuous distribution. Below its support Lower is 0 and Upper is 1.
class TContinuous {
public:
  virtual ~TContinuous() = default;
  // P(X <= x).
  long double Lower(long double x) const;
  // P(X > x).
  long double Upper(long double x) const;
  // The x with P(X <= x) = p for 0 <= p <= 1: SupportStart() for p = 0, SupportEnd() for p = 1.
  long double Quantile(long double p) const;
  // The x with P(X > x) = q for 0 <= q <= 1: SupportEnd() for q = 0, SupportStart() for q = 1.
  long double UpperQuantile(long double q) const;
  // P(X <= x) - 1/2, kept to its own digits where it is small for the symmetric distributions.
  long double Centre(long double x) const;
  // The x with P(X <= x) - 1/2 = m for -1/2 < m < 1/2: near the median of a symmetric
  // distribution the answer, close to its centre, takes its digits from m itself.
  long double CentreQuantile(long double m) const;
  // P(a < X <= b) (negative for b < a), without the cancellation of two tails near 1: the
  // difference of two upper tails above the median, of two lower tails below it, and where
  // both ends lie near the median, of their distances from it.
  long double Between(long double a, long double b) const;
  // The density at x.
  long double Density(long double x) const;
  // Where the support starts: -infinity, or 0 for the distributions of positive values.
  virtual long double SupportStart() const = 0;
  // Where it ends: +infinity but for the uniform and beta distributions.
  virtual long double SupportEnd() const;

protected:
  virtual long double LowerTail(long double x) const = 0;
  virtual long double UpperTail(long double x) const = 0;
  virtual long double Pdf(long double x) const = 0;
  // P(X <= x) - 1/2 for x near the median. The symmetric distributions compute it directly,
  // so that it keeps its digits where it is small.
  virtual long double FromCentre(long double x) const { return LowerTail(x) - 0.5L; }
  // The inverse of FromCentre for -1/2 < m < 1/2.
  virtual long double FromCentreQuantile(long double m) const;
  // The quantiles for a tail probability 0 < t <= 0.5. The public ones hand over the smaller
  // of p and 1 - p, which is exact where it is taken (1 - p for p >= 0.5).
  virtual long double LowerQuantile(long double p) const = 0;
  virtual long double UpperTailQuantile(long double q) const = 0;
};

std::unique_ptr<TContinuous> Normal(long double mean, long double sd);
// ln X normal with that mean and standard deviation.
std::unique_ptr<TContinuous> LogNormal(long double mean, long double sd);
std::unique_ptr<TContinuous> Exponential(long double mean);
std::unique_ptr<TContinuous> StudentT(long double degrees);
std::unique_ptr<TContinuous> ChiSquared(long double degrees);
std::unique_ptr<TContinuous> FDistribution(long double numerator, long double denominator);
// Uniform on [lower, upper], lower < upper.
std::unique_ptr<TContinuous> Uniform(long double lower, long double upper);
// Gamma with shape k and scale theta: density x^(k-1) e^(-x/theta) / (Gamma(k) theta^k).
std::unique_ptr<TContinuous> Gamma(long double shape, long double scale);
// Beta with shapes alpha and beta on [0, 1]. Two shapes both above BetaShapeLimit are refused
// as a search that does not converge: there the library's incomplete beta function loses
// digits (beta(1e12, 1e12) at 1/2 gives 0.50000001) and from about 1e50 does not finish.
inline constexpr long double BetaShapeLimit = 1e10L;
std::unique_ptr<TContinuous> Beta(long double alpha, long double beta);
// Weibull with shape k and scale lambda: P(X > x) = exp(-(x/lambda)^k).
std::unique_ptr<TContinuous> Weibull(long double shape, long double scale);
// Cauchy with location x0 and scale gamma.
std::unique_ptr<TContinuous> Cauchy(long double location, long double scale);
// Logistic with location mu and scale s: P(X <= x) = 1 / (1 + exp(-(x - mu)/s)).
std::unique_ptr<TContinuous> Logistic(long double location, long double scale);

// A distribution on the whole numbers. Every count is allowed: outside the support the
// probabilities are 0 (P(X = k)), 0 or 1 (the tails).
class TDiscrete {
public:
  virtual ~TDiscrete() = default;
  // P(X = k).
  virtual long double Point(std::int64_t k) const = 0;
  // P(X < k).
  virtual long double Less(std::int64_t k) const = 0;
  // P(X > k).
  virtual long double Greater(std::int64_t k) const = 0;
};

// n trials with success probability p; with p = 0 or n = 0 X is always 0, with p = 1 always n.
std::unique_ptr<TDiscrete> Binomial(std::int64_t trials, long double p);
// Poisson with mean lambda; with lambda = 0 X is always 0.
std::unique_ptr<TDiscrete> Poisson(long double lambda);
// The failures before the first success, success probability 0 < p <= 1.
std::unique_ptr<TDiscrete> Geometric(long double p);
// The failures before the r-th success, 0 < p <= 1, r > 0.
std::unique_ptr<TDiscrete> NegativeBinomial(long double p, std::int64_t successes);
// The successes among n draws without replacement from a population of N items of which K are
// successes; 0 <= K <= N, 0 <= n <= N, N below 2^32.
std::unique_ptr<TDiscrete> Hypergeometric(std::int64_t population, std::int64_t successes,
                                          std::int64_t draws);

} // namespace hp

// A value with eight significant digits in scientific notation and the locale's decimal
// separator: "6.2209606e-16".
std::string ScientificText(long double value);
// An answer that is not 0 but shows as 0 at `decimals` places (a far tail), as ScientificText
// writes it. Empty when the value is 0, shows a digit other than 0, or has no text.
std::string FalseZeroText(long double value, int decimals);
// The high-precision value of the answer s holds, from the inputs it was calculated from, for
// a state whose answer the classic tier calculated: AnalysisState::Calculate stores it in
// PreciseAnswer. It throws the errors of Calculate.
std::function<long double()> HighPrecisionRecalculation(const AnalysisState &s);
// The status bar's note for an answer that shows as 0, also printed under the answer in the
// answer report and on standard error by vezaza-calc calc: "Answer ≈ 1.1285884e-19", the
// high-precision value whichever tier calculated the answer. Empty when the answer does not
// show as 0, or the high-precision value is 0, a negative probability, below the smallest
// normal long double, or refused.
std::string FalseZeroNote(const AnalysisState &s);

} // namespace vezaza
