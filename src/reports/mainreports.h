// The main window's report and list commands, one function each: the answer report, the two
// printed tables and the three lists.
#pragma once

class QWidget;

namespace vezaza {

class AnalysisState;

// "PDF Details": the answer report of the analysis as the window shows it (the caller has
// calculated first).
void PrintAnswer(const AnalysisState &state, QWidget *owner);
// "Normal Table": the standard normal table.
void PrintNormal(QWidget *owner);
// "Critical t Table": the critical values of Student's t.
void PrintCriticalT(QWidget *owner);
// The list of the kind (0 binomial coefficients, 1 factorials, 2 permutations) for 0 .. n.
void ShowList(int listKind, int n);

} // namespace vezaza
