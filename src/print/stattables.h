// The two printed reference tables: the area under the standard normal curve between 0 and
// x, and the critical values of Student's t. Both are computed afresh from the statistics
// library every time they are printed.
#pragma once

#include "core/stats/gammabeta.h" // CriticalTProbabilities
#include "print/canvas.h"

namespace vezaza {

// The reports' titles (the status and preview windows' captions).
inline constexpr const char *NormalTableTitle = "Normal Table";
inline constexpr const char *CriticalTTableTitle = "Critical t Table";

// x from 0.0 to 4.0 by tenths down the side, the hundredths of x across: 41 rows.
void PrintNormalTable(TReportCanvas &report);
void PrintNormalTableHeader(TReportCanvas &report);

// Degrees of freedom 1 to 300 down the side, the probabilities above across: 300 rows.
void PrintCriticalTTable(TReportCanvas &report);
void PrintCriticalTTableHeader(TReportCanvas &report);

} // namespace vezaza
