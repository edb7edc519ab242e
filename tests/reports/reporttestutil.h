// Helpers for reading held pages in the report tests.
#pragma once

#include "reports/reportpage.h"

#include <QString>
#include <ostream>
#include <vector>

// Shows texts readably in test failures.
inline void PrintTo(const QString &text, std::ostream *out) {
  *out << '"' << text.toStdString() << '"';
}

namespace vezaza::test {

// The first text run on the page whose text equals text; nullptr when there is none.
inline const TTextItem *FindText(const TReportPage &page, const QString &text) {
  for (const TTextItem &t : page.Texts)
    if (t.Text == text)
      return &t;
  return nullptr;
}

// The first text run that starts with prefix; nullptr when there is none.
inline const TTextItem *FindTextStarting(const TReportPage &page, const QString &prefix) {
  for (const TTextItem &t : page.Texts)
    if (t.Text.startsWith(prefix))
      return &t;
  return nullptr;
}

// Texts of the page in layout order.
inline std::vector<QString> Texts(const TReportPage &page) {
  std::vector<QString> out;
  for (const TTextItem &t : page.Texts)
    out.push_back(t.Text);
  return out;
}

} // namespace vezaza::test
