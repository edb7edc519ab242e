// Real numbers as fixed-point text. The value is first reduced to 18 significant decimal
// digits, halves away from zero, then rounded to the wanted number of decimals, again halves
// away from zero, on that 18-digit form (so a typed 1.0005 shows 1.001 with three decimals,
// although its binary value lies a hair below the half). The digits come from
// std::to_chars, which is exact and ignores the process locale.
#include "core/numtext/numtext.h"

#include "core/numtext/numtext_internal.h"

#include <array>
#include <charconv>
#include <cmath>

namespace vezaza {

namespace {

constexpr int SignificantDigits = 18;
// Integer parts of up to 19 digits are written in full (20! = 2432902008176640000); from 20
// digits on the scientific form is used.
constexpr int MaxFixedIntegerDigits = 19;

// A decimal value 0.d1 d2 ... dn x 10^IntDigits with d1 nonzero (or no digits for zero).
struct TDecimal {
  std::string Digits;
  int IntDigits = 0;
};

// Splits a to_chars result ("123.456" or "1.234e+05") into significant digits and the
// count of digits before the point.
TDecimal ParseDigits(const char *first, const char *last) {
  TDecimal d;
  d.Digits.reserve(static_cast<std::size_t>(last - first));
  int beforePoint = 0;
  bool seenPoint = false;
  int exponent = 0;
  for (const char *p = first; p < last; ++p) {
    if (*p == '.') {
      seenPoint = true;
    } else if (*p == 'e') {
      std::from_chars(p + (p[1] == '+' ? 2 : 1), last, exponent);
      break;
    } else if (d.Digits.empty() && *p == '0') {
      if (seenPoint)
        --beforePoint; // a leading zero after the point moves the first digit right
    } else {
      d.Digits += *p;
      if (!seenPoint)
        ++beforePoint;
    }
  }
  d.IntDigits = beforePoint + exponent;
  return d;
}

// x's digits in the given format and precision, correctly rounded (halves to even). A value
// that a double holds exactly (every single-tier result and working value, and many extended
// ones) is converted as a double: the same exact value gives the same correctly rounded
// digits, and the double conversion is several times faster than the extended one.
std::to_chars_result ToChars(char *first, char *last, long double x, std::chars_format format,
                             int precision) {
  const double asDouble = static_cast<double>(x);
  if (asDouble == x)
    return std::to_chars(first, last, asDouble, format, precision);
  return std::to_chars(first, last, x, format, precision);
}

// The exact decimal expansion of a positive finite value of at least 1e-20: the 64-bit
// significand has at most (64 - binary exponent) fractional bits, so that many decimals
// are exact.
TDecimal ExactDigits(long double x) {
  int e = 0;
  std::frexp(x, &e);
  const int precision = e < 64 ? 64 - e : 0;
  std::string buffer(5200, '\0');
  const auto r =
      ToChars(buffer.data(), buffer.data() + buffer.size(), x, std::chars_format::fixed, precision);
  return ParseDigits(buffer.data(), r.ptr);
}

// Keeps `count` digits of d, rounding halves away from zero by the next digit.
void RoundDigits(TDecimal &d, int count) {
  if (count < 0) {
    d.Digits.clear();
    return;
  }
  const auto n = static_cast<std::size_t>(count);
  if (d.Digits.size() <= n)
    return;
  const bool up = d.Digits[n] >= '5';
  d.Digits.resize(n);
  if (!up)
    return;
  int i = count - 1;
  while (i >= 0 && d.Digits[static_cast<std::size_t>(i)] == '9')
    d.Digits[static_cast<std::size_t>(i--)] = '0';
  if (i >= 0) {
    ++d.Digits[static_cast<std::size_t>(i)];
  } else {
    d.Digits.insert(d.Digits.begin(), '1');
    d.Digits.pop_back();
    ++d.IntDigits;
    if (d.Digits.empty()) // rounding 0.5 units of the first kept place up to one
      d.Digits = "1";
  }
}

// The value reduced to 18 significant digits. Thirty correctly rounded digits decide the
// 19th digit unless they read "5" followed by zeros, where the true digits might be
// 4999...; only then is the exact expansion needed.
TDecimal Reduce18(long double x) {
  if (x < 1e-20L)
    return {}; // rounds to zero at any number of decimals
  std::array<char, 64> buffer{};
  const auto r =
      ToChars(buffer.data(), buffer.data() + buffer.size(), x, std::chars_format::scientific, 29);
  TDecimal d = ParseDigits(buffer.data(), r.ptr);
  const bool doubtful = d.Digits.size() > SignificantDigits && d.Digits[SignificantDigits] == '5' &&
                        d.Digits.find_first_not_of('0', SignificantDigits + 1) == std::string::npos;
  if (doubtful)
    d = ExactDigits(x);
  RoundDigits(d, SignificantDigits);
  while (!d.Digits.empty() && d.Digits.back() == '0')
    d.Digits.pop_back();
  return d;
}

char DigitAt(const TDecimal &d, int index) {
  if (index < 0 || index >= static_cast<int>(d.Digits.size()))
    return '0';
  return d.Digits[static_cast<std::size_t>(index)];
}

std::string ScientificText(bool negative, const TDecimal &d) {
  std::string text = negative ? "-" : "";
  text += d.Digits[0];
  if (d.Digits.size() > 1)
    text += FormatSettings().DecimalSeparator + d.Digits.substr(1);
  return text + "E" + std::to_string(d.IntDigits - 1);
}

std::string FormatReal(long double value, int decimals, bool grouped) {
  if (!std::isfinite(value) || decimals < 0 || decimals > SignificantDigits)
    return {};
  const bool negative = std::signbit(value);
  TDecimal d = Reduce18(std::fabs(value));
  if (d.IntDigits > MaxFixedIntegerDigits)
    return ScientificText(negative, d);
  RoundDigits(d, d.IntDigits + decimals);
  std::string integer;
  for (int i = 0; i < d.IntDigits; ++i)
    integer += DigitAt(d, i);
  if (integer.empty())
    integer = "0";
  std::string text = (negative && !d.Digits.empty()) ? "-" : "";
  text += grouped ? numtext_internal::GroupDigits(integer) : integer;
  if (decimals > 0) {
    text += FormatSettings().DecimalSeparator;
    for (int i = 0; i < decimals; ++i)
      text += DigitAt(d, d.IntDigits + i);
  }
  return text;
}

} // namespace

std::string RealToFixedText(long double value, int decimals) {
  return FormatReal(value, decimals, false);
}

std::string RealToGroupedText(long double value, int decimals) {
  return FormatReal(value, decimals, true);
}

} // namespace vezaza
