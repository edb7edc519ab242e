// vezaza-calc keys: the engine run from the command line, its two output lines, the
// failures passed on by ")" and bad usage.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

// status is -1 when std::system's result is not a normal exit.
struct TRun {
  int status = -1;
  std::string out, err;
};

// Wraps s in single quotes for the shell, each quote inside becoming '\''; for example it's
// becomes 'it'\''s'.
std::string Quote(const std::string &s) {
  std::string q = "'";
  for (char c : s)
    q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

std::string ReadAll(const std::filesystem::path &p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The shell sets LC_ALL=C for the tool alone and redirects both outputs to files named by process
// id; std::system's result is a wait status, read with the waitpid macros.
TRun RunKeys(const std::vector<std::string> &args) {
  const char *bin = std::getenv("VEZAZA_BIN_DIR");
  EXPECT_NE(bin, nullptr) << "VEZAZA_BIN_DIR is not set";
  const auto dir = std::filesystem::temp_directory_path();
  const auto out = dir / ("calckeys_out_" + std::to_string(::getpid()));
  const auto err = dir / ("calckeys_err_" + std::to_string(::getpid()));
  std::string command =
      "LC_ALL=C " + Quote(std::string(bin ? bin : ".") + "/vezaza-calc") + " keys";
  for (const auto &a : args)
    command += " " + Quote(a);
  command += " >" + Quote(out.string()) + " 2>" + Quote(err.string());
  TRun run;
  const int raw = std::system(command.c_str());
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.out = ReadAll(out);
  run.err = ReadAll(err);
  std::filesystem::remove(out);
  std::filesystem::remove(err);
  return run;
}

// Each row's output is the value display, then the memory display, at four decimals by default; in
// the MemoryAdd row, 3 typed after 7 extends the entry to 73, so memory holds 7 + 73 = 80.
TEST(KeysCommand, PrintsValueAndMemoryDisplays) {
  struct Row {
    std::vector<std::string> args;
    const char *out;
  } rows[] = {
      {{"1", "+", "2", "*", "3", "="}, "7.0000\n0.0000\n"},
      {{"(", "1", "+", "2", ")", "*", "3", "="}, "9.0000\n0.0000\n"},
      {{"--decimals", "2", "--degrees", "30", "Sin"}, "0.50\n0.00\n"},
      {{"--degrees", "--radians", "1", "Inv", "Tan"}, "0.7854\n0.0000\n"},
      {{"7", "MemoryAdd", "3", "MemoryAdd"}, "73.0000\n80.0000\n"},
      {{"12345678901234", "MemoryAdd"}, "12,345,678,901,2\n12,345,678,901,2\n"},
      {{"--no-grouping", "1234567", "MemoryAdd"}, "1234567.0000\n1234567.0000\n"},
      {{"12.5", "*", "2", "="}, "25.0000\n0.0000\n"},
      {{"1", ".", "5", "sqroot"}, "1.2247\n0.0000\n"},
  };
  for (const Row &r : rows) {
    const TRun run = RunKeys(r.args);
    EXPECT_EQ(run.status, 0) << r.out;
    EXPECT_EQ(run.out, r.out);
    EXPECT_EQ(run.err, "");
  }
}

// The failure inside the brackets goes to standard error while the presses after it still run, 2 +
// 3 showing 5 with memory still 7 and status 0; outside brackets a division by zero only shows
// Error! on the display.
TEST(KeysCommand, BracketFailureGoesToStandardError) {
  const TRun run = RunKeys({"7", "MemoryAdd", "(", "5", "/", "0", ")", "2", "+", "3", "="});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "5.0000\n7.0000\n");
  EXPECT_EQ(run.err, "Division by Zero\n");
  const TRun plain = RunKeys({"5", "/", "0", "="});
  EXPECT_EQ(plain.out, "Error!\n0.0000\n");
  EXPECT_EQ(plain.err, "");
}

// Each case is a command line the keys usage refuses; nothing may reach standard output and the
// usage must appear on standard error.
TEST(KeysCommand, BadUsageExitsWithTwo) {
  for (const std::vector<std::string> &args : std::vector<std::vector<std::string>>{
           {},
           {"1", "+", "foo"},
           {"1,5"},
           {"--decimals", "19", "1"},
           {"--decimals", "x", "1"},
           {"--decimals"},
           {"-5"},
       }) {
    const TRun run = RunKeys(args);
    EXPECT_EQ(run.status, 2) << ::testing::PrintToString(args);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("vezaza-calc keys"), std::string::npos) << run.err;
  }
}

} // namespace
