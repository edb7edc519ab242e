// Layout of the report canvas on held pages: cursor and lines, LinesLeft at a page's end, tab
// cells (placement, cut-to-fit, justification override, borders), tab characters in Print,
// subscripts and font resets.
#include "print/canvas.h"
#include "print/reportfont.h"
#include "print/reporttestutil.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QStringList>

using namespace vezaza;
using vezaza::test::Arial;
using vezaza::test::FindText;

namespace {

// Every expected position below is built from the same width and font-metric functions the canvas
// uses, so canvas and test should agree to rounding error.
constexpr double tol = 1e-9;

// A sheet 8.5 by 11 units with all four unprintable borders zero, so the section coordinates set
// below are also the positions the page items report.
TPageGeometry Letter() {
  return TPageGeometry{8.5, 11, 0, 0, 0, 0};
}

// A canvas whose writing area starts at (1, 1).
TReportCanvas MakeCanvas() {
  TReportCanvas c(Letter());
  c.SetSectionLeft(1);
  c.SetSectionTop(1);
  c.SetSectionRight(7.5);
  c.SetSectionBottom(10);
  // The font is set before Home, so Home puts the first baseline one 10-point ascent below the
  // section top, at 1 + ascent, as the first test checks.
  c.SetFont("Arial", 10);
  c.Home();
  return c;
}

} // namespace

TEST(ReportCanvas, PrintAdvancesAlongTheLineAndNewLineMovesDownOneFontLine) {
  TReportCanvas c = MakeCanvas();
  const double ascent = FontAscent(Arial(10));
  ASSERT_GT(ascent, 0.1);
  EXPECT_NEAR(c.Baseline(), 1 + ascent, tol);
  c.Print("Mean");
  c.Print(" = 0");
  c.NewLine();
  c.SetFont("Arial", 14);
  c.PrintLine("Next");
  const auto pages = c.TakePages();
  ASSERT_EQ(pages.size(), 1u);
  const TTextItem *mean = FindText(pages[0], "Mean");
  const TTextItem *rest = FindText(pages[0], " = 0");
  const TTextItem *next = FindText(pages[0], "Next");
  ASSERT_TRUE(mean && rest && next);
  EXPECT_NEAR(mean->X, 1, tol);
  // Runs printed on one line follow on: the second starts where the measured width of the first
  // ends.
  EXPECT_NEAR(rest->X, 1 + TextWidth(Arial(10), "Mean"), tol);
  EXPECT_NEAR(rest->Baseline, mean->Baseline, tol);
  // The line ended while the 10-point font was current: one 10-point line further down.
  EXPECT_NEAR(next->Baseline, mean->Baseline + FontHeight(Arial(10)), tol);
  EXPECT_NEAR(next->X, 1, tol);
}

TEST(ReportCanvas, LinesLeftCountsTheCursorLineAndWholeLinesBelowIt) {
  const double h = FontHeight(Arial(10));
  struct Case {
    double areaLines; // height of the writing area in 10-point lines
    int newLines;     // NewLine calls before asking
    int expected;
  };
  const Case cases[] = {
      {5, 0, 5},   {5, 4, 1},   {5, 5, 0}, {5.5, 4, 1},
      {5.5, 5, 0}, {0.9, 0, 0}, {1, 0, 1}, {40.99, 0, 40},
  };
  for (const Case &k : cases) {
    TReportCanvas c(Letter());
    c.SetFont("Arial", 10);
    c.SetSectionTop(1);
    // The bottom is placed in multiples of the 10-point line height, so each case puts it exactly
    // on or between line boundaries.
    c.SetSectionBottom(1 + k.areaLines * h);
    c.Home();
    for (int i = 0; i < k.newLines; ++i)
      c.NewLine();
    EXPECT_EQ(c.LinesLeft(), k.expected) << k.areaLines << " lines, " << k.newLines << " down";
  }
}

TEST(ReportCanvas, TabCellsPlaceTextByJustificationWithinTheInnerMargins) {
  TReportCanvas c = MakeCanvas();
  // With an inner margin of 5, left-aligned text starts at 1.05 and right-aligned text ends 0.05
  // short of the cell's right edge. TabAfterPrevious starts a cell where the last one ends: 1 +
  // 1.5 = 2.5, then 2.5 + 2 = 4.5, so the third cell ends at 5.5.
  c.SetTab(1, pjLeft, 1.5, 5, blNone, 0);
  c.SetTab(TabAfterPrevious, pjCentre, 2, 10, blNone, 0);
  c.SetTab(TabAfterPrevious, pjRight, 1, 5, blNone, 0);
  c.PrintTab("L");
  c.PrintTab("C");
  c.PrintTab("R");
  c.NewLine();
  c.SetTabJustificationOverride(pjCentre);
  c.PrintTab("l");
  c.PrintTab("c");
  c.PrintTab("r");
  c.NewLine();
  c.SetTabJustificationOverride(std::nullopt);
  c.PrintTab("own");
  const auto pages = c.TakePages();
  const TReportPage &p = pages[0];
  const auto w = [](const char *s) { return TextWidth(Arial(10), s); };
  EXPECT_NEAR(FindText(p, "L")->X, 1.05, tol);
  // Centred text does not use the inner margin; it sits halfway across the full cell, here 2 wide
  // from 2.5.
  EXPECT_NEAR(FindText(p, "C")->X, 2.5 + (2 - w("C")) / 2, tol);
  EXPECT_NEAR(FindText(p, "R")->X, 5.5 - 0.05 - w("R"), tol);
  // With the override every cell centres its text.
  EXPECT_NEAR(FindText(p, "l")->X, 1 + (1.5 - w("l")) / 2, tol);
  EXPECT_NEAR(FindText(p, "r")->X, 4.5 + (1 - w("r")) / 2, tol);
  // Cleared again: the first cell is left-aligned once more.
  EXPECT_NEAR(FindText(p, "own")->X, 1.05, tol);
}

TEST(ReportCanvas, TabTextTooWideForItsCellIsCutFromTheEnd) {
  TReportCanvas c = MakeCanvas();
  // This cell runs from 1 to 1.6, and its 0.05 margins leave 0.5 for text. Right-aligned text
  // therefore ends at 1.6 − 0.05 = 1.55.
  c.SetTab(1, pjRight, 0.6, 5, blNone, 0);
  c.SetTab(TabAfterPrevious, pjLeft, 3, 5, blNone, 0);
  const QString wide = "123456789012345678901234567890";
  c.PrintTab(wide);
  c.PrintTab(wide);
  const auto pages = c.TakePages();
  const auto &texts = pages[0].Texts;
  ASSERT_EQ(texts.size(), 2u);
  const QString cut = texts[0].Text;
  ASSERT_FALSE(cut.isEmpty());
  EXPECT_TRUE(wide.startsWith(cut));
  // The cut keeps the longest prefix that fits in 0.5. One more character would exceed it, which
  // the next check confirms.
  EXPECT_LE(TextWidth(Arial(10), cut), 0.5 + tol);
  EXPECT_GT(TextWidth(Arial(10), wide.left(cut.size() + 1)), 0.5);
  // Cut text still ends at the cell's right inner margin.
  EXPECT_NEAR(texts[0].X + TextWidth(Arial(10), cut), 1.55, tol);
  EXPECT_EQ(texts[1].Text, wide); // fits in the wide cell
}

TEST(ReportCanvas, TabCharactersInPrintMoveToTheNextCell) {
  TReportCanvas c = MakeCanvas();
  // Margin 0 here, so text after each tab character starts exactly on its cell's left edge (2,
  // then 3). Text before the first tab prints at the cursor, x = 1.
  c.SetTab(2, pjLeft, 1, 0, blNone, 0);
  c.SetTab(TabAfterPrevious, pjLeft, 1, 0, blNone, 0);
  c.Print("lead\tone\ttwo");
  const auto pages = c.TakePages();
  EXPECT_NEAR(FindText(pages[0], "lead")->X, 1, tol);
  EXPECT_NEAR(FindText(pages[0], "one")->X, 2, tol);
  EXPECT_NEAR(FindText(pages[0], "two")->X, 3, tol);
}

TEST(ReportCanvas, SubscriptLandsAfterTheCellTextSmallerAndLower) {
  TReportCanvas c = MakeCanvas();
  c.SetFont("Arial", 8);
  c.SetTab(1, pjCentre, 0.6, 5, blAll, 0);
  c.SetBold(true);
  // The leading tab character moves into the centred 0.6-wide cell at 1 before the bold "t" is
  // printed.
  c.Print("\tt");
  c.SetSubscript(true);
  c.Print("0.050");
  c.SetSubscript(false);
  c.Print("!");
  const auto pages = c.TakePages();
  const TTextItem *t = FindText(pages[0], "t");
  const TTextItem *sub = FindText(pages[0], "0.050");
  const TTextItem *after = FindText(pages[0], "!");
  ASSERT_TRUE(t && sub && after);
  // The letter, its subscript and what follows in the cell are centred as one run.
  const double run = TextWidth(Arial(8, true), "t") + TextWidth(sub->Font, "0.050") +
                     TextWidth(Arial(8, true), "!");
  // The cell is centred once over the whole run, made of "t", the subscript and "!", not over its
  // first piece alone.
  EXPECT_NEAR(t->X, 1 + (0.6 - run) / 2, tol);
  EXPECT_NEAR(sub->X, t->X + TextWidth(Arial(8, true), "t"), tol);
  EXPECT_NEAR(after->X, sub->X + TextWidth(sub->Font, "0.050"), tol);
  EXPECT_LT(sub->Font.Points, t->Font.Points);
  EXPECT_TRUE(sub->Font.Bold);
  // Baselines grow down the page, so a larger baseline means the subscript sits lower.
  EXPECT_GT(sub->Baseline, t->Baseline);
  EXPECT_NEAR(after->Baseline, t->Baseline, tol);
  EXPECT_NEAR(after->Font.Points, 8, tol);
}

TEST(ReportCanvas, SetFontResetsStylesScriptsAndColour) {
  TReportCanvas c = MakeCanvas();
  c.SetBold(true);
  c.SetItalic(true);
  c.SetUnderline(true);
  c.SetSuperscript(true);
  c.SetSubscript(true); // excludes the superscript
  c.SetFontColour(Qt::red);
  c.Print("a");
  // SetFont switches the font and also clears bold, italic, underline, both scripts and the
  // colour. It does not move the cursor, so "b" stays on the current baseline.
  c.SetFont("Arial", 12);
  c.Print("b");
  const double baseline = c.Baseline();
  const auto pages = c.TakePages();
  const TTextItem *a = FindText(pages[0], "a");
  const TTextItem *b = FindText(pages[0], "b");
  // Had the superscript survived, "a" would be raised above "b"; the larger baseline shows the
  // subscript was the one in effect.
  EXPECT_GT(a->Baseline, b->Baseline); // lowered as a subscript, not raised
  EXPECT_EQ(a->Colour, QColor(Qt::red));
  EXPECT_EQ(b->Font, Arial(12));
  EXPECT_EQ(b->Colour, QColor(Qt::black));
  EXPECT_NEAR(b->Baseline, baseline, tol);
}

TEST(ReportCanvas, CellBordersOfConsecutiveRowsMeetAndShadeLiesUnderTheCell) {
  TReportCanvas c = MakeCanvas();
  // One cell with every border and shade 20, printed on two rows. That gives eight border lines
  // and one shade per row.
  c.SetTab(1, pjLeft, 1, 5, blAll, 20);
  c.PrintTab("a");
  c.NewLine();
  c.PrintTab("b");
  c.NewLine();
  const auto pages = c.TakePages();
  const TReportPage &p = pages[0];
  ASSERT_EQ(p.Lines.size(), 8u);
  ASSERT_EQ(p.Shades.size(), 2u);
  const TShadeItem &first = p.Shades[0], &second = p.Shades[1];
  // Each box spans from ascent above its baseline to descent below it, and the next row's box
  // starts where the previous one ends, so the shades meet without a gap.
  EXPECT_NEAR(first.Bottom, second.Top, tol);
  EXPECT_NEAR(first.Left, 1, tol);
  EXPECT_NEAR(first.Right, 2, tol);
  EXPECT_EQ(first.Shade, 20);
  const TTextItem *a = FindText(p, "a");
  EXPECT_NEAR(first.Top, a->Baseline - FontAscent(Arial(10)), tol);
  EXPECT_NEAR(first.Bottom, a->Baseline + FontDescent(Arial(10)), tol);
}

TEST(ReportCanvas, ACellBoxReachesUpToItsTallestTextAndDownToTheEndingFont) {
  TReportCanvas c = MakeCanvas();
  // Two shaded cells are printed in different fonts on one line. Both boxes share one height: the
  // top comes from the tallest text in the row (14-point ascent), the bottom from the font current
  // when the line ends (8-point descent).
  c.SetTab(1, pjLeft, 1, 5, blNone, 10);
  c.SetTab(TabAfterPrevious, pjLeft, 1, 5, blNone, 10);
  c.SetFont("Arial", 14);
  c.PrintTab("Big");
  c.SetFont("Arial", 8);
  c.PrintTab("small");
  // The baseline is read before NewLine, because the boxes belong to the line that NewLine closes.
  const double baseline = c.Baseline();
  c.NewLine();
  const auto pages = c.TakePages();
  ASSERT_EQ(pages[0].Shades.size(), 2u);
  for (const TShadeItem &s : pages[0].Shades) {
    EXPECT_NEAR(s.Top, baseline - FontAscent(Arial(14)), tol);
    EXPECT_NEAR(s.Bottom, baseline + FontDescent(Arial(8)), tol);
  }
}

TEST(ReportCanvas, HeaderAndFooterSitOnTheFirstAndLastLinesOfTheWritingArea) {
  TReportCanvas c = MakeCanvas();
  c.PrintHeader("top", pjRight);
  c.PrintFooter("end", pjCentre);
  c.PrintCentred("mid", 4);
  const auto pages = c.TakePages();
  const TReportPage &p = pages[0];
  const auto w = [](const char *s) { return TextWidth(Arial(10), s); };
  // The header sits on the first line of the area, right-justified to the section right (7.5). The
  // footer is centred between 1 and 7.5 with its descent resting on the section bottom (10).
  // PrintCentred centres on the given x, here 4.
  EXPECT_NEAR(FindText(p, "top")->X, 7.5 - w("top"), tol);
  EXPECT_NEAR(FindText(p, "top")->Baseline, 1 + FontAscent(Arial(10)), tol);
  EXPECT_NEAR(FindText(p, "end")->X, (1 + 7.5 - w("end")) / 2, tol);
  EXPECT_NEAR(FindText(p, "end")->Baseline, 10 - FontDescent(Arial(10)), tol);
  EXPECT_NEAR(FindText(p, "mid")->X, 4 - w("mid") / 2, tol);
}

TEST(ReportCanvas, NewPageCountsPagesAndAHookCanAbortBetweenPages) {
  TReportCanvas c = MakeCanvas();
  std::vector<int> announced;
  // The hook receives the number of the page being started and returns whether to continue. It is
  // not called for page 1, and returning false for page 3 makes NewPage throw EReportAborted. The
  // two pages already begun can still be taken.
  c.SetPageHook([&](int page) {
    announced.push_back(page);
    return page < 3;
  });
  c.Print("one");
  c.NewPage();
  EXPECT_EQ(c.CurrentPage(), 2);
  // A new page puts the cursor back on the first baseline of the writing area.
  EXPECT_NEAR(c.Baseline(), 1 + FontAscent(Arial(10)), tol);
  EXPECT_THROW(c.NewPage(), EReportAborted);
  EXPECT_EQ(announced, (std::vector<int>{2, 3}));
  EXPECT_EQ(c.TakePages().size(), 2u);
}

// Numbers are measured as the sum of their characters' advances; every width must still be
// the shaped width at the measuring resolution, for the fonts the tables and lists use.
TEST(ReportCanvas, NumberWidthsAreTheShapedWidths) {
  // Measuring device at 1200 dots per inch, given in dots per metre. An advance in dots divided by
  // 1200 is the width in the same units as TextWidth.
  QImage device(1, 1, QImage::Format_RGB32);
  device.setDotsPerMeterX(qRound(1200 / 0.0254));
  device.setDotsPerMeterY(qRound(1200 / 0.0254));
  const QStringList texts = {"6.31375",  "1.28155",  "300",    "0.001",        "1,234,567",
                             "-0.47500", "1.23E+45", "111",    "9.99999E-306", "",
                             "77.7",     "+4",       "t 0.05", "D.F.",         "1.2e5"};
  // Plain and bold 8 point, bold 10 point and a bold font at 0.7 of 8 points, each also tried in
  // italic.
  for (TCanvasFont font : {Arial(8), Arial(8, true), Arial(10, true), Arial(8 * 0.7, true)}) {
    for (const bool italic : {false, true}) {
      font.Italic = italic;
      const QFontMetricsF shaped(MakeReportFont(font, font.Points), &device);
      for (const QString &text : texts)
        EXPECT_EQ(TextWidth(font, text), shaped.horizontalAdvance(text) / 1200)
            << text.toStdString() << " at " << font.Points << " points";
    }
  }
}
