#include "cli/locale.h"

#include "core/numtext/numtext.h"

#include <clocale>
#include <cstring>

namespace vezaza::cli {

namespace {

bool systemSeparators = false;

} // namespace

void ApplyScriptSeparators() {
  TFormatSettings &fs = FormatSettings();
  fs.DecimalSeparator = '.';
  // No text the tool reads holds a NUL, so nothing is stripped as grouping. Only the
  // calculator's display groups digits, by its own setting: `keys` sets its separator.
  fs.ThousandSeparator = '\0';
  systemSeparators = false;
}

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
  systemSeparators = true;
}

bool SystemSeparatorsApplied() {
  return systemSeparators;
}

} // namespace vezaza::cli
