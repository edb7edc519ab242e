// Printing a combinatorial list: the list window's print handler. Every page carries the
// frame with the list's caption as its heading and the two boxed column heads; a new page
// starts as soon as fewer than two lines are left.
#pragma once

#include "core/reports/statlistrows.h"
#include "print/canvas.h"

#include <QString>
#include <string>
#include <vector>

namespace vezaza {

// The page frame under heading, then two boxed left-aligned cells across the writing area
// (1.5 inches, then the rest) and the bold heads "Value" and the kind's value head.
void PrintListHeader(TReportCanvas &report, const QString &heading, int kind);

// Prints the rows "i|value" in two columns under the heading (the caption, cut to 255
// characters). A row without "|" prints nothing and takes no line.
void PrintList(TReportCanvas &report, const QString &caption, int kind,
               const std::vector<std::string> &rows);

} // namespace vezaza
