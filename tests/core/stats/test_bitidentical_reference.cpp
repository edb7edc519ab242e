/*
 * Computes binomial and Poisson tail sums, Student t and F probabilities, incomplete beta and
 * gamma values, the chi-squared, F and t tails and their inverses by direct evaluation, with each
 * term, product and ln gamma value formed from scratch. Arithmetic goes through the fp wrappers,
 * so overflow, NaN and division by zero surface as EOverflow, EInvalidOp or EZeroDivide. The
 * anonymous helpers build single series terms, and the public functions sum them or route through
 * BetaDistribution, IncompleteGamma and QuantileSearch. Each inverse searches its forward tail, so
 * any change to a forward tail moves its inverse too.
 */
#include "test_bitidentical_reference.h"

#include "core/stats/discrete.h"
#include "core/stats/errors.h"
#include "core/stats/fpcheck.h"
#include "core/stats/gammabeta.h"
#include "core/stats/search.h"

#include <algorithm>
#include <cmath>

namespace vezaza::reference {

namespace {

// Turns the atan angles of the t and F series into probabilities, as in 2 * theta / Pi.
constexpr long double Pi = 3.14159265358979323851L;
// Smallest magnitude AwayFromZero lets through, so the continued fraction never divides by a value
// near zero.
constexpr long double Tiny = 1e-30L;
// Starting value of c in GammaFraction, which makes an / c almost 0 on the first step.
constexpr long double Huge = 1e30L;
// Relative stopping tolerance shared by GammaSeries and GammaFraction.
constexpr long double Accuracy = 3e-7L;
// Both gamma iterations raise seConvergence once this many steps pass without converging.
constexpr int IterationLimit = 100;

// Forms P^i, multiplies by C(N, i), then by (1-P)^(N-i), checking each product. For N = 10, i = 3,
// P = 0.5 this gives 0.125 * 120 * 0.0078125 = 0.1171875.
long double BinomialTerm(uint32_t N, uint32_t i, long double P) {
  const long double successes = fp::IntPower(P, i);
  const long double ways = fp::Checked(successes * BinomialCoefficient(N, i));
  return fp::Checked(ways * fp::IntPower(fp::Checked(1 - P), N - i));
}

// Past MaxFactorial the coefficients come back as 0, so for P in [0, 1] every term is 0 and the
// sum can skip up to 2e9 terms. Outside [0, 1] the terms are still formed, because the powers may
// overflow.
bool AllTermsVanish(int64_t N, long double P) {
  return N > MaxFactorial && P >= 0 && P <= 1;
}

// Adds terms first..last in ascending order and returns 0 when first > last. The tests compare
// against running sums to the last bit, so the order matters.
long double BinomialSum(uint32_t N, int64_t first, int64_t last, long double P) {
  long double sum = 0;
  for (int64_t i = first; i <= last; ++i)
    sum = fp::Checked(sum + BinomialTerm(N, static_cast<uint32_t>(i), P));
  return sum;
}

// PoissonProbability as the library has it: Factorial, IntPower and exp for every term.
long double PoissonTerm(int32_t K, long double Lambda) {
  // The power is formed before the division, so Lambda^K can overflow even when the quotient would
  // fit.
  const long double factorial = Factorial(static_cast<uint32_t>(K));
  const long double power = fp::IntPower(Lambda, static_cast<uint32_t>(K));
  return fp::Divide(fp::Checked(power * fp::Exp(-Lambda)), factorial);
}

// The products of the odd and of the even numbers up to k, re-formed from 1 for every k.
void OddEvenProducts(int64_t k, long double &odd, long double &even) {
  // Reset on every call. For k = 4 the products come out as odd = 1*3 = 3 and even = 2*4 = 8.
  odd = 1;
  even = 1;
  for (int64_t j = 1; j <= k; ++j) {
    if (j % 2 == 1)
      odd = fp::Checked(odd * j);
    else
      even = fp::Checked(even * j);
  }
}

// Ratio step between consecutive series terms: term * numerator / denominator.
long double Scale(long double term, long double numerator, long double denominator) {
  return fp::Divide(fp::Checked(term * numerator), denominator);
}

// For even m: x^(n/2) * sum over k = 0..(m-2)/2 of t_k (1-x)^k, where t_k = t_{k-1} (n+2k-2)/(2k).
// For m = 2 the loop is empty and the result is x^(n/2).
long double UpperTailEvenM(uint32_t m, uint32_t n, long double x) {
  long double term = 1, sum = 1;
  for (int64_t k = 1; k <= (int64_t{m} - 2) / 2; ++k) {
    term = Scale(term, n + 2.0L * k - 2, 2.0L * k);
    sum = fp::Checked(sum + fp::Checked(term * fp::IntPower(1 - x, k)));
  }
  return fp::Checked(fp::RealPower(x, n / 2.0L) * sum);
}

// For odd m and even n: 1 - (1-x)^(m/2) * sum over k = 0..(n-2)/2 of t_k x^k, where t_k = t_{k-1}
// (m+2k-2)/(2k).
long double UpperTailOddMEvenN(uint32_t m, uint32_t n, long double x) {
  long double term = 1, sum = 1;
  for (int64_t k = 1; k <= (int64_t{n} - 2) / 2; ++k) {
    term = Scale(term, m + 2.0L * k - 2, 2.0L * k);
    sum = fp::Checked(sum + fp::Checked(term * fp::IntPower(x, k)));
  }
  return fp::Checked(1 - fp::Checked(fp::RealPower(1 - x, m / 2.0L) * sum));
}

// Angle form for odd n: 2/Pi (theta + sin theta (cos theta + sum of t_k cos^(2k+1))), where t_k =
// t_{k-1} 2k/(2k+1). For n = 3 the loop is empty and only cos theta remains.
long double OddOddArea(uint32_t n, long double theta) {
  if (n == 1)
    return 2 * theta / Pi;
  const long double cosine = std::cos(theta);
  long double sum = cosine, term = 1;
  for (int64_t k = 1; k <= (int64_t{n} - 3) / 2; ++k) {
    term = Scale(term, 2.0L * k, 2.0L * k + 1);
    sum = fp::Checked(sum + fp::Checked(term * fp::IntPower(cosine, 2 * k + 1)));
  }
  return fp::Checked((theta + std::sin(theta) * sum) * 2 / Pi);
}

// Correction term for odd m, zero when m is 1. The sum of t_k sin^(2k) is scaled by 2 sin cos^n
// ((n-1)/2)! / (Gamma((n-2)/2+1) sqrt(Pi)).
long double OddOddBeta(uint32_t m, uint32_t n, long double theta) {
  if (m == 1)
    return 0;
  const long double sine = std::sin(theta);
  long double sum = 1, term = 1;
  for (int64_t k = 1; k <= (int64_t{m} - 3) / 2; ++k) {
    term = Scale(term, n + 2.0L * k - 1, 2.0L * k + 1);
    sum = fp::Checked(sum + fp::Checked(term * fp::IntPower(sine, 2 * k)));
  }
  long double numerator = fp::Checked(sine * 2 * Factorial((n - 1) / 2));
  numerator = fp::Checked(numerator * fp::IntPower(std::cos(theta), n));
  numerator = fp::Checked(numerator * sum);
  const long double gamma = GammaFunction((n - 2.0L) / 2 + 1);
  return fp::Divide(numerator, fp::Checked(gamma * std::sqrt(Pi)));
}

// Rounds to double first, then replaces any magnitude below Tiny with +Tiny, dropping the sign.
// For example, -1e-40 becomes 1e-30.
double AwayFromZero(long double x) {
  const double stored = fp::ToDouble(x);
  return std::fabs(stored) < Tiny ? fp::ToDouble(Tiny) : stored;
}

} // namespace

// Returns P(X < K). With P = 0 or N = 0, X is always 0, so the result is 1 exactly when K >= 1. A
// negative K gives upper - 1 < 0, so the sum is empty and returns 0.
long double BinomialProbabilityLess(int32_t N, int32_t K, long double P) {
  if (P == 0 || N == 0)
    return K >= 1 ? 1 : 0;
  if (K == 0 || AllTermsVanish(N, P))
    return 0;
  // Caps the terms at N. For N = 10, K = 20 the upper bound is 11, and terms 0..10 sum to 1.
  const int64_t upper = std::min<int64_t>(K, int64_t{N} + 1);
  return BinomialSum(static_cast<uint32_t>(N), 0, upper - 1, P);
}

// Returns P(X > K). When N <= K no outcome can exceed K. For K = -5 the lower bound clamps to -1
// and terms 0..N are summed.
long double BinomialProbabilityGreater(int32_t N, int32_t K, long double P) {
  if (P == 0 || N == 0)
    return K < 0 ? 1 : 0;
  if (N <= K || AllTermsVanish(N, P))
    return 0;
  const int64_t lower = std::max<int64_t>(K, -1);
  return BinomialSum(static_cast<uint32_t>(N), lower + 1, N, P);
}

// Sums the point probabilities for 0..K-1.
long double PoissonProbabilityLess(uint32_t K, long double Lambda) {
  if (K == 0)
    return 0;
  // Wraps for very large K. K = 4294967295 gives last = -2, so the loop is empty and returns 0.
  const int32_t last = static_cast<int32_t>(K - 1);
  long double sum = 0;
  for (int32_t i = 0; i <= last; ++i)
    sum = fp::Checked(sum + PoissonTerm(i, Lambda));
  return sum;
}

long double PoissonProbabilityGreater(uint32_t K, long double Lambda) {
  // Computes P(X > K) as 1 - P(X <= K). At K = 4294967295, K + 1 wraps to 0, so the result is 1 -
  // 0 = 1.
  return fp::Checked(1 - PoissonProbabilityLess(K + 1, Lambda));
}

// Uses theta = atan(T / sqrt(nu)). Odd nu sums c^k * even/odd products over odd k; even nu sums
// c^k * odd/even products over even k. A non-positive nu returns 0.
long double StudentTArea(int32_t DegreesOfFreedom, long double T) {
  const int64_t nu = DegreesOfFreedom;
  if (nu <= 0)
    return 0;
  const long double theta = std::atan(fp::Divide(T, std::sqrt(static_cast<long double>(nu))));
  const long double s = std::sin(theta);
  const long double c = std::cos(theta);
  if (nu == 1)
    return 2 * theta / Pi;
  long double odd = 1, even = 1;
  if (nu % 2 == 1) {
    long double sum = c;
    for (int64_t k = 3; k <= nu - 2; k += 2) {
      // For k = 3: odd = 3 and even = 2, so the term is c^3 * 2/3.
      OddEvenProducts(k, odd, even);
      sum = fp::Checked(sum + fp::Divide(fp::Checked(fp::IntPower(c, k) * even), odd));
    }
    return fp::Checked((theta + s * sum) * 2 / Pi);
  }
  long double sum = 1;
  for (int64_t k = 2; k <= nu - 2; k += 2) {
    // For k = 2: odd = 1 and even = 2, so the term is c^2 / 2.
    OddEvenProducts(k, odd, even);
    sum = fp::Checked(sum + fp::Divide(fp::Checked(fp::IntPower(c, k) * odd), even));
  }
  return fp::Checked(s * sum);
}

// Lower cumulative probability from the central area. T = 0 gives area 0 and so 0.5.
long double StudentTProbability(int32_t DegreesOfFreedom, long double T) {
  if (T > 0)
    return StudentTArea(DegreesOfFreedom, T) / 2 + 0.5L;
  return (1 - StudentTArea(DegreesOfFreedom, -T)) / 2;
}

// Returns 1 - q, where q is the upper tail. Even m uses x = n/(n+mF) with UpperTailEvenM;
// otherwise even n uses UpperTailOddMEvenN. When both are odd, the angle form is used with theta =
// atan(sqrt(mF/n)).
long double FProbability(uint32_t NumeratorDF, uint32_t DenominatorDF, long double F) {
  if (F <= 0)
    throw EGeneralError("F must be > 0");
  if (NumeratorDF == 0 || DenominatorDF == 0)
    throw EGeneralError("Degrees of Freedom must be > 0");
  const uint32_t m = NumeratorDF, n = DenominatorDF;
  long double q = 0;
  if (m % 2 == 0 || n % 2 == 0) {
    const long double x =
        fp::Divide(static_cast<long double>(n), fp::Checked(n + fp::Checked(m * F)));
    q = m % 2 == 0 ? UpperTailEvenM(m, n, x) : UpperTailOddMEvenN(m, n, x);
  } else {
    const long double theta = std::atan(fp::Sqrt(fp::Divide(fp::Checked(m * F), n)));
    q = fp::Checked(1 - OddOddArea(n, theta) + OddOddBeta(m, n, theta));
  }
  return 1 - q;
}

// Rescales X from [Lower, Upper] onto [0, 1] and forms the prefactor bt from ln gamma values and
// logs. BetaFraction is used directly below (Alpha+1)/(Alpha+Beta+2); above it, the mirrored
// fraction at 1 - x is subtracted from 1.
float BetaDistribution(float X, float Alpha, float Beta, float Lower, float Upper) {
  if (X < Lower || X > Upper || Lower == Upper || Alpha <= 0 || Beta <= 0)
    RaiseStatError(seArgument);
  const float x = fp::ToSingle(
      fp::Divide(X - static_cast<long double>(Lower), Upper - static_cast<long double>(Lower)));
  double bt = 0;
  // At x = 0 or 1 the logs are skipped and bt stays 0, so the result is 0 or 1.
  if (x != 0 && x != 1) {
    const float lnAlphaBeta = LogGamma(fp::ToSingle(Alpha + static_cast<long double>(Beta)));
    bt = fp::ToDouble(fp::Exp(static_cast<long double>(lnAlphaBeta) - LogGamma(Alpha) -
                              LogGamma(Beta) + Alpha * fp::Ln(x) + Beta * fp::Ln(1.0L - x)));
  }
  if (x < fp::Divide(Alpha + 1.0L, Alpha + static_cast<long double>(Beta) + 2))
    return fp::ToSingle(
        fp::Divide(BetaFraction(Alpha, Beta, x) * static_cast<long double>(bt), Alpha));
  const float fraction = BetaFraction(Beta, Alpha, fp::ToSingle(1.0L - x));
  return fp::ToSingle(1 - fp::Divide(fraction * static_cast<long double>(bt), Beta));
}

// Sums X^n / (A(A+1)...(A+n)) until a term falls below Accuracy times the sum. The sum is then
// scaled by exp(A ln X - X - lnGamma(A)). X <= 0 returns 0.
float GammaSeries(float A, float X) {
  if (X <= 0)
    return 0;
  double ap = A;
  double sum = fp::ToDouble(fp::Divide(1, A));
  double del = sum;
  for (int n = 1; n <= IterationLimit; ++n) {
    ap = ap + 1.0L;
    del = fp::ToDouble(fp::Divide(static_cast<long double>(del) * X, ap));
    sum = fp::ToDouble(static_cast<long double>(sum) + del);
    if (std::fabs(del) < std::fabs(sum) * Accuracy) {
      const long double lnTerm = A * fp::Ln(X) - X - static_cast<long double>(LogGamma(A));
      return fp::ToSingle(sum * fp::Exp(lnTerm));
    }
  }
  RaiseStatError(seConvergence);
}

// Continued fraction by the Lentz scheme, with a_i = -i(i-A) and b growing by 2 each step. The
// result h is scaled by exp(-X + A ln X - lnGamma(A)).
float GammaFraction(float A, float X) {
  double b = X + 1.0L - A;
  double c = Huge;
  double d = fp::ToDouble(fp::Divide(1, b));
  double h = d;
  for (int i = 1; i <= IterationLimit; ++i) {
    const double an = -i * (i - static_cast<long double>(A));
    b = b + 2.0L;
    d = AwayFromZero(static_cast<long double>(an) * d + b);
    c = AwayFromZero(b + fp::Divide(an, c));
    d = fp::ToDouble(fp::Divide(1, d));
    const double del = fp::ToDouble(static_cast<long double>(d) * c);
    h = fp::ToDouble(static_cast<long double>(h) * del);
    // The break comes before the limit check, so convergence on the last allowed step still
    // returns.
    if (std::fabs(del - 1.0L) < Accuracy)
      break;
    if (i == IterationLimit)
      RaiseStatError(seConvergence);
  }
  const long double lnTerm = -static_cast<long double>(X) + A * fp::Ln(X) - LogGamma(A);
  return fp::ToSingle(fp::Exp(lnTerm) * h);
}

// Uses the series below A + 1 and the complement of the fraction at or above it.
float IncompleteGamma(float A, float X) {
  if (X < 0 || A <= 0)
    RaiseStatError(seArgument);
  if (X < A + 1.0L)
    return GammaSeries(A, X);
  return fp::ToSingle(1.0L - GammaFraction(A, X));
}

// Upper tail as 1 - IncompleteGamma(DF/2, X/2).
float ChiSquaredUpperTail(float X, int32_t DegreesOfFreedom) {
  if (DegreesOfFreedom < 1 || X < 0)
    RaiseStatError(seArgument);
  const float a = fp::ToSingle(DegreesOfFreedom / 2.0L);
  return fp::ToSingle(1.0L - IncompleteGamma(a, fp::ToSingle(X / 2.0L)));
}

float InverseChiSquaredUpperTail(float P, int32_t DegreesOfFreedom) {
  if (P < 0 || P > 1 || DegreesOfFreedom < 1)
    RaiseStatError(seArgument);
  if (P == 1)
    return 0;
  // P = 1 returned 0 above. Otherwise the tail, the target P and the bounds 0 and 100 go to
  // QuantileSearch.
  return QuantileSearch([=](float x) { return ChiSquaredUpperTail(x, DegreesOfFreedom); }, P, 0,
                        100);
}

float FUpperTail(float X, int32_t NumeratorDF, int32_t DenominatorDF) {
  if (X < 0 || NumeratorDF < 1 || DenominatorDF < 1)
    RaiseStatError(seArgument);
  const long double n = DenominatorDF;
  const long double m = NumeratorDF;
  const float x = fp::ToSingle(fp::Divide(n, n + m * X));
  // Evaluated as BetaDistribution at n/(n+mX) with parameters n/2 and m/2.
  return BetaDistribution(x, fp::ToSingle(n / 2), fp::ToSingle(m / 2), 0, 1);
}

float InverseFUpperTail(float P, int32_t NumeratorDF, int32_t DenominatorDF) {
  if (P < 0 || P > 1 || NumeratorDF < 1 || DenominatorDF < 1)
    RaiseStatError(seArgument);
  if (P == 1)
    return 0;
  return QuantileSearch([=](float x) { return FUpperTail(x, NumeratorDF, DenominatorDF); }, P, 0,
                        100);
}

// Two-tailed value from BetaDistribution at nu/(nu+X^2) with parameters nu/2 and 1/2; the
// one-tailed value is half of it. X = 0 gives x = 1 and a two-tailed value of 1.
float StudentTTail(float X, int32_t DegreesOfFreedom, bool TwoTailed) {
  if (DegreesOfFreedom < 1)
    RaiseStatError(seArgument);
  const long double nu = DegreesOfFreedom;
  const float x = fp::ToSingle(fp::Divide(nu, nu + static_cast<long double>(X) * X));
  const float c = BetaDistribution(x, fp::ToSingle(nu / 2), 0.5f, 0, 1);
  return TwoTailed ? c : fp::ToSingle(0.5L * c);
}

float InverseStudentTTwoTailed(float P, int32_t DegreesOfFreedom) {
  if (P < 0 || P > 1 || DegreesOfFreedom < 1)
    RaiseStatError(seArgument);
  if (P == 1)
    return 0;
  // Searched over x in [0, 2].
  return QuantileSearch([=](float x) { return StudentTTail(x, DegreesOfFreedom, true); }, P, 0, 2);
}

} // namespace vezaza::reference
