// The frame every printed page shares: margins from the printer's unprintable borders, a
// bold centred heading, a footer with the date and time, the user's name and the page
// number, and the body area in the body font.
#pragma once

#include "print/canvas.h"

#include <QDateTime>
#include <QString>
#include <functional>

namespace vezaza {

// The page geometry of the last page frame, in inches. Print handlers read it to place their
// table columns: the width available for a table is page width - HorizontalMargins.
struct TReportMargins {
  double LeftMargin = 0.5;
  double RightMargin = 0.5;
  double TopMargin = 0.5;
  double BottomMargin = 0.5;
  double HorizontalMargins = 1.0;
};
TReportMargins &ReportMargins();

// Each margin is the larger of half an inch and the unprintable border on that side plus
// 0.01 inch.
void ComputeReportMargins(const TReportCanvas &report);

// Draws the frame of a new page and leaves the canvas at the top of the body area with no
// tabs and the body font ("Arial" 10, not bold). The heading is cut to 255 characters.
void PrintPageFrame(TReportCanvas &report, const QString &heading);

// The footer's date and time pattern ("ddd, d mmm yyyy hh:nn" untranslated).
QString FooterDatePattern();

// Formats a date and time by a pattern of d/dd/ddd/dddd (day, short and long day name),
// m/mm/mmm/mmmm (month), yy/yyyy, h/hh, n/nn (minutes), s/ss, with the day and month names
// of the conversion module's settings (the locale's; English until the program takes them);
// other characters are copied.
QString FormatReportDateTime(const QString &pattern, const QDateTime &when);

// The clock the footer reads; tests may replace it (an empty function restores the system
// clock).
void SetReportClock(std::function<QDateTime()> clock);

} // namespace vezaza
