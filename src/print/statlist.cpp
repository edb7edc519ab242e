/*
 * Lays out a two-column list on the canvas. PrintListHeader frames a page and sets two boxed tabs
 * across the writing area. PrintList fills those tabs from each row, split at its bar, and repeats
 * the header on a fresh page when fewer than two lines remain.
 */
#include "print/statlist.h"

#include "print/pageframe.h"

namespace vezaza {

namespace {

constexpr double firstColumnWidth = 1.5;
constexpr int cellMargin = 5;

} // namespace

void PrintListHeader(TReportCanvas &report, const QString &heading, int kind) {
  PrintPageFrame(report, heading);
  const TReportMargins &m = ReportMargins();
  report.SetTab(m.LeftMargin, pjLeft, firstColumnWidth, cellMargin, blAll, 0);
  // The second cell takes whatever the first leaves of the writing area, so the two cells together
  // span the page width less the horizontal margins.
  report.SetTab(TabAfterPrevious, pjLeft,
                report.PageWidth() - (m.HorizontalMargins + firstColumnWidth), cellMargin, blAll,
                0);
  report.SetBold(true);
  report.PrintTab(QStringLiteral("Value"));
  report.PrintTab(QString::fromStdString(ListValueHead(kind)));
  report.NewLine();
  report.SetBold(false);
}

void PrintList(TReportCanvas &report, const QString &caption, int kind,
               const std::vector<std::string> &rows) {
  // The heading is the window caption; the page frame cuts it to 255 characters.
  PrintListHeader(report, caption, kind);
  for (const std::string &row : rows) {
    if (report.LinesLeft() < 2) {
      report.NewPage();
      PrintListHeader(report, caption, kind);
    }
    // Only the first bar splits the row, so any later bar stays in the value column.
    const std::size_t bar = row.find('|');
    if (bar == std::string::npos)
      continue;
    report.PrintTab(QString::fromStdString(row.substr(0, bar)));
    report.PrintTab(QString::fromStdString(row.substr(bar + 1)));
    report.NewLine();
  }
}

} // namespace vezaza
