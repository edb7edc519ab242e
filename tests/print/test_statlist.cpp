// The combinatorial lists: their rows for N = 0, 5, 25 and 1547, classic and exact, their
// captions, titles and column heads, and the print handler's columns, page breaks and header
// repeats.
#include "harness/separators.h"
#include "print/pageframe.h"
#include "print/reporttestutil.h"
#include "print/repsys.h"
#include "print/statlist.h"

#include <boost/multiprecision/cpp_int.hpp>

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

using TBigInt = boost::multiprecision::cpp_int;

// The exact list's text of a whole number, from its full decimal digits: all of them up to 19,
// else the first 18 rounded on the 19th (the digits after it only ever add to a half), in the
// classic rows' scientific form.
std::string ExactText(const TBigInt &v) {
  const std::string digits = v.str();
  if (digits.size() <= 19)
    return digits;
  std::string kept = digits.substr(0, 18);
  std::size_t exponent = digits.size() - 1;
  if (digits[18] >= '5') {
    int i = 17;
    for (; i >= 0 && kept[i] == '9'; --i)
      kept[i] = '0';
    if (i < 0) {
      kept.insert(kept.begin(), '1');
      ++exponent;
    } else {
      ++kept[i];
    }
  }
  kept.erase(kept.find_last_not_of('0') + 1);
  std::string text(1, kept[0]);
  if (kept.size() > 1)
    text += FormatSettings().DecimalSeparator + kept.substr(1);
  return text + "E" + std::to_string(exponent);
}

// The exact lists against whole numbers made another way: C(N, i) = N! / (i! (N - i)!) and
// P(N, i) = N! / (N - i)! from the factorials, every row of every kind for several N.
TEST(StatListRows, ExactListsHoldTheWholeNumbersCorrectlyRounded) {
  std::vector<TBigInt> factorial{1};
  for (unsigned i = 1; i <= 1547; ++i)
    factorial.push_back(factorial.back() * i);
  for (const int n : {0, 1, 5, 21, 25, 150, 1547}) {
    const auto binomial = BuildStatList(lkBinomialCoefficients, n, true);
    const auto factorials = BuildStatList(lkFactorials, n, true);
    const auto permutations = BuildStatList(lkPermutations, n, true);
    ASSERT_EQ(binomial.size(), static_cast<std::size_t>(n) + 1);
    ASSERT_EQ(factorials.size(), binomial.size());
    ASSERT_EQ(permutations.size(), binomial.size());
    for (int i = 0; i <= n; ++i) {
      const std::string head = std::to_string(i) + "|";
      ASSERT_EQ(binomial[i], head + ExactText(factorial[n] / (factorial[i] * factorial[n - i])))
          << "C(" << n << ", " << i << ")";
      ASSERT_EQ(factorials[i], head + ExactText(factorial[i])) << i << "!";
      ASSERT_EQ(permutations[i], head + ExactText(factorial[n] / factorial[n - i]))
          << "P(" << n << ", " << i << ")";
    }
  }
  EXPECT_TRUE(BuildStatList(lkFactorials, -1, true).empty());
}

// Rows whose classic value is wrong in its last shown digit: the exact list has the true
// digits, the classic one keeps its own.
TEST(StatListRows, ExactRowsWhereTheClassicDigitsAreWrong) {
  struct Case {
    int Kind, N, I;
    const char *Classic, *Exact;
  };
  const Case cases[] = {
      {lkBinomialCoefficients, 1547, 7, "4150476747189225670", "4150476747189225674"},
      {lkBinomialCoefficients, 1547, 26, "1.69584170690624015E56", "1.69584170690624016E56"},
      {lkFactorials, 1547, 57, "4.05269195048772167E76", "4.05269195048772168E76"},
      {lkPermutations, 1547, 1545, "9.56709922802214921E4263", "9.56709922802214919E4263"},
  };
  for (const Case &c : cases) {
    const std::string head = std::to_string(c.I) + "|";
    EXPECT_EQ(BuildStatList(c.Kind, c.N)[c.I], head + c.Classic);
    EXPECT_EQ(BuildStatList(c.Kind, c.N, true)[c.I], head + c.Exact);
  }
}

// The exact rows write the decimal separator the classic rows do.
TEST(StatListRows, ExactRowsUseTheLocalesDecimalSeparator) {
  for (const test::TSeparatorSet set : {test::PointComma, test::CommaPoint}) {
    test::TScopedSeparators separators(set);
    const auto classic = BuildStatList(lkFactorials, 25);
    const auto exact = BuildStatList(lkFactorials, 25, true);
    EXPECT_EQ(exact[21], classic[21]) << test::SetName(set);
    EXPECT_EQ(exact[21],
              set == test::PointComma ? "21|5.109094217170944E19" : "21|5,109094217170944E19");
  }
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
