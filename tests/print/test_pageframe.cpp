// The page frame: margins from unprintable borders, the heading and footer places, the page
// number on each page, the body area and font it leaves, and the footer's date pattern.
#include "core/system/sysinfo.h"
#include "print/pageframe.h"
#include "print/reporttestutil.h"

#include <gtest/gtest.h>

using namespace vezaza;
using vezaza::test::Arial;
using vezaza::test::FindText;
using vezaza::test::FindTextStarting;

namespace {

// Tolerance for positions derived from the same margin and font-metric functions the frame uses.
constexpr double tol = 1e-9;

// An A4 sheet in inches (millimetres / 25.4); the arguments are its unprintable borders.
TPageGeometry A4(double left = 0, double top = 0, double right = 0, double bottom = 0) {
  return TPageGeometry{210 / 25.4, 297 / 25.4, left, top, right, bottom};
}

class PageFrame : public ::testing::Test {
protected:
  void SetUp() override {
    SetOwnerName("Ada Lovelace");
    // The clock moves forward a minute on each call and returns the new time. So the first frame
    // shows one minute after the start, and each later frame one more minute.
    SetReportClock([this] { return clock = clock.addSecs(60); });
  }
  // Clears the hook, so no later test formats its footer with this counting clock.
  void TearDown() override { SetReportClock({}); }
  QDateTime clock{QDate(2026, 3, 5), QTime(7, 3)};
};

} // namespace

TEST_F(PageFrame, MarginsFollowTheUnprintableBorders) {
  struct Case {
    TPageGeometry sheet;
    double left, top, right, bottom;
  };
  // Each margin is 0.5 unless the unprintable border plus 0.01 is larger. For example, 0.6 gives
  // 0.61, 0.495 gives 0.505, while 0.49 gives 0.5.
  const Case cases[] = {
      {A4(0.2, 0.2, 0.2, 0.2), 0.5, 0.5, 0.5, 0.5},
      {A4(0.6, 0.2, 0.2, 0.2), 0.61, 0.5, 0.5, 0.5},
      {A4(0.49, 0.495, 0.7, 1.0), 0.5, 0.505, 0.71, 1.01},
      {A4(), 0.5, 0.5, 0.5, 0.5},
  };
  for (const Case &k : cases) {
    TReportCanvas c(k.sheet);
    ComputeReportMargins(c);
    // ComputeReportMargins stores its result in shared state, which ReportMargins reads back.
    const TReportMargins &m = ReportMargins();
    EXPECT_NEAR(m.LeftMargin, k.left, tol);
    EXPECT_NEAR(m.TopMargin, k.top, tol);
    EXPECT_NEAR(m.RightMargin, k.right, tol);
    EXPECT_NEAR(m.BottomMargin, k.bottom, tol);
    EXPECT_NEAR(m.HorizontalMargins, k.left + k.right, tol);
  }
}

TEST_F(PageFrame, HeadingCentredAtTheTopAndFooterOnTheBottomMarginLine) {
  TReportCanvas c(A4(0.6, 0.2, 0.25, 0.3));
  PrintPageFrame(c, "Standard Normal Distribution");
  const auto pages = c.TakePages();
  const TReportPage &p = pages[0];
  // Only the left border (0.6) pushes its margin past 0.5, to 0.61; 0.2, 0.25 and 0.3 plus 0.01
  // stay below 0.5.
  const double left = 0.61, right = 210 / 25.4 - 0.5, top = 0.5, bottom = 297 / 25.4 - 0.5;

  const TTextItem *heading = FindText(p, "Standard Normal Distribution");
  ASSERT_TRUE(heading);
  EXPECT_EQ(heading->Font, Arial(14, true));
  EXPECT_NEAR(heading->X + TextWidth(heading->Font, heading->Text) / 2, (left + right) / 2, tol);
  EXPECT_NEAR(heading->Baseline, top + FontAscent(Arial(14, true)), tol);

  // The footer line hangs one 8-point descent above the bottom margin line.
  const double footerBaseline = bottom - FontDescent(Arial(8));
  const TTextItem *date = FindText(p, "Thu, 5 Mar 2026 07:04");
  const TTextItem *owner = FindText(p, "Printed by Ada Lovelace");
  const TTextItem *page = FindText(p, "Page 1.");
  ASSERT_TRUE(date && owner && page);
  for (const TTextItem *t : {date, owner, page}) {
    EXPECT_EQ(t->Font, Arial(8)) << t->Text.toStdString();
    EXPECT_NEAR(t->Baseline, footerBaseline, tol) << t->Text.toStdString();
  }
  // The date starts at the left margin, the owner line is centred and the page number ends at the
  // right margin.
  EXPECT_NEAR(date->X, left, tol);
  EXPECT_NEAR(owner->X + TextWidth(Arial(8), owner->Text) / 2, (left + right) / 2, tol);
  EXPECT_NEAR(page->X + TextWidth(Arial(8), page->Text), right, tol);
}

TEST_F(PageFrame, LeavesTheBodyAreaUnderTheHeadingInTheBodyFont) {
  TReportCanvas c(A4());
  // A tab set before the frame lets the test check that the frame removes it.
  c.SetTab(3, pjLeft, 1, 0, blNone, 0);
  PrintPageFrame(c, "Heading");
  EXPECT_EQ(c.CurrentFont(), Arial(10));
  // The body area starts at 1.0 and ends 0.05 above the bottom margin line (0.5 + 0.05 from the
  // sheet's foot).
  EXPECT_NEAR(c.GetSectionTop(), 1.0, tol);
  EXPECT_NEAR(c.GetSectionBottom(), 297 / 25.4 - 0.55, tol);
  EXPECT_NEAR(c.XPos(), 0.5, tol);
  // Home ran under the 8-point footer font: the first line is one 8-point line high.
  EXPECT_NEAR(c.Baseline(), 1.0 + FontAscent(Arial(8)), tol);
  // The tabs are gone: a tab text prints at the cursor.
  c.PrintTab("body");
  const auto pages = c.TakePages();
  EXPECT_NEAR(FindText(pages[0], "body")->X, 0.5, tol);
}

TEST_F(PageFrame, EachPageCarriesItsNumberAndTheTimeItsFrameWasDrawn) {
  TReportCanvas c(A4());
  for (int i = 0; i < 3; ++i) {
    if (i > 0)
      c.NewPage();
    PrintPageFrame(c, "Critical t (Student t)");
  }
  const auto pages = c.TakePages();
  ASSERT_EQ(pages.size(), 3u);
  const char *dates[] = {"Thu, 5 Mar 2026 07:04", "Thu, 5 Mar 2026 07:05", "Thu, 5 Mar 2026 07:06"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(FindText(pages[i], QStringLiteral("Page %1.").arg(i + 1))) << i;
    EXPECT_TRUE(FindText(pages[i], dates[i])) << i;
    EXPECT_TRUE(FindText(pages[i], "Critical t (Student t)")) << i;
  }
  // Each page shows only its own number; nothing of page 1's footer carries over to page 3.
  EXPECT_FALSE(FindTextStarting(pages[2], "Page 1"));
}

TEST_F(PageFrame, HeadingIsCutTo255Characters) {
  // The sheet is 200 wide so the width does not cut the heading, only the length limit does: 254
  // letters plus "b" make 255 characters.
  TReportCanvas c(TPageGeometry{200, 11, 0, 0, 0, 0}); // wide enough to show it all
  const QString longHeading = QString(254, 'a') + "bcd";
  PrintPageFrame(c, longHeading);
  const auto pages = c.TakePages();
  EXPECT_TRUE(FindText(pages[0], QString(254, 'a') + "b"));
}

TEST(ReportDate, PatternLettersGiveEnglishNamesAndPaddedNumbers) {
  const QDateTime when(QDate(2026, 12, 27), QTime(19, 5, 9));
  struct Case {
    const char *pattern, *expected;
  };
  // Doubled letters pad to two digits and single ones do not: "n" gives the minute 5 as "5", while
  // "ss" gives 9 seconds as "09". Three and four letters give short and full English names.
  const Case cases[] = {
      {"ddd, d mmm yyyy hh:nn", "Sun, 27 Dec 2026 19:05"},
      {"dddd d mmmm yy", "Sunday 27 December 26"},
      {"dd/mm/yyyy h:n:ss", "27/12/2026 19:5:09"},
      {"at hh", "at 19"},
  };
  for (const Case &k : cases)
    EXPECT_EQ(FormatReportDateTime(k.pattern, when).toStdString(), k.expected) << k.pattern;
  // The footer pattern gives a short weekday, the unpadded day, a short month name, a four-digit
  // year and a padded hour and minute.
  EXPECT_EQ(FormatReportDateTime(FooterDatePattern(), QDateTime(QDate(2026, 1, 2), QTime(8, 0)))
                .toStdString(),
            "Fri, 2 Jan 2026 08:00");
}
