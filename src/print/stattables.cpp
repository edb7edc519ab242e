#include "print/stattables.h"

#include "core/numtext/numtext.h"
#include "core/reports/criticaltvalues.h"
#include "core/stats/normal.h"
#include "print/pageframe.h"

#include <exception>

namespace vezaza {

namespace {

constexpr int normalRows = 41;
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
  TCriticalTValues values;
  PrintCriticalTTableHeader(report);
  for (int df = 1; df <= CriticalTRows; ++df) {
    report.SetBold(true);
    report.PrintTab(Text(IntegerToText(df)));
    report.SetBold(false);
    const TCriticalTRow &row = values.Row(df);
    for (std::size_t i = 0; i < row.Count; ++i)
      report.PrintTab(Text(row.Cells[i]));
    if (row.Error)
      std::rethrow_exception(row.Error);
    report.NewLine();
    if (df < CriticalTRows && report.LinesLeft() < linesForAnotherRow) {
      report.NewPage();
      PrintCriticalTTableHeader(report);
    }
  }
}

} // namespace vezaza
