// vezaza-calc calc: lays out a distribution and a range type as the main window does, puts
// the texts into the fields Mean, SDev, A and B (each read by its field's kind as on leaving
// the field, as a pasted text would be), runs Calculate and prints the Answer field's text;
// an answer that shows as 0 gets the far-tail note ("Answer ≈ 1.1285884e-19") on standard
// error. An error prints the error box's text on standard error with exit status 1.
#include "cli/calcoptions.h"
#include "cli/command.h"
#include "core/analysis/highprecision.h"

#include <iostream>
#include <string>
#include <vector>

namespace vezaza::cli {

namespace {

const std::string CalcUsage =
    std::string("vezaza-calc calc ") + CalcOptionsUsage +
    "\n"
    "  lay out distribution D (0..12) and range type R (0..12) as the main window does,\n"
    "  type the texts into the fields, run Calculate and print the answer";

int RunCalc(const std::vector<std::string> &args) {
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
