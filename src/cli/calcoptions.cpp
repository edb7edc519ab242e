/*
 * Turns calc options into a laid-out AnalysisState and runs Calculate on it; batch rows go through
 * the same LayOutAndType and CalculateMessage. ParseCalcOptions reads option and value pairs.
 * LayOutAndType selects the layout, then enters each given text as typing into the window's field
 * and leaving it would. RunCalculate gathers a refusal, an exception or a missing answer into one
 * failure, which CalculateMessage and CalculateOrReport put into words.
 */
#include "cli/calcoptions.h"

#include "cli/command.h"
#include "core/analysis/errorreport.h"
#include "core/numtext/numtext.h"
#include "core/reports/statlistrows.h"

#include <cstdlib>
#include <iostream>

namespace vezaza::cli {

namespace {

// strtol accepts leading spaces and a sign, so ' 3' passes while '3x' fails at end; an overflowing
// value clamps and then fails the range check.
int ReadIndex(const std::string &option, const std::string &text, int highest) {
  char *end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || value < 0 || value > highest)
    throw UsageError{option + " takes a whole number from 0 to " + std::to_string(highest)};
  return static_cast<int>(value);
}

// What leaving a field does with a text typed or pasted into it. A text the field's kind
// cannot read gives a complaint; the field then holds 0, as the window's field would.
std::optional<std::string> EnterText(TKVTEdit3Model &field,
                                     const std::optional<std::string> &text) {
  if (!text)
    return std::nullopt;
  const TEditType kind = field.EditType();
  const bool whole = kind == etPositive || kind == etInteger;
  const bool blank = text->find_first_not_of(' ') == std::string::npos;
  // A converted 0 counts as unread unless the text is blank or WrittenAsZero, so '0.0' is read
  // while 'abc', which also converts to 0, draws the complaint.
  const bool read =
      blank || WrittenAsZero(*text) || (whole ? TextToInt64(*text) != 0 : TextToReal(*text) != 0);
  field.SetText(*text);
  field.FocusLost();
  if (read)
    return std::nullopt;
  return "cannot read '" + *text + "' as " + (whole ? "a whole number" : "a number");
}

} // namespace

// Only the part before e or E counts, so '0e5' is zero. It needs one '0' and otherwise only
// spaces, signs, the decimal separator or a non-null thousands separator: '', '.' and '1' are not
// zero.
bool WrittenAsZero(const std::string &text) {
  const TFormatSettings &fs = FormatSettings();
  bool zero = false;
  for (char c : text) {
    if (c == 'e' || c == 'E')
      break;
    if (c == '0')
      zero = true;
    else if (c != ' ' && c != '+' && c != '-' && c != fs.DecimalSeparator &&
             (c != fs.ThousandSeparator || c == '\0'))
      return false;
  }
  return zero;
}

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
    // The value is taken before the option is matched, so --fix with anything but A or B ends in
    // the unknown option error.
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
    else if (opt == "--third")
      o.Third = value;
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

std::optional<TUnreadableText> LayOutAndType(AnalysisState &state, const TCalcOptions &o) {
  state.Start();
  // The layout is chosen before any text is entered because it sets each field's kind and whether
  // the third field shows.
  state.SelectDistribution(*o.Distribution);
  state.SelectRangeType(*o.RangeType);
  state.SelectFixEnd(o.FixEnd);
  if (o.Decimals)
    state.SetDecimals(*o.Decimals);
  state.HighPrecision = o.HighPrecision;
  // Every field is still entered after a complaint; only the first is kept, in the order mean,
  // sdev, third, a, b.
  std::optional<TUnreadableText> first;
  const auto enter = [&](const char *name, TKVTEdit3Model &field,
                         const std::optional<std::string> &text) {
    std::optional<std::string> complaint = EnterText(field, text);
    if (complaint && !first)
      first = TUnreadableText{name, std::move(*complaint)};
  };
  enter("mean", state.Mean, o.Mean);
  enter("sdev", state.SDev, o.SDev);
  if (o.Third && !state.ThirdLabel.Visible) {
    if (!first)
      first = TUnreadableText{"third", "this distribution has no third field"};
  } else {
    enter("third", state.Third, o.Third);
  }
  enter("a", state.A, o.A);
  enter("b", state.B, o.B);
  return first;
}

void LayOutAnalysis(AnalysisState &state, const TCalcOptions &o) {
  if (const std::optional<TUnreadableText> bad = LayOutAndType(state, o))
    throw UsageError{"--" + bad->Field + ": " + bad->Complaint};
}

namespace {

// Runs Calculate. A failure gives the error box's text before the full-stop rule, or the
// refusal box's message (Refused); an empty message when no answer was stored without either.
struct TCalculateFailure {
  std::string Message;
  bool Refused = false;
};

std::optional<TCalculateFailure> RunCalculate(AnalysisState &state) {
  std::optional<std::string> refused;
  // Calculate reports a refusal, such as a binomial p outside [0, 1], through this hook rather
  // than by throwing; the hook captures a local, so it is cleared below.
  state.OnErrorMessage = [&](const std::string &message) { refused = message; };
  bool answered = false;
  std::optional<TCalculateFailure> failure;
  try {
    answered = state.Calculate();
  } catch (const std::exception &e) {
    failure = TCalculateFailure{ErrorMessageOf(e), false};
  }
  state.OnErrorMessage = nullptr;
  if (!failure && refused)
    failure = TCalculateFailure{*refused, true};
  // With no exception, no message and no answer the message is empty: CalculateMessage words it as
  // 'No answer', and CalculateOrReport prints nothing.
  if (!failure && !answered)
    failure = TCalculateFailure{};
  return failure;
}

} // namespace

std::optional<std::string> CalculateMessage(AnalysisState &state) {
  const std::optional<TCalculateFailure> failure = RunCalculate(state);
  if (!failure)
    return std::nullopt;
  return failure->Message.empty() ? std::string("No answer") : failure->Message;
}

bool CalculateOrReport(AnalysisState &state) {
  const std::optional<TCalculateFailure> failure = RunCalculate(state);
  if (!failure)
    return true;
  // Refusal messages print as given; other errors get WithFullStop.
  if (failure->Refused)
    std::cerr << failure->Message << "\n";
  else if (!failure->Message.empty())
    std::cerr << WithFullStop(failure->Message) << "\n";
  return false;
}

std::optional<int> ReadListN(const std::string &text) {
  char *end = nullptr;
  const long long value = std::strtoll(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0')
    throw UsageError{"N must be a whole number"};
  // An out-of-range N only warns and yields no N, while unparsable text such as '12a' is a usage
  // error.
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
