// vezaza-calc report writes the tables, the answer report and the lists as PDF files without
// a display; the text read back with pdftotext shows every row and the known values.
#include "harness/clirun.h"
#include "harness/filesizelimit.h"
#include "harness/needs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using vezaza::test::RunProgram;
using vezaza::test::RunTool;
using vezaza::test::TToolRun;
using vezaza::test::Words;

namespace {

// A private folder for the PDF files, removed afterwards. The reports are written without a
// display.
class CliReport : public ::testing::Test {
protected:
  void SetUp() override {
    VEZAZA_NEEDS(RunProgram("pdftotext", {"-v"}).Started,
                 "pdftotext (poppler-utils) is not installed");
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
      unsetenv(name);
    char pattern[] = "/tmp/vezaza-report-XXXXXX";
    ASSERT_TRUE(mkdtemp(pattern));
    dir = pattern;
  }
  void TearDown() override {
    if (!dir.empty())
      fs::remove_all(dir);
  }
  // Writes the report with no display and returns the PDF's text laid out as on the page.
  std::string Report(const std::string &kind, const std::string &options = {}) {
    const std::string pdf = (dir / (kind + ".pdf")).string();
    const TToolRun run = RunTool(Words("report " + kind + " --pdf " + pdf + " " + options));
    EXPECT_EQ(run.Status, 0) << kind << " " << options;
    return RunProgram("pdftotext", {"-layout", pdf, "-"}).Out;
  }
  fs::path dir;
};

// The table rows: the side value and the ten numbers after it.
std::vector<std::vector<std::string>> DataRows(const std::string &text, const char *side) {
  const std::regex row(std::string("^\\s*(") + side + ")((\\s+\\d+\\.\\d{5}){10})\\s*$");
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::smatch m;
    if (!std::regex_match(line, m, row))
      continue;
    std::vector<std::string> cells{m[1]};
    std::istringstream numbers(m[2].str());
    for (std::string n; numbers >> n;)
      cells.push_back(n);
    rows.push_back(cells);
  }
  return rows;
}

} // namespace

TEST_F(CliReport, CriticalTTableHasThreeHundredRows) {
  const std::string text = Report("t");
  const auto rows = DataRows(text, "\\d+");
  ASSERT_EQ(rows.size(), 300u) << text.substr(0, 3000);
  for (std::size_t i = 0; i < rows.size(); ++i)
    ASSERT_EQ(rows[i][0], std::to_string(i + 1));
  EXPECT_EQ(rows[0][4], "6.31375"); // first row, under t 0.050
  EXPECT_NE(text.find("t0.050"), std::string::npos);
  EXPECT_NE(text.find("Critical t (Student t)"), std::string::npos);
  // Every page ends with its footer's page number.
  const auto pages = std::count(text.begin(), text.end(), '\f');
  EXPECT_GE(pages, 4);
  EXPECT_NE(text.find("Page " + std::to_string(pages) + "."), std::string::npos);
}

TEST_F(CliReport, NormalTableShowsTheAreaAtOnePointNineSix) {
  const auto rows = DataRows(Report("normal"), "\\d\\.\\d");
  ASSERT_EQ(rows.size(), 41u);
  EXPECT_EQ(rows[0][0], "0.0");
  EXPECT_EQ(rows[0][1], "0.00000");
  EXPECT_EQ(rows[19][0], "1.9");
  EXPECT_EQ(rows[19][7], "0.47500");
  EXPECT_EQ(rows[40][0], "4.0");
}

// --high-precision: the tables from the high-precision functions, saying so under their
// titles, and the lists exact; without it the classic digits, some wrong in the last place.
TEST_F(CliReport, HighPrecisionTablesAndExactLists) {
  const std::string note = "Computed in high precision";
  struct Case {
    std::string Kind, Options, Side;
    std::size_t Row, Column;
    const char *Value;
    bool Note;
  };
  const Case cases[] = {
      {"t", "", "\\d+", 283, 4, "1.65043", false}, // 284 df, t 0.050
      {"t", "--high-precision", "\\d+", 283, 4, "1.65024", true},
      {"normal", "", "\\d\\.\\d", 13, 7, "0.41308", false}, // x = 1.36
      {"normal", "--high-precision", "\\d\\.\\d", 13, 7, "0.41309", true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Kind + " " + c.Options);
    const std::string text = Report(c.Kind, c.Options);
    const auto rows = DataRows(text, c.Side.c_str());
    ASSERT_GT(rows.size(), c.Row);
    EXPECT_EQ(rows[c.Row][c.Column], c.Value);
    // The note on every page, or on none.
    long notes = 0;
    for (std::size_t at = text.find(note); at != std::string::npos; at = text.find(note, at + 1))
      ++notes;
    EXPECT_EQ(notes, c.Note ? std::count(text.begin(), text.end(), '\f') : 0);
  }
  struct ListCase {
    const char *Options, *Index, *Value;
  };
  const ListCase lists[] = {
      {"binomial --n 1547", "7", "4150476747189225670"},
      {"binomial --n 1547 --high-precision", "7", "4150476747189225674"},
      {"factorials --high-precision --n 60", "57", "4\\.05269195048772168E76"},
  };
  for (const ListCase &c : lists) {
    const std::vector<std::string> words = Words(c.Options);
    const std::string text = Report(words[0], std::string(c.Options).substr(words[0].size()));
    const std::regex row(std::string("\n\\s*") + c.Index + "\\s+" + c.Value + "\\s*\n");
    EXPECT_TRUE(std::regex_search(text, row)) << c.Options;
  }
  EXPECT_EQ(
      RunTool(Words("report t --high-precision --n 5 --pdf " + (dir / "x.pdf").string())).Status,
      2);
}

// The answer report of the analysis the options describe, calculated first.
TEST_F(CliReport, AnswerReportOfAnInverseFProblem) {
  const std::string text = Report("answer", "--dist 10 --range 5 --fix B --mean 3 --sdev 10 "
                                            "--a 0.9 --b 5 --decimals 4");
  for (const char *line :
       {"VEZAZA™ Ridazira", "Distribution Type: Inverse F-Distribution", "Range: P (A < X < B)",
        "Degrees of Freedom 1: 3", "Degrees of Freedom 2: 10", "Probability: 0.9000", "B: 5.0000",
        "Result", "Page 1."})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  // The solved lower end A, with the chosen four decimals.
  EXPECT_TRUE(std::regex_search(text, std::regex("\nA: 0\\.\\d{4}\n"))) << text;
}

// An added family names its parameters by the captions of its fields, the third one too, and
// is calculated in high precision with the preference off.
TEST_F(CliReport, AnswerReportOfAHypergeometricProblem) {
  const std::string text =
      Report("answer", "--dist 27 --range 0 --mean 50 --sdev 5 --third 10 --a 1");
  for (const char *line :
       {"Distribution Type: Hypergeometric Distribution", "Population (N): 50", "Successes (K): 5",
        "Draws (n): 10", "A: 1", "Probability: 0.4313372", "Method: high precision"})
    EXPECT_NE(text.find(std::string(line) + "\n"), std::string::npos) << line << "\n" << text;
}

TEST_F(CliReport, AnswerReportPrintsTheSymbols) {
  const std::string text = Report("answer", "--dist 0 --range 12 --mean 0 --sdev 1 --a -1 --b 1");
  for (const char *line :
       {"Range: P (X ≤ A or X ≥ B)", "Mean (μ): 0.0000000", "Standard Deviation (σ): 1.0000000"})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
}

// A failing calculation prints the error as calc does and writes no file.
TEST_F(CliReport, FailingCalculationWritesNoReport) {
  const std::string pdf = (dir / "answer.pdf").string();
  const std::string args = " --dist 2 --range 0 --mean 1.5 --sdev 10 --a 3";
  const TToolRun report = RunTool(Words("report answer --pdf " + pdf + args));
  EXPECT_EQ(report.Status, 1);
  EXPECT_EQ(report.Err, "p must be in [0, 1]\n");
  EXPECT_FALSE(fs::exists(pdf));
  const TToolRun calc = RunTool(Words("calc" + args));
  EXPECT_EQ(calc.Status, 1);
  EXPECT_EQ(calc.Err, report.Err);
}

// A list read back: the caption as heading on every page, the heads, every row once.
TEST_F(CliReport, PermutationsListOverSeveralPages) {
  const std::string text = Report("permutations", "--n 120");
  const auto pages = std::count(text.begin(), text.end(), '\f');
  EXPECT_GE(pages, 2);
  std::size_t headings = 0, heads = 0;
  std::vector<std::string> rows;
  const std::regex row("^(\\d+) +(\\S+)$");
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    line = std::regex_replace(line, std::regex("^[\\s\f]+|\\s+$"), "");
    std::smatch m;
    if (line == "Permutations for N = 120")
      ++headings;
    else if (std::regex_match(line, std::regex("Value +Permutations")))
      ++heads;
    else if (std::regex_match(line, m, row))
      rows.push_back(m[1].str() + "|" + m[2].str());
  }
  EXPECT_EQ(headings, static_cast<std::size_t>(pages));
  EXPECT_EQ(heads, static_cast<std::size_t>(pages));
  ASSERT_EQ(rows.size(), 121u);
  EXPECT_EQ(rows[0], "0|1");
  EXPECT_EQ(rows[3], "3|1685040"); // 120 * 119 * 118
  EXPECT_EQ(rows[120].substr(0, 4), "120|");
}

TEST_F(CliReport, BadUsageAndUnwritableFiles) {
  struct Case {
    std::string args;
    int status;
  };
  const Case cases[] = {
      {"report", 2},
      {"report chi --pdf x.pdf", 2},
      {"report t", 2},
      {"report t --pdf", 2},
      {"report normal --n 5 --pdf x.pdf", 2},
      {"report normal --pdf " + (dir / "missing" / "x.pdf").string(), 1},
      {"report answer --pdf x.pdf --range 1", 2},
      {"report answer --pdf x.pdf --dist 0 --range 1 --c 2", 2},
      {"report factorials --pdf x.pdf", 2},
      {"report factorials --n --pdf x.pdf", 2},
      {"report factorials --n five --pdf x.pdf", 2},
      {"report factorials --n 1548 --pdf x.pdf", 1},
  };
  for (const Case &k : cases)
    EXPECT_EQ(RunTool(Words(k.args)).Status, k.status) << k.args;
}

namespace {

// A failed write is never called done, and never costs the file already at that name: on a
// full disk (/dev/full; a file size limit for the file replaced) the tool says so and exits 1.
TEST_F(CliReport, FailedWritesAreReportedAndKeepTheOldFile) {
  const TToolRun full = RunTool(Words("report normal --pdf /dev/full"));
  EXPECT_EQ(full.Status, 1);
  EXPECT_EQ(full.Err, "Cannot write the PDF file /dev/full: No space left on device\n");

  const fs::path good = dir / "good.pdf";
  ASSERT_EQ(RunTool(Words("report normal --pdf " + good.string())).Status, 0);
  const auto size = fs::file_size(good);
  ASSERT_GT(size, 4096u);
  TToolRun cut;
  {
    // The next run may write no file larger than 4 KiB: the disk fills up mid-report.
    vezaza::test::TFileSizeLimit full(4096);
    cut = RunTool(Words("report t --pdf " + good.string()));
  }
  EXPECT_EQ(cut.Status, 1);
  EXPECT_EQ(cut.Err, "Cannot write the PDF file " + good.string() + ": File too large\n");
  EXPECT_EQ(fs::file_size(good), size) << "the good file was lost";
  EXPECT_NE(RunProgram("pdftotext", {good.string(), "-"}).Out.find("Standard Normal Distribution"),
            std::string::npos);
  for (const auto &entry : fs::directory_iterator(dir))
    EXPECT_EQ(entry.path(), good) << "a temporary file was left behind";
}

// The report needs no display, whatever the environment names; "-" writes the PDF to
// standard output; a file name is used byte for byte, even when it is not valid UTF-8.
TEST_F(CliReport, RunsAnywhereAndWritesWhereAsked) {
  const std::pair<const char *, const char *> environments[] = {
      {"DISPLAY", ":999"}, {"QT_QPA_PLATFORM", "bogus"}, {"WAYLAND_DISPLAY", "nowhere-0"}};
  for (const auto &[name, value] : environments) {
    setenv(name, value, 1);
    const std::string pdf = (dir / (std::string(name) + ".pdf")).string();
    const TToolRun run = RunTool(Words("report normal --pdf " + pdf));
    unsetenv(name);
    EXPECT_EQ(run.Status, 0) << name << "=" << value << ": " << run.Err;
    EXPECT_TRUE(fs::exists(pdf)) << name;
  }

  const TToolRun out = RunTool(Words("report factorials --n 5 --pdf -"));
  EXPECT_EQ(out.Status, 0) << out.Err;
  ASSERT_EQ(out.Out.substr(0, 5), "%PDF-");
  const fs::path copy = dir / "copy.pdf";
  std::ofstream(copy, std::ios::binary) << out.Out;
  EXPECT_NE(RunProgram("pdftotext", {copy.string(), "-"}).Out.find("Factorials up to N = 5"),
            std::string::npos);

  const std::string latin1 = (dir / "caf\xe9.pdf").string();
  EXPECT_EQ(RunTool({"report", "normal", "--pdf", latin1}).Status, 0);
  EXPECT_TRUE(fs::exists(latin1)) << "the name was not used as given";
}

} // namespace
