// The combinatorial lists: their rows for N = 0, 5, 25 and 1547, their captions, titles and
// column heads, and the print handler's columns, page breaks and header repeats.
#include "print/pageframe.h"
#include "print/reporttestutil.h"
#include "print/repsys.h"
#include "print/statlist.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>

using namespace vezaza;
using vezaza::test::FindText;

namespace {

struct TRowsCase {
  int Kind;
  int N;
  std::vector<std::string> Rows;
};

TEST(StatListRows, SmallLists) {
  // N = 0 lists one row reading 0|1 in all three kinds.
  const TRowsCase cases[] = {
      {lkBinomialCoefficients, 0, {"0|1"}},
      {lkFactorials, 0, {"0|1"}},
      {lkPermutations, 0, {"0|1"}},
      {lkBinomialCoefficients, 5, {"0|1", "1|5", "2|10", "3|10", "4|5", "5|1"}},
      {lkFactorials, 5, {"0|1", "1|1", "2|2", "3|6", "4|24", "5|120"}},
      {lkPermutations, 5, {"0|1", "1|5", "2|20", "3|60", "4|120", "5|120"}},
      {lkFactorials, -1, {}},
  };
  for (const TRowsCase &c : cases)
    EXPECT_EQ(BuildStatList(c.Kind, c.N), c.Rows) << "kind " << c.Kind << ", N = " << c.N;
}

// Whole numbers of more than 18 digits come out in scientific notation.
TEST(StatListRows, FactorialsBeyondEighteenDigits) {
  const std::vector<std::string> rows = BuildStatList(lkFactorials, 25);
  ASSERT_EQ(rows.size(), 26u);
  EXPECT_EQ(rows[20], "20|2432902008176640000");
  EXPECT_EQ(rows[21], "21|5.109094217170944E19");
  EXPECT_EQ(rows[25], "25|1.5511210043330986E25");
}

TEST(StatListRows, LargestN) {
  const auto binomial = BuildStatList(lkBinomialCoefficients, 1547);
  const auto factorials = BuildStatList(lkFactorials, 1547);
  const auto permutations = BuildStatList(lkPermutations, 1547);
  for (const auto *rows : {&binomial, &factorials, &permutations}) {
    ASSERT_EQ(rows->size(), 1548u);
    for (int i : {0, 1, 773, 1547})
      EXPECT_EQ((*rows)[i].substr(0, (*rows)[i].find('|')), std::to_string(i));
  }
  EXPECT_EQ(binomial[1], "1|1547");
  EXPECT_EQ(binomial[1546], "1546|1547");
  EXPECT_EQ(binomial[1547], "1547|1");
  // C(N, i) = C(N, N - i).
  EXPECT_EQ(binomial[773].substr(4), binomial[774].substr(4));
  EXPECT_EQ(permutations[1], "1|1547");
  EXPECT_EQ(permutations[2], "2|2391662"); // 1547 * 1546
  // P(N, N - 1) = P(N, N) = N!.
  const std::string nFactorial = factorials[1547].substr(5);
  EXPECT_EQ(nFactorial, "1.91341984560442984E4264");
  EXPECT_EQ(permutations[1547].substr(5), nFactorial);
  EXPECT_EQ(permutations[1546].substr(5), nFactorial);
}

TEST(StatListRows, CaptionsTitlesAndHeads) {
  struct Case {
    int Kind;
    const char *Caption, *Title, *Head;
  };
  const Case cases[] = {
      {lkBinomialCoefficients, "Binomial Coefficients for N = 5", "Binomial Coefficients",
       "Coefficient"},
      {lkFactorials, "Factorials up to N = 5", "Factorials", "Factorials"},
      {lkPermutations, "Permutations for N = 5", "Permutations", "Permutations"},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(ListCaption(c.Kind, 5), c.Caption);
    EXPECT_EQ(ListReportTitle(c.Kind), c.Title);
    EXPECT_EQ(ListValueHead(c.Kind), c.Head);
  }
}

const TPageGeometry a4{210 / 25.4, 297 / 25.4, 0, 0, 0, 0};

// The printed lines of the list body: the heading and the footer left out.
std::vector<test::TPrintedLine> BodyLines(const TReportPage &page, const QString &heading) {
  return test::LinesOf(
      page, [&](const TTextItem &t) { return t.Text != heading && t.Font.Points == 10; });
}

std::vector<TReportPage> PrintRows(const QString &caption, int kind,
                                   const std::vector<std::string> &rows) {
  return *GenerateReport([&](TReportCanvas &r) { PrintList(r, caption, kind, rows); }, a4, {},
                         nullptr);
}

// Every page: the caption as heading, the bold boxed heads, then rows; every row once, in
// order. A page ends only when fewer than two lines are left below its last row.
TEST(StatListPrint, PagesRepeatTheHeadsAndBreakWhenFewerThanTwoLinesAreLeft) {
  const auto rows = BuildStatList(lkPermutations, 150);
  const QString caption = "Permutations for N = 150";
  const auto pages = PrintRows(caption, lkPermutations, rows);
  ASSERT_GE(pages.size(), 3u);
  const TCanvasFont body{QStringLiteral("Arial"), 10};
  const double line = FontHeight(body);
  const double bodyBottom = a4.Height - (0.5 + 0.05);
  std::size_t next = 0;
  for (std::size_t p = 0; p < pages.size(); ++p) {
    EXPECT_TRUE(FindText(pages[p], caption)) << "page " << p + 1;
    const auto lines = BodyLines(pages[p], caption);
    ASSERT_GE(lines.size(), 2u) << "page " << p + 1;
    ASSERT_EQ(lines[0].Runs.size(), 2u);
    EXPECT_EQ(lines[0].Runs[0]->Text, "Value");
    EXPECT_EQ(lines[0].Runs[1]->Text, "Permutations");
    EXPECT_TRUE(lines[0].Runs[0]->Font.Bold && lines[0].Runs[1]->Font.Bold);
    for (std::size_t i = 1; i < lines.size(); ++i, ++next) {
      ASSERT_LT(next, rows.size());
      const std::string row = rows[next];
      ASSERT_EQ(lines[i].Runs.size(), 2u);
      EXPECT_EQ(lines[i].Runs[0]->Text.toStdString() + "|" + lines[i].Runs[1]->Text.toStdString(),
                row);
      EXPECT_FALSE(lines[i].Runs[0]->Font.Bold);
      // The row began with at least two lines left: its own and one more.
      EXPECT_GE(bodyBottom - (lines[i].Baseline + FontDescent(body)), line - 1e-9) << row;
    }
    // Below the last row of a full page fewer than two lines were left.
    if (p + 1 < pages.size()) {
      EXPECT_LT(bodyBottom - (lines.back().Baseline + line + FontDescent(body)), line);
    }
  }
  EXPECT_EQ(next, rows.size());
}

// Two boxed cells: 1.5 inches from the left margin, then to the right margin.
TEST(StatListPrint, ColumnsAndBoxes) {
  const auto pages = PrintRows("Factorials up to N = 1", lkFactorials, {"0|1", "1|1"});
  ASSERT_EQ(pages.size(), 1u);
  const TReportPage &page = pages.front();
  const TTextItem *value = FindText(page, "Value");
  const TTextItem *head = FindText(page, "Factorials");
  ASSERT_TRUE(value && head);
  EXPECT_NEAR(value->X, 0.5 + 0.05, 1e-9);
  EXPECT_NEAR(head->X, 0.5 + 1.5 + 0.05, 1e-9);
  std::set<double> verticals;
  for (const TLineItem &l : page.Lines)
    if (l.X1 == l.X2)
      verticals.insert(std::round(l.X1 * 1000) / 1000);
  EXPECT_EQ(verticals, (std::set<double>{0.5, 2.0, std::round((a4.Width - 0.5) * 1000) / 1000}));
}

// A row without "|" prints nothing and takes no line; the heading is cut to 255 characters.
TEST(StatListPrint, RowWithoutSeparatorAndLongCaption) {
  const QString caption = QString(300, QLatin1Char('x'));
  const auto pages = PrintRows(caption, lkBinomialCoefficients, {"0|1", "junk", "1|2"});
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_TRUE(FindText(pages[0], caption.left(255)));
  const auto lines = BodyLines(pages[0], caption.left(255));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1].Runs[1]->Text, "1");
  EXPECT_EQ(lines[2].Runs[1]->Text, "2");
  EXPECT_NEAR(lines[2].Baseline - lines[1].Baseline, lines[1].Baseline - lines[0].Baseline, 1e-9);
  EXPECT_FALSE(FindText(pages[0], "junk"));
}

} // namespace
