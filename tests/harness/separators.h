// Sets the conversion module's separators for one test and restores the previous settings.
#pragma once

#include "core/numtext/numtext.h"

#include <string>

namespace vezaza::test {

// The two separator sets every conversion is checked with: "." decimal and "," thousands,
// and a decimal comma with "." thousands.
enum TSeparatorSet { PointComma, CommaPoint };

inline const char *SetName(TSeparatorSet s) {
  return s == PointComma ? "point" : "comma";
}

class TScopedSeparators {
public:
  explicit TScopedSeparators(TSeparatorSet set) : saved_(FormatSettings()) {
    TFormatSettings &fs = FormatSettings();
    fs = TFormatSettings{};
    if (set == CommaPoint) {
      fs.DecimalSeparator = ',';
      fs.ThousandSeparator = '.';
      fs.DateSeparator = '.';
      fs.ShortDateFormat = "dd.MM.yyyy";
      fs.CurrencyString = "EUR ";
    }
  }
  ~TScopedSeparators() { FormatSettings() = saved_; }
  TScopedSeparators(const TScopedSeparators &) = delete;
  TScopedSeparators &operator=(const TScopedSeparators &) = delete;

private:
  TFormatSettings saved_;
};

} // namespace vezaza::test
