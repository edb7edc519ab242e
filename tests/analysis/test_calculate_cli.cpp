// vezaza-calc calc: the same layout and Calculate as the window, the answer's text on
// standard output; an error's box text on standard error with exit status 1; bad usage 2.
#include "analysis/calculate_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace vezaza::testing {
namespace {

// Status stays -1 when the tool was not started, not waited for, or did not end by exiting, so a
// test expecting 0, 1 or 2 fails instead.
struct TRun {
  int Status = -1;
  std::string Out, Err;
};

// Returns the file's whole contents; a file that cannot be opened gives an empty string, compared
// by the tests as no output.
std::string ReadAll(const std::filesystem::path &p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Runs vezaza-calc with the C locale, standard output and error into temporary files. The
// tool is started directly (no shell), which keeps the few hundred runs below quick.
TRun RunTool(const std::vector<std::string> &args) {
  // A missing VEZAZA_BIN_DIR fails the test, but the run goes on, looking for the tool under the
  // current directory.
  const char *bin = std::getenv("VEZAZA_BIN_DIR");
  EXPECT_NE(bin, nullptr) << "VEZAZA_BIN_DIR is not set";
  const std::string program = std::string(bin ? bin : ".") + "/vezaza-calc";
  const auto dir = std::filesystem::temp_directory_path();
  // The process id keeps test programs running side by side apart; runs within one program reuse
  // these names one after another, each removing the files at its end.
  const std::string out = dir / ("calc_cli_out_" + std::to_string(::getpid()));
  const std::string err = dir / ("calc_cli_err_" + std::to_string(::getpid()));
  // posix_spawn takes non-const pointers; the tool's path becomes its argv[0].
  std::vector<char *> argv = {const_cast<char *>(program.c_str())};
  for (const std::string &a : args)
    argv.push_back(const_cast<char *>(a.c_str()));
  argv.push_back(nullptr);
  // LC_ALL=C goes first and any inherited LC_ALL is dropped, so the tool's numbers use the C
  // locale's '.' whatever the test's environment; every other variable passes through.
  std::vector<std::string> environment = {"LC_ALL=C"};
  for (char **e = environ; *e != nullptr; ++e)
    if (std::string(*e).rfind("LC_ALL=", 0) != 0)
      environment.emplace_back(*e);
  std::vector<char *> envp;
  for (std::string &e : environment)
    envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The files are truncated, so a run never reads text left by the run before.
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  TRun run;
  pid_t pid = 0;
  // posix_spawn does not search PATH, so program must be a path the tool is found at from here.
  const int spawned =
      posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  EXPECT_EQ(spawned, 0) << program;
  int status = 0;
  if (spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status))
    run.Status = WEXITSTATUS(status);
  run.Out = ReadAll(out);
  run.Err = ReadAll(err);
  std::filesystem::remove(out);
  std::filesystem::remove(err);
  return run;
}

// Builds the calc command line for a window selection, adding each field only when the inputs hold
// text for it: {"0", "1", "1.96", {}} adds --mean 0 --sdev 1 --a 1.96 and no --b.
std::vector<std::string> CalcArgs(int d, int r, int fix, const TInputs &in) {
  std::vector<std::string> args = {"calc",
                                   "--dist",
                                   std::to_string(d),
                                   "--range",
                                   std::to_string(r),
                                   "--fix",
                                   fix == feFixA ? "A" : "B"};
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
  return args;
}

// The third row repeats the first with --decimals 3 and gets the same answer at three places;
// without --decimals answers carry seven.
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
  // run.Err joins the failure message so a failing row shows the tool's own complaint.
  for (const Row &row : rows) {
    const TRun run = RunTool(row.args);
    EXPECT_EQ(run.Status, 0) << row.out << run.Err;
    EXPECT_EQ(run.Out, row.out);
    EXPECT_EQ(run.Err, "");
  }
}

// Every distribution, range type and fixed end, laid out from the command line, prints what
// the window's Calculate shows for the same texts.
TEST(CalcCommand, EverySelectionIsReachableAndAgreesWithTheWindow) {
  for (int d = 0; d < DistributionCount; ++d)
    for (int r = 0; r < RangeTypeCount; ++r)
      for (int fix : {feFixA, feFixB}) {
        // Ranges with one bound run once, with fix A; those with two bounds run with each end
        // fixed.
        if (fix == feFixB && !HasTwoBounds(r))
          continue; // the fixed end is chosen only for two bounds
        const TInputs in = GoodInputs(d, r);
        // The window at seven decimals, the tool's count when no --decimals is given.
        CalcState window(7);
        const TOutcome shown = window.Calculate(d, r, fix, in);
        // GoodInputs must be accepted by the window itself; a throw stops the whole test before
        // the tool is run.
        ASSERT_FALSE(shown.Threw) << shown.Error;
        const TRun run = RunTool(CalcArgs(d, r, fix, in));
        EXPECT_EQ(run.Status, 0) << Describe(d, r, fix, in) << run.Err;
        // The tool ends its answer with one line break, which the window's text lacks.
        EXPECT_EQ(run.Out, shown.Text + "\n") << Describe(d, r, fix, in);
      }
}

// Each refused input and each library error: the error box's text (full-stop rule included)
// on standard error, nothing on standard output, exit status 1.
TEST(CalcCommand, ErrorsGoToStandardErrorWithStatusOne) {
  // Each row gives a selection, its four field texts and the exact standard-error text; the
  // Binomial row's 1548 trials are one past the limit its message names.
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
    const TRun run = RunTool(CalcArgs(row.d, row.r, feFixA, row.in));
    EXPECT_EQ(run.Status, 1) << row.err;
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, row.err);
  }
  // The library function on its own reports the bare code.
  const TRun fn = RunTool({"fn", "LogNormalProbability", "0", "0", "1"});
  EXPECT_EQ(fn.Status, 1);
  EXPECT_EQ(fn.Err, "EStStatError 171\n");
}

// A Binomial probability of 1.5 also ends with status 1, and its message has no full stop.
TEST(CalcCommand, BinomialProbabilityCheckIsAnError) {
  const TRun run = RunTool(CalcArgs(dkBinomial, rtLess, feFixA, {"1.5", "10", "1", {}}));
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Out, "");
  EXPECT_EQ(run.Err, "p must be in [0, 1]\n");
}

// Each case is a command line the calc usage refuses; the last argument is printed on failure to
// tell which case broke.
TEST(CalcCommand, BadUsageShowsTheUsageWithStatusTwo) {
  const std::vector<std::vector<std::string>> cases = {
      {"calc", "--dist", "0"},
      {"calc", "--dist", "13", "--range", "1"},
      {"calc", "--dist", "0", "--range", "-1"},
      {"calc", "--dist", "1", "--range", "5", "--fix", "C"},
      {"calc", "--dist", "0", "--range", "1", "--decimals", "11"},
      {"calc", "--dist", "0", "--range", "1", "--a"},
      {"calc", "--dist", "0", "--range", "1", "--z", "1"},
  };
  for (const auto &args : cases) {
    const TRun run = RunTool(args);
    EXPECT_EQ(run.Status, 2) << args.back();
    EXPECT_EQ(run.Out, "") << args.back();
    // Only the usage's opening words are looked for, so the rest of the usage text may change
    // without breaking this test.
    EXPECT_NE(run.Err.find("vezaza-calc calc --dist D --range R"), std::string::npos)
        << args.back() << ": " << run.Err;
  }
}

} // namespace
} // namespace vezaza::testing
