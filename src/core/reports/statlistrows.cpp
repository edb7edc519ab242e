#include "core/reports/statlistrows.h"

#include "core/numtext/numtext.h"
#include "core/stats/discrete.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <algorithm>
#include <cstdint>

namespace vezaza {

namespace {

struct TListText {
  const char *Caption;
  const char *Title;
  const char *ValueHead;
};

const TListText &Texts(int kind) {
  static const TListText texts[] = {
      {.Caption = "Binomial Coefficients for N = ",
       .Title = "Binomial Coefficients",
       .ValueHead = "Coefficient"},
      {.Caption = "Factorials up to N = ", .Title = "Factorials", .ValueHead = "Factorials"},
      {.Caption = "Permutations for N = ", .Title = "Permutations", .ValueHead = "Permutations"},
  };
  return texts[std::clamp(kind, 0, 2)];
}

long double RowValue(int kind, int n, int i) {
  const auto un = static_cast<uint32_t>(n), ui = static_cast<uint32_t>(i);
  switch (kind) {
  case lkFactorials:
    return Factorial(ui);
  case lkPermutations:
    return Permutations(un, ui);
  default:
    return BinomialCoefficient(un, ui);
  }
}

using TBigInt = boost::multiprecision::cpp_int;

// The classic rows' limits: whole numbers up to this many digits are written in full, larger
// ones with this many significant digits.
constexpr int fixedDigits = 19;
constexpr int significantDigits = 18;

// 10^k for k = 0, 1, ..., made as far as they are asked for.
class TPowersOfTen {
public:
  const TBigInt &operator[](std::size_t k) {
    if (powers_.empty())
      powers_.emplace_back(1);
    while (powers_.size() <= k)
      powers_.push_back(powers_.back() * 10u);
    return powers_[k];
  }

private:
  std::vector<TBigInt> powers_;
};

// The scientific text of mantissa * 10^exponent, where mantissa has significantDigits digits.
std::string ScientificText(std::uint64_t mantissa, std::size_t exponent) {
  std::string digits = std::to_string(mantissa);
  digits.erase(digits.find_last_not_of('0') + 1);
  std::string text(1, digits[0]);
  if (digits.size() > 1)
    text += FormatSettings().DecimalSeparator + digits.substr(1);
  return text + "E" + std::to_string(exponent);
}

// The text of a whole number v >= 0: in full up to fixedDigits digits, else its leading
// significantDigits digits rounded from the exact remainder. Only the leading digits are
// divided out, so a row of thousands of digits costs one division, not a conversion.
std::string ExactText(const TBigInt &v, TPowersOfTen &tens) {
  if (v < tens[fixedDigits])
    return v.str();
  // The number of digits: 10^(digits - 1) <= v < 10^digits, from the bit length first.
  const std::size_t bits = boost::multiprecision::msb(v) + 1;
  std::size_t digits =
      static_cast<std::size_t>(static_cast<double>(bits - 1) * 0.30102999566398120);
  while (v >= tens[digits])
    ++digits;
  while (digits > 1 && v < tens[digits - 1])
    --digits;
  // The leading significantDigits + 1 digits. The last of them decides the rounding: the
  // digits after it only tell a half from more than a half, and both round up, as halves do
  // in the classic rows.
  const TBigInt leading = v / tens[digits - (significantDigits + 1)];
  std::uint64_t mantissa = static_cast<std::uint64_t>(leading / 10);
  if (static_cast<unsigned>(leading % 10) >= 5)
    ++mantissa;
  std::size_t exponent = digits - 1;
  if (mantissa == 1'000'000'000'000'000'000u) {
    mantissa /= 10;
    ++exponent;
  }
  return ScientificText(mantissa, exponent);
}

// Rows 0 .. n of the kind from the exact values, each made from the one before:
// i! = (i - 1)! i, P(n, i) = P(n, i - 1) (n - i + 1), C(n, i) = C(n, i - 1) (n - i + 1) / i.
std::vector<std::string> BuildExactList(int kind, int n) {
  std::vector<std::string> rows;
  rows.reserve(static_cast<std::size_t>(n) + 1);
  TPowersOfTen tens;
  TBigInt value = 1;
  for (int i = 0; i <= n; ++i) {
    if (i > 0) {
      switch (kind) {
      case lkFactorials:
        value *= static_cast<unsigned>(i);
        break;
      case lkPermutations:
        value *= static_cast<unsigned>(n - i + 1);
        break;
      default:
        value *= static_cast<unsigned>(n - i + 1);
        value /= static_cast<unsigned>(i);
        break;
      }
    }
    rows.push_back(IntegerToText(i) + "|" + ExactText(value, tens));
  }
  return rows;
}

} // namespace

std::string StatListRow(int kind, int n, int i) {
  return IntegerToText(i) + "|" + RealToFixedText(RowValue(kind, n, i), 0);
}

std::vector<std::string> BuildStatList(int kind, int n, bool exact) {
  std::vector<std::string> rows;
  if (n < 0)
    return rows;
  if (exact)
    return BuildExactList(kind, n);
  rows.reserve(static_cast<std::size_t>(n) + 1);
  for (int i = 0; i <= n; ++i)
    rows.push_back(StatListRow(kind, n, i));
  return rows;
}

std::string RowsAsTabText(const std::vector<std::string> &rows) {
  std::string text;
  for (const std::string &row : rows) {
    const std::size_t bar = row.find('|');
    text += row.substr(0, bar);
    text += '\t';
    if (bar != std::string::npos)
      text += row.substr(bar + 1);
    text += '\n';
  }
  return text;
}

std::string ListCaption(int kind, int n) {
  return Texts(kind).Caption + IntegerToText(n);
}

std::string ListReportTitle(int kind) {
  return Texts(kind).Title;
}

std::string ListValueHead(int kind) {
  return Texts(kind).ValueHead;
}

} // namespace vezaza
