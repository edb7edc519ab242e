#include "core/stats/tfseries.h"

#include "core/stats/discrete.h"
#include "core/stats/errors.h"
#include "core/stats/fpcheck.h"
#include "core/stats/gammabeta.h"

#include <cmath>

namespace vezaza {

namespace {

constexpr long double Pi = 3.14159265358979323851L;

// The products of the odd and of the even numbers up to k, formed by one pass over 1 .. k
// that multiplies each j into the one product or the other. ExtendTo continues the pass
// where it stopped: the multiplications come in the same order as in a fresh pass, so the
// products are the same to the last bit, and a series over k costs a linear number of
// multiplications instead of a quadratic one.
class OddEvenProducts {
public:
  void ExtendTo(int64_t k) {
    while (j_ < k) {
      ++j_;
      if (j_ % 2 == 1)
        odd = fp::Checked(odd * j_);
      else
        even = fp::Checked(even * j_);
    }
  }
  long double odd = 1;
  long double even = 1;

private:
  int64_t j_ = 0;
};

// Term = Term * numerator / denominator, the product checked before it is divided.
long double Scale(long double term, long double numerator, long double denominator) {
  return fp::Divide(fp::Checked(term * numerator), denominator);
}

// Q for an even numerator count (26.6.4): x^(n/2) times a series in 1 - x.
long double UpperTailEvenM(uint32_t m, uint32_t n, long double x) {
  long double term = 1;
  long double sum = 1;
  fp::TPowers power(1 - x);
  const int64_t last = (int64_t{m} - 2) / 2;
  for (int64_t k = 1; k <= last; ++k) {
    term = Scale(term, n + 2.0L * k - 2, 2.0L * k);
    sum = fp::Checked(sum + fp::Checked(term * power(k)));
  }
  return fp::Checked(fp::RealPower(x, n / 2.0L) * sum);
}

// Q for an odd numerator and an even denominator count (26.6.5).
long double UpperTailOddMEvenN(uint32_t m, uint32_t n, long double x) {
  long double term = 1;
  long double sum = 1;
  fp::TPowers power(x);
  const int64_t last = (int64_t{n} - 2) / 2;
  for (int64_t k = 1; k <= last; ++k) {
    term = Scale(term, m + 2.0L * k - 2, 2.0L * k);
    sum = fp::Checked(sum + fp::Checked(term * power(k)));
  }
  return fp::Checked(1 - fp::Checked(fp::RealPower(1 - x, m / 2.0L) * sum));
}

// A(theta) of 26.6.8: the Student t area for n degrees of freedom at angle theta.
long double OddOddArea(uint32_t n, long double theta) {
  if (n == 1)
    return 2 * theta / Pi;
  const long double cosine = std::cos(theta);
  long double sum = cosine;
  long double term = 1;
  fp::TPowers power(cosine);
  const int64_t last = (int64_t{n} - 3) / 2;
  for (int64_t k = 1; k <= last; ++k) {
    term = Scale(term, 2.0L * k, 2.0L * k + 1);
    sum = fp::Checked(sum + fp::Checked(term * power(2 * k + 1)));
  }
  return fp::Checked((theta + std::sin(theta) * sum) * 2 / Pi);
}

// Beta(theta) of 26.6.8, the correction for a numerator count of 3 or more. It vanishes
// only for a numerator count of 1; with a denominator count of 1 the series still applies
// (Gamma(1/2) = square root of pi), and leaving it out would give P(F(3, 1) <= 1) = 0.667
// instead of 0.391.
long double OddOddBeta(uint32_t m, uint32_t n, long double theta) {
  if (m == 1)
    return 0;
  const long double sine = std::sin(theta);
  long double sum = 1;
  long double term = 1;
  fp::TPowers power(sine);
  const int64_t last = (int64_t{m} - 3) / 2;
  for (int64_t k = 1; k <= last; ++k) {
    term = Scale(term, n + 2.0L * k - 1, 2.0L * k + 1);
    sum = fp::Checked(sum + fp::Checked(term * power(2 * k)));
  }
  long double numerator = fp::Checked(sine * 2 * Factorial((n - 1) / 2));
  numerator = fp::Checked(numerator * fp::IntPower(std::cos(theta), n));
  numerator = fp::Checked(numerator * sum);
  // The gamma argument is (n - 2)/2 + 1 divided as reals, that is n/2.
  const long double gamma = GammaFunction((n - 2.0L) / 2 + 1);
  return fp::Divide(numerator, fp::Checked(gamma * std::sqrt(Pi)));
}

} // namespace

long double StudentTArea(int32_t DegreesOfFreedom, long double T) {
  const int64_t nu = DegreesOfFreedom;
  if (nu <= 0)
    return 0;
  const long double theta = std::atan(fp::Divide(T, std::sqrt(static_cast<long double>(nu))));
  const long double s = std::sin(theta);
  const long double c = std::cos(theta);
  if (nu == 1)
    return 2 * theta / Pi;
  if (nu % 2 == 1) {
    long double sum = c;
    OddEvenProducts p;
    fp::TPowers power(c);
    for (int64_t k = 3; k <= nu - 2; k += 2) {
      p.ExtendTo(k);
      sum = fp::Checked(sum + fp::Divide(fp::Checked(power(k) * p.even), p.odd));
    }
    return fp::Checked((theta + s * sum) * 2 / Pi);
  }
  long double sum = 1;
  OddEvenProducts p;
  fp::TPowers power(c);
  for (int64_t k = 2; k <= nu - 2; k += 2) {
    p.ExtendTo(k);
    sum = fp::Checked(sum + fp::Divide(fp::Checked(power(k) * p.odd), p.even));
  }
  return fp::Checked(s * sum);
}

long double StudentTProbability(int32_t DegreesOfFreedom, long double T) {
  if (T > 0)
    return StudentTArea(DegreesOfFreedom, T) / 2 + 0.5L;
  return (1 - StudentTArea(DegreesOfFreedom, -T)) / 2;
}

long double InverseStudentT(int32_t DegreesOfFreedom, long double P) {
  if (P > 0.5L)
    return InverseStudentTTwoTailed(fp::ToSingle((1 - P) * 2), DegreesOfFreedom);
  return -InverseStudentTTwoTailed(fp::ToSingle(P * 2), DegreesOfFreedom);
}

// The t with P(T > t) = P is the mirror image of the one with P(T < t) = P.
long double InverseStudentTUpper(int32_t DegreesOfFreedom, long double P) {
  return -InverseStudentT(DegreesOfFreedom, P);
}

long double FProbability(uint32_t NumeratorDF, uint32_t DenominatorDF, long double F) {
  if (F <= 0)
    throw EGeneralError("F must be > 0");
  if (NumeratorDF == 0 || DenominatorDF == 0)
    throw EGeneralError("Degrees of Freedom must be > 0");
  const uint32_t m = NumeratorDF;
  const uint32_t n = DenominatorDF;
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

} // namespace vezaza
