// Options shared by the subcommands. The options that describe one analysis, used by `calc`
// and `report answer`: the distribution, range type, fixed end, decimal places and the texts
// typed into the fields Mean, SDev, the third field (the hypergeometric draws), A and B. The list's
// N and kind, used by `list` and the list reports.
#pragma once

#include "core/analysis/analysisstate.h"
#include "core/reports/statlistrows.h"

#include <optional>
#include <string>
#include <vector>

namespace vezaza::cli {

// The usage lines of the options.
inline constexpr const char *CalcOptionsUsage =
    "--dist D --range R [--fix A|B] [--decimals N] [--high-precision]\n"
    "    [--mean T] [--sdev T] [--third T] [--a T] [--b T]";

struct TCalcOptions {
  std::optional<TDistributionKind> Distribution;
  std::optional<TRangeType> RangeType;
  TFixEnd FixEnd = feFixA;
  std::optional<int> Decimals;
  bool HighPrecision = false;
  std::optional<std::string> Mean, SDev, Third, A, B;
};

// Reads the options; anything else, a missing value or a missing --dist or --range is bad
// usage (UsageError).
TCalcOptions ParseCalcOptions(const std::vector<std::string> &args);

// True when a number text is written as a zero: blanks, a sign, zeros and separators before
// any exponent. The conversion module's readers give 0 for text they cannot read, so a 0 is
// taken only from such a text.
bool WrittenAsZero(const std::string &text);

// A text typed into a field that the field cannot read: it would silently take the value 0.
struct TUnreadableText {
  std::string Field;     // "mean", "sdev", "third", "a" or "b"
  std::string Complaint; // "cannot read '1,96' as a number" or "... as a whole number"
};

// Lays out the distribution and range type as the main window does and types the texts into
// the fields, each read by its field's kind as on leaving the field. A blank text leaves the
// field empty; the first text its field cannot read is returned (the fields are all typed), as
// is a third text for a distribution that has no third field.
std::optional<TUnreadableText> LayOutAndType(AnalysisState &state, const TCalcOptions &options);

// LayOutAndType for the command line: a text a field cannot read is bad usage, named by its
// option ("--a: cannot read '1,96' as a number").
void LayOutAnalysis(AnalysisState &state, const TCalcOptions &options);

// The message of a failed Calculate: the error box's text before the full-stop rule, or the
// refusal message. Nothing when an answer was stored.
std::optional<std::string> CalculateMessage(AnalysisState &state);

// Runs Calculate. When it fails the error box's text (or the refusal message) goes to
// standard error and the result is false.
bool CalculateOrReport(AnalysisState &state);

// The list's N: a whole number (else bad usage) from 0 to 1547. Outside that range the
// main window's warning goes to standard error and the result is empty.
std::optional<int> ReadListN(const std::string &text);

// The list kind named on the command line: "binomial", "factorials" or "permutations"
// (else bad usage).
TListKind ListKindFromName(const std::string &name);

} // namespace vezaza::cli
