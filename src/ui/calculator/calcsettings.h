// The calculator's stored settings and history, as text values under
// "Software\RIV Eravodevoza\DOREzuv": the four engine settings in section "Properties", the
// recent results in section "DOREzuvForm.MRUList": their display texts as "Item1" (newest) to
// "Item10", and beside each the full value as "Value1" to "Value10", written as the value's
// shortest exact decimal form ("." as the point), a space and the text it belongs to.
// Versions that know only the texts read "ItemN" and pass the rest by (and drop it when they
// write the section again); an entry without a full value of its own (stored by such a
// version, or whose text was changed since) gives the number its text shows.
#pragma once

#include "core/calculator/history.h"

#include <optional>
#include <string>
#include <vector>

namespace vezaza {

inline constexpr const char *CalcKeyPath = "Software\\RIV Eravodevoza\\DOREzuv";
inline constexpr const char *CalcPropertiesSection = "Properties";
inline constexpr const char *CalcHistorySection = "DOREzuvForm.MRUList";

struct TCalcSettings {
  bool Radians = true;
  int Decimals = 4;
  long double Memory = 0;
  bool UseThousandsSep = true;
};

// Reads the four values; each one that is absent or unreadable keeps its value in
// `defaults`. A boolean is true when its text is a non-zero whole number.
TCalcSettings ReadCalcSettings(const TCalcSettings &defaults);
void WriteCalcSettings(const TCalcSettings &settings);

std::vector<TCalcHistoryEntry> ReadCalcHistory();
void WriteCalcHistory(const std::vector<TCalcHistoryEntry> &entries);

// The stored form of the memory: general format with 15 significant digits and the locale
// decimal separator ("1234.5", "1.5E20", "-2.5E-7").
std::string MemoryToText(long double value);
// Reads a stored memory text. Either "." or "," is taken as the decimal separator, so a
// value written under another locale still reads; anything else gives nothing.
std::optional<long double> MemoryFromText(const std::string &text);

} // namespace vezaza
