// Dates and times as text. A date/time is a day count: the whole part counts days since
// 30 December 1899 (day 0), the fraction is the time of day. The readers accept:
// - dates: three numbers in the order of the short date format (day, month, year in any
//   order the format gives), separated by the date separator ("-" and "/" count as it);
//   a year of one or two digits is taken as 2000..2049 for 0..49 and 1950..1999 for 50..99;
//   years 1..9999; surrounding blanks allowed.
// - times: hours and minutes, optionally seconds, separated by the time separator ("." and
//   ":" count as it), optionally followed by AM or PM (either case, with or without a
//   blank); 0..23 hours (1..12 with AM/PM), 0..59 minutes and seconds.
// Anything else reads as 0.
#include "core/numtext/numtext.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace vezaza {

namespace {

// Days from the civil date to 1 January 1970 (proleptic Gregorian calendar).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct TCivil {
  std::int64_t Year;
  unsigned Month;
  unsigned Day;
};

TCivil CivilFromDays(std::int64_t z) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  return {static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2), m, d};
}

// Day 0 of the program's day count, 30 December 1899, in days since 1 January 1970.
const std::int64_t DayZero = DaysFromCivil(1899, 12, 30);
// The first day after 31 December 9999.
const std::int64_t DayLimit = DaysFromCivil(10000, 1, 1) - DayZero;

unsigned DaysInMonth(std::int64_t y, unsigned m) {
  static constexpr std::array<unsigned, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return m == 2 && leap ? 29 : days[m - 1];
}

std::string TwoDigits(unsigned v) {
  return std::string(1, static_cast<char>('0' + v / 10 % 10)) + static_cast<char>('0' + v % 10);
}

// Writes one run of a format letter (d, M/m, y) of the given length.
std::string FormatField(char letter, std::size_t run, const TCivil &c) {
  switch (letter) {
  case 'd':
    return run >= 2 ? TwoDigits(c.Day) : std::to_string(c.Day);
  case 'm':
  case 'M':
    return run >= 2 ? TwoDigits(c.Month) : std::to_string(c.Month);
  default: // 'y'
    if (run <= 2)
      return TwoDigits(static_cast<unsigned>(c.Year % 100));
    return PadLeftText(std::to_string(c.Year), '0', 4);
  }
}

bool IsDateLetter(char c) {
  return c == 'd' || c == 'm' || c == 'M' || c == 'y';
}

// The order of day, month and year in the short date format, as the letters 'd', 'm', 'y'.
std::string DateOrder() {
  std::string order;
  bool quoted = false;
  for (char c : FormatSettings().ShortDateFormat) {
    if (c == '\'')
      quoted = !quoted;
    const char key = c == 'M' ? 'm' : c;
    if (!quoted && IsDateLetter(c) && order.find(key) == std::string::npos)
      order += key;
  }
  return order.size() == 3 ? order : "dmy";
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Reads 1..maxDigits digits at pos into v.
bool ReadNumber(const std::string &s, std::size_t &pos, std::size_t maxDigits, int &v) {
  const std::size_t start = pos;
  v = 0;
  while (pos < s.size() && IsDigit(s[pos]) && pos - start < maxDigits)
    v = v * 10 + (s[pos++] - '0');
  return pos > start && (pos == s.size() || !IsDigit(s[pos]));
}

std::size_t SkipBlanks(const std::string &s, std::size_t pos) {
  while (pos < s.size() && s[pos] == ' ')
    ++pos;
  return pos;
}

// Reads "a sep b sep c" into three numbers (the year may have up to four digits).
bool ReadThree(const std::string &s, char sep, const std::string &order, std::array<int, 3> &v,
               std::array<std::size_t, 3> &len) {
  std::size_t pos = SkipBlanks(s, 0);
  for (std::size_t i = 0; i < 3; ++i) {
    if (i > 0 && (pos >= s.size() || s[pos++] != sep))
      return false;
    const std::size_t start = pos;
    if (!ReadNumber(s, pos, order[i] == 'y' ? 4 : 2, v[i]))
      return false;
    len[i] = pos - start;
  }
  return SkipBlanks(s, pos) == s.size();
}

// Reads an optional AM/PM marker at pos; 0 none, 1 AM, 2 PM, -1 junk.
int ReadMeridiem(const std::string &s, std::size_t pos) {
  pos = SkipBlanks(s, pos);
  if (pos == s.size())
    return 0;
  const char c = s[pos];
  int kind = (c == 'a' || c == 'A') ? 1 : (c == 'p' || c == 'P') ? 2 : -1;
  if (kind < 0)
    return -1;
  ++pos;
  if (pos < s.size() && (s[pos] == 'm' || s[pos] == 'M'))
    ++pos;
  return SkipBlanks(s, pos) == s.size() ? kind : -1;
}

} // namespace

std::string DateToText(double value) {
  if (!(value >= 1) || value >= static_cast<double>(DayLimit))
    return {};
  const TCivil c = CivilFromDays(static_cast<std::int64_t>(std::floor(value)) + DayZero);
  const std::string &format = FormatSettings().ShortDateFormat;
  std::string text;
  for (std::size_t i = 0; i < format.size();) {
    const char ch = format[i];
    std::size_t run = 1;
    while (i + run < format.size() && format[i + run] == ch)
      ++run;
    if (ch == '\'') {
      const std::size_t close = format.find('\'', i + 1);
      text += format.substr(i + 1, close == std::string::npos ? std::string::npos : close - i - 1);
      i = close == std::string::npos ? format.size() : close + 1;
      continue;
    }
    if (IsDateLetter(ch))
      text += FormatField(ch, run, c);
    else
      text += std::string(run, ch == '/' ? FormatSettings().DateSeparator : ch);
    i += run;
  }
  return text;
}

std::string TimeToText(double value) {
  if (!std::isfinite(value))
    return {};
  const double fraction = std::fabs(value) - std::floor(std::fabs(value));
  // Rounded to the millisecond first, as a clock reading is, then the seconds dropped.
  const auto ms = static_cast<std::int64_t>(std::llround(fraction * 86400000.0)) % 86400000;
  const auto minutes = static_cast<unsigned>(ms / 60000);
  return std::to_string(minutes / 60) + FormatSettings().TimeSeparator + TwoDigits(minutes % 60);
}

double TextToDate(const std::string &text) {
  const char sep = FormatSettings().DateSeparator;
  const std::string s = ReplaceChar(ReplaceChar(text, '-', sep), '/', sep);
  const std::string order = DateOrder();
  std::array<int, 3> v{};
  std::array<std::size_t, 3> len{};
  if (!ReadThree(s, sep, order, v, len))
    return 0;
  int day = 0;
  int month = 0;
  int year = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    if (order[i] == 'd')
      day = v[i];
    else if (order[i] == 'm')
      month = v[i];
    else
      year = len[i] <= 2 ? v[i] + (v[i] < 50 ? 2000 : 1900) : v[i];
  }
  if (year < 1 || month < 1 || month > 12 || day < 1 ||
      static_cast<unsigned>(day) > DaysInMonth(year, static_cast<unsigned>(month)))
    return 0;
  return static_cast<double>(
      DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - DayZero);
}

double TextToTime(const std::string &text) {
  const char sep = FormatSettings().TimeSeparator;
  const std::string s = ReplaceChar(ReplaceChar(text, '.', sep), ':', sep);
  std::size_t pos = SkipBlanks(s, 0);
  std::array<int, 3> hms{};
  int parts = 0;
  while (parts < 3) {
    if (parts > 0 && (pos >= s.size() || s[pos] != sep))
      break;
    std::size_t next = pos + (parts > 0 ? 1 : 0);
    if (!ReadNumber(s, next, 2, hms[static_cast<std::size_t>(parts)]))
      return 0;
    pos = next;
    ++parts;
  }
  const int meridiem = ReadMeridiem(s, pos);
  if (parts < 2 || meridiem < 0 || hms[1] > 59 || hms[2] > 59)
    return 0;
  int hour = hms[0];
  if (meridiem > 0) {
    if (hour < 1 || hour > 12)
      return 0;
    hour = hour % 12 + (meridiem == 2 ? 12 : 0);
  }
  if (hour > 23)
    return 0;
  return (hour * 3600.0 + hms[1] * 60.0 + hms[2]) / 86400.0;
}

} // namespace vezaza
