// Floating-point checks of the statistics library.
//
// The program's arithmetic convention: overflow, invalid operations and division by zero end
// the operation with EOverflow, EInvalidOp or EZeroDivide; underflow silently gives 0 and
// rounding is silent. The library applies the checks below to every value it stores (and to
// the parts of a formula that could overflow on their own), and it narrows working values to
// the 32-bit single tier only through ToSingle, so that a value too large for a float is an
// overflow rather than an infinity.
#pragma once

#include "core/stats/errors.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace vezaza {

// The extended tier is the 80-bit real with its 64-bit significand.
static_assert(std::numeric_limits<long double>::digits == 64,
              "the extended tier needs a long double with a 64-bit significand");
static_assert(std::numeric_limits<float>::digits == 24 && std::numeric_limits<double>::digits == 53,
              "the single tier needs IEEE single and double precision");

namespace fp {

// A computed value: NaN is an invalid operation, an infinity an overflow.
inline long double Checked(long double x) {
  if (std::isnan(x))
    throw EInvalidOp();
  if (std::isinf(x))
    throw EOverflow();
  return x;
}

// Smallest magnitudes that round to infinity in float and in double (round to nearest: the
// largest finite value plus half of its last place).
inline constexpr long double SingleOverflow = 0x1.ffffffp127L;
inline constexpr long double DoubleOverflow = 0x1.fffffffffffff8p1023L;

// Rounds a value to a 32-bit float; a value that does not fit is an overflow. Values too
// small for a float become subnormal or 0 without an error.
inline float ToSingle(long double x) {
  if (std::fabs(Checked(x)) >= SingleOverflow)
    throw EOverflow();
  return static_cast<float>(x);
}

// Rounds a value to a 64-bit double working value, with the same overflow rule.
inline double ToDouble(long double x) {
  if (std::fabs(Checked(x)) >= DoubleOverflow)
    throw EOverflow();
  return static_cast<double>(x);
}

// a / b: dividing a nonzero value by 0 is a division by zero, 0 by 0 an invalid operation.
inline long double Divide(long double a, long double b) {
  if (Checked(b) == 0) {
    if (Checked(a) == 0)
      throw EInvalidOp();
    throw EZeroDivide();
  }
  return Checked(Checked(a) / b);
}

// Natural logarithm: of 0 a division by zero, of a negative value an invalid operation.
inline long double Ln(long double x) {
  if (Checked(x) < 0)
    throw EInvalidOp();
  if (x == 0)
    throw EZeroDivide();
  return std::log(x);
}

// Common logarithm, with the natural logarithm's rules.
inline long double Log10(long double x) {
  if (Checked(x) < 0)
    throw EInvalidOp();
  if (x == 0)
    throw EZeroDivide();
  return std::log10(x);
}

inline long double Exp(long double x) {
  return Checked(std::exp(Checked(x)));
}

inline long double Sqrt(long double x) {
  if (Checked(x) < 0)
    throw EInvalidOp();
  return std::sqrt(x);
}

// Base raised to a whole exponent by repeated squaring and multiplication, every product
// checked. 0^0 = 1.
inline long double IntPower(long double base, uint64_t exponent) {
  long double result = 1;
  Checked(base);
  while (exponent > 0) {
    while ((exponent & 1) == 0) {
      exponent >>= 1;
      base = Checked(base * base);
    }
    --exponent;
    result = Checked(base * result);
  }
  return result;
}

// Powers of one base, each equal to IntPower's to the last bit, for loops that raise the
// same base to many exponents. IntPower squares its base once per bit of the exponent and
// multiplies the squares of the set bits into the result from the lowest bit up; here the
// squares are formed by the same repeated squaring but only once, as far as the largest
// exponent so far needs them, and each power multiplies them in IntPower's order. An overflow
// is raised exactly where IntPower raises one: a square is formed only when an exponent
// reaches its bit, and one that overflowed is not kept.
class TPowers {
public:
  explicit TPowers(long double base) : squares_{base} {}

  long double operator()(uint64_t exponent) {
    long double result = 1;
    Checked(squares_[0]);
    for (int bit = 0; exponent > 0; ++bit, exponent >>= 1) {
      if (bit == formed_) {
        squares_[bit] = Checked(squares_[bit - 1] * squares_[bit - 1]);
        ++formed_;
      }
      if ((exponent & 1) != 0)
        result = Checked(squares_[bit] * result);
    }
    return result;
  }

private:
  long double squares_[64];
  int formed_ = 1;
};

// Base raised to a real exponent, exp(exponent * ln(base)); x^0 = 1 and 0 to a positive
// power is 0.
inline long double RealPower(long double base, long double exponent) {
  if (Checked(exponent) == 0)
    return 1;
  if (Checked(base) == 0 && exponent > 0)
    return 0;
  return Exp(Checked(exponent * Ln(base)));
}

} // namespace fp
} // namespace vezaza
