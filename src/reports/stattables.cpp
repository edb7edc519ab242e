#include "reports/stattables.h"

#include "controls/numtext.h"
#include "reports/pageframe.h"
#include "stats/gammabeta.h"
#include "stats/normal.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

namespace vezaza {

namespace {

constexpr int normalRows = 41;
constexpr int tRows = 300;
// A row needs its own line and two more left, so a page never ends with a heading row.
constexpr int linesForAnotherRow = 3;

QString Text(const std::string &s) {
  return QString::fromStdString(s);
}

// The two centred title lines under the page heading, centred on the sheet (not on the
// writing area), then a blank line.
void PrintTitleLines(TReportCanvas &report, const QString &first, const QString &second) {
  report.SetFont(QStringLiteral("Arial"), 10);
  report.SetBold(true);
  report.PrintCentred(first, report.PageWidth() / 2);
  report.NewLine();
  report.PrintCentred(second, report.PageWidth() / 2);
  report.NewLine();
  report.SetBold(false);
  report.NewLine();
}

// Eleven boxed columns across the writing area: a centred side column, then ten
// right-aligned value columns.
void SetTableColumns(TReportCanvas &report) {
  report.SetFont(QStringLiteral("Arial"), 8);
  const TReportMargins &m = ReportMargins();
  const double width = (report.PageWidth() - m.HorizontalMargins) / 11;
  report.SetTab(m.LeftMargin, pjCentre, width, 5, blAll, 0);
  for (int i = 0; i < 10; ++i)
    report.SetTab(TabAfterPrevious, pjRight, width, 5, blAll, 0);
}

// The heading row's first cell: bold italic 10 point; the rest bold 8 point, all centred.
void StartHeadingRow(TReportCanvas &report, const QString &side) {
  report.SetTabJustificationOverride(pjCentre);
  report.SetFont(QStringLiteral("Arial"), 10);
  report.SetBold(true);
  report.SetItalic(true);
  report.PrintTab(side);
  report.SetFont(QStringLiteral("Arial"), 8);
  report.SetBold(true);
}

void EndHeadingRow(TReportCanvas &report) {
  report.NewLine();
  report.SetBold(false);
  report.SetTabJustificationOverride(std::nullopt);
}

// The critical values of one row of the t table, or as many as were found before the first
// that ended in an error, and that error.
struct TCriticalRow {
  std::array<float, std::size(CriticalTProbabilities)> Values{};
  std::size_t Count = 0;
  std::exception_ptr Error;
};

void FillCriticalRow(int df, TCriticalRow &row) {
  try {
    TStudentTQuantiles quantiles(df);
    // The t with P(T > t) = p is the two-tailed critical value at 2p.
    for (const long double p : CriticalTProbabilities)
      row.Values[row.Count++] = quantiles.TwoTailed(static_cast<float>(2 * p));
  } catch (...) {
    row.Error = std::current_exception();
  }
}

// The 3000 values of the table. The rows are independent, so every core of the machine takes
// the next row not yet taken until none is left; the pages are then laid out in order from
// the finished rows, exactly as if each value had been computed where it is printed.
std::vector<TCriticalRow> CriticalTValues() {
  std::vector<TCriticalRow> rows(tRows);
  std::atomic<int> next = 0;
  const auto work = [&] {
    for (int r = next++; r < tRows; r = next++)
      FillCriticalRow(r + 1, rows[r]);
  };
  std::vector<std::jthread> helpers;
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  try {
    while (helpers.size() + 1 < cores)
      helpers.emplace_back(work);
  } catch (const std::system_error &) {
    // Fewer helpers than cores: the rows left over are taken by the threads already running.
  }
  work();
  return rows;
}

} // namespace

void PrintNormalTableHeader(TReportCanvas &report) {
  PrintPageFrame(report, QStringLiteral("Standard Normal Distribution"));
  PrintTitleLines(report, QStringLiteral("Area Under Curve between 0 and X"),
                  QStringLiteral("Mean = 0, Standard Deviation = 1"));
  SetTableColumns(report);
  StartHeadingRow(report, QStringLiteral("x"));
  for (int j = 0; j <= 9; ++j)
    report.PrintTab(QString::number(j));
  EndHeadingRow(report);
}

void PrintNormalTable(TReportCanvas &report) {
  PrintNormalTableHeader(report);
  for (int i = 0; i < normalRows; ++i) {
    report.SetBold(true);
    report.PrintTab(Text(RealToFixedText(i / 10.0L, 1)));
    report.SetBold(false);
    for (int j = 0; j <= 9; ++j) {
      const long double x = i / 10.0L + j / 100.0L;
      report.PrintTab(Text(RealToFixedText(NormalProbability(0, 1, x) - 0.5L, 5)));
    }
    report.NewLine();
    if (i + 1 < normalRows && report.LinesLeft() < linesForAnotherRow) {
      report.NewPage();
      PrintNormalTableHeader(report);
    }
  }
}

void PrintCriticalTTableHeader(TReportCanvas &report) {
  PrintPageFrame(report, QStringLiteral("Critical t (Student t)"));
  PrintTitleLines(report,
                  QStringLiteral("Value such that Area Under Curve between value and Infinity is"),
                  QStringLiteral("the subscript of t for given Degrees of Freedom"));
  SetTableColumns(report);
  StartHeadingRow(report, QStringLiteral("D.F."));
  for (const long double p : CriticalTProbabilities) {
    report.Print(QStringLiteral("\tt"));
    report.SetSubscript(true);
    report.Print(Text(RealToFixedText(p, 3)));
    report.SetSubscript(false);
  }
  EndHeadingRow(report);
}

void PrintCriticalTTable(TReportCanvas &report) {
  const std::vector<TCriticalRow> values = CriticalTValues();
  PrintCriticalTTableHeader(report);
  for (int df = 1; df <= tRows; ++df) {
    report.SetBold(true);
    report.PrintTab(Text(IntegerToText(df)));
    report.SetBold(false);
    const TCriticalRow &row = values[df - 1];
    for (std::size_t i = 0; i < row.Count; ++i)
      report.PrintTab(Text(RealToFixedText(row.Values[i], 5)));
    if (row.Error)
      std::rethrow_exception(row.Error);
    report.NewLine();
    if (df < tRows && report.LinesLeft() < linesForAnotherRow) {
      report.NewPage();
      PrintCriticalTTableHeader(report);
    }
  }
}

} // namespace vezaza
