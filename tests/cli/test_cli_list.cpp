// vezaza-calc list prints the rows i|value of a list, one a line, and refuses N outside
// 0..1547 with the main window's warning.
#include "harness/clirun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using vezaza::test::RunTool;
using vezaza::test::TToolRun;
using vezaza::test::Words;

TEST(CliList, PrintsTheRows) {
  struct Case {
    const char *Args;
    const char *Out;
  };
  const Case cases[] = {
      {"binomial 5", "0|1\n1|5\n2|10\n3|10\n4|5\n5|1\n"},
      {"permutations 5", "0|1\n1|5\n2|20\n3|60\n4|120\n5|120\n"},
      {"factorials 0", "0|1\n"},
      {"binomial 0", "0|1\n"},
  };
  for (const Case &c : cases) {
    const TToolRun run = RunTool(Words(std::string("list ") + c.Args));
    EXPECT_EQ(run.Status, 0) << c.Args;
    EXPECT_EQ(run.Out, c.Out) << c.Args;
  }
}

TEST(CliList, LargestN) {
  const std::string factorials = RunTool({"list", "factorials", "1547"}).Out;
  const std::string binomial = RunTool({"list", "binomial", "1547"}).Out;
  // Searching backwards from size() - 2 skips the output's final newline, so lastLine lands just
  // after the newline that ends the second-to-last row, at the start of the row for N = 1547.
  const std::size_t lastLine = factorials.rfind('\n', factorials.size() - 2) + 1;
  EXPECT_EQ(factorials.substr(lastLine), "1547|1.91341984560442984E4264\n");
  // The rows run from 0 to 1547, so there are 1548 lines.
  EXPECT_EQ(std::count(binomial.begin(), binomial.end(), '\n'), 1548);
}

TEST(CliList, RefusedArguments) {
  struct Case {
    const char *Args;
    int Status;
  };
  // Status 1 covers a well-formed N outside 0..1547. Status 2 covers an unreadable or missing N,
  // an unknown list kind, or an extra argument.
  const Case cases[] = {{"factorials 1548", 1}, {"factorials -1", 1}, {"factorials x", 2},
                        {"factorials", 2},      {"squares 5", 2},     {"binomial 5 6", 2}};
  for (const Case &c : cases)
    EXPECT_EQ(RunTool(Words(std::string("list ") + c.Args)).Status, c.Status) << c.Args;
  const TToolRun warning = RunTool({"list", "binomial", "1548"});
  // Joining Out and Err lets the warning pass on either stream.
  EXPECT_EQ(warning.Out + warning.Err, "VEZAZA can only handles values between 0 and 1547\n");
}
