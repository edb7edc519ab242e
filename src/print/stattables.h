// The two printed reference tables: the area under the standard normal curve between 0 and
// x, and the critical values of Student's t. Both are computed afresh every time they are
// printed: by the classic statistics library, or with the high-precision preference by the
// high-precision functions, whose values are right to every printed digit; a table made that
// way says so under its title lines.
#pragma once

#include "core/stats/gammabeta.h" // CriticalTProbabilities
#include "print/canvas.h"

namespace vezaza {

// The reports' titles (the status and preview windows' captions).
inline constexpr const char *NormalTableTitle = "Normal Table";
inline constexpr const char *CriticalTTableTitle = "Critical t Table";

// The line under the title lines of a table made by the high-precision functions.
inline constexpr const char *HighPrecisionTableNote = "Computed in high precision";

// x from 0.0 to 4.0 by tenths down the side, the hundredths of x across: 41 rows.
void PrintNormalTable(TReportCanvas &report);
void PrintNormalTableHeader(TReportCanvas &report, bool highPrecision = false);

// Degrees of freedom 1 to 300 down the side, the probabilities above across: 300 rows.
void PrintCriticalTTable(TReportCanvas &report);
void PrintCriticalTTableHeader(TReportCanvas &report, bool highPrecision = false);

// The print handlers of the tables, classic (PrintNormalTable, PrintCriticalTTable) or high
// precision.
TPrintHandler NormalTableHandler(bool highPrecision);
TPrintHandler CriticalTTableHandler(bool highPrecision);

} // namespace vezaza
