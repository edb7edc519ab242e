// The answer report laid out on a held page: the range expressions of all thirteen range
// types, the parameter, bound and result lines of every distribution with one and two bounds
// and both fixed ends, the blank lines between the blocks and the fonts of each line.
#include "print/answerreport.h"
#include "print/reporttestutil.h"
#include "print/repsys.h"

#include <gtest/gtest.h>

using namespace vezaza;

namespace {

const TPageGeometry a4{210 / 25.4, 297 / 25.4, 0, 0, 0, 0};

struct TInputs {
  int Distribution;
  int RangeType;
  int FixEnd;
  const char *Mean;
  const char *SDev;
  const char *A;
  const char *B;
  const char *Answer = nullptr; // typed into the answer field instead of calculating
};

// Lays the analysis out and types the texts into the fields. Then it calculates, as the
// main window does before it prints, or shows the given answer text.
void Prepare(AnalysisState &s, const TInputs &in) {
  s.Start();
  s.SelectDistribution(in.Distribution);
  s.SelectRangeType(in.RangeType);
  s.SelectFixEnd(in.FixEnd);
  for (auto [field, text] : {std::pair{&s.Mean, in.Mean}, std::pair{&s.SDev, in.SDev},
                             std::pair{&s.A, in.A}, std::pair{&s.B, in.B}}) {
    field->SetText(text);
    if (*text) // an emptied field that has not been left yet keeps its empty text
      field->FocusLost();
  }
  if (in.Answer)
    s.Answer.SetText(in.Answer);
  else
    s.Calculate();
}

// One printed line: its runs joined left to right, with the first run's font.
struct TLine {
  double Baseline;
  QString Text;
  TCanvasFont Font;
};

std::vector<TLine> Lines(const TReportPage &page) {
  std::vector<TLine> lines;
  for (const test::TPrintedLine &printed : test::LinesOf(page)) {
    TLine line{printed.Baseline, {}, printed.Runs.front()->Font};
    for (const TTextItem *run : printed.Runs)
      line.Text += run->Text;
    lines.push_back(line);
  }
  return lines;
}

std::vector<TReportPage> AnswerPages(const AnalysisState &s) {
  return *GenerateReport([&](TReportCanvas &r) { PrintAnswerReport(r, s); }, a4, {}, nullptr);
}

// The report's page for the inputs.
std::vector<TReportPage> Report(const TInputs &in) {
  AnalysisState s;
  Prepare(s, in);
  return AnswerPages(s);
}

// The body lines between the heading and the footer.
std::vector<QString> BodyTexts(const TInputs &in) {
  const std::vector<TLine> lines = Lines(Report(in).front());
  std::vector<QString> body;
  for (std::size_t i = 1; i + 1 < lines.size(); ++i)
    body.push_back(lines[i].Text);
  return body;
}

} // namespace

struct TRangeCase {
  int RangeType;
  const char *Line;
};

TEST(AnswerReport, RangeLineShowsTheExpressionOfEachRangeType) {
  const TRangeCase cases[] = {
      {rtEqual, "Range: P (X = A)"},
      {rtLess, "Range: P (X < A)"},
      {rtLessEqual, "Range: P (X ≤ A)"},
      {rtGreater, "Range: P (X > A)"},
      {rtGreaterEqual, "Range: P (X ≥ A)"},
      {rtInsideExEx, "Range: P (A < X < B)"},
      {rtInsideExIn, "Range: P (A < X ≤ B)"},
      {rtInsideInEx, "Range: P (A ≤ X < B)"},
      {rtInsideInIn, "Range: P (A ≤ X ≤ B)"},
      {rtOutsideExEx, "Range: P (X < A or X > B)"},
      {rtOutsideExIn, "Range: P (X < A or X≥ B)"}, // no space before the sign
      {rtOutsideInEx, "Range: P (X ≤ A or X > B)"},
      {rtOutsideInIn, "Range: P (X ≤ A or X ≥ B)"},
  };
  for (const TRangeCase &c : cases) {
    const auto body = BodyTexts({dkNormal, c.RangeType, feFixA, "0", "1", "-1", "1", "0.5"});
    ASSERT_GE(body.size(), 2u);
    EXPECT_EQ(body[0], "Distribution Type: Normal Distribution");
    EXPECT_EQ(body[1], QString(c.Line)) << "range type " << c.RangeType;
  }
}

struct TReportCase {
  const char *Name;
  TInputs Inputs;
  std::vector<const char *> Lines; // after the range line
};

// Each field text is printed as the field shows it; for an inverse distribution A holds the
// probability, B the fixed end and the answer the other end.
TEST(AnswerReport, ParameterBoundAndResultLinesOfEveryDistribution) {
  const char *answer = "0.4242424";
  const TReportCase cases[] = {
      {"Normal, one bound",
       {dkNormal, rtLess, feFixA, "0.0000000", "1.0000000", "1.9600000", "", answer},
       {"Mean (μ): 0.0000000", "Standard Deviation (σ): 1.0000000", "A: 1.9600000", "Result",
        "Probability: 0.4242424"}},
      {"Inverse Normal, two bounds, Fix A",
       {dkInverseNormal, rtInsideExEx, feFixA, "0.0000000", "1.0000000", "0.9500000", "-1.9600000",
        answer},
       {"Mean (μ): 0.0000000", "Standard Deviation (σ): 1.0000000", "Probability: 0.9500000",
        "A: -1.9600000", "Result", "B: 0.4242424"}},
      {"Binomial",
       {dkBinomial, rtOutsideInIn, feFixA, "0.2500000", "12", "2", "9", answer},
       {"Probability of Success (p):0.2500000", "Number of Tests (n):12", "A: 2", "B: 9", "Result",
        "Probability: 0.4242424"}},
      {"Poisson",
       {dkPoisson, rtLessEqual, feFixA, "2.0000000", "", "3", "", answer},
       {"Average Number of Successes in a given period (μ): 2.0000000", "A: 3", "Result",
        "Probability: 0.4242424"}},
      {"Exponential, empty fields printed as they are",
       {dkExponential, rtGreater, feFixA, "2.0000000", "", "", "", ""},
       {"Mean (μ): 2.0000000", "A: ", "Result", "Probability: "}},
      {"Student T",
       {dkStudentT, rtGreaterEqual, feFixA, "10", "", "2.0000000", "", answer},
       {"Degrees of Freedom: 10", "A: 2.0000000", "Result", "Probability: 0.4242424"}},
      {"Inverse Student T, two bounds, Fix B",
       {dkInverseStudentT, rtOutsideExEx, feFixB, "10", "", "0.1000000", "2.0000000", answer},
       {"Degrees of Freedom: 10", "Probability: 0.1000000", "B: 2.0000000", "Result",
        "A: 0.4242424"}},
      {"Chi-Squared, two bounds",
       {dkChiSquared, rtInsideInEx, feFixB, "4", "", "1.0000000", "5.0000000", answer},
       {"Degrees of Freedom: 4", "A: 1.0000000", "B: 5.0000000", "Result",
        "Probability: 0.4242424"}},
      {"Inverse Chi-Squared, one bound",
       {dkInverseChiSquared, rtLess, feFixA, "4", "", "0.5000000", "", answer},
       {"Degrees of Freedom: 4", "Probability: 0.5000000", "Result", "A: 0.4242424"}},
      {"F",
       {dkF, rtInsideInIn, feFixA, "3", "10", "1.0000000", "2.0000000", answer},
       {"Degrees of Freedom 1: 3", "Degrees of Freedom 2: 10", "A: 1.0000000", "B: 2.0000000",
        "Result", "Probability: 0.4242424"}},
      {"Inverse F, two bounds, Fix B",
       {dkInverseF, rtInsideExEx, feFixB, "3", "10", "0.9000000", "5.0000000", answer},
       {"Degrees of Freedom 1: 3", "Degrees of Freedom 2: 10", "Probability: 0.9000000",
        "B: 5.0000000", "Result", "A: 0.4242424"}},
      {"Inverse F, two bounds, Fix A",
       {dkInverseF, rtOutsideInIn, feFixA, "3", "10", "0.1000000", "0.5000000", answer},
       {"Degrees of Freedom 1: 3", "Degrees of Freedom 2: 10", "Probability: 0.1000000",
        "A: 0.5000000", "Result", "B: 0.4242424"}},
      {"LogNormal",
       {dkLogNormal, rtInsideExIn, feFixA, "0.0000000", "1.0000000", "1.0000000", "2.0000000",
        answer},
       {"Mean (μ): 0.0000000", "Standard Deviation (σ): 1.0000000", "A: 1.0000000", "B: 2.0000000",
        "Result", "Probability: 0.4242424"}},
      {"Inverse LogNormal, one bound",
       {dkInverseLogNormal, rtGreater, feFixB, "0.0000000", "1.0000000", "0.2500000", "", answer},
       {"Mean (μ): 0.0000000", "Standard Deviation (σ): 1.0000000", "Probability: 0.2500000",
        "Result", "A: 0.4242424"}},
  };
  for (const TReportCase &c : cases) {
    const std::vector<QString> body = BodyTexts(c.Inputs);
    ASSERT_GE(body.size(), 2u) << c.Name;
    EXPECT_EQ(body[0], "Distribution Type: " +
                           QString::fromStdString(DistributionText(c.Inputs.Distribution)));
    std::vector<QString> expected;
    for (const char *line : c.Lines)
      expected.push_back(line);
    expected.push_back("Method: classic");
    EXPECT_EQ(std::vector<QString>(body.begin() + 2, body.end()), expected) << c.Name;
  }
}

// The main window calculates before it prints: the binomial fields' texts follow the
// colons directly and the answer is the calculated one.
TEST(AnswerReport, CalculatedBinomialAnswer) {
  const auto body = BodyTexts({dkBinomial, rtEqual, feFixA, "0.5", "10", "3", ""});
  const std::vector<QString> expected = {"Distribution Type: Binomial Distribution",
                                         "Range: P (X = A)",
                                         "Probability of Success (p):0.5000000",
                                         "Number of Tests (n):10",
                                         "A: 3",
                                         "Result",
                                         "Probability: 0.1171875",
                                         "Method: classic"};
  EXPECT_EQ(body, expected);
}

// With the high-precision preference the report says so under the result.
TEST(AnswerReport, MethodLineNamesTheHighPrecisionAlgorithms) {
  AnalysisState s;
  s.HighPrecision = true;
  Prepare(s, {dkNormal, rtLess, feFixA, "0", "1", "1.96", ""});
  const std::vector<TLine> lines = Lines(AnswerPages(s).front());
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[lines.size() - 3].Text, "Probability: 0.9750021");
  EXPECT_EQ(lines[lines.size() - 2].Text, "Method: high precision");
}

// The Method line tells which algorithms gave the answer on the page: an F row whose classic
// series would need more than a million terms was answered by the high-precision library,
// although the preference is off; the added families have only the high-precision tier.
TEST(AnswerReport, MethodLineOfEachWayToTheAnswer) {
  struct TCase {
    bool HighPrecision;
    TInputs In;
    const char *Result; // how the result line starts
    const char *Method;
  };
  const TInputs longSeries = {dkF, rtLess, feFixA, "1", "2147483646", "1", ""};
  const TInputs shortSeries = {dkF, rtLess, feFixA, "1", "20", "1", ""};
  const std::vector<TCase> cases = {
      {false, longSeries, "Probability: 0.68",
       "Method: high precision (the classic series is too long here)"},
      {true, longSeries, "Probability: 0.68", "Method: high precision"},
      {false, shortSeries, "Probability: 0.6", "Method: classic"},
      {false,
       {dkInverseF, rtInsideExEx, feFixA, "2147483647", "7", "0.2", "1"},
       "B: 1.3",
       "Method: high precision (the classic series is too long here)"},
      {false,
       {dkGamma, rtLess, feFixA, "2", "3", "4", ""},
       "Probability: 0.3849400",
       "Method: high precision"},
  };
  for (const TCase &c : cases) {
    AnalysisState s;
    s.HighPrecision = c.HighPrecision;
    Prepare(s, c.In);
    const std::vector<TLine> lines = Lines(AnswerPages(s).front());
    ASSERT_GE(lines.size(), 3u);
    EXPECT_TRUE(lines[lines.size() - 3].Text.startsWith(c.Result))
        << lines[lines.size() - 3].Text.toStdString();
    EXPECT_EQ(lines[lines.size() - 2].Text, c.Method) << c.In.Mean << " " << c.In.SDev;
  }
}

// An answer that shows as 0 has the status bar's note under it, in the body font, with the
// high-precision value in both modes (the classic value is 2^-63 = 1.0842022e-19).
TEST(AnswerReport, FarTailNoteUnderTheAnswer) {
  for (bool highPrecision : {false, true}) {
    AnalysisState s;
    s.HighPrecision = highPrecision;
    Prepare(s, {dkNormal, rtGreater, feFixA, "0", "1", "9", ""});
    const std::vector<TLine> lines = Lines(AnswerPages(s).front());
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[lines.size() - 4].Text, "Probability: 0.0000000");
    EXPECT_EQ(lines[lines.size() - 3].Text, "Answer \u2248 1.1285884e-19");
    EXPECT_EQ(lines[lines.size() - 3].Font, (TCanvasFont{QStringLiteral("Arial"), 12}));
    EXPECT_TRUE(lines[lines.size() - 2].Text.startsWith("Method: "));
  }
  // An answer with digits has no note.
  AnalysisState s;
  Prepare(s, {dkNormal, rtGreater, feFixA, "0", "1", "1", ""});
  const std::vector<TLine> lines = Lines(AnswerPages(s).front());
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[lines.size() - 3].Text, "Probability: 0.1586553");
}

// One page: the heading in bold 14 point, the body in 12 point with a blank line after the
// distribution, the range, the bound lines and "Result"; "Result" bold and underlined, the
// result line bold only.
TEST(AnswerReport, BlankLinesAndFonts) {
  const auto pages = Report({dkNormal, rtOutsideInIn, feFixA, "0", "1", "-1", "1", "0.5"});
  ASSERT_EQ(pages.size(), 1u);
  const std::vector<TLine> lines = Lines(pages.front());
  ASSERT_EQ(lines.size(), 11u); // heading, nine body lines, footer
  EXPECT_EQ(lines[0].Text, "VEZAZA™ Ridazira");
  EXPECT_EQ(lines[0].Font.Points, 14);
  EXPECT_TRUE(lines[0].Font.Bold);
  const TCanvasFont body{QStringLiteral("Arial"), 12};
  const double h = FontHeight(body);
  const double gaps[] = {2, 2, 1, 1, 1, 2, 2}; // in body lines, from each line to the next
  for (int i = 0; i < 7; ++i)
    EXPECT_NEAR(lines[i + 2].Baseline - lines[i + 1].Baseline, gaps[i] * h, 1e-9)
        << qPrintable(lines[i + 1].Text);
  for (int i = 1; i <= 6; ++i)
    EXPECT_EQ(lines[i].Font, body) << qPrintable(lines[i].Text);
  TCanvasFont result = body;
  result.Bold = true;
  result.Underline = true;
  EXPECT_EQ(lines[7].Text, "Result");
  EXPECT_EQ(lines[7].Font, result);
  result.Underline = false;
  EXPECT_EQ(lines[8].Font, result);
  EXPECT_EQ(lines[8].Text, "Probability: 0.5");
  EXPECT_EQ(lines[9].Text, "Method: classic");
  EXPECT_EQ(lines[9].Font, body);
  EXPECT_NEAR(lines[9].Baseline - lines[8].Baseline, h, 1e-9);
}
