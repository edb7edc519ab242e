#include "core/stats/discrete.h"

#include "core/numtext/numtext.h"
#include "core/stats/errors.h"
#include "core/stats/fpcheck.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace vezaza {

namespace {

// Abramowitz and Stegun 6.1.36: gamma(1 + f) on 0 <= f <= 1, absolute error below 3e-7.
constexpr long double GammaB[8] = {-0.577191652L, 0.988205891L, -0.897056937L, 0.918206857L,
                                   -0.756704078L, 0.482199394L, -0.193527818L, 0.035868343L};

// Rounds a nonnegative count to the nearest whole number (0.5 added, the fraction dropped).
long double RoundCount(long double x) {
  return std::trunc(x + 0.5L);
}

constexpr const char *FactorialLimit = "Factorial Calculation cannot exceed 1547";

// One binomial term P^i * C(N, i) * (1 - P)^(N - i), multiplied in that order.
long double BinomialTerm(uint32_t N, uint32_t i, long double P) {
  const long double successes = fp::IntPower(P, i);
  const long double ways = fp::Checked(successes * BinomialCoefficient(N, i));
  return fp::Checked(ways * fp::IntPower(fp::Checked(1 - P), N - i));
}

// C(N, K) and C(N, K + 1) by BinomialCoefficient's own steps (K + 1 <= N / 2), side by side. Step j
// of C(N, K) multiplies by N - K + j and then, while j < K, divides by j + 1; the two chains of
// multiplications and divisions are independent, so the processor overlaps them, and each value is
// rounded exactly as in a call of its own.
void CoefficientPair(uint32_t N, uint32_t K, long double &first, long double &second) {
  long double a = 1, b = 1;
  for (uint32_t j = 1; j <= K; ++j) {
    const long double d = j + 1;
    a = fp::Checked(a * (N - K + j));
    b = fp::Checked(b * (N - K - 1 + j));
    if (j < K)
      a = a / d;
    b = b / d;
  }
  b = fp::Checked(b * N);
  first = RoundCount(a);
  second = RoundCount(b);
}

// The binomial coefficients C(N, i) of a cumulative sum, each equal to BinomialCoefficient's.
// BinomialCoefficient computes C(N, i) as C(N, N - i) when i > N / 2, so a sum needs each
// C(N, K) for K up to N / 2 only once, and forms them two at a time.
class TCoefficients {
public:
  TCoefficients(uint32_t N, int64_t first, int64_t last) : N_(N) {
    if (N > MaxFactorial || first > last)
      return;
    lowest_ = static_cast<uint32_t>(std::min(Half(first), Half(last)));
    const int64_t middle = std::clamp<int64_t>(N / 2, first, last);
    const uint32_t highest =
        static_cast<uint32_t>(std::max({Half(first), Half(last), Half(middle)}));
    values_.resize(highest - lowest_ + 1);
    uint32_t K = lowest_;
    for (; K < highest; K += 2)
      CoefficientPair(N, K, At(K), At(K + 1));
    if (K == highest)
      At(K) = BinomialCoefficient(N, K);
  }

  long double operator()(uint32_t i) const {
    if (N_ > MaxFactorial)
      return 0;
    return values_[Half(i) - lowest_];
  }

private:
  // min(i, N - i): the K BinomialCoefficient takes for C(N, i).
  uint32_t Half(int64_t i) const { return static_cast<uint32_t>(std::min<int64_t>(i, N_ - i)); }
  long double &At(uint32_t K) { return values_[K - lowest_]; }

  uint32_t N_;
  uint32_t lowest_ = 0;
  std::vector<long double> values_;
};

// Above MaxFactorial every binomial coefficient is 0; with P in [0, 1] neither power can
// overflow, so every term, and any sum of them, is exactly 0.
bool AllTermsVanish(int64_t N, long double P) {
  return N > MaxFactorial && P >= 0 && P <= 1;
}

// The sum of the binomial terms i = first .. last, added in that order. Each term is
// BinomialTerm's to the last bit: the powers come from TPowers and the coefficients from
// TCoefficients, which form them as IntPower and BinomialCoefficient do.
long double BinomialSum(uint32_t N, int64_t first, int64_t last, long double P) {
  const TCoefficients coefficient(N, first, last);
  fp::TPowers successes(P);
  std::optional<fp::TPowers> failures;
  long double sum = 0;
  for (int64_t i = first; i <= last; ++i) {
    const auto k = static_cast<uint32_t>(i);
    const long double ways = fp::Checked(successes(k) * coefficient(k));
    if (!failures)
      failures.emplace(fp::Checked(1 - P));
    sum = fp::Checked(sum + fp::Checked(ways * (*failures)(N - k)));
  }
  return sum;
}

// The factorial behind a whole-number gamma argument: (n - 1)! for n = X rounded. A count
// outside the 32-bit range is handed on as one too large for the factorial; -1 wraps as
// every unsigned count does.
long double WholeGamma(long double X) {
  const long double count = std::round(X) - 1;
  if (count < 0)
    return Factorial(static_cast<uint32_t>(-1));
  if (count > UINT32_MAX)
    return Factorial(UINT32_MAX);
  return Factorial(static_cast<uint32_t>(count));
}

// gamma(X) for X < 1 from g = gamma(1 + f): divides by X, X + 1, ..., X + m - 1.
long double GammaBelowOne(long double g, long double f, int64_t lowest) {
  for (int64_t k = 1; k >= lowest; --k) {
    if (g == 0) {
      // Underflowed: every remaining divisor is negative and only flips the sign.
      const bool flips = (k - lowest + 1) % 2 == 1;
      return flips ? -g : g;
    }
    g = fp::Divide(g, k + f - 1);
  }
  return g;
}

} // namespace

long double Factorial(uint32_t N) {
  if (N > MaxFactorial)
    throw EGeneralError(FactorialLimit);
  long double result = 1;
  for (uint32_t i = 2; i <= N; ++i)
    result = fp::Checked(result * i);
  return result;
}

long double Permutations(uint32_t N, uint32_t R) {
  // There is exactly one arrangement of nothing, also out of nothing.
  if (N < R || N > MaxFactorial)
    return 0;
  if (R == 0)
    return 1;
  long double result = 1;
  for (uint32_t i = N; i > N - R; --i)
    result = fp::Checked(result * i);
  return RoundCount(result);
}

long double BinomialCoefficient(uint32_t N, uint32_t K) {
  // There is exactly one way to choose nothing, also out of nothing.
  if (N < K || N > MaxFactorial)
    return 0;
  if (K == 0 || K == N)
    return 1;
  if (K > N / 2)
    K = N - K;
  // The divisions by 2, 3, ..., K interleaved with the multiplications keep the partial
  // products whole and small.
  long double result = 1;
  uint32_t d = 2;
  for (uint32_t i = N - K + 1; i <= N; ++i) {
    result = fp::Checked(result * i);
    if (K >= d) {
      result = result / d;
      ++d;
    }
  }
  return RoundCount(result);
}

long double BinomialProbability(uint32_t N, uint32_t K, long double P) {
  // With no trials or no chance of success, X is always 0.
  if (P == 0 || N == 0)
    return K == 0 ? 1 : 0;
  if (N < K)
    return 0;
  return BinomialTerm(N, K, P);
}

long double BinomialProbabilityLess(int32_t N, int32_t K, long double P) {
  if (P == 0 || N == 0)
    return K >= 1 ? 1 : 0;
  if (K == 0 || AllTermsVanish(N, P))
    return 0;
  const int64_t upper = std::min<int64_t>(K, int64_t{N} + 1);
  return BinomialSum(static_cast<uint32_t>(N), 0, upper - 1, P);
}

long double BinomialProbabilityGreater(int32_t N, int32_t K, long double P) {
  if (P == 0 || N == 0)
    return K < 0 ? 1 : 0;
  if (N <= K || AllTermsVanish(N, P))
    return 0;
  const int64_t lower = std::max<int64_t>(K, -1);
  return BinomialSum(static_cast<uint32_t>(N), lower + 1, N, P);
}

long double PoissonProbability(int32_t K, long double Lambda) {
  // The factorial comes first: a count it cannot take ends the calculation at once.
  const long double factorial = Factorial(static_cast<uint32_t>(K));
  const long double power = fp::IntPower(Lambda, static_cast<uint32_t>(K));
  return fp::Divide(fp::Checked(power * fp::Exp(-Lambda)), factorial);
}

long double PoissonProbabilityLess(uint32_t K, long double Lambda) {
  if (K == 0)
    return 0;
  // The last index is read as a signed count: a negative K (above 2147483647 here) makes an
  // empty sum.
  const int32_t last = static_cast<int32_t>(K - 1);
  // Term i is PoissonProbability(i, Lambda) to the last bit: i! continues Factorial's own
  // product from one i to the next, the power comes from TPowers and exp(-Lambda), the same
  // for every term, is formed once at the point the first term forms it.
  long double factorial = 1;
  fp::TPowers power(Lambda);
  std::optional<long double> exponential;
  long double sum = 0;
  for (int32_t i = 0; i <= last; ++i) {
    if (static_cast<uint32_t>(i) > MaxFactorial)
      throw EGeneralError(FactorialLimit);
    if (i >= 2)
      factorial = fp::Checked(factorial * static_cast<uint32_t>(i));
    const long double p = power(static_cast<uint32_t>(i));
    if (!exponential)
      exponential = fp::Exp(-Lambda);
    sum = fp::Checked(sum + fp::Divide(fp::Checked(p * *exponential), factorial));
  }
  return sum;
}

long double PoissonProbabilityGreater(uint32_t K, long double Lambda) {
  return fp::Checked(1 - PoissonProbabilityLess(K + 1, Lambda));
}

long double GammaFunction(long double X) {
  fp::Checked(X);
  if (SameReal(std::trunc(X), X)) {
    if (X > 0)
      return WholeGamma(X);
    throw EGeneralError("Gamma of non-positive integer is undefined!");
  }
  const long double f = X - std::floor(X);
  long double poly = GammaB[7];
  for (int i = 6; i >= 0; --i)
    poly = GammaB[i] + f * poly;
  long double g = 1 + f * poly;
  if (X > 1 && X < 2)
    return g;
  if (X > 2) {
    const auto highest = static_cast<int64_t>(std::trunc(X));
    for (int64_t k = 2; k <= highest; ++k)
      g = fp::Checked(g * (k + f - 1));
    return g;
  }
  return GammaBelowOne(g, f, static_cast<int64_t>(std::floor(X)) + 1);
}

} // namespace vezaza
