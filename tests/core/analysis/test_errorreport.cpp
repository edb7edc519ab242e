// What the default error report shows: never an empty box, and a full stop only where the
// message's last character sorts after ".".
#include "core/analysis/errorreport.h"
#include "core/stats/errors.h"

#include <gtest/gtest.h>

using namespace vezaza;

TEST(ErrorReport, FullStopRule) {
  EXPECT_EQ(ErrorReportText(EOverflow()), "Floating point overflow.");
  EXPECT_EQ(ErrorReportText(EGeneralError("p must be in [0, 1]")), "p must be in [0, 1].");
  EXPECT_EQ(ErrorReportText(EGeneralError("File Not Found!")), "File Not Found!");
  EXPECT_EQ(ErrorReportText(EGeneralError("Done.")), "Done.");
  EXPECT_EQ(WithFullStop("x-"), "x-");  // '-' sorts before '.'
  EXPECT_EQ(WithFullStop("x/"), "x/."); // '/' sorts after '.'
}

TEST(ErrorReport, StatisticsErrorsAreNeverEmpty) {
  EXPECT_EQ(ErrorReportText(EStStatError(seArgument)),
            "Calculation failed (error 171: argument out of range)");
  EXPECT_EQ(ErrorReportText(EStStatError(seConvergence)),
            "Calculation failed (error 173: no convergence)");
  EXPECT_EQ(ErrorReportText(EGeneralError("")), "Calculation failed.");
  // The error itself keeps its empty message; only the report supplies the text.
  EXPECT_EQ(std::string(EStStatError(seArgument).what()), "");
}
