// The main window's report commands, one function each: the answer report and the two
// printed tables. The lists open through ShowStatList (reports/statlistform.h).
#pragma once

class QWidget;

namespace vezaza {

class AnalysisState;

// "PDF Details": the answer report of the analysis as the window shows it (the caller has
// calculated first).
void PrintAnswer(const AnalysisState &state, QWidget *owner);
// "Normal Table": the standard normal table, from the high-precision functions when
// highPrecision (the preference) is on.
void PrintNormal(QWidget *owner, bool highPrecision = false);
// "Critical t Table": the critical values of Student's t, likewise.
void PrintCriticalT(QWidget *owner, bool highPrecision = false);

} // namespace vezaza
