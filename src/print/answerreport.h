// The answer report ("PDF Details"): the current analysis as the main window shows it, one
// page: distribution, range, parameters, bounds and the result.
#pragma once

#include "core/analysis/analysisstate.h"
#include "print/canvas.h"

#include <QString>

namespace vezaza {

// The printed range expression of a range type ("P (X < A)", "P (A \u2264 X < B)", ...).
QString RangeExpression(int rangeType);

// The report's title (the status and preview windows' captions).
inline constexpr const char *AnswerReportTitle = "PDF Details";

// Lays out the answer report from the fields' texts as they are shown, even when empty.
void PrintAnswerReport(TReportCanvas &report, const AnalysisState &state);

} // namespace vezaza
