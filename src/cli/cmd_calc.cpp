// vezaza-calc calc: lays out a distribution and a range type as the main window does, puts
// the texts into the fields Mean, SDev, A and B (each read by its field's kind as on leaving
// the field, as a pasted text would be), runs Calculate and prints the Answer field's text.
// An error prints the error box's text on standard error with exit status 1.
#include "analysis/analysisstate.h"
#include "analysis/errorreport.h"
#include "cli/command.h"

#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace vezaza::cli {

namespace {

constexpr const char *CalcUsage =
    "vezaza-calc calc --dist D --range R [--fix A|B] [--decimals N] [--high-precision]\n"
    "                 [--mean T] [--sdev T] [--a T] [--b T]\n"
    "  lay out distribution D (0..12) and range type R (0..12) as the main window does,\n"
    "  type the texts into the fields, run Calculate and print the answer";

int ReadIndex(const std::string &option, const std::string &text, int highest) {
  char *end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || value < 0 || value > highest)
    throw UsageError{option + " takes a whole number from 0 to " + std::to_string(highest)};
  return static_cast<int>(value);
}

struct TCalcOptions {
  int Distribution = -1;
  int RangeType = -1;
  int FixEnd = feFixA;
  std::optional<int> Decimals;
  bool HighPrecision = false;
  std::optional<std::string> Mean, SDev, A, B;
};

TCalcOptions ParseOptions(const std::vector<std::string> &args) {
  TCalcOptions o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string &opt = args[i];
    if (opt == "--high-precision") {
      o.HighPrecision = true;
      continue;
    }
    if (i + 1 >= args.size())
      throw UsageError{"missing value after " + opt};
    const std::string &value = args[++i];
    if (opt == "--dist")
      o.Distribution = ReadIndex(opt, value, DistributionCount - 1);
    else if (opt == "--range")
      o.RangeType = ReadIndex(opt, value, RangeTypeCount - 1);
    else if (opt == "--fix" && (value == "A" || value == "B"))
      o.FixEnd = value == "A" ? feFixA : feFixB;
    else if (opt == "--decimals")
      o.Decimals = ReadIndex(opt, value, 10);
    else if (opt == "--mean")
      o.Mean = value;
    else if (opt == "--sdev")
      o.SDev = value;
    else if (opt == "--a")
      o.A = value;
    else if (opt == "--b")
      o.B = value;
    else
      throw UsageError{"unknown option or value: " + opt + " " + value};
  }
  if (o.Distribution < 0 || o.RangeType < 0)
    throw UsageError{"--dist and --range are required"};
  return o;
}

// What leaving a field does with a text typed or pasted into it.
void EnterText(TKVTEdit3Model &field, const std::optional<std::string> &text) {
  if (!text)
    return;
  field.SetText(*text);
  field.FocusLost();
}

int RunCalc(const std::vector<std::string> &args) {
  const TCalcOptions o = ParseOptions(args);
  AnalysisState s;
  s.Start();
  s.SelectDistribution(o.Distribution);
  s.SelectRangeType(o.RangeType);
  s.SelectFixEnd(o.FixEnd);
  if (o.Decimals)
    s.SetDecimals(*o.Decimals);
  s.HighPrecision = o.HighPrecision;
  EnterText(s.Mean, o.Mean);
  EnterText(s.SDev, o.SDev);
  EnterText(s.A, o.A);
  EnterText(s.B, o.B);
  std::optional<std::string> refused;
  s.OnErrorMessage = [&](const std::string &message) { refused = message; };
  try {
    s.Calculate();
  } catch (const std::exception &e) {
    std::cerr << ErrorReportText(e) << "\n";
    return exitError;
  }
  if (refused) {
    std::cerr << *refused << "\n";
    return exitError;
  }
  std::cout << s.Answer.Text() << "\n";
  return exitOk;
}

const CliCommand registration("calc", CalcUsage, RunCalc);

} // namespace
} // namespace vezaza::cli
