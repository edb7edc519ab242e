// vezaza-calc list prints the rows i|value of a list, one a line, and refuses N outside
// 0..1547 with the main window's warning.
#include "reports/clitestutil.h"

#include <gtest/gtest.h>

using vezaza::test::Calc;
using vezaza::test::RunShell;
using vezaza::test::TRun;

// Each case compares the whole standard output, so the "i|value" format and the newline after
// every row, the last one included, are checked exactly. Permutations row 3 is 5·4·3 = 60, and N =
// 0 still gives the single row 0|1.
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
    const TRun run = RunShell(Calc() + " list " + c.Args);
    EXPECT_EQ(run.status, 0) << c.Args;
    EXPECT_EQ(run.out, c.Out) << c.Args;
  }
}

// Both commands run in one shell line, so the output is the last factorial row followed by the
// binomial list's line count: rows 0 to 1547 make 1548 lines.
TEST(CliList, LargestN) {
  const TRun run = RunShell(Calc() + " list factorials 1547 | tail -n 1; " + Calc() +
                            " list binomial 1547 | wc -l");
  EXPECT_EQ(run.out, "1547|1.91341984560442984E4264\n1548\n");
}

// A number outside 0..1547 exits with 1; text that does not parse, or a wrong argument count,
// exits with 2.
TEST(CliList, RefusedArguments) {
  struct Case {
    const char *Args;
    int Status;
  };
  const Case cases[] = {{"factorials 1548", 1}, {"factorials -1", 1}, {"factorials x", 2},
                        {"factorials", 2},      {"squares 5", 2},     {"binomial 5 6", 2}};
  for (const Case &c : cases)
    EXPECT_EQ(RunShell(Calc() + " list " + c.Args).status, c.Status) << c.Args;
  // RunShell drops standard error, so the warning is moved onto standard output inside the
  // subshell before that drop applies.
  const TRun warning = RunShell("(" + Calc() + " list binomial 1548 2>&1)");
  EXPECT_EQ(warning.out, "VEZAZA can only handles values between 0 and 1547\n");
}
