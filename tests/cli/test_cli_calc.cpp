// vezaza-calc calc: the same layout and Calculate as the window, the answer's text on
// standard output; an error's box text on standard error with exit status 1; bad usage 2.
#include "core/analysis/calculate_fixture.h"
#include "harness/clirun.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace vezaza::testing {
namespace {

using test::RunTool;
using test::TToolRun;

// Builds the calc arguments for one selection. Distribution and range type go out as decimal
// numbers, and the fixed end as A for feFixA and B for any other value. Then comes one option pair
// for each input field that holds text, so the tool gets exactly the fields the caller filled and
// no option at all for a field left as {}.
std::vector<std::string> CalcArgs(int d, int r, int fix, const TInputs &in) {
  std::vector<std::string> args = {"calc",
                                   "--dist",
                                   std::to_string(d),
                                   "--range",
                                   std::to_string(r),
                                   "--fix",
                                   fix == feFixA ? "A" : "B"};
  // The option and its text are appended only when the optional holds a value, and always as a
  // pair, so an option is never left without the word after it.
  const auto add = [&](const char *option, const std::optional<std::string> &text) {
    if (text) {
      args.push_back(option);
      args.push_back(*text);
    }
  };
  add("--mean", in.Mean);
  add("--sdev", in.SDev);
  add("--a", in.A);
  add("--b", in.B);
  add("--third", in.Third);
  return args;
}

// Each row must exit with status 0, print exactly the expected line and leave standard error
// empty. The third row repeats the first with --decimals 3, so 1.9603949 at the default seven
// decimals becomes 1.960.
TEST(CalcCommand, PrintsTheAnswer) {
  struct Row {
    std::vector<std::string> args;
    const char *out;
  } rows[] = {
      {{"calc", "--dist", "1", "--range", "1", "--mean", "0", "--sdev", "1", "--a", "0.975"},
       "1.9603949\n"},
      {{"calc", "--dist", "10", "--range", "3", "--mean", "2", "--sdev", "10", "--a", "0.05"},
       "4.1028214\n"},
      {{"calc", "--dist", "1", "--range", "1", "--decimals", "3", "--mean", "0", "--sdev", "1",
        "--a", "0.975"},
       "1.960\n"},
  };
  for (const Row &row : rows) {
    const TToolRun run = RunTool(row.args);
    // The expected text and the tool's standard error are streamed into the failure message, so a
    // wrong status shows which row failed and what the tool reported.
    EXPECT_EQ(run.Status, 0) << row.out << run.Err;
    EXPECT_EQ(run.Out, row.out);
    EXPECT_EQ(run.Err, "");
  }
}

// Every distribution, range type and fixed end, laid out from the command line, prints what
// the window's Calculate shows for the same texts.
TEST(CalcCommand, EverySelectionIsReachableAndAgreesWithTheWindow) {
  // Walks every pair of distribution and range type, each with the fixed ends that apply. A
  // selection the command line cannot reach, or reaches but computes differently, fails here.
  for (int d = 0; d < DistributionCount; ++d)
    for (int r = 0; r < RangeTypeCount; ++r)
      for (int fix : {feFixA, feFixB}) {
        // feFixB is tried only where HasTwoBounds holds; a range type without two bounds runs
        // once, with feFixA.
        if (fix == feFixB && !HasTwoBounds(r))
          continue; // the fixed end is chosen only for two bounds
        const TInputs in = GoodInputs(d, r);
        // The reference answer is computed in-process from the same GoodInputs texts. It must not
        // throw, since a thrown error would leave nothing to compare standard output against.
        CalcState window(7);
        const TOutcome shown = window.Calculate(d, r, fix, in);
        ASSERT_FALSE(shown.Threw) << shown.Error;
        const TToolRun run = RunTool(CalcArgs(d, r, fix, in));
        EXPECT_EQ(run.Status, 0) << Describe(d, r, fix, in) << run.Err;
        // The tool ends its answer with one newline, so the window's text plus "\n" must match
        // standard output byte for byte.
        EXPECT_EQ(run.Out, shown.Text + "\n") << Describe(d, r, fix, in);
      }
}

// Each refused input and each library error: the error box's text (full-stop rule included)
// on standard error, nothing on standard output, exit status 1.
TEST(CalcCommand, ErrorsGoToStandardErrorWithStatusOne) {
  // Every expected text ends in a newline. Validation messages keep their full stop, while the
  // "Calculation failed" rows carry none, so both sides of the full-stop rule are checked.
  struct Row {
    int d, r;
    TInputs in;
    const char *err;
  } rows[] = {
      {dkNormal, rtLess, {"0", "0", "1", {}}, "Standard Deviation must be > 0.\n"},
      {dkInverseLogNormal, rtEqual, {"0", "-1", "0.5", {}}, "Standard Deviation must be > 0.\n"},
      {dkExponential, rtGreater, {"0", {}, "1", {}}, "Mean must be > 0.\n"},
      {dkExponential, rtLess, {"0.0000001", {}, "1e4930", {}}, "Floating point overflow.\n"},
      {dkPoisson, rtLess, {"-1", {}, "1", {}}, "Mean must be >= 0.\n"},
      {dkInverseChiSquared, rtGreater, {"0", {}, "0.05", {}}, "Degrees of Freedom must be > 0.\n"},
      {dkBinomial, rtLess, {"0.5", "1548", "3", {}}, "Number of Trials cannot exceed 1547.\n"},
      {dkInverseNormal, rtLess, {"0", "1", "1", {}}, "No value has this probability.\n"},
      {dkLogNormal,
       rtLess,
       {"0", "1", "0", {}},
       "Calculation failed (error 171: argument out of range)\n"},
      {dkChiSquared,
       rtLess,
       {"1000", {}, "1000", {}},
       "Calculation failed (error 173: no convergence)\n"},
      {dkF, rtLess, {"2", "3", "0", {}}, "F must be > 0.\n"},
  };
  for (const Row &row : rows) {
    // Every row runs with feFixA, and a field given as {} is left off the command line by
    // CalcArgs.
    const TToolRun run = RunTool(CalcArgs(row.d, row.r, feFixA, row.in));
    EXPECT_EQ(run.Status, 1) << row.err;
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, row.err);
  }
  // The library function on its own reports the bare code.
  const TToolRun fn = RunTool({"fn", "LogNormalProbability", "0", "0", "1"});
  EXPECT_EQ(fn.Status, 1);
  EXPECT_EQ(fn.Err, "EStStatError 171\n");
}

// The first input, 1.5, goes out as --mean. The message it draws has no trailing full stop, yet it
// still gives status 1 and an empty standard output.
TEST(CalcCommand, BinomialProbabilityCheckIsAnError) {
  const TToolRun run = RunTool(CalcArgs(dkBinomial, rtLess, feFixA, {"1.5", "10", "1", {}}));
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Out, "");
  EXPECT_EQ(run.Err, "p must be in [0, 1]\n");
}

// The ten problems of the added families as a user types them, the hypergeometric one with
// its third field.
TEST(CalcCommand, AddedFamiliesPrintTheirAnswers) {
  // Each row holds its options as one blank-separated string, with distribution numbers written
  // directly rather than through the enum names; the string is split into separate arguments
  // below.
  const struct {
    const char *args, *out;
  } rows[] = {
      {"--dist 13 --range 1 --mean 2 --sdev 5 --a 3", "0.3333333"},
      {"--dist 15 --range 1 --mean 2 --sdev 3 --a 4", "0.3849400"},
      {"--dist 16 --range 1 --mean 2 --sdev 3 --a 0.5", "5.0350410"},
      {"--dist 17 --range 2 --mean 2 --sdev 3 --a 0.5", "0.6875000"},
      {"--dist 19 --range 3 --mean 1.5 --sdev 2 --a 1", "0.7021885"},
      {"--dist 21 --range 1 --mean 0 --sdev 1 --a 1", "0.7500000"},
      {"--dist 23 --range 1 --mean 0 --sdev 1 --a 1", "0.7310586"},
      {"--dist 25 --range 2 --mean 0.2 --a 2", "0.4880000"},
      {"--dist 26 --range 0 --mean 0.5 --sdev 3 --a 2", "0.1875000"},
      {"--dist 27 --range 0 --mean 50 --sdev 5 --third 10 --a 1", "0.4313372"},
  };
  for (const auto &row : rows) {
    std::vector<std::string> args = {"calc"};
    // Reading with operator>> skips any run of blanks, so each option and each value becomes its
    // own argument, as a shell would pass them.
    std::istringstream words(row.args);
    for (std::string w; words >> w;)
      args.push_back(w);
    const TToolRun run = RunTool(args);
    EXPECT_EQ(run.Status, 0) << row.args << run.Err;
    EXPECT_EQ(run.Out, std::string(row.out) + "\n") << row.args;
  }
}

// The list names every distribution number with its fields' captions, and every range type.
TEST(CalcCommand, ListNamesEveryDistributionAndRangeType) {
  const TToolRun run = RunTool({"calc", "--list"});
  EXPECT_EQ(run.Status, 0) << run.Err;
  for (int d = 0; d < DistributionCount; ++d) {
    // List numbers are right-aligned in two columns followed by two blanks. For example, 3 is
    // searched as "\n 3  " followed by DistributionText(3) and a blank, while 13 is "\n13  ".
    const std::string number = (d < 10 ? " " : "") + std::to_string(d) + "  ";
    EXPECT_NE(run.Out.find("\n" + number + DistributionText(d) + " "), std::string::npos) << d;
  }
  for (const char *line :
       {"27  Hypergeometric Distribution       --mean \"Population (N)\"  --sdev \"Successes "
        "(K)\"  --third \"Draws (n)\"\n",
        "16  Inverse Gamma Distribution        --mean \"Shape (k)\"  --sdev \"Scale (\u03b8)\"  "
        "--a \"Probability\"\n",
        " 0  Normal Distribution               --mean \"Mean (\u03bc)\"  --sdev \"Standard Dev "
        "(\u03c3)\"\n",
        "12  P(X \u2264 A or X \u2265 B)\n"})
    EXPECT_NE(run.Out.find(line), std::string::npos) << line << run.Out;
}

// Each case breaks one rule: --range missing, distribution 28, range -1, fix letter C, --decimals
// 11, --a with no value, the unknown --z, and --third given to distribution 0.
TEST(CalcCommand, BadUsageShowsTheUsageWithStatusTwo) {
  const std::vector<std::vector<std::string>> cases = {
      {"calc", "--dist", "0"},
      {"calc", "--dist", "28", "--range", "1"},
      {"calc", "--dist", "0", "--range", "-1"},
      {"calc", "--dist", "1", "--range", "5", "--fix", "C"},
      {"calc", "--dist", "0", "--range", "1", "--decimals", "11"},
      {"calc", "--dist", "0", "--range", "1", "--a"},
      {"calc", "--dist", "0", "--range", "1", "--z", "1"},
      {"calc", "--dist", "0", "--range", "1", "--third", "3"},
  };
  for (const auto &args : cases) {
    const TToolRun run = RunTool(args);
    EXPECT_EQ(run.Status, 2) << args.back();
    EXPECT_EQ(run.Out, "") << args.back();
    // Status 2 must come with the usage text on standard error and nothing on standard output.
    EXPECT_NE(run.Err.find("vezaza-calc calc --dist D --range R"), std::string::npos)
        << args.back() << ": " << run.Err;
  }
}

} // namespace
} // namespace vezaza::testing
