#include "print/stattables.h"

#include "core/analysis/highprecision.h"
#include "core/numtext/numtext.h"
#include "core/reports/criticaltvalues.h"
#include "core/stats/normal.h"
#include "print/pageframe.h"

#include <exception>
#include <memory>

namespace vezaza {

namespace {

constexpr int normalRows = 41;
// A row needs its own line and two more left, so a page never ends with a heading row.
constexpr int linesForAnotherRow = 3;

QString Text(const std::string &s) {
  return QString::fromStdString(s);
}

// The two centred title lines under the page heading, centred on the sheet (not on the
// writing area), under them the note of a high-precision table, then a blank line.
void PrintTitleLines(TReportCanvas &report, const QString &first, const QString &second,
                     bool highPrecision) {
  report.SetFont(QStringLiteral("Arial"), 10);
  report.SetBold(true);
  report.PrintCentred(first, report.PageWidth() / 2);
  report.NewLine();
  report.PrintCentred(second, report.PageWidth() / 2);
  report.NewLine();
  report.SetBold(false);
  if (highPrecision) {
    report.SetItalic(true);
    report.PrintCentred(QString::fromLatin1(HighPrecisionTableNote), report.PageWidth() / 2);
    report.NewLine();
    report.SetItalic(false);
  }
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

void PrintNormalTableHeader(TReportCanvas &report, bool highPrecision) {
  PrintPageFrame(report, QStringLiteral("Standard Normal Distribution"));
  PrintTitleLines(report, QStringLiteral("Area Under Curve between 0 and X"),
                  QStringLiteral("Mean = 0, Standard Deviation = 1"), highPrecision);
  SetTableColumns(report);
  StartHeadingRow(report, QStringLiteral("x"));
  for (int j = 0; j <= 9; ++j)
    report.PrintTab(QString::number(j));
  EndHeadingRow(report);
}

namespace {

void PrintNormalRows(TReportCanvas &report, bool highPrecision) {
  PrintNormalTableHeader(report, highPrecision);
  // P(0 < X <= x) at high precision is the difference of two lower tails below the median,
  // taken from erf without the cancellation of P(X <= x) - 1/2.
  const std::unique_ptr<hp::TContinuous> normal = highPrecision ? hp::Normal(0, 1) : nullptr;
  for (int i = 0; i < normalRows; ++i) {
    report.SetBold(true);
    report.PrintTab(Text(RealToFixedText(i / 10.0L, 1)));
    report.SetBold(false);
    for (int j = 0; j <= 9; ++j) {
      const long double x = i / 10.0L + j / 100.0L;
      const long double area = normal ? normal->Between(0, x) : NormalProbability(0, 1, x) - 0.5L;
      report.PrintTab(Text(RealToFixedText(area, 5)));
    }
    report.NewLine();
    if (i + 1 < normalRows && report.LinesLeft() < linesForAnotherRow) {
      report.NewPage();
      PrintNormalTableHeader(report, highPrecision);
    }
  }
}

// The high-precision t with P(T > t) = p, solved on the upper tail itself.
long double HighPrecisionUpperT(int df, long double p) {
  return hp::StudentT(df)->UpperQuantile(p);
}

void PrintCriticalTRows(TReportCanvas &report, bool highPrecision) {
  TCriticalTValues values(highPrecision ? TCriticalTQuantile(HighPrecisionUpperT)
                                        : TCriticalTQuantile());
  PrintCriticalTTableHeader(report, highPrecision);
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
      PrintCriticalTTableHeader(report, highPrecision);
    }
  }
}

} // namespace

void PrintNormalTable(TReportCanvas &report) {
  PrintNormalRows(report, false);
}

void PrintCriticalTTableHeader(TReportCanvas &report, bool highPrecision) {
  PrintPageFrame(report, QStringLiteral("Critical t (Student t)"));
  PrintTitleLines(report,
                  QStringLiteral("Value such that Area Under Curve between value and Infinity is"),
                  QStringLiteral("the subscript of t for given Degrees of Freedom"), highPrecision);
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
  PrintCriticalTRows(report, false);
}

TPrintHandler NormalTableHandler(bool highPrecision) {
  return [highPrecision](TReportCanvas &report) { PrintNormalRows(report, highPrecision); };
}

TPrintHandler CriticalTTableHandler(bool highPrecision) {
  return [highPrecision](TReportCanvas &report) { PrintCriticalTRows(report, highPrecision); };
}

} // namespace vezaza
