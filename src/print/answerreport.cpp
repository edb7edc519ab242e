/*
 * Lays out the one-page answer report on a TReportCanvas. After the page frame it prints the
 * distribution, the range expression, the parameter lines for the distribution and the bound
 * lines. Then come the bold Result line, any false-zero note and the method. Every value is the
 * text its field shows, so the report repeats the window even for empty fields. For an inverse
 * distribution A holds the probability and the answer is a bound.
 */
#include "print/answerreport.h"

#include "core/analysis/highprecision.h"
#include "core/edit/mathwalk.h"
#include "print/pageframe.h"

#include <array>

namespace vezaza {

namespace {

// The symbols print as Unicode characters in the report font, which holds them.
const QString lessEqual = QStringLiteral("\u2264");
const QString greaterEqual = QStringLiteral("\u2265");
const QString mu = QStringLiteral("\u03bc");
const QString sigma = QStringLiteral("\u03c3");

// The text a field shows.
QString Shown(const TKVTEdit3Model &field) {
  return QString::fromStdString(field.Platform().ControlText());
}

void PrintParameterLines(TReportCanvas &report, const AnalysisState &s) {
  // The classic families keep fixed captions and reuse the Mean and SDev fields for their own
  // parameters: p and n for the binomial, the two degree-of-freedom counts for F.
  switch (s.Distribution) {
  case dkNormal:
  case dkInverseNormal:
  case dkLogNormal:
  case dkInverseLogNormal:
    report.PrintLine(QStringLiteral("Mean (%1): ").arg(mu) + Shown(s.Mean));
    report.PrintLine(QStringLiteral("Standard Deviation (%1): ").arg(sigma) + Shown(s.SDev));
    break;
  case dkBinomial:
    report.PrintLine(QStringLiteral("Probability of Success (p):") + Shown(s.Mean));
    report.PrintLine(QStringLiteral("Number of Tests (n):") + Shown(s.SDev));
    break;
  case dkPoisson:
    report.PrintLine(
        QStringLiteral("Average Number of Successes in a given period (%1): ").arg(mu) +
        Shown(s.Mean));
    break;
  case dkExponential:
    report.PrintLine(QStringLiteral("Mean (%1): ").arg(mu) + Shown(s.Mean));
    break;
  case dkStudentT:
  case dkInverseStudentT:
  case dkChiSquared:
  case dkInverseChiSquared:
    report.PrintLine(QStringLiteral("Degrees of Freedom: ") + Shown(s.Mean));
    break;
  case dkF:
  case dkInverseF:
    report.PrintLine(QStringLiteral("Degrees of Freedom 1: ") + Shown(s.Mean));
    report.PrintLine(QStringLiteral("Degrees of Freedom 2: ") + Shown(s.SDev));
    break;
  default: {
    // The added families: each parameter under its field's caption, "Shape (k): 2.0000000".
    const auto line = [&](const TControlView &label, const TKVTEdit3Model &field) {
      const std::string caption = MathCaptionText(label.Caption);
      // Trailing spaces and colons are cut before ": " is added, so "Shape (k) :" prints as "Shape
      // (k): ". A caption made only of those characters gives npos, and npos + 1 wraps to 0, which
      // leaves an empty caption.
      const std::size_t end = caption.find_last_not_of(" :");
      report.PrintLine(QString::fromStdString(caption.substr(0, end + 1)) + QStringLiteral(": ") +
                       Shown(field));
    };
    line(s.PLabel, s.Mean);
    // The second and third parameters print only while their fields are visible.
    if (s.SDevField.Visible)
      line(s.NLabel, s.SDev);
    if (s.ThirdLabel.Visible)
      line(s.ThirdLabel, s.Third);
    break;
  }
  }
}

// For an inverse distribution A holds the probability; in a two-bound problem B holds the
// fixed end and the answer is the other end.
void PrintBoundLines(TReportCanvas &report, const AnalysisState &s) {
  const bool twoBounds = HasTwoBounds(s.RangeType);
  if (!IsInverse(s.Distribution)) {
    report.PrintLine(QStringLiteral("A: ") + Shown(s.A));
    if (twoBounds)
      report.PrintLine(QStringLiteral("B: ") + Shown(s.B));
    return;
  }
  report.PrintLine(QStringLiteral("Probability: ") + Shown(s.A));
  if (twoBounds)
    report.PrintLine((s.FixEnd == feFixA ? QStringLiteral("A: ") : QStringLiteral("B: ")) +
                     Shown(s.B));
}

QString ResultLabel(const AnalysisState &s) {
  if (!IsInverse(s.Distribution))
    return QStringLiteral("Probability: ");
  // Matches PrintBoundLines: when A is fixed the answer is the B end; in every other inverse case,
  // one-bound included, the answer is A.
  if (HasTwoBounds(s.RangeType) && s.FixEnd == feFixA)
    return QStringLiteral("B: ");
  return QStringLiteral("A: ");
}

} // namespace

QString RangeExpression(int rangeType) {
  // Built once, at the first call. The range type is the index: 0 is "P (X = A)", 5 is "P (A < X <
  // B)" and 12 is the last two-tail form.
  static const std::array<QString, RangeTypeCount> expressions = {
      QStringLiteral("P (X = A)"),
      QStringLiteral("P (X < A)"),
      QStringLiteral("P (X %1 A)").arg(lessEqual),
      QStringLiteral("P (X > A)"),
      QStringLiteral("P (X %1 A)").arg(greaterEqual),
      QStringLiteral("P (A < X < B)"),
      QStringLiteral("P (A < X %1 B)").arg(lessEqual),
      QStringLiteral("P (A %1 X < B)").arg(lessEqual),
      QStringLiteral("P (A %1 X %1 B)").arg(lessEqual),
      QStringLiteral("P (X < A or X > B)"),
      // No space before the sign in this one.
      QStringLiteral("P (X < A or X%1 B)").arg(greaterEqual),
      QStringLiteral("P (X %1 A or X > B)").arg(lessEqual),
      QStringLiteral("P (X %1 A or X %2 B)").arg(lessEqual, greaterEqual),
  };
  // A range type outside the table gives an empty string instead of an index past its end.
  if (rangeType < 0 || rangeType >= RangeTypeCount)
    return {};
  return expressions[rangeType];
}

void PrintAnswerReport(TReportCanvas &report, const AnalysisState &state) {
  PrintPageFrame(report, QStringLiteral("VEZAZA\u2122 Ridazira"));
  report.SetFont(QStringLiteral("Arial"), 12);
  report.NewLine();
  report.NewLine();
  report.PrintLine(QStringLiteral("Distribution Type: ") +
                   QString::fromStdString(DistributionText(state.Distribution)));
  report.NewLine();
  report.Print(QStringLiteral("Range: "));
  report.Print(RangeExpression(state.RangeType));
  report.NewLine();
  report.NewLine();
  PrintParameterLines(report, state);
  PrintBoundLines(report, state);
  report.NewLine();
  // Bold stays on after the underline is cleared, so the answer line prints bold as well.
  report.SetBold(true);
  report.SetUnderline(true);
  report.PrintLine(QStringLiteral("Result"));
  report.SetUnderline(false);
  report.NewLine();
  report.PrintLine(ResultLabel(state) + Shown(state.Answer));
  // An answer that shows as 0: its value, as the status bar shows it.
  const std::string note = FalseZeroNote(state);
  if (!note.empty()) {
    report.SetBold(false);
    report.PrintLine(QString::fromStdString(note));
  }
  // Which algorithms gave the answer: the classic ones, the high-precision library, or the
  // library in place of a classic series that would have been too long.
  report.SetBold(false);
  // A state in high precision reports that whatever SeriesTooLong holds; the too-long wording is
  // used only when the state is not in high precision.
  if (state.InHighPrecision())
    report.PrintLine(QStringLiteral("Method: high precision"));
  else if (state.SeriesTooLong)
    report.PrintLine(
        QStringLiteral("Method: high precision (the classic series is too long here)"));
  else
    report.PrintLine(QStringLiteral("Method: classic"));
}

} // namespace vezaza
