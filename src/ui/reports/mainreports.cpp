/*
 * Each report command passes RunReport a title and a handler that fills a TReportCanvas. The
 * answer report's handler captures state by reference and reads it only when RunReport invokes it.
 */
#include "ui/reports/mainreports.h"

#include "core/analysis/analysisstate.h"
#include "print/answerreport.h"
#include "print/repsys.h"
#include "print/stattables.h"

#include <QWidget>

namespace vezaza {

void PrintAnswer(const AnalysisState &state, QWidget *owner) {
  RunReport(
      QString::fromLatin1(AnswerReportTitle),
      [&state](TReportCanvas &report) { PrintAnswerReport(report, state); }, owner);
}

void PrintNormal(QWidget *owner, bool highPrecision) {
  // The highPrecision switch only picks which table handler is built.
  RunReport(QString::fromLatin1(NormalTableTitle), NormalTableHandler(highPrecision), owner);
}

void PrintCriticalT(QWidget *owner, bool highPrecision) {
  RunReport(QString::fromLatin1(CriticalTTableTitle), CriticalTTableHandler(highPrecision), owner);
}

} // namespace vezaza
