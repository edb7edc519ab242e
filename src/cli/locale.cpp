#include "cli/locale.h"

#include "core/numtext/numtext.h"

#include <clocale>
#include <cstring>

namespace vezaza::cli {

void ApplySystemSeparators() {
  std::setlocale(LC_ALL, "");
  const std::lconv *lc = std::localeconv();
  TFormatSettings &fs = FormatSettings();
  // Only single-byte separators can be used; anything else keeps the default.
  if (lc->decimal_point && std::strlen(lc->decimal_point) == 1)
    fs.DecimalSeparator = lc->decimal_point[0];
  char thousands = ',';
  if (lc->thousands_sep && std::strlen(lc->thousands_sep) == 1)
    thousands = lc->thousands_sep[0];
  if (thousands == fs.DecimalSeparator)
    thousands = fs.DecimalSeparator == ',' ? '.' : ',';
  fs.ThousandSeparator = thousands;
  // Numbers are printed by the library with the C conventions; only our own
  // conversion module applies the separators.
  std::setlocale(LC_NUMERIC, "C");
}

} // namespace vezaza::cli
