#include "core/stats/tfseries.h"

#include "core/stats/discrete.h"
#include "core/stats/errors.h"
#include "core/stats/fpcheck.h"
#include "core/stats/gammabeta.h"

#include <cmath>
#include <vector>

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

// The F series below add terms c_k b^e(k), k = 1 .. last, to a starting sum, with the
// coefficients formed by c_k = c_(k-1) (2 Alpha + 2k) / (2 Beta + 2k) from c_0 = 1 and the
// powers by TPowers, whose exponent e(k) grows by 1 or by 2 per term (Step is b or b^2).
//
// A series ends early once the rest cannot change a bit of the sum. The terms are positive, so
// the sum never falls and an addend below half a unit in its last place leaves it as it is
// (round to nearest). The ratio of consecutive terms, (Alpha + k) / (Beta + k) times Step,
// falls with k when Alpha > Beta and stays below Step <= 1 otherwise, so once it is at most 1
// no later term exceeds the present one. The series stops when that holds and the present term
// is below 2^-65 of the sum (at most half a unit in its last place), with a margin of 2^-20
// for the roundings of the coefficients and powers over up to 2^32 terms.
//
// Stopping must not hide an error the full series would raise: with Alpha > Beta the
// coefficients grow, and the product c_(k-1) (2 Alpha + 2k) may overflow before the last term.
// Its largest value, at the last term, is known from the log-gamma function; a clear overflow
// is raised at once, a clear miss ends the series, and only a value within 10^-3 of the
// overflow threshold (in its logarithm) has the coefficients formed to the end.
//
// A series that has not ended after MaxSeriesTerms terms raises ESeriesTooLong.
struct TSeriesShape {
  long double Alpha;
  long double Beta;
  long double Step;
};

// Term = Term * numerator / denominator, the product checked before it is divided.
long double Scale(long double term, long double numerator, long double denominator) {
  return fp::Divide(fp::Checked(term * numerator), denominator);
}

// 2^65 (1 + 2^-20): a term times this below the sum is below half a unit in its last place.
constexpr long double StopFactor = 0x1.00001p65L;
// ln of the largest finite long double, and the uncertainty allowed in the log-gamma estimate.
constexpr long double LnMaxReal = 11356.5234062941439488L;
constexpr long double OverflowBand = 1e-3L;

bool LaterTermsFall(const TSeriesShape &shape, int64_t k) {
  if (shape.Alpha <= shape.Beta)
    return true;
  const long double next = static_cast<long double>(k) + 1;
  return (shape.Alpha + next) * shape.Step <= shape.Beta + next;
}

void CountTerm(int64_t k) {
  if (k > MaxSeriesTerms)
    throw ESeriesTooLong();
}

// After a stop at term k: raises the overflow the coefficients of terms k + 1 .. last would
// have raised, if any.
template <class Numerator, class Denominator>
void CheckRestOfCoefficients(const TSeriesShape &shape, int64_t k, int64_t last, long double term,
                             Numerator numerator, Denominator denominator) {
  if (k >= last || shape.Alpha <= shape.Beta)
    return; // no more terms, or coefficients that only fall
  const long double a = shape.Alpha, b = shape.Beta, n = static_cast<long double>(last);
  // ln(c_(last-1) (2 Alpha + 2 last)), c_j = gamma(Alpha + j + 1) gamma(Beta + 1) /
  // (gamma(Alpha + 1) gamma(Beta + j + 1)).
  const long double largest = std::lgamma(a + n) - std::lgamma(a + 1) + std::lgamma(b + 1) -
                              std::lgamma(b + n) + std::log(2 * (a + n));
  if (largest < LnMaxReal - OverflowBand)
    return;
  if (largest > LnMaxReal + OverflowBand)
    throw EOverflow();
  for (int64_t j = k + 1; j <= last; ++j) {
    CountTerm(j);
    term = Scale(term, numerator(j), denominator(j));
  }
}

// Powers of a base in [0, 1], each equal to fp::IntPower's (and fp::TPowers') to the last bit:
// the squares of the base multiplied into 1 from the lowest set bit of the exponent up. No
// power of such a base can overflow, so the squares are formed at once, and once an exponent
// passes 2^12, the products for its low 12 bits are kept in a table as they are first formed:
// a long series then multiplies only the squares of its exponents' higher bits.
class TFractionPowers {
public:
  explicit TFractionPowers(long double base) {
    squares_[0] = base;
    for (int bit = 1; bit < 64; ++bit)
      squares_[bit] = squares_[bit - 1] * squares_[bit - 1];
  }

  long double operator()(uint64_t exponent) {
    if (exponent < TableSize)
      return Fold(1, exponent, 0);
    if (low_.empty())
      low_.assign(TableSize, -1);
    long double &low = low_[exponent % TableSize];
    if (low < 0)
      low = Fold(1, exponent % TableSize, 0);
    return Fold(low, exponent / TableSize, TableBits);
  }

private:
  static constexpr int TableBits = 12;
  static constexpr uint64_t TableSize = uint64_t{1} << TableBits;

  // Multiplies the squares for the set bits of `bits` (bit 0 standing for square `first`) into
  // result, from the lowest up.
  long double Fold(long double result, uint64_t bits, int first) const {
    for (int bit = first; bits > 0; ++bit, bits >>= 1)
      if ((bits & 1) != 0)
        result = squares_[bit] * result;
    return result;
  }

  long double squares_[64];
  std::vector<long double> low_; // -1 marks a product not formed yet
};

template <class Numerator, class Denominator, class Exponent>
long double SumSeries(long double sum, int64_t last, long double base, const TSeriesShape &shape,
                      Numerator numerator, Denominator denominator, Exponent exponent) {
  long double term = 1;
  TFractionPowers power(base);
  for (int64_t k = 1; k <= last; ++k) {
    CountTerm(k);
    term = Scale(term, numerator(k), denominator(k));
    const long double added = fp::Checked(term * power(exponent(k)));
    sum = fp::Checked(sum + added);
    if (added * StopFactor < sum && LaterTermsFall(shape, k)) {
      CheckRestOfCoefficients(shape, k, last, term, numerator, denominator);
      return sum;
    }
  }
  return sum;
}

// Q for an even numerator count (26.6.4): x^(n/2) times a series in 1 - x.
long double UpperTailEvenM(uint32_t m, uint32_t n, long double x) {
  const int64_t last = (int64_t{m} - 2) / 2;
  const long double y = 1 - x;
  const long double sum = SumSeries(
      1, last, y, {n / 2.0L - 1, 0, y}, [n](int64_t k) { return n + 2.0L * k - 2; },
      [](int64_t k) { return 2.0L * k; }, [](int64_t k) { return static_cast<uint64_t>(k); });
  return fp::Checked(fp::RealPower(x, n / 2.0L) * sum);
}

// Q for an odd numerator and an even denominator count (26.6.5).
long double UpperTailOddMEvenN(uint32_t m, uint32_t n, long double x) {
  const int64_t last = (int64_t{n} - 2) / 2;
  const long double sum = SumSeries(
      1, last, x, {m / 2.0L - 1, 0, x}, [m](int64_t k) { return m + 2.0L * k - 2; },
      [](int64_t k) { return 2.0L * k; }, [](int64_t k) { return static_cast<uint64_t>(k); });
  return fp::Checked(1 - fp::Checked(fp::RealPower(1 - x, m / 2.0L) * sum));
}

// A(theta) of 26.6.8: the Student t area for n degrees of freedom at angle theta.
long double OddOddArea(uint32_t n, long double theta) {
  if (n == 1)
    return 2 * theta / Pi;
  const long double cosine = std::cos(theta);
  const int64_t last = (int64_t{n} - 3) / 2;
  const long double sum = SumSeries(
      cosine, last, cosine, {0, 0.5L, cosine * cosine}, [](int64_t k) { return 2.0L * k; },
      [](int64_t k) { return 2.0L * k + 1; },
      [](int64_t k) { return static_cast<uint64_t>(2 * k + 1); });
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
  const int64_t last = (int64_t{m} - 3) / 2;
  const long double sum = SumSeries(
      1, last, sine, {(n - 1) / 2.0L, 0.5L, sine * sine},
      [n](int64_t k) { return n + 2.0L * k - 1; }, [](int64_t k) { return 2.0L * k + 1; },
      [](int64_t k) { return static_cast<uint64_t>(2 * k); });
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
    // The correction first: the area raises no error of its own, so an error of the
    // correction ends the call without the area's series being summed for nothing.
    const long double beta = OddOddBeta(m, n, theta);
    q = fp::Checked(1 - OddOddArea(n, theta) + beta);
  }
  return 1 - q;
}

} // namespace vezaza
