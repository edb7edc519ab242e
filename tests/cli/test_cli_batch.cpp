// vezaza-calc batch: a file of problems, one a CSV row, answered as calc answers each; the
// answer rows in CSV or JSON, a message for every row that gets no answer, the exit status,
// the CSV quoting both ways, numbers whatever the locale, and memory that does not grow with
// the number of rows.
#include "cli/localerun.h"
#include "core/analysis/calculate_fixture.h"
#include "harness/filesizelimit.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace vezaza::testing {
namespace {

namespace fs = std::filesystem;
using test::RunTool;
using test::ToolPath;
using test::TToolRun;

const auto *const cleanup = ::testing::AddGlobalTestEnvironment(new test::TGermanLocaleCleanup);

// A private temporary folder for input and output files, removed with them.
class TempFolder {
public:
  TempFolder() {
    static int made = 0;
    path_ = fs::temp_directory_path() /
            ("vezaza_batch_" + std::to_string(getpid()) + "_" + std::to_string(++made));
    fs::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  std::string Write(const std::string &name, const std::string &text) const {
    const fs::path file = path_ / name;
    std::ofstream(file, std::ios::binary) << text;
    return file.string();
  }
  fs::path Path() const { return path_; }

private:
  fs::path path_;
};

struct TBatchRun : TToolRun {
  long PeakKilobytes = 0; // the tool's peak resident memory
};

// Runs `env ASSIGNMENTS... vezaza-calc ARGS...` with standard input read from `input` (a file)
// and standard output written to `output` (a temporary file read back, or a path kept as it is).
TBatchRun Spawn(const std::vector<std::string> &assignments, const std::vector<std::string> &args,
                const std::string &input, const std::string &output = {}) {
  static int runs = 0;
  const std::string stem =
      (fs::temp_directory_path() /
       ("vezaza_batchrun_" + std::to_string(getpid()) + "_" + std::to_string(++runs)))
          .string();
  const std::string out = output.empty() ? stem + ".out" : output, err = stem + ".err";
  std::vector<std::string> line = {"env", "LC_ALL=C"};
  line.insert(line.end(), assignments.begin(), assignments.end());
  line.push_back(ToolPath());
  line.insert(line.end(), args.begin(), args.end());
  std::vector<char *> argv;
  for (std::string &a : line)
    argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  TBatchRun run;
  pid_t pid = 0;
  run.Started = posix_spawnp(&pid, "env", &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  rusage usage{};
  if (run.Started && wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status))
    run.Status = WEXITSTATUS(status);
  run.PeakKilobytes = usage.ru_maxrss;
  if (output.empty())
    run.Out = test::clirun_detail::TakeFile(out);
  run.Err = test::clirun_detail::TakeFile(err);
  EXPECT_TRUE(run.Started);
  return run;
}

// vezaza-calc batch ARGS with `csv` on standard input, in the C locale.
TBatchRun Batch(const std::string &csv, std::vector<std::string> args = {}) {
  TempFolder folder;
  args.insert(args.begin(), "batch");
  return Spawn({}, args, folder.Write("in.csv", csv));
}

const std::string Header = "dist,range,fix,mean,sdev,a,b\n";

TEST(BatchCommand, AnswersEachRowAndGivesTheReasonForOneItCannot) {
  const TBatchRun run = Batch(Header + "0,1,A,0,1,1.96,\n0,1,A,0,0,1,\n");
  EXPECT_EQ(run.Out, "dist,range,fix,mean,sdev,a,b,answer,message\n"
                     "0,1,A,0,1,1.96,,0.9750022,\n"
                     "0,1,A,0,0,1,,,Standard Deviation must be > 0\n");
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Err, "");
  // Every row answered: status 0. The same rows from a file named on the command line.
  TempFolder folder;
  const std::string file = folder.Write("good.csv", Header + "0,1,A,0,1,1.96,\n1,1,,0,1,0.975,\n");
  const TToolRun named = RunTool({"batch", file});
  EXPECT_EQ(named.Status, 0) << named.Err;
  EXPECT_EQ(named.Out, "dist,range,fix,mean,sdev,a,b,answer,message\n"
                       "0,1,A,0,1,1.96,,0.9750022,\n"
                       "1,1,,0,1,0.975,,1.9603949,\n");
}

// Every distribution, range type and fixed end, in one file: each row's answer is what the
// window's Calculate shows for the same texts, at the decimals and tier asked for.
TEST(BatchCommand, EverySelectionAgreesWithTheWindow) {
  struct Variant {
    std::vector<std::string> args;
    int decimals;
    TTier tier;
  } variants[] = {{{}, 7, tiClassic},
                  {{"--decimals", "3", "--high-precision"}, 3, tiHighPrecision}};
  for (const Variant &v : variants) {
    std::string csv = "dist,range,fix,mean,sdev,a,b,third\n",
                expected = "dist,range,fix,mean,sdev,a,b,third,answer,message\n";
    for (int d = 0; d < DistributionCount; ++d)
      for (int r = 0; r < RangeTypeCount; ++r)
        for (int fix : {feFixA, feFixB}) {
          const TInputs in = GoodInputs(d, r);
          CalcState window(v.decimals, v.tier);
          const TOutcome shown = window.Calculate(d, r, fix, in);
          ASSERT_FALSE(shown.Threw) << Describe(d, r, fix, in) << shown.Error;
          const std::string row = std::to_string(d) + "," + std::to_string(r) + "," +
                                  (fix == feFixA ? "A" : "B") + "," + in.Mean.value_or("") + "," +
                                  in.SDev.value_or("") + "," + in.A.value_or("") + "," +
                                  in.B.value_or("") + "," + in.Third.value_or("");
          csv += row + "\n";
          expected += row + "," + shown.Text + ",\n";
        }
    const TBatchRun run = Batch(csv, v.args);
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out, expected);
  }
}

// One bad row never stops the others: each gets its reason, the good row between them its
// answer, and the status is 1.
TEST(BatchCommand, EveryRowThatCannotBeAnsweredSaysWhy) {
  struct Row {
    const char *in;
    const char *answerAndMessage;
  } rows[] = {
      {"28,1,A,0,1,1,", ",dist must be a whole number from 0 to 27"},
      {"x,1,A,0,1,1,", ",dist must be a whole number from 0 to 27"},
      {"0,,A,0,1,1,", ",range must be a whole number from 0 to 12"},
      {"0,1.5,A,0,1,1,", ",range must be a whole number from 0 to 12"},
      {"0,5,C,0,1,1,2", ",\"fix must be A, B or empty\""},
      {"0,1,A,0,1,\"1,96\",", ",\"a: cannot read '1,96' as a number\""},
      {"2,1,A,0.5,2.5,1,", ",sdev: cannot read '2.5' as a whole number"},
      {"0,1,A,0,1,1", ",\"the row has 6 field(s), the header 7\""},
      {"2,1,A,1.5,10,1,", ",\"p must be in [0, 1]\""},
      {"4,1,A,0,,1,", ",Mean must be > 0"},
      {"11,1,A,0,1,0,", ",Calculation failed (error 171: argument out of range)"},
      {"1,1,A,0,1,1,", ",No value has this probability"},
      {"0,1, A ,0,1,-1,", "0.1586553,"},
      // An empty cell types nothing: the field is empty as in a new window, whatever the row
      // before held.
      {"0,1,A,0,,1.96,", ",Standard Deviation must be > 0"},
  };
  std::string csv = Header, expected = "dist,range,fix,mean,sdev,a,b,answer,message\n";
  for (const Row &row : rows) {
    csv += std::string(row.in) + "\n";
    const std::string echoed = std::string(row.in) == "0,1,A,0,1,1" ? "0,1,A,0,1,1," : row.in;
    expected += echoed + "," + row.answerAndMessage + "\n";
  }
  const TBatchRun run = Batch(csv);
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Out, expected);
  EXPECT_EQ(run.Err, "");
}

// RFC 4180 both ways: quoted fields with commas, doubled quotes and line breaks are read and
// written back quoted; CRLF line ends, a byte-order mark, empty lines, the columns in another
// order, a column of the user's own passed through and an earlier run's answer columns
// written anew.
TEST(BatchCommand, ReadsAndWritesQuotedFields) {
  const std::string csv = "\xEF\xBB\xBF"
                          "note,A,B,Dist,range,fix,mean,sdev,answer,message\r\n"
                          "\"first, \"\"quoted\"\"\",1.96,,0,1,,0,1,old,\r\n"
                          "\r\n"
                          "\"two\nlines\",\"-1\",\"1\",0,5,,0,1,,\"was, wrong\"\r\n"
                          "plain,\"1,5\",,0,1,A,0,1,,\r\n";
  const TBatchRun run = Batch(csv);
  EXPECT_EQ(run.Out, "note,A,B,Dist,range,fix,mean,sdev,answer,message\n"
                     "\"first, \"\"quoted\"\"\",1.96,,0,1,,0,1,0.9750022,\n"
                     "\"two\nlines\",-1,1,0,5,,0,1,0.6826895,\n"
                     "plain,\"1,5\",,0,1,A,0,1,,\"a: cannot read '1,5' as a number\"\n");
  EXPECT_EQ(run.Status, 1);
  // A quoted field the input never closes takes the rest of the input with it.
  const TBatchRun open = Batch(Header + "0,1,A,0,1,2,\n0,1,A,0,1,\"2,\n0,1,A,0,1,2,\n");
  EXPECT_EQ(open.Out, "dist,range,fix,mean,sdev,a,b,answer,message\n"
                      "0,1,A,0,1,2,,0.9772499,\n"
                      "0,1,A,0,1,\"2,\n0,1,A,0,1,2,\n\",,,a quoted field has no closing quote\n");
  EXPECT_EQ(open.Status, 1);
}

TEST(BatchCommand, JsonWritesOneObjectALine) {
  const std::string csv = "dist,range,fix,mean,sdev,a,b,third,id\n"
                          "0,1,A,0,1,1.96,,,\"say \"\"hi\"\"\\\"\n"
                          "0,1,A,0,0,1,,,\"tab\there\"\n"
                          "0,1,A,0,1,1,,3,\"caf\xC3\xA9 \xFF\"\n";
  const TBatchRun run = Batch(csv, {"--json", "--decimals", "4"});
  EXPECT_EQ(run.Out,
            "{\"dist\":\"0\",\"range\":\"1\",\"fix\":\"A\",\"mean\":\"0\",\"sdev\":\"1\","
            "\"a\":\"1.96\",\"b\":\"\",\"third\":\"\",\"id\":\"say \\\"hi\\\"\\\\\","
            "\"answer\":\"0.9750\",\"message\":\"\"}\n"
            "{\"dist\":\"0\",\"range\":\"1\",\"fix\":\"A\",\"mean\":\"0\",\"sdev\":\"0\","
            "\"a\":\"1\",\"b\":\"\",\"third\":\"\",\"id\":\"tab\\there\","
            "\"answer\":\"\",\"message\":\"Standard Deviation must be > 0\"}\n"
            "{\"dist\":\"0\",\"range\":\"1\",\"fix\":\"A\",\"mean\":\"0\",\"sdev\":\"1\","
            "\"a\":\"1\",\"b\":\"\",\"third\":\"3\",\"id\":\"caf\xC3\xA9 \\ufffd\","
            "\"answer\":\"\",\"message\":\"third: this distribution has no third field\"}\n");
  EXPECT_EQ(run.Status, 1);
}

// Input that is not a file of problems: nothing on standard output, the reason on standard
// error, status 1. Bad usage: status 2 with the usage.
TEST(BatchCommand, InputThatIsNoProblemsAndBadUsage) {
  struct Row {
    std::string csv;
    const char *err;
  } rows[] = {
      {"", "vezaza-calc batch: no header row (expected dist,range,fix,mean,sdev,a,b)\n"},
      {"\n\n", "vezaza-calc batch: no header row (expected dist,range,fix,mean,sdev,a,b)\n"},
      {"dist,range,fix,mean,a\n0,1,A,0,1\n",
       "vezaza-calc batch: the header lacks the column(s) sdev, b (expected "
       "dist,range,fix,mean,sdev,a,b and optionally third)\n"},
      {"dist,range,fix,mean,sdev,a,b,A\n",
       "vezaza-calc batch: the column 'a' appears twice in the header\n"},
  };
  for (const Row &row : rows) {
    const TBatchRun run = Batch(row.csv);
    EXPECT_EQ(run.Status, 1) << row.err;
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, row.err);
  }
  const TToolRun missing = RunTool({"batch", "/nonexistent/problems.csv"});
  EXPECT_EQ(missing.Status, 1);
  EXPECT_EQ(
      missing.Err,
      "vezaza-calc batch: cannot open /nonexistent/problems.csv: No such file or directory\n");
  for (const std::vector<std::string> &args : std::vector<std::vector<std::string>>{
           {"--decimals", "11"}, {"--decimals"}, {"--csv"}, {"a.csv", "b.csv"}}) {
    const TBatchRun run = Batch(Header, args);
    EXPECT_EQ(run.Status, 2) << ::testing::PrintToString(args);
    EXPECT_EQ(run.Out, "");
    EXPECT_NE(run.Err.find("vezaza-calc batch [--decimals N]"), std::string::npos) << run.Err;
  }
  const TToolRun help = RunTool({"batch", "--help"});
  EXPECT_EQ(help.Status, 0);
  EXPECT_NE(help.Out.find("answer and message"), std::string::npos) << help.Out;
  EXPECT_NE(RunTool({"--help"}).Out.find("vezaza-calc batch"), std::string::npos);
}

// A disk that fills up: the answers cannot all be written, which the status and standard
// error say.
TEST(BatchCommand, AFailedWriteIsReported) {
  TempFolder folder;
  std::string csv = Header;
  for (int i = 0; i < 2000; ++i)
    csv += "0,1,A,0,1,1.5,\n";
  const std::string input = folder.Write("in.csv", csv);
  TBatchRun run;
  {
    vezaza::test::TFileSizeLimit full(4096);
    run = Spawn({}, {"batch"}, input, (folder.Path() / "out.csv").string());
  }
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Err, "vezaza-calc batch: cannot write the answers: File too large\n");
}

// Under a German locale the rows are read and answered with "." as the decimal point; with
// --locale the system's separators apply, and an answer holding the decimal comma is quoted.
TEST(BatchCommand, NumbersWhateverTheLocale) {
  VEZAZA_NEEDS(!test::GermanLocaleFolder().empty(), "localedef could not generate de_DE.UTF-8");
  TempFolder folder;
  const std::string input =
      folder.Write("in.csv", Header + "0,1,A,0,1,1.96,\n0,1,A,0,1,\"1,96\",\n");
  const std::vector<std::string> german = {"LOCPATH=" + test::GermanLocaleFolder(),
                                           std::string("LC_ALL=") + test::GermanLocale};
  const TBatchRun plain = Spawn(german, {"batch"}, input);
  EXPECT_EQ(plain.Out, "dist,range,fix,mean,sdev,a,b,answer,message\n"
                       "0,1,A,0,1,1.96,,0.9750022,\n"
                       "0,1,A,0,1,\"1,96\",,,\"a: cannot read '1,96' as a number\"\n");
  const TBatchRun local = Spawn(german, {"batch", "--locale"}, input);
  EXPECT_EQ(local.Out, "dist,range,fix,mean,sdev,a,b,answer,message\n"
                       "0,1,A,0,1,1.96,,\"1,0000000\",\n"
                       "0,1,A,0,1,\"1,96\",,\"0,9750022\",\n");
  EXPECT_EQ(local.Status, 0) << local.Err;
}

// The rows are read and answered one at a time: ten times the rows take no more memory.
TEST(BatchCommand, MemoryDoesNotGrowWithTheRows) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "under AddressSanitizer freed memory waits in quarantine, so the peak grows "
                  "with every allocation; the ordinary build measures the program's own";
#endif
  TempFolder folder;
  const auto file = [&](int rows) {
    std::string csv = "id," + Header;
    for (int i = 0; i < rows; ++i)
      csv += std::to_string(i) + ",0," + std::to_string(i % RangeTypeCount) + ",B,2,3,0.2,4\n";
    return folder.Write(std::to_string(rows) + ".csv", csv);
  };
  const std::string small = file(10000), large = file(100000);
  const TBatchRun few = Spawn({}, {"batch", small}, "/dev/null", "/dev/null");
  const TBatchRun many = Spawn({}, {"batch", large}, "/dev/null", "/dev/null");
  ASSERT_EQ(few.Status, 0) << few.Err;
  ASSERT_EQ(many.Status, 0) << many.Err;
  // The larger file is about 2.5 MB and its answers about 3.5 MB: holding either would show.
  EXPECT_LT(many.PeakKilobytes, few.PeakKilobytes + 1024)
      << few.PeakKilobytes << " kB for 10,000 rows, " << many.PeakKilobytes << " kB for 100,000";
}

} // namespace
} // namespace vezaza::testing
