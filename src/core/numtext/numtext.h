// Conversion between numbers and the texts the user reads and types. No function here ever
// throws: unreadable text gives 0, a failed format gives the empty text. Texts are strings of
// single-byte characters; positions count from 1. Nothing here depends on the C library's
// locale: the separators below are the only ones used.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace vezaza {

// The locale separators, taken once from the system's regional settings at start (tests set
// them directly), plus the module's two fixed settings. Every conversion between numbers and
// text uses them; no number text is written or read with a fixed "." or ",".
struct TFormatSettings {
  char DecimalSeparator = '.';
  char ThousandSeparator = ',';
  char DateSeparator = '/';
  char TimeSeparator = ':';
  std::string CurrencyString = "$";
  // Tokens: d dd (day), M MM or m mm (month), yy yyyy (year), '/' (the date separator),
  // text in single quotes literally; any other character is copied.
  std::string ShortDateFormat = "d/MM/yyyy";
  // Fill character of IntegerToPaddedText.
  char PadChar = ' ';
  // Amounts below zero in brackets instead of with a leading "-".
  bool BracketNegativeAmounts = false;
  // Day names Monday to Sunday and month names January to December, abbreviated and in
  // full (UTF-8), as dates written out in words use them.
  std::array<std::string, 7> ShortDayNames{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
  std::array<std::string, 7> LongDayNames{"Monday", "Tuesday",  "Wednesday", "Thursday",
                                          "Friday", "Saturday", "Sunday"};
  std::array<std::string, 12> ShortMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::array<std::string, 12> LongMonthNames{"January",   "February", "March",    "April",
                                             "May",       "June",     "July",     "August",
                                             "September", "October",  "November", "December"};
};

// The process-wide settings.
TFormatSettings &FormatSettings();

// Tolerance of the shared real comparisons.
inline constexpr long double RealTolerance = 1e-10L;

// True when abs(b - a) < RealTolerance (strict).
bool SameReal(long double a, long double b);
// True when abs(x) < RealTolerance (strict).
bool RealIsZero(long double x);
// a when a >= b, else b.
long double MaxReal(long double a, long double b);

// ---- Text helpers ----
std::string LeftText(const std::string &text, int count);
std::string RightText(const std::string &text, int count);
std::string ReplaceChar(const std::string &text, char from, char to);
std::string RepeatChar(char ch, int count);
// Preceded by (width - length) copies of ch; never cut.
std::string PadLeftText(const std::string &text, char ch, int width);
std::string StripChar(const std::string &text, char ch);
std::string StripThousandSeparators(const std::string &text);

// ---- Readers: 0 for anything not valid ----
// Optional leading blanks, sign, "$" or "0x" for hexadecimal digits; thousands separators
// are removed first. Nothing may follow the digits.
std::int64_t TextToInt64(const std::string &text);
// TextToInt64 clamped to the 32-bit range.
std::int32_t TextToInteger(const std::string &text);
// Blanks, sign, digits with one locale decimal separator, optional exponent, blanks.
long double TextToReal(const std::string &text);
// A date in the order of the short date format; whole days since 30 December 1899.
double TextToDate(const std::string &text);
// A time of day as hours, minutes and optional seconds; the fraction of a day.
double TextToTime(const std::string &text);
// Scans an amount loosely (currency string, brackets, separators ignored); cents.
std::int32_t TextToCents(const std::string &text);

// ---- Writers ----
std::string IntegerToText(std::int32_t value);
std::string Int64ToText(std::int64_t value);
std::string IntegerToGroupedText(std::int32_t value);
std::string Int64ToGroupedText(std::int64_t value);
// The digits cut to their leftmost `width`, then zero-padded to `width`. A negative value
// keeps its "-" in front, counted in the width: (-7, 4) gives "-007", (-12345, 3) "-12".
std::string IntegerToZeroText(std::int32_t value, int width);
std::string Int64ToZeroText(std::int64_t value, int width);
// The decimal text cut to `width`, then padded on the left with PadChar.
std::string IntegerToPaddedText(std::int32_t value, int width);
// Digits in groups of four joined by "-"; a negative value gets a leading "-".
std::string Int64ToDashedText(std::int64_t value);

// Fixed-point text with `decimals` (0..18) digits after the decimal separator. The value is
// reduced to 18 significant digits and then rounded to `decimals` places, both halves away
// from zero; places beyond the 18 significant digits show "0". A value whose integer part
// then needs more than 19 digits is written in scientific form instead: the 18 significant
// digits without trailing zeros, "E" and the decimal exponent ("5.109094217170944E19",
// "1.5E-7" never occurs since small values are always fixed). Values that round to zero have
// no sign. Empty text for NaN, infinities and decimals outside 0..18.
std::string RealToFixedText(long double value, int decimals);
// The same with the integer part grouped by thousands separators.
std::string RealToGroupedText(long double value, int decimals);

// Short-date text of a day count; empty below 1 (and beyond the year 9999).
std::string DateToText(double value);
// Hour (no leading zero), time separator, two-digit minutes of the time of day.
std::string TimeToText(double value);

std::string CentsToText(std::int32_t cents);
std::string CentsToGroupedText(std::int32_t cents);
std::string CentsToMoneyText(std::int32_t cents);
std::string CentsToGroupedMoneyText(std::int32_t cents);

} // namespace vezaza
