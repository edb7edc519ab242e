#include "core/reports/statlistrows.h"

#include "core/numtext/numtext.h"
#include "core/stats/discrete.h"

#include <algorithm>

namespace vezaza {

namespace {

struct TListText {
  const char *Caption;
  const char *Title;
  const char *ValueHead;
};

const TListText &Texts(int kind) {
  static const TListText texts[] = {
      {.Caption = "Binomial Coefficients for N = ",
       .Title = "Binomial Coefficients",
       .ValueHead = "Coefficient"},
      {.Caption = "Factorials up to N = ", .Title = "Factorials", .ValueHead = "Factorials"},
      {.Caption = "Permutations for N = ", .Title = "Permutations", .ValueHead = "Permutations"},
  };
  return texts[std::clamp(kind, 0, 2)];
}

long double RowValue(int kind, int n, int i) {
  const auto un = static_cast<uint32_t>(n), ui = static_cast<uint32_t>(i);
  switch (kind) {
  case lkFactorials:
    return Factorial(ui);
  case lkPermutations:
    return Permutations(un, ui);
  default:
    return BinomialCoefficient(un, ui);
  }
}

} // namespace

std::string StatListRow(int kind, int n, int i) {
  return IntegerToText(i) + "|" + RealToFixedText(RowValue(kind, n, i), 0);
}

std::vector<std::string> BuildStatList(int kind, int n) {
  std::vector<std::string> rows;
  if (n < 0)
    return rows;
  rows.reserve(static_cast<std::size_t>(n) + 1);
  for (int i = 0; i <= n; ++i)
    rows.push_back(StatListRow(kind, n, i));
  return rows;
}

std::string RowsAsTabText(const std::vector<std::string> &rows) {
  std::string text;
  for (const std::string &row : rows) {
    const std::size_t bar = row.find('|');
    text += row.substr(0, bar);
    text += '\t';
    if (bar != std::string::npos)
      text += row.substr(bar + 1);
    text += '\n';
  }
  return text;
}

std::string ListCaption(int kind, int n) {
  return Texts(kind).Caption + IntegerToText(n);
}

std::string ListReportTitle(int kind) {
  return Texts(kind).Title;
}

std::string ListValueHead(int kind) {
  return Texts(kind).ValueHead;
}

} // namespace vezaza
