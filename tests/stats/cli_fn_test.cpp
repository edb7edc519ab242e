// vezaza-calc fn: the printed result, the reported errors and the usage errors, run through
// the real program.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Unlike RunShell, standard error is kept separately, so tests can demand an empty stdout together
// with an exact error text.
struct FnRun {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs vezaza-calc fn with the arguments (already quoted for the shell where needed).
FnRun RunFn(const std::string &arguments) {
  const char *dir = std::getenv("VEZAZA_BIN_DIR");
  // A missing VEZAZA_BIN_DIR marks the test failed but still runs the command, from the current
  // folder.
  if (dir == nullptr)
    ADD_FAILURE() << "VEZAZA_BIN_DIR is not set";
  // The process id in the name keeps test processes that run at the same time from sharing one
  // error file.
  const std::string errFile = testing::TempDir() + "fn_stderr_" + std::to_string(getpid());
  const std::string command =
      std::string(dir ? dir : ".") + "/vezaza-calc fn " + arguments + " 2>" + errFile;
  FnRun run;
  FILE *pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    ADD_FAILURE() << "cannot run " << command;
    return run;
  }
  char buffer[4096];
  // Reads until fread returns 0, at the end of the output or on a read error.
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    run.out.append(buffer, n);
  const int raw = pclose(pipe);
  // A process ended by a signal gets -1, which none of the expected statuses match.
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::ifstream err(errFile);
  std::stringstream text;
  text << err.rdbuf();
  run.err = text.str();
  // The file is read before it is removed; pclose has already waited for the process, so all of
  // its output is in the file.
  std::remove(errFile.c_str());
  return run;
}

// The 21 digits are the leading 2 and the 20 after the point.
TEST(CalcFn, PrintsTheResultWithTwentyOneDigits) {
  const FnRun run = RunFn("InverseStudentTTwoTailed 0.05 10");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "2.22813868522644042969\n");
  EXPECT_EQ(run.err, "");
}

// Each computation error leaves stdout empty and puts one line in standard error: the library's
// message text, or the error class with its number.
TEST(CalcFn, ReportsErrorsWithExitStatusOne) {
  struct {
    const char *args, *err;
  } const cases[] = {
      {"InverseChiSquaredUpperTail 0.5 1000", "EStStatError 173\n"},
      {"Factorial 1548", "Factorial Calculation cannot exceed 1547\n"},
      // A negative count for an unsigned argument wraps to 32 bits.
      {"Factorial -1", "Factorial Calculation cannot exceed 1547\n"},
      {"InverseStandardNormal 0", "Floating point overflow\n"},
      {"LogGamma 0", "EStStatError 171\n"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.args);
    const FnRun run = RunFn(c.args);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.err);
  }
}

// The same t and df give 0.25 with "false" and 0.5 with "1", and InverseNormal's sign flips
// between "true" and "0", so words and digits both read as booleans. A count of -5 is accepted
// rather than refused.
TEST(CalcFn, ReadsBooleansAndSignedCounts) {
  EXPECT_EQ(RunFn("StudentTTail -1 1 false").out, "0.25\n");
  EXPECT_EQ(RunFn("StudentTTail -1 1 1").out, "0.5\n");
  EXPECT_EQ(RunFn("InverseNormal 0 1 0.975 true").out.substr(0, 9), "1.9603949");
  EXPECT_EQ(RunFn("InverseNormal 0 1 0.975 0").out.substr(0, 10), "-1.9603949");
  EXPECT_EQ(RunFn("BinomialProbabilityGreater 10 -5 0.5").out, "1\n");
}

// Each usage error prints the usage line to standard error and exits with 2, never 1. The cases
// are a missing name, an unknown name, wrong argument counts, text where a number is needed, a
// fraction for a count, a malformed real, a word that is not a boolean, and a count of 3000000000.
TEST(CalcFn, BadUsageExitsWithStatusTwo) {
  for (const char *args :
       {"", "NoSuchFunction 1", "Factorial", "Factorial 1 2", "Factorial x", "Factorial 1.5",
        "NormalDensity 1..2", "StudentTTail 1 1 maybe", "ChiSquaredUpperTail 1 3000000000"}) {
    SCOPED_TRACE(args);
    const FnRun run = RunFn(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("vezaza-calc fn NAME ARG..."), std::string::npos) << run.err;
  }
}

} // namespace
