// The combinatorial lists: the binomial coefficients C(N, i), the factorials i! and the
// permutations P(N, i) for i = 0 .. N, as rows "i|value", with the captions and titles of
// each kind. Pure C++: the list window, its print handler and vezaza-calc share it.
#pragma once

#include "core/stats/discrete.h"

#include <string>
#include <vector>

namespace vezaza {

enum TListKind : int { lkBinomialCoefficients, lkFactorials, lkPermutations };

// The largest N a list is built for (the counting functions' limit).
inline constexpr int MaxListN = static_cast<int>(MaxFactorial);
inline constexpr const char *ListLimitWarning = "VEZAZA can only handles values between 0 and 1547";

// Row i: IntegerToText(i) + "|" + the value with no decimals (scientific notation above 18
// digits; the empty text when the value cannot be written).
std::string StatListRow(int kind, int n, int i);
// Rows 0 .. n; none when n < 0. With exact, every value is the exact whole number (computed
// with integers of unlimited size), written in full up to 19 digits, and beyond that in the
// same scientific form as the classic rows with its 18 significant digits correctly rounded
// (halves up): exact rows never show a digit the true value does not have.
std::vector<std::string> BuildStatList(int kind, int n, bool exact = false);

// The rows as tab-separated lines "i<TAB>value", each ended by a line feed, for the clipboard.
// A row without "|" gives its whole text and an empty value.
std::string RowsAsTabText(const std::vector<std::string> &rows);

// "Binomial Coefficients for N = 5", "Factorials up to N = 5", "Permutations for N = 5".
std::string ListCaption(int kind, int n);
// The report title: "Binomial Coefficients", "Factorials", "Permutations".
std::string ListReportTitle(int kind);
// The printed head of the value column: "Coefficient", "Factorials", "Permutations".
std::string ListValueHead(int kind);

} // namespace vezaza
