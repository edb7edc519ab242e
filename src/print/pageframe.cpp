/*
 * Lays out the frame shared by every report page on a TReportCanvas. Margins are worked out from
 * the canvas's unprintable borders into one shared TReportMargins. The heading and three footer
 * items are printed inside those margins, and then the section is narrowed to the body. The
 * footer's date comes from a clock that tests can replace, written out by a small formatter that
 * expands runs of the letters d, m, y, h, n and s.
 */
#include "print/pageframe.h"

#include "core/numtext/numtext.h"
#include "core/system/sysinfo.h"

#include <QCoreApplication>
#include <algorithm>

namespace vezaza {

namespace {

// QString::left returns the whole heading when it is shorter than this, so only longer headings
// are cut.
constexpr int headingLimit = 255;
constexpr double minimumMargin = 0.5;
constexpr double borderAllowance = 0.01;
// The body starts this far below the top margin (under the heading) and ends this far
// above the bottom margin line that carries the footer.
constexpr double headingRoom = 0.5;
constexpr double footerGap = 0.05;

// The clock is shared by SetReportClock and Now; as a function-local static it is created on first
// use.
std::function<QDateTime()> &Clock() {
  static std::function<QDateTime()> clock;
  return clock;
}

// An empty function means no test clock has been set, so the system time is used.
QDateTime Now() {
  return Clock() ? Clock()() : QDateTime::currentDateTime();
}

// Pads with zeros to at least width digits but never cuts: Number(7, 2) gives "07", while
// Number(123, 2) gives "123".
QString Number(int value, int width) {
  return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

// One run of a pattern letter, e.g. "ddd" or "nn".
QString FormatToken(QChar letter, int count, const QDateTime &when) {
  const QDate date = when.date();
  const QTime time = when.time();
  const TFormatSettings &fs = FormatSettings();
  switch (letter.toLower().unicode()) {
  case 'd':
    if (count >= 4)
      return QString::fromStdString(fs.LongDayNames[date.dayOfWeek() - 1]);
    if (count == 3)
      return QString::fromStdString(fs.ShortDayNames[date.dayOfWeek() - 1]);
    return Number(date.day(), count);
  case 'm':
    if (count >= 4)
      return QString::fromStdString(fs.LongMonthNames[date.month() - 1]);
    if (count == 3)
      return QString::fromStdString(fs.ShortMonthNames[date.month() - 1]);
    return Number(date.month(), count);
  case 'y':
    // Any run of three or more letters gives the four-digit year; one or two give its last two
    // digits, zero padded.
    return count <= 2 ? Number(date.year() % 100, 2) : Number(date.year(), 4);
  case 'h':
    // Runs longer than two pad like two, so "hhh" formats the same as "hh".
    return Number(time.hour(), std::min(count, 2));
  case 'n':
    return Number(time.minute(), std::min(count, 2));
  case 's':
    return Number(time.second(), std::min(count, 2));
  default:
    return QString(count, letter);
  }
}

} // namespace

TReportMargins &ReportMargins() {
  static TReportMargins margins;
  return margins;
}

void SetReportClock(std::function<QDateTime()> clock) {
  Clock() = std::move(clock);
}

QString FooterDatePattern() {
  return QCoreApplication::translate("ReportFrame", "ddd, d mmm yyyy hh:nn");
}

QString FormatReportDateTime(const QString &pattern, const QDateTime &when) {
  static const QString letters = QStringLiteral("dmyhns");
  QString out;
  for (qsizetype i = 0; i < pattern.size();) {
    const QChar c = pattern[i];
    qsizetype j = i + 1;
    if (!letters.contains(c.toLower())) {
      out += c;
      i = j;
      continue;
    }
    // Extends the run while the letters match ignoring case, so "Dd" is one two-letter day token;
    // for "hh:nn" at 9:05 the runs hh and nn give "09:05", with the colon copied as it is.
    while (j < pattern.size() && pattern[j].toLower() == c.toLower())
      ++j;
    out += FormatToken(c, static_cast<int>(j - i), when);
    i = j;
  }
  return out;
}

void ComputeReportMargins(const TReportCanvas &report) {
  const auto margin = [](double border) {
    // For example, a 0.7-inch border gives 0.71, and a 0.2-inch border gives 0.5.
    return std::max(minimumMargin, border + borderAllowance);
  };
  TReportMargins &m = ReportMargins();
  m.LeftMargin = margin(report.UnprintableLeft());
  m.RightMargin = margin(report.UnprintableRight());
  m.TopMargin = margin(report.UnprintableTop());
  m.BottomMargin = margin(report.UnprintableBottom());
  m.HorizontalMargins = m.LeftMargin + m.RightMargin;
}

void PrintPageFrame(TReportCanvas &report, const QString &heading) {
  // Recomputed for every page, so ReportMargins holds the margins of the canvas framed last.
  ComputeReportMargins(report);
  const TReportMargins &m = ReportMargins();
  // Header and footers are placed against the full area inside the margins; on an 8.5-inch page
  // with 0.5-inch margins that area spans 0.5 to 8.0 inches.
  report.SetSectionLeft(m.LeftMargin);
  report.SetSectionRight(report.PageWidth() - m.RightMargin);
  report.SetSectionTop(m.TopMargin);
  report.SetSectionBottom(report.PageHeight() - m.BottomMargin);
  report.Home();

  report.SetFont(QStringLiteral("Arial"), 14);
  report.SetBold(true);
  report.PrintHeader(heading.left(headingLimit), pjCentre);

  report.SetFont(QStringLiteral("Arial"), 8);
  report.PrintFooter(FormatReportDateTime(FooterDatePattern(), Now()), pjLeft);
  report.PrintFooter(QStringLiteral("Printed by ") + QString::fromStdString(OwnerName()), pjCentre);
  report.PrintFooter(QStringLiteral("Page %1.").arg(report.CurrentPage()), pjRight);

  // The section is shrunk to the body only after the footers are placed. For example, on an
  // 11-inch page with 0.5-inch margins the body runs from 1.0 to 10.45 inches, and Home then moves
  // to its top.
  report.SetSectionBottom(report.PageHeight() - (m.BottomMargin + footerGap));
  report.SetSectionTop(m.TopMargin + headingRoom);
  report.Home();
  report.ClearTabs();
  report.SetFont(QStringLiteral("Arial"), 10);
}

} // namespace vezaza
