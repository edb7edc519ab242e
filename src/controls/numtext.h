// Conversion between numbers and the texts the user reads and types. No function here ever
// throws: unreadable text gives 0, a failed format gives the empty text.
#pragma once

#include <string>

namespace vezaza {

// The locale separators, taken once from the system's regional settings at start (tests set
// them directly). Every conversion between numbers and text uses them; no number text is
// written or read with a fixed "." or ",". Characters are single bytes.
struct TFormatSettings {
  char DecimalSeparator = '.';
  char ThousandSeparator = ',';
  char DateSeparator = '/';
  char TimeSeparator = ':';
  std::string CurrencyString = "$";
  std::string ShortDateFormat = "d/MM/yyyy";
};

// The process-wide settings.
TFormatSettings &FormatSettings();

// Tolerance of the shared real comparisons.
inline constexpr long double RealTolerance = 1e-10L;

// True when abs(b - a) < RealTolerance (strict).
bool SameReal(long double a, long double b);
// True when abs(x) < RealTolerance (strict).
bool RealIsZero(long double x);

} // namespace vezaza
