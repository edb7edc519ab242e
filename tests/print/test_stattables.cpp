// The printed normal and critical t tables laid out on held pages: first and last rows, known
// values, the column heads with their subscripts, and page breaks that repeat the full header
// and never leave a heading row alone at the bottom of a page; in high precision every printed
// value against the 50-digit truth.
#include "core/analysis/test_highprecision_truth.h"
#include "core/numtext/numtext.h"
#include "core/stats/gammabeta.h"
#include "print/pageframe.h"
#include "print/reporttestutil.h"
#include "print/repsys.h"
#include "print/stattables.h"

#include <gtest/gtest.h>

using namespace vezaza;
using vezaza::test::FindText;

namespace {

using TRow = std::vector<const TTextItem *>;

// The runs of every printed line of the page, top to bottom.
std::vector<TRow> Lines(const TReportPage &page) {
  std::vector<TRow> rows;
  for (test::TPrintedLine &line : test::LinesOf(page))
    rows.push_back(std::move(line.Runs));
  return rows;
}

bool IsDataRow(const TRow &row) {
  bool number = false;
  if (row.size() == 11)
    row[0]->Text.toDouble(&number);
  return number;
}

bool IsHeadingRow(const TRow &row, const QString &side) {
  return !row.empty() && row[0]->Text == side;
}

struct TTable {
  std::vector<TReportPage> pages;
  std::vector<TRow> dataRows;
};

TTable Lay(const TPrintHandler &handler, const TPageGeometry &sheet) {
  TTable table;
  table.pages = *GenerateReport(handler, sheet, {}, nullptr);
  for (const TReportPage &page : table.pages)
    for (const TRow &row : Lines(page))
      if (IsDataRow(row))
        table.dataRows.push_back(row);
  return table;
}

const TPageGeometry a4{210 / 25.4, 297 / 25.4, 0, 0, 0, 0};

// Every page: the frame's heading, the two title lines, one heading row above the first
// data row, and a data row as the last row of the table on the page.
void ExpectEveryPageHeaded(const TTable &table, const QString &heading, const QString &title,
                           const QString &side) {
  for (std::size_t p = 0; p < table.pages.size(); ++p) {
    const std::vector<TRow> lines = Lines(table.pages[p]);
    EXPECT_TRUE(FindText(table.pages[p], heading)) << "page " << p + 1;
    EXPECT_TRUE(FindText(table.pages[p], title)) << "page " << p + 1;
    int headingAt = -1, firstData = -1, lastTableRow = -1;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
      if (IsHeadingRow(lines[i], side)) {
        EXPECT_EQ(headingAt, -1) << "two heading rows on page " << p + 1;
        headingAt = lastTableRow = i;
      } else if (IsDataRow(lines[i])) {
        if (firstData < 0)
          firstData = i;
        lastTableRow = i;
      }
    }
    ASSERT_GE(headingAt, 0) << "page " << p + 1;
    EXPECT_LT(headingAt, firstData) << "page " << p + 1;
    EXPECT_TRUE(IsDataRow(lines[lastTableRow])) << "page " << p + 1;
  }
}

} // namespace

TEST(NormalTable, FortyOneRowsOfAreasFromZeroToFour) {
  const TTable table = Lay(PrintNormalTable, a4);
  ASSERT_EQ(table.dataRows.size(), 41u);
  for (int i = 0; i < 41; ++i)
    EXPECT_EQ(table.dataRows[i][0]->Text, QString::number(i / 10.0, 'f', 1));
  EXPECT_EQ(table.dataRows[0][1]->Text, "0.00000");
  EXPECT_EQ(table.dataRows[19][7]->Text, "0.47500"); // x = 1.96
  EXPECT_EQ(table.dataRows[10][1]->Text, "0.34134"); // x = 1.00
  EXPECT_EQ(table.dataRows[40][1]->Text, "0.49997"); // x = 4.00
  EXPECT_TRUE(table.dataRows[0][0]->Font.Bold);
  EXPECT_FALSE(table.dataRows[0][1]->Font.Bold);
  ExpectEveryPageHeaded(table, "Standard Normal Distribution", "Area Under Curve between 0 and X",
                        "x");
}

TEST(NormalTable, HeadingRowIsBoldWithALargerItalicSideHead) {
  const TTable table = Lay(PrintNormalTable, a4);
  const TReportPage &page = table.pages[0];
  const TTextItem *x = FindText(page, "x");
  ASSERT_TRUE(x);
  EXPECT_TRUE(x->Font.Bold && x->Font.Italic);
  EXPECT_EQ(x->Font.Points, 10);
  for (const TRow &row : Lines(page))
    if (IsHeadingRow(row, "x")) {
      ASSERT_EQ(row.size(), 11u);
      for (int j = 1; j <= 10; ++j) {
        EXPECT_EQ(row[j]->Text, QString::number(j - 1));
        EXPECT_TRUE(row[j]->Font.Bold && !row[j]->Font.Italic);
        EXPECT_EQ(row[j]->Font.Points, 8);
      }
    }
  // The title lines centre on the sheet, not on the writing area.
  const TTextItem *title = FindText(page, "Mean = 0, Standard Deviation = 1");
  EXPECT_NEAR(title->X + TextWidth(title->Font, title->Text) / 2, page.Width / 2, 1e-9);
}

TEST(CriticalTTable, ThreeHundredRowsOverSeveralPagesEachUnderTheFullHeader) {
  const TTable table = Lay(PrintCriticalTTable, a4);
  ASSERT_EQ(table.dataRows.size(), 300u);
  for (int df = 1; df <= 300; ++df)
    ASSERT_EQ(table.dataRows[df - 1][0]->Text, QString::number(df));
  EXPECT_EQ(table.dataRows[0][4]->Text, "6.31375");        // p = 0.05, 1 degree of freedom
  EXPECT_EQ(table.dataRows[0][1]->Text, "1.37638");        // p = 0.2
  EXPECT_EQ(table.dataRows[299][4]->Text.left(4), "1.64"); // close to the normal 1.645
  EXPECT_GE(table.pages.size(), 4u);
  ExpectEveryPageHeaded(table, "Critical t (Student t)",
                        "the subscript of t for given Degrees of Freedom", "D.F.");
  EXPECT_TRUE(FindText(table.pages.back(), QStringLiteral("Page %1.").arg(table.pages.size())));
}

TEST(CriticalTTable, ColumnHeadsAreTWithTheProbabilityAsSubscript) {
  const TTable table = Lay(PrintCriticalTTable, a4);
  const TReportPage &page = table.pages[1];
  const QStringList probabilities = {"0.200", "0.150", "0.100", "0.050", "0.025",
                                     "0.020", "0.010", "0.005", "0.002", "0.001"};
  std::vector<const TTextItem *> ts;
  for (const TTextItem &t : page.Texts)
    if (t.Text == "t")
      ts.push_back(&t);
  ASSERT_EQ(ts.size(), 10u);
  for (int i = 0; i < 10; ++i) {
    const TTextItem *sub = FindText(page, probabilities[i]);
    ASSERT_TRUE(sub) << probabilities[i].toStdString();
    EXPECT_NEAR(sub->X, ts[i]->X + TextWidth(ts[i]->Font, "t"), 1e-9);
    EXPECT_GT(sub->Baseline, ts[i]->Baseline);
    EXPECT_LT(sub->Font.Points, ts[i]->Font.Points);
  }
}

// Each head "t" + subscript sits in its cell as one centred run, and the subscript stays
// inside the cell: above its bottom border, which is also the first data row's top border.
TEST(CriticalTTable, ColumnHeadsAreCentredInsideTheirCells) {
  const TTable table = Lay(PrintCriticalTTable, a4);
  for (std::size_t p = 0; p < table.pages.size(); ++p) {
    SCOPED_TRACE(p + 1);
    const TReportPage &page = table.pages[p];
    std::vector<const TTextItem *> ts;
    for (const TTextItem &t : page.Texts)
      if (t.Text == "t")
        ts.push_back(&t);
    ASSERT_EQ(ts.size(), 10u);
    // The vertical borders of the heading row, left to right, and its bottom border.
    std::vector<double> borders;
    double bottom = 1e9;
    for (const TLineItem &l : page.Lines) {
      if (l.X1 == l.X2 && l.Y1 < ts[0]->Baseline && l.Y2 > ts[0]->Baseline)
        borders.push_back(l.X1);
      if (l.Y1 == l.Y2 && l.Y1 > ts[0]->Baseline)
        bottom = std::min(bottom, l.Y1);
    }
    std::sort(borders.begin(), borders.end());
    borders.erase(std::unique(borders.begin(), borders.end()), borders.end());
    ASSERT_EQ(borders.size(), 12u); // the side column and ten heads
    for (int i = 0; i < 10; ++i) {
      const TTextItem *t = ts[i];
      const TTextItem *sub = &t[1]; // the subscript is laid out right after its "t"
      ASSERT_LT(sub, page.Texts.data() + page.Texts.size());
      const double runLeft = t->X, runRight = sub->X + TextWidth(sub->Font, sub->Text);
      const double cellCentre = (borders[i + 1] + borders[i + 2]) / 2;
      EXPECT_NEAR((runLeft + runRight) / 2, cellCentre, 0.002) << i;
      EXPECT_LT(sub->Baseline + FontDescent(sub->Font), bottom + 1e-9) << i;
    }
  }
}

TEST(CriticalTTable, ANarrowPageBreaksBeforeRowsWouldRunPastTheBody) {
  // Half a page: many breaks. Every data row must lie inside the body area.
  const TPageGeometry shortSheet{8.5, 4.5, 0, 0, 0, 0};
  const TTable table = Lay(PrintCriticalTTable, shortSheet);
  ASSERT_EQ(table.dataRows.size(), 300u);
  EXPECT_GT(table.pages.size(), 10u);
  const double bodyBottom = shortSheet.Height - 0.55;
  for (const TRow &row : table.dataRows)
    EXPECT_LE(row[0]->Baseline + FontDescent(row[0]->Font), bodyBottom + 1e-9);
  ExpectEveryPageHeaded(table, "Critical t (Student t)",
                        "the subscript of t for given Degrees of Freedom", "D.F.");
}

// The values are computed on every core before the pages are laid out; each printed value
// must still be the text of the two-tailed search at 2p, in its own row and column.
TEST(CriticalTTable, EveryValueIsTheTwoTailedQuantileAtTwiceTheArea) {
  const TTable table = Lay(PrintCriticalTTable, a4);
  ASSERT_EQ(table.dataRows.size(), 300u);
  for (int df = 1; df <= 300; ++df)
    for (int j = 0; j < 10; ++j) {
      const float t =
          InverseStudentTTwoTailed(static_cast<float>(2 * CriticalTProbabilities[j]), df);
      ASSERT_EQ(table.dataRows[df - 1][j + 1]->Text, QString::fromStdString(RealToFixedText(t, 5)))
          << "df " << df << ", column " << j + 1;
    }
}

// Cancelling on the second page stops the layout while later rows are still being computed
// on other threads; the report ends with no pages and every thread stops.
TEST(CriticalTTable, CancelledPartWayLaysOutNothingMore) {
  class TCancelAtPageTwo : public IReportStatus {
  public:
    bool Update(const QString &text) override { return text != QStringLiteral("page 2"); }
  } status;
  EXPECT_FALSE(GenerateReport(PrintCriticalTTable, a4, QStringLiteral("page %p"), &status));
  EXPECT_EQ(Lay(PrintCriticalTTable, a4).dataRows.size(), 300u);
}

namespace {

namespace truth = vezaza::testing::truth;
using truth::Big;

// True when text, a number with five decimals, is value correctly rounded: value lies within
// half a unit of its last place.
bool RoundsTo(const QString &text, const Big &value) {
  return abs(Big(text.toStdString()) - value) <= Big("0.000005");
}

// True when text, a number with five decimals, is the t with P(T > t) = p correctly rounded:
// the upper tail falls from at least p to at most p across the half-unit around it.
bool RoundsToUpperQuantile(const QString &text, const truth::TBigContinuous &t, const Big &p) {
  const Big printed(text.toStdString()), half("0.000005");
  return t.Upper(printed - half) >= p && t.Upper(printed + half) <= p;
}

// The column's probability as the decimal its head shows.
Big DecimalProbability(long double p) {
  return Big(RealToFixedText(p, 3));
}

} // namespace

// The checks below can fail: they refuse the classic table's wrong last digits and take the
// truth's.
TEST(PreciseTables, TheTruthChecksRefuseWrongLastDigits) {
  const truth::TBigContinuous t284 = truth::BigStudentT(284);
  const Big p("0.05");
  EXPECT_TRUE(RoundsToUpperQuantile("1.65024", t284, p));
  for (const char *wrong : {"1.65043", "1.65023", "1.65025"})
    EXPECT_FALSE(RoundsToUpperQuantile(wrong, t284, p)) << wrong;
  const truth::TBigContinuous normal = truth::BigNormal(0, 1);
  const Big area = normal.Lower(Big("1.36")) - Big("0.5");
  EXPECT_TRUE(RoundsTo("0.41309", area));
  EXPECT_FALSE(RoundsTo("0.41308", area));
}

// All 3000 printed critical values against the 50-digit truth, on the pages as laid out.
TEST(PreciseTables, EveryCriticalTValueIsCorrectlyRounded) {
  const TTable table = Lay(CriticalTTableHandler(true), a4);
  ASSERT_EQ(table.dataRows.size(), 300u);
  int wrong = 0;
  for (int df = 1; df <= 300; ++df) {
    const truth::TBigContinuous t = truth::BigStudentT(df);
    const TRow &row = table.dataRows[df - 1];
    ASSERT_EQ(row[0]->Text, QString::number(df));
    for (int j = 0; j < 10; ++j) {
      const Big p = DecimalProbability(CriticalTProbabilities[j]);
      if (RoundsToUpperQuantile(row[j + 1]->Text, t, p))
        continue;
      ++wrong;
      ADD_FAILURE() << "df " << df << ", P(T > t) = " << p << ": printed "
                    << row[j + 1]->Text.toStdString() << ", truth "
                    << truth::BigQuantile(t, p, true, row[j + 1]->Text.toDouble());
    }
  }
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(table.dataRows[283][4]->Text, "1.65024");
}

// All 410 printed areas P(0 < X < x) against the 50-digit truth.
TEST(PreciseTables, EveryNormalAreaIsCorrectlyRounded) {
  const TTable table = Lay(NormalTableHandler(true), a4);
  ASSERT_EQ(table.dataRows.size(), 41u);
  const truth::TBigContinuous normal = truth::BigNormal(0, 1);
  for (int i = 0; i < 41; ++i)
    for (int j = 0; j < 10; ++j) {
      const Big x = Big(10 * i + j) / 100;
      const Big area = normal.Lower(x) - Big("0.5");
      EXPECT_TRUE(RoundsTo(table.dataRows[i][j + 1]->Text, area))
          << "x = " << x << ": printed " << table.dataRows[i][j + 1]->Text.toStdString()
          << ", truth " << area;
    }
  EXPECT_EQ(table.dataRows[13][7]->Text, "0.41309");
}

// A high-precision table has the classic one's pages, headers and side column, with a line
// saying how it was made under the title lines of every page; the classic table has none.
TEST(PreciseTables, HighPrecisionTablesSaySoOnEveryPage) {
  const QString note = QString::fromLatin1(HighPrecisionTableNote);
  struct Case {
    TPrintHandler Classic, Precise;
    QString Heading, Title, Side, Subtitle;
  };
  const Case cases[] = {
      {PrintNormalTable, NormalTableHandler(true), "Standard Normal Distribution",
       "Area Under Curve between 0 and X", "x", "Mean = 0, Standard Deviation = 1"},
      {PrintCriticalTTable, CriticalTTableHandler(true), "Critical t (Student t)",
       "Value such that Area Under Curve between value and Infinity is", "D.F.",
       "the subscript of t for given Degrees of Freedom"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Heading.toStdString());
    const TTable classic = Lay(c.Classic, a4), precise = Lay(c.Precise, a4);
    ExpectEveryPageHeaded(precise, c.Heading, c.Title, c.Side);
    ASSERT_EQ(precise.dataRows.size(), classic.dataRows.size());
    for (std::size_t r = 0; r < precise.dataRows.size(); ++r)
      EXPECT_EQ(precise.dataRows[r][0]->Text, classic.dataRows[r][0]->Text);
    for (const TReportPage &page : classic.pages)
      EXPECT_FALSE(FindText(page, note));
    for (const TReportPage &page : precise.pages) {
      const TTextItem *line = FindText(page, note);
      ASSERT_TRUE(line);
      const TTextItem *subtitle = FindText(page, c.Subtitle);
      ASSERT_TRUE(subtitle);
      EXPECT_GT(line->Baseline, subtitle->Baseline);
      EXPECT_TRUE(line->Font.Italic);
      EXPECT_NEAR(line->X + TextWidth(line->Font, line->Text) / 2, page.Width / 2, 1e-9);
    }
  }
}
