// Rules of the conversion module's readers: they never fail, a 32-bit read is the 64-bit
// read clamped, a real is finite, a date is a whole day between 1 January 1 and 31 December
// 9999, a time is a fraction of a day. The writers then give back what was read: integers and
// amounts exactly, reals to within half a unit of the last decimal written, dates exactly
// (with a four-digit year), times to the minute.
#include "fuzzchecks.h"

#include "core/numtext/numtext.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

namespace vezaza::fuzz {

namespace {

// The separators of the regional settings the program meets: bit 0 a decimal comma, bit 1
// the other order of the date, bit 2 negative amounts in brackets, bits 3 and 4 the
// thousands separator (the set's own, a blank, an apostrophe, a no-break space).
void ChooseSettings(std::uint8_t b) {
  TFormatSettings &fs = FormatSettings();
  fs = TFormatSettings{};
  if (b & 1) {
    fs.DecimalSeparator = ',';
    fs.ThousandSeparator = '.';
    fs.DateSeparator = '.';
    fs.ShortDateFormat = "dd.MM.yyyy";
    fs.CurrencyString = "EUR ";
  }
  if (b & 2)
    fs.ShortDateFormat = (b & 1) ? "yyyy.MM.dd" : "MM/dd/yyyy";
  fs.BracketNegativeAmounts = (b & 4) != 0;
  constexpr char thousands[] = {' ', '\'', '\xA0'};
  if (const int t = (b >> 3) & 3; t > 0)
    fs.ThousandSeparator = thousands[t - 1];
}

std::string Quoted(const std::string &text) {
  std::ostringstream out;
  out << '"';
  for (unsigned char c : text.substr(0, 80)) {
    if (c >= ' ' && c < 127 && c != '"' && c != '\\')
      out << c;
    else
      out << "\\x"
          << "0123456789abcdef"[c >> 4] << "0123456789abcdef"[c & 15];
  }
  out << (text.size() > 80 ? "...\"" : "\"");
  return out.str();
}

std::string CheckIntegers(const std::string &s) {
  const std::int64_t i64 = TextToInt64(s);
  const std::int64_t clamped = std::clamp<std::int64_t>(
      i64, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
  if (TextToInteger(s) != clamped)
    return "TextToInteger is not TextToInt64 clamped";
  if (TextToInt64(Int64ToText(i64)) != i64 || TextToInt64(Int64ToGroupedText(i64)) != i64)
    return "an integer written does not read back";
  return {};
}

// A real written with `decimals` places reads back to within half a unit of the last place
// (plus the 18 significant digits' rounding); a value written in scientific form to within
// its 18 digits.
std::string CheckReal(long double x, int decimals) {
  if (!std::isfinite(x))
    return "TextToReal gave a value that is not finite";
  for (const std::string &text : {RealToFixedText(x, decimals), RealToGroupedText(x, decimals)}) {
    if (text.empty())
      return "a finite real was written as the empty text";
    const long double back = TextToReal(text);
    const long double slack = std::fabs(x) >= 1e18L
                                  ? std::fabs(x) * 1e-16L
                                  : 0.5L * std::pow(10.0L, -decimals) + std::fabs(x) * 1e-17L;
    if (!(std::fabs(back - x) <= slack))
      return "real written as " + Quoted(text) + " reads back too far off";
  }
  return {};
}

std::string CheckDateTime(const std::string &s) {
  const double date = TextToDate(s);
  if (!(date == std::floor(date) && date >= -693593 && date <= 2958465))
    return "TextToDate gave no whole day of the years 1 to 9999";
  if (date >= 1 && TextToDate(DateToText(date)) != date)
    return "date written as " + Quoted(DateToText(date)) + " does not read back";
  const double time = TextToTime(s);
  if (!(time >= 0 && time < 1))
    return "TextToTime gave no fraction of a day";
  const double minute = 1.0 / 1440;
  const double back = TextToTime(TimeToText(time));
  if (!(back <= time + 1e-9 && time - back < minute + 1e-9))
    return "time written as " + Quoted(TimeToText(time)) + " does not read back to the minute";
  return {};
}

std::string CheckCents(const std::string &s) {
  const std::int32_t cents = TextToCents(s);
  for (const std::string &text : {CentsToText(cents), CentsToGroupedText(cents),
                                  CentsToMoneyText(cents), CentsToGroupedMoneyText(cents)})
    if (TextToCents(text) != cents)
      return "amount written as " + Quoted(text) + " does not read back";
  return {};
}

} // namespace

std::string CheckNumText(const std::uint8_t *data, std::size_t size) {
  if (size == 0)
    return {};
  ChooseSettings(data[0]);
  const int decimals = size > 1 ? data[1] % 19 : 0;
  const std::size_t skip = std::min<std::size_t>(size, 2);
  const std::string s(reinterpret_cast<const char *>(data) + skip, size - skip);
  std::string failure;
  try {
    failure = CheckIntegers(s);
    if (failure.empty())
      failure = CheckReal(TextToReal(s), decimals);
    if (failure.empty())
      failure = CheckDateTime(s);
    if (failure.empty())
      failure = CheckCents(s);
  } catch (const std::exception &e) {
    failure = std::string("exception: ") + e.what();
  }
  return failure.empty() ? failure : failure + " (text " + Quoted(s) + ")";
}

} // namespace vezaza::fuzz
