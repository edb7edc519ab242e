#include "reports/mainreports.h"

#include "analysis/analysisstate.h"
#include "reports/answerreport.h"
#include "reports/repsys.h"
#include "reports/statlistform.h"
#include "reports/stattables.h"

namespace vezaza {

void PrintAnswer(const AnalysisState &state, QWidget *owner) {
  RunReport(
      QStringLiteral("PDF Details"),
      [&state](TReportCanvas &report) { PrintAnswerReport(report, state); }, owner);
}

void PrintNormal(QWidget *owner) {
  RunReport(QStringLiteral("Normal Table"), PrintNormalTable, owner);
}

void PrintCriticalT(QWidget *owner) {
  RunReport(QStringLiteral("Critical t Table"), PrintCriticalTTable, owner);
}

void ShowList(int listKind, int n) {
  ShowStatList(listKind, n);
}

} // namespace vezaza
