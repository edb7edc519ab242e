// vezaza-calc calc: lays out a distribution and a range type as the main window does, puts
// the texts into the fields Mean, SDev, A and B (each read by its field's kind as on leaving
// the field, as a pasted text would be), runs Calculate and prints the Answer field's text;
// an answer that shows as 0 gets the far-tail note ("Answer ≈ 1.1285884e-19") on standard
// error. An error prints the error box's text on standard error with exit status 1.
// `calc --list` prints the distribution numbers with their names and the captions of their
// parameter fields, and the range type numbers with their captions.
#include "cli/calcoptions.h"
#include "cli/command.h"
#include "core/analysis/highprecision.h"
#include "core/edit/mathwalk.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

namespace vezaza::cli {

namespace {

const std::string CalcUsage =
    std::string("vezaza-calc calc ") + CalcOptionsUsage +
    "\n"
    "  lay out distribution D (0..27) and range type R (0..12) as the main window does,\n"
    "  type the texts into the fields, run Calculate and print the answer\n"
    "vezaza-calc calc --list\n"
    "  list the distributions with the captions of their fields, and the range types";

// A caption as the window draws it, without its closing colon: "Mean (μ)".
std::string Caption(const TControlView &label) {
  const std::string text = MathCaptionText(label.Caption);
  const std::size_t end = text.find_last_not_of(" :");
  return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

void PrintCatalogue() {
  AnalysisState s;
  std::cout << "Distributions (--dist) and the options of their fields:\n";
  for (int d = 0; d < DistributionCount; ++d) {
    s.SelectDistribution(d);
    char number[8];
    std::snprintf(number, sizeof number, "%2d", d);
    std::string line = std::string(number) + "  " + DistributionText(d);
    line.resize(std::max<std::size_t>(line.size() + 2, 38), ' ');
    line += "--mean \"" + Caption(s.PLabel.Visible ? s.PLabel : s.MeanLabel) + "\"";
    if (s.SDevField.Visible)
      line += "  --sdev \"" + Caption(s.NLabel.Visible ? s.NLabel : s.SigmaLabel) + "\"";
    if (s.ThirdLabel.Visible)
      line += "  --third \"" + Caption(s.ThirdLabel) + "\"";
    if (IsInverse(d))
      line += "  --a \"Probability\"";
    std::cout << line << "\n";
  }
  std::cout << "\nRange types (--range):\n";
  for (int r = 0; r < RangeTypeCount; ++r) {
    char number[8];
    std::snprintf(number, sizeof number, "%2d", r);
    std::cout << number << "  " << MathCaptionText(RangeCaption(r)) << "\n";
  }
}

int RunCalc(const std::vector<std::string> &args) {
  if (args.size() == 1 && args[0] == "--list") {
    PrintCatalogue();
    return exitOk;
  }
  const TCalcOptions options = ParseCalcOptions(args);
  AnalysisState s;
  LayOutAnalysis(s, options);
  if (!CalculateOrReport(s))
    return exitError;
  std::cout << s.Answer.Text() << "\n";
  // An answer that shows as 0 gets its value on standard error, as the status bar shows it.
  const std::string note = FalseZeroNote(s);
  if (!note.empty())
    std::cerr << note << "\n";
  return exitOk;
}

const CliCommand registration("calc", CalcUsage, RunCalc);

} // namespace
} // namespace vezaza::cli
