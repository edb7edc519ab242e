// Text helpers, the integer and real readers, the integer writers and the amounts.
#include "core/numtext/numtext.h"

#include "core/numtext/numtext_internal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace vezaza {

// A function-local static, created on the first call and shared by every conversion in the
// process; a change made through the returned reference affects all later calls.
TFormatSettings &FormatSettings() {
  static TFormatSettings settings;
  return settings;
}

bool SameReal(long double a, long double b) {
  return std::fabs(b - a) < RealTolerance;
}

bool RealIsZero(long double x) {
  return std::fabs(x) < RealTolerance;
}

long double MaxReal(long double a, long double b) {
  return a >= b ? a : b;
}

// ---- Text helpers ----

std::string LeftText(const std::string &text, int count) {
  if (count <= 0)
    return {};
  return text.substr(0, static_cast<std::size_t>(count));
}

std::string RightText(const std::string &text, int count) {
  if (count <= 0)
    return {};
  const auto n = static_cast<std::size_t>(count);
  // A count at or beyond the length returns the whole text rather than failing.
  return n >= text.size() ? text : text.substr(text.size() - n);
}

std::string ReplaceChar(const std::string &text, char from, char to) {
  std::string result = text;
  if (from != to)
    for (char &c : result)
      if (c == from)
        c = to;
  return result;
}

std::string RepeatChar(char ch, int count) {
  return count <= 0 ? std::string() : std::string(static_cast<std::size_t>(count), ch);
}

std::string PadLeftText(const std::string &text, char ch, int width) {
  // Both a non-positive width and a text already as long as the width return the text unchanged.
  if (width <= 0 || text.size() >= static_cast<std::size_t>(width))
    return text;
  return RepeatChar(ch, width - static_cast<int>(text.size())) + text;
}

std::string StripChar(const std::string &text, char ch) {
  std::string result;
  result.reserve(text.size());
  for (char c : text)
    if (c != ch)
      result += c;
  return result;
}

std::string StripThousandSeparators(const std::string &text) {
  return StripChar(text, FormatSettings().ThousandSeparator);
}

// ---- Readers ----

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

int HexValue(char c) {
  if (IsDigit(c))
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return -1;
}

// Reads the digits of `s` from `pos` to the end in the given base into a magnitude no larger
// than `limit`; false on any other character, no digit at all, or a larger magnitude.
bool ReadMagnitude(const std::string &s, std::size_t pos, unsigned base, std::uint64_t limit,
                   std::uint64_t &magnitude) {
  // An empty remainder counts as no digit, so a bare sign, "$" or "0x" fails.
  if (pos >= s.size())
    return false;
  magnitude = 0;
  for (; pos < s.size(); ++pos) {
    const int d = base == 16 ? HexValue(s[pos]) : (IsDigit(s[pos]) ? s[pos] - '0' : -1);
    if (d < 0)
      return false;
    // Checked before multiplying so the magnitude never wraps: with base 10 and limit 2^63-1, a
    // magnitude of 922337203685477580 accepts a final digit up to 7 but not 8.
    if (magnitude > (limit - static_cast<std::uint64_t>(d)) / base)
      return false;
    magnitude = magnitude * base + static_cast<std::uint64_t>(d);
  }
  return true;
}

} // namespace

// Separators are stripped before anything else, so "1,234" reads as 1234 when the separator is a
// comma. Only leading blanks are skipped; a trailing blank, any other character, or a value beyond
// the 64-bit range makes ReadMagnitude fail and the result 0. "-$ff" gives -255 and "0x10" gives
// 16.
std::int64_t TextToInt64(const std::string &text) {
  const std::string s = StripThousandSeparators(text);
  std::size_t pos = 0;
  while (pos < s.size() && IsBlank(s[pos]))
    ++pos;
  bool negative = false;
  if (pos < s.size() && (s[pos] == '+' || s[pos] == '-'))
    negative = s[pos++] == '-';
  unsigned base = 10;
  if (pos < s.size() && s[pos] == '$') {
    base = 16;
    pos += 1;
  } else if (pos + 1 < s.size() && s[pos] == '0' && (s[pos + 1] == 'x' || s[pos + 1] == 'X')) {
    base = 16;
    pos += 2;
  }
  const std::uint64_t maxPositive = std::numeric_limits<std::int64_t>::max();
  std::uint64_t magnitude = 0;
  // A negative value may reach one more than the positive limit, so "-9223372036854775808" is read
  // while "9223372036854775808" gives 0.
  if (!ReadMagnitude(s, pos, base, negative ? maxPositive + 1 : maxPositive, magnitude))
    return 0;
  // Negating in unsigned arithmetic keeps -2^63 representable.
  return negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
}

// Values outside the 32-bit range are clamped, not wrapped: 3000000000 gives 2147483647.
std::int32_t TextToInteger(const std::string &text) {
  const std::int64_t v = TextToInt64(text);
  if (v > std::numeric_limits<std::int32_t>::max())
    return std::numeric_limits<std::int32_t>::max();
  if (v < std::numeric_limits<std::int32_t>::min())
    return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(v);
}

namespace {

// Copies a run of digits from s[pos..] into out; returns how many were copied.
std::size_t CopyDigits(const std::string &s, std::size_t &pos, std::string &out) {
  const std::size_t start = pos;
  while (pos < s.size() && IsDigit(s[pos]))
    out += s[pos++];
  return pos - start;
}

// Rewrites a typed real number into the C form that std::from_chars reads (which never
// consults the process locale); false when the text is not a number.
bool CanonicalReal(const std::string &s, std::string &out) {
  // Builds the text as the sign, a forced leading "0", the integer digits, "." for the locale
  // separator, the fraction digits, and "e" with its own sign and digits; with "," as the
  // separator, " -,5E3 " becomes "-0.5e3".
  const char sep = FormatSettings().DecimalSeparator;
  std::size_t pos = 0;
  while (pos < s.size() && IsBlank(s[pos]))
    ++pos;
  if (pos < s.size() && (s[pos] == '+' || s[pos] == '-'))
    if (s[pos++] == '-')
      out += '-';
  // The extra zero makes ".5" and "-.5" valid for std::from_chars and does no harm before other
  // digits.
  out += '0'; // a lone separator reads as 0
  const std::size_t intDigits = CopyDigits(s, pos, out);
  bool hasSeparator = false;
  if (pos < s.size() && s[pos] == sep) {
    hasSeparator = true;
    out += '.';
    ++pos;
    CopyDigits(s, pos, out);
  }
  // The text needs at least one digit or the separator: "." alone reads as 0, while "-" or "e5"
  // alone fails.
  if (intDigits == 0 && !hasSeparator)
    return false;
  if (pos < s.size() && (s[pos] == 'e' || s[pos] == 'E')) {
    out += 'e';
    if (++pos < s.size() && (s[pos] == '+' || s[pos] == '-'))
      out += s[pos++];
    if (CopyDigits(s, pos, out) == 0)
      return false;
  }
  while (pos < s.size() && IsBlank(s[pos]))
    ++pos;
  // Anything left after the trailing blanks, such as a second separator or a letter, makes the
  // text invalid.
  return pos == s.size();
}

} // namespace

long double TextToReal(const std::string &text) {
  std::string canonical;
  if (!CanonicalReal(StripThousandSeparators(text), canonical))
    return 0;
  long double value = 0;
  const char *first = canonical.data();
  const char *last = first + canonical.size();
  const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
  // Overflow is not valid; underflow reads as 0 as well.
  if (ec != std::errc() || ptr != last || !std::isfinite(value))
    return 0;
  return value;
}

// ---- Integer writers ----

namespace numtext_internal {

// A separator goes before each digit whose count of digits to its right is a multiple of three:
// "1234567" gives "1,234,567".
std::string GroupDigits(const std::string &digits) {
  const char sep = FormatSettings().ThousandSeparator;
  std::string result;
  result.reserve(digits.size() + digits.size() / 3);
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0)
      result += sep;
    result += digits[i];
  }
  return result;
}

} // namespace numtext_internal

namespace {

// Decimal digits of the magnitude of v (no sign).
std::string MagnitudeDigits(std::int64_t v) {
  // Negated in unsigned arithmetic so that the smallest int64 value gives its digits without
  // overflow.
  const std::uint64_t m = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
  return std::to_string(m);
}

std::string ZeroText(std::int64_t value, int width) {
  if (width <= 0)
    return {};
  const std::string sign = value < 0 ? "-" : "";
  const int room = width - static_cast<int>(sign.size());
  // When the width cannot even hold the sign, only the sign is kept: (-5, 1) gives "-".
  if (room <= 0)
    return LeftText(sign, width);
  return sign + PadLeftText(LeftText(MagnitudeDigits(value), room), '0', room);
}

} // namespace

std::string IntegerToText(std::int32_t value) {
  return std::to_string(value);
}

std::string Int64ToText(std::int64_t value) {
  return std::to_string(value);
}

std::string IntegerToGroupedText(std::int32_t value) {
  return Int64ToGroupedText(value);
}

std::string Int64ToGroupedText(std::int64_t value) {
  return (value < 0 ? "-" : "") + numtext_internal::GroupDigits(MagnitudeDigits(value));
}

std::string IntegerToZeroText(std::int32_t value, int width) {
  return ZeroText(value, width);
}

std::string Int64ToZeroText(std::int64_t value, int width) {
  return ZeroText(value, width);
}

std::string IntegerToPaddedText(std::int32_t value, int width) {
  if (width <= 0)
    return {};
  // The text is cut from its left end, so a negative value that does not fit loses its last
  // digits, not its sign: (-1234, 3) gives "-12".
  return PadLeftText(LeftText(IntegerToText(value), width), FormatSettings().PadChar, width);
}

std::string Int64ToDashedText(std::int64_t value) {
  std::string digits = MagnitudeDigits(value);
  std::string result;
  // Splits off four digits at a time from the right: 123456789 gives "1-2345-6789".
  while (digits.size() > 4) {
    result = "-" + digits.substr(digits.size() - 4) + result;
    digits.erase(digits.size() - 4);
  }
  return (value < 0 ? "-" : "") + digits + result;
}

// ---- Amounts ----

namespace {

std::string AmountText(std::int32_t cents, bool grouped, bool money) {
  const TFormatSettings &fs = FormatSettings();
  const bool negative = cents < 0;
  // Widened to 64 bits before negating so the smallest 32-bit value keeps its magnitude.
  const std::int64_t magnitude = negative ? -static_cast<std::int64_t>(cents) : cents;
  std::string whole = std::to_string(magnitude / 100);
  if (grouped)
    whole = numtext_internal::GroupDigits(whole);
  const int rest = static_cast<int>(magnitude % 100);
  // The cents always take two digits: -12345 gives "123.45", then "-123.45", or "(123.45)" with
  // BracketNegativeAmounts. With money, the currency string comes right before the digits, inside
  // the sign or bracket.
  std::string text = whole + fs.DecimalSeparator + static_cast<char>('0' + rest / 10) +
                     static_cast<char>('0' + rest % 10);
  if (money)
    text = fs.CurrencyString + text;
  if (fs.BracketNegativeAmounts)
    return negative ? "(" + text + ")" : text + " ";
  return negative ? "-" + text : text;
}

} // namespace

std::string CentsToText(std::int32_t cents) {
  return AmountText(cents, false, false);
}
std::string CentsToGroupedText(std::int32_t cents) {
  return AmountText(cents, true, false);
}
std::string CentsToMoneyText(std::int32_t cents) {
  return AmountText(cents, false, true);
}
std::string CentsToGroupedMoneyText(std::int32_t cents) {
  return AmountText(cents, true, true);
}

// Reads loosely from the trimmed text. Digits before the first decimal separator build the whole
// part, and only the first two digits after it count as cents, truncated, so "1.239" gives 123 and
// "1.5" gives 150. Every other character, such as the currency string, thousands separators or a
// closing bracket, is ignored.
std::int32_t TextToCents(const std::string &text) {
  const char sep = FormatSettings().DecimalSeparator;
  std::size_t first = 0;
  std::size_t last = text.size();
  // Any byte at or below the space character counts as blank here, control characters included.
  while (first < last && static_cast<unsigned char>(text[first]) <= ' ')
    ++first;
  while (last > first && static_cast<unsigned char>(text[last - 1]) <= ' ')
    --last;
  // Whole units saturate far above the 32-bit range, so long digit runs cannot overflow.
  constexpr std::int64_t cap = std::int64_t{1} << 40;
  std::int64_t whole = 0;
  int cents = 0;
  int centDigits = 0;
  bool negative = false;
  bool afterSeparator = false;
  for (std::size_t i = first; i < last; ++i) {
    const char c = text[i];
    if (c == sep) {
      afterSeparator = true;
    } else if (IsDigit(c) && !afterSeparator) {
      whole = std::min(cap, whole * 10 + (c - '0'));
    } else if (IsDigit(c)) {
      if (centDigits == 0)
        cents = (c - '0') * 10;
      else if (centDigits == 1)
        cents += c - '0';
      ++centDigits;
    } else if ((c == '(' || c == '-') && cents == 0) {
      negative = true;
    }
  }
  // At most 2^40 whole units times 100 fits easily in 64 bits, so neither the sum nor the negation
  // can overflow before the clamp.
  std::int64_t result = whole * 100 + cents;
  if (negative)
    result = -result;
  // Amounts beyond the 32-bit range of cents are clamped to it.
  result = std::max<std::int64_t>(result, std::numeric_limits<std::int32_t>::min());
  result = std::min<std::int64_t>(result, std::numeric_limits<std::int32_t>::max());
  return static_cast<std::int32_t>(result);
}

} // namespace vezaza
