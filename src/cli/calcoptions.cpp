#include "cli/calcoptions.h"

#include "cli/command.h"
#include "core/analysis/errorreport.h"
#include "core/reports/statlistrows.h"

#include <cstdlib>
#include <iostream>

namespace vezaza::cli {

namespace {

int ReadIndex(const std::string &option, const std::string &text, int highest) {
  char *end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || value < 0 || value > highest)
    throw UsageError{option + " takes a whole number from 0 to " + std::to_string(highest)};
  return static_cast<int>(value);
}

// What leaving a field does with a text typed or pasted into it.
void EnterText(TKVTEdit3Model &field, const std::optional<std::string> &text) {
  if (!text)
    return;
  field.SetText(*text);
  field.FocusLost();
}

} // namespace

TCalcOptions ParseCalcOptions(const std::vector<std::string> &args) {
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
      o.Distribution = static_cast<TDistributionKind>(ReadIndex(opt, value, DistributionCount - 1));
    else if (opt == "--range")
      o.RangeType = static_cast<TRangeType>(ReadIndex(opt, value, RangeTypeCount - 1));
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
  if (!o.Distribution || !o.RangeType)
    throw UsageError{"--dist and --range are required"};
  return o;
}

void LayOutAnalysis(AnalysisState &state, const TCalcOptions &o) {
  state.Start();
  state.SelectDistribution(*o.Distribution);
  state.SelectRangeType(*o.RangeType);
  state.SelectFixEnd(o.FixEnd);
  if (o.Decimals)
    state.SetDecimals(*o.Decimals);
  state.HighPrecision = o.HighPrecision;
  EnterText(state.Mean, o.Mean);
  EnterText(state.SDev, o.SDev);
  EnterText(state.A, o.A);
  EnterText(state.B, o.B);
}

bool CalculateOrReport(AnalysisState &state) {
  std::optional<std::string> refused;
  state.OnErrorMessage = [&](const std::string &message) { refused = message; };
  bool answered = false;
  try {
    answered = state.Calculate();
  } catch (const std::exception &e) {
    std::cerr << ErrorReportText(e) << "\n";
    return false;
  }
  state.OnErrorMessage = nullptr;
  if (refused) {
    std::cerr << *refused << "\n";
    return false;
  }
  return answered;
}

std::optional<int> ReadListN(const std::string &text) {
  char *end = nullptr;
  const long long value = std::strtoll(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0')
    throw UsageError{"N must be a whole number"};
  if (value < 0 || value > MaxListN) {
    std::cerr << ListLimitWarning << "\n";
    return std::nullopt;
  }
  return static_cast<int>(value);
}

TListKind ListKindFromName(const std::string &name) {
  if (name == "binomial")
    return lkBinomialCoefficients;
  if (name == "factorials")
    return lkFactorials;
  if (name == "permutations")
    return lkPermutations;
  throw UsageError{"unknown list '" + name + "'"};
}

} // namespace vezaza::cli
