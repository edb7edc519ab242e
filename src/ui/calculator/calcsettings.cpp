/*
 * Converts the calculator's settings and its recent-result history to and from text values in a
 * SettingsStore opened on CalcKeyPath, with each function opening its own store. ReadCalcSettings
 * starts from the caller's defaults and replaces each value that reads cleanly. It then hands the
 * values it took to Adopt, in the same form WriteCalcSettings writes them. The memory value always
 * passes through MemoryToText and MemoryFromText. History entries are stored as numbered item
 * texts, each with an optional full value that counts only when its text still matches; otherwise
 * the number is parsed from the item text. Both writers call Flush once, after all their writes.
 */
#include "ui/calculator/calcsettings.h"

#include "core/calculator/history.h"
#include "core/numtext/numtext.h"
#include "ui/prefs/settingsstore.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace vezaza {

namespace {

// Rounding width of the stored memory; the scientific precision below is one less because one
// digit stands before the point.
constexpr int MemoryDigits = 15;

// Writes the significant digits and the decimal exponent of a non-zero value rounded to
// 15 digits: 1234.5 gives "123450000000000" and 3.
void SignificantDigits(long double value, std::string &digits, int &exponent) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                    std::chars_format::scientific, MemoryDigits - 1);
  const std::string text(buffer, result.ptr);
  const auto e = text.find('e');
  // The scientific text looks like "1.23450000000000e+03": the leading digit and the digits
  // between the point and 'e' form `digits`, and atoi reads "+03" as 3.
  digits = text.substr(0, 1) + text.substr(2, e - 2);
  exponent = std::atoi(text.c_str() + e + 1);
}

} // namespace

std::string MemoryToText(long double value) {
  // SignificantDigits needs a finite non-zero value, so zero, infinities and NaN are stored as
  // "0".
  if (value == 0 || !std::isfinite(value))
    return "0";
  std::string digits;
  int exponent = 0;
  SignificantDigits(value, digits, exponent);
  // The first digit of a non-zero value is never '0', so find_last_not_of always succeeds:
  // "123450000000000" becomes "12345".
  digits.erase(digits.find_last_not_of('0') + 1);
  const char point = FormatSettings().DecimalSeparator;
  std::string text = value < 0 ? "-" : "";
  // Exponents of 15 or more, or below -5, use E notation: 1.5e20 gives digits "15" and exponent
  // 20, hence "1.5E20" with the locale separator.
  if (exponent >= MemoryDigits || exponent < -5) {
    text += digits.substr(0, 1);
    if (digits.size() > 1)
      text += point + digits.substr(1);
    return text + "E" + std::to_string(exponent);
  }
  if (exponent < 0)
    return text + "0" + point + std::string(-exponent - 1, '0') + digits;
  if (static_cast<int>(digits.size()) <= exponent + 1)
    return text + digits + std::string(exponent + 1 - digits.size(), '0');
  // The point falls after exponent + 1 digits: 1234.5 gives "1234", the point and "5".
  return text + digits.substr(0, exponent + 1) + point + digits.substr(exponent + 1);
}

std::optional<long double> MemoryFromText(const std::string &text) {
  std::string t = text;
  // from_chars only accepts '.', so a comma is turned into one before parsing.
  for (char &c : t)
    if (c == ',')
      c = '.';
  const auto first = t.find_first_not_of(' ');
  // Text that is empty or only spaces gives nothing; this check also keeps t[0] below in range.
  if (first == std::string::npos)
    return std::nullopt;
  t = t.substr(first, t.find_last_not_of(' ') - first + 1);
  long double value = 0;
  // from_chars takes a leading '-' but not '+', so a single '+' is stepped over.
  const char *begin = t.data() + (t[0] == '+' ? 1 : 0);
  const auto [end, ec] = std::from_chars(begin, t.data() + t.size(), value);
  // A failed or out-of-range parse, characters left after the number, or "inf" and "nan" (which
  // from_chars accepts) all give nothing.
  if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

TCalcSettings ReadCalcSettings(const TCalcSettings &defaults) {
  SettingsStore store(CalcKeyPath);
  TCalcSettings s = defaults;
  s.Radians = store.ReadBool(CalcPropertiesSection, "Radians").value_or(s.Radians);
  // A count beyond the range of a whole number is unreadable, not cut to fit.
  if (const auto d = store.ReadInteger(CalcPropertiesSection, "Decimals"))
    if (*d >= INT_MIN && *d <= INT_MAX)
      s.Decimals = static_cast<int>(*d);
  if (const auto m = store.ReadString(CalcPropertiesSection, "Memory"))
    s.Memory = MemoryFromText(*m).value_or(s.Memory);
  s.UseThousandsSep =
      store.ReadBool(CalcPropertiesSection, "UseThousandsSep").value_or(s.UseThousandsSep);
  // The values taken, in the form WriteCalcSettings stores them: writing them back unchanged
  // leaves the file alone.
  store.Adopt(CalcPropertiesSection, "Radians", s.Radians ? "1" : "0");
  store.Adopt(CalcPropertiesSection, "Decimals", std::to_string(s.Decimals));
  store.Adopt(CalcPropertiesSection, "Memory", MemoryToText(s.Memory));
  store.Adopt(CalcPropertiesSection, "UseThousandsSep", s.UseThousandsSep ? "1" : "0");
  return s;
}

void WriteCalcSettings(const TCalcSettings &settings) {
  SettingsStore store(CalcKeyPath);
  // All four values are written every time, and the store is flushed once at the end.
  store.WriteBool(CalcPropertiesSection, "Radians", settings.Radians);
  store.WriteInteger(CalcPropertiesSection, "Decimals", settings.Decimals);
  store.WriteString(CalcPropertiesSection, "Memory", MemoryToText(settings.Memory));
  store.WriteBool(CalcPropertiesSection, "UseThousandsSep", settings.UseThousandsSep);
  store.Flush();
}

namespace {

// Keys count from 1: ("Item", 1) gives "Item1".
std::string HistoryKey(const char *name, std::size_t position) {
  return name + std::to_string(position);
}

// "Value<N>": the full value and the text it belongs to.
std::string FullValueText(const TCalcHistoryEntry &entry) {
  char buffer[64];
  // Without a format, to_chars writes the shortest text that reads back as the same value.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, entry.Value);
  return std::string(buffer, result.ptr) + ' ' + entry.Text;
}

// The value stored for `text`; nothing when the stored value is unreadable or belongs to
// another text.
std::optional<long double> FullValue(const std::string &stored, const std::string &text) {
  // The number never contains a space, so the first space splits it from the text, and the text
  // itself may contain spaces.
  const std::size_t space = stored.find(' ');
  // A stored "0.1 0.1000" for a current text "0.1" does not match and gives nothing.
  if (space == std::string::npos || stored.compare(space + 1, std::string::npos, text) != 0)
    return std::nullopt;
  long double value = 0;
  const auto [end, ec] = std::from_chars(stored.data(), stored.data() + space, value);
  if (ec != std::errc() || end != stored.data() + space || !std::isfinite(value))
    return std::nullopt;
  return value;
}

} // namespace

std::vector<TCalcHistoryEntry> ReadCalcHistory() {
  const SettingsStore store(CalcKeyPath);
  std::vector<TCalcHistoryEntry> entries;
  // A missing position is skipped, so the entries after it move up and leave no gap.
  for (std::size_t i = 1; i <= TCalcHistory::MaxEntries; ++i) {
    const auto text = store.ReadString(CalcHistorySection, HistoryKey("Item", i));
    if (!text)
      continue;
    std::optional<long double> value;
    if (const auto stored = store.ReadString(CalcHistorySection, HistoryKey("Value", i)))
      value = FullValue(*stored, *text);
    // Without a matching full value, the number is whatever TextToReal reads from the item text.
    entries.push_back({*text, value.value_or(TextToReal(*text))});
  }
  return entries;
}

void WriteCalcHistory(const std::vector<TCalcHistoryEntry> &entries) {
  SettingsStore store(CalcKeyPath);
  // Erasing the section first removes items beyond the new count, and any Value key left over from
  // an entry that no longer gets one.
  store.EraseSection(CalcHistorySection);
  for (std::size_t i = 0; i < entries.size() && i < TCalcHistory::MaxEntries; ++i) {
    store.WriteString(CalcHistorySection, HistoryKey("Item", i + 1), entries[i].Text);
    // A non-finite value gets no Value key, so reading it back falls back to its text.
    if (std::isfinite(entries[i].Value))
      store.WriteString(CalcHistorySection, HistoryKey("Value", i + 1), FullValueText(entries[i]));
  }
  store.Flush();
}

} // namespace vezaza
