// Helpers for reading held pages in the report tests.
#pragma once

#include "print/reportpage.h"

#include <QString>
#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <vector>

// Shows texts readably in test failures.
inline void PrintTo(const QString &text, std::ostream *out) {
  *out << '"' << text.toStdString() << '"';
}

namespace vezaza::test {

// The report font (Arial) at the size, bold or not.
inline TCanvasFont Arial(double points, bool bold = false) {
  TCanvasFont f;
  f.Points = points;
  f.Bold = bold;
  return f;
}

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

// One printed line: the text runs on one baseline, left to right.
struct TPrintedLine {
  double Baseline;
  std::vector<const TTextItem *> Runs;
};

// The texts of the page that `keep` accepts (all when it is empty), grouped into lines by
// their baseline, top to bottom, each line left to right. Subscripts sit on a lower baseline
// and so form lines of their own.
inline std::vector<TPrintedLine> LinesOf(const TReportPage &page,
                                         const std::function<bool(const TTextItem &)> &keep = {}) {
  std::map<double, std::vector<const TTextItem *>> byBaseline;
  for (const TTextItem &t : page.Texts)
    if (!keep || keep(t))
      byBaseline[t.Baseline].push_back(&t);
  std::vector<TPrintedLine> lines;
  for (auto &[baseline, runs] : byBaseline) {
    std::sort(runs.begin(), runs.end(), [](auto *a, auto *b) { return a->X < b->X; });
    lines.push_back({baseline, runs});
  }
  return lines;
}

} // namespace vezaza::test
