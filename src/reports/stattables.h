// The two printed reference tables: the area under the standard normal curve between 0 and
// x, and the critical values of Student's t. Both are computed afresh from the statistics
// library every time they are printed.
#pragma once

#include "reports/canvas.h"

namespace vezaza {

// The upper-tail probabilities heading the columns of the critical t table.
inline constexpr long double CriticalTProbabilities[10] = {0.2L,  0.15L, 0.1L,   0.05L,  0.025L,
                                                           0.02L, 0.01L, 0.005L, 0.002L, 0.001L};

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
