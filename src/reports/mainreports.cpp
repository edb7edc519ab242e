/*
 * Each command hands RunReport a title, taken from the report's title constant, and a print
 * handler that lays out the report's pages.
 */
#include "reports/mainreports.h"

#include "analysis/analysisstate.h"
#include "reports/answerreport.h"
#include "reports/repsys.h"
#include "reports/stattables.h"

#include <QWidget>

namespace vezaza {

void PrintAnswer(const AnalysisState &state, QWidget *owner) {
  // The handler holds state by reference, so state must outlive every run of the handler.
  RunReport(
      QString::fromLatin1(AnswerReportTitle),
      [&state](TReportCanvas &report) { PrintAnswerReport(report, state); }, owner);
}

void PrintNormal(QWidget *owner) {
  RunReport(QString::fromLatin1(NormalTableTitle), PrintNormalTable, owner);
}

void PrintCriticalT(QWidget *owner) {
  RunReport(QString::fromLatin1(CriticalTTableTitle), PrintCriticalTTable, owner);
}

} // namespace vezaza
