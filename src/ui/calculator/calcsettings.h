// The calculator's stored settings and history, as text values under
// "Software\RIV Eravodevoza\DOREzuv": the four engine settings in section "Properties", the
// recent results in section "DOREzuvForm.MRUList" as "Item1" (newest) to "Item10".
#pragma once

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

std::vector<std::string> ReadCalcHistory();
void WriteCalcHistory(const std::vector<std::string> &items);

// The stored form of the memory: general format with 15 significant digits and the locale
// decimal separator ("1234.5", "1.5E20", "-2.5E-7").
std::string MemoryToText(long double value);
// Reads a stored memory text. Either "." or "," is taken as the decimal separator, so a
// value written under another locale still reads; anything else gives nothing.
std::optional<long double> MemoryFromText(const std::string &text);

} // namespace vezaza
