// The main window's report and list commands run their reports under the right titles, and
// the report windows take the preferences when they open.
#include "core/analysis/analysisstate.h"
#include "core/prefs/preferenceset.h"
#include "core/reports/statlistrows.h"
#include "harness/modaldriver.h"
#include "harness/separators.h"
#include "print/pageframe.h"
#include "print/reporttestutil.h"
#include "ui/controls/kvtedit.h"
#include "ui/controls/localeinit.h"
#include "ui/controls/qtcolour.h"
#include "ui/reports/mainreports.h"
#include "ui/reports/previewform.h"
#include "ui/reports/setupform.h"
#include "ui/reports/statlistform.h"

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace vezaza;
using vezaza::test::FindText;

namespace {

// Runs reports straight to a captured preview.
class MainReports : public ::testing::Test {
protected:
  // Swaps both hooks of the shared report system for the test: the setup hook is cleared, and the
  // preview hook keeps the pages instead of opening a window. TearDown puts the saved hooks back
  // so later tests see them unchanged.
  void SetUp() override {
    saved = {RepSys().OverrideSetup, RepSys().OverridePreview};
    RepSys().OverrideSetup = nullptr;
    // The pages are copied into previewed. Each case clears previewed first, so an empty vector
    // after a run means the preview hook was never reached.
    RepSys().OverridePreview = [this](TRepSys &, const std::vector<TReportPage> &pages, QObject *) {
      previewed = pages;
    };
  }
  void TearDown() override {
    RepSys().OverrideSetup = saved.first;
    RepSys().OverridePreview = saved.second;
  }
  // Holds the hooks found at SetUp until TearDown restores them.
  std::pair<TSetupHook, TPreviewHook> saved;
  std::vector<TReportPage> previewed;
};

TEST_F(MainReports, CommandsRunTheirReports) {
  AnalysisState state;
  state.Start();
  state.SelectDistribution(dkExponential);
  state.SelectRangeType(rtGreater);
  // FocusLost follows each SetText, as when the user leaves a field, before Calculate reads the
  // values.
  state.Mean.SetText("2");
  state.Mean.FocusLost();
  state.A.SetText("1");
  state.A.FocusLost();
  // With Mean 2 and A 1, the greater-than probability for the exponential is exp(-1/2) =
  // 0.6065307, the text the first case looks for.
  state.Calculate();
  struct Case {
    std::function<void()> Run;
    const char *Title;
    const char *Heading;
    const char *Text;
  };
  // Each case gives the command to run, the title it must leave in TitlePreview, a heading on page
  // one, and the end of one text item on page one.
  const Case cases[] = {
      {[&] { PrintAnswer(state, nullptr); }, "PDF Details", "VEZAZA™ Ridazira",
       "Probability: 0.6065307"},
      {[] { PrintNormal(nullptr); }, "Normal Table", "Standard Normal Distribution", "0.47500"},
      {[] { PrintCriticalT(nullptr); }, "Critical t Table", "Critical t (Student t)", "6.31375"},
  };
  for (const Case &c : cases) {
    previewed.clear();
    c.Run();
    EXPECT_EQ(RepSys().TitlePreview, c.Title);
    ASSERT_FALSE(previewed.empty()) << c.Title;
    EXPECT_TRUE(FindText(previewed[0], c.Heading)) << c.Title;
    bool found = false;
    // endsWith lets the item carry more text before the expected words.
    for (const TTextItem &t : previewed[0].Texts)
      found = found || t.Text.endsWith(c.Text);
    EXPECT_TRUE(found) << c.Text;
  }
}

// The footer's date speaks the language of the locale the program takes at start; in the C
// locale it stays English. Its layout is the same in every language.
TEST_F(MainReports, FooterDateUsesTheLocalesDayAndMonthNames) {
  // The clock is fixed so each run prints the same footer, and only the locale changes between
  // cases.
  const QDateTime when(QDate(2026, 12, 13), QTime(9, 5));
  SetReportClock([when] { return when; });
  struct Case {
    QLocale locale;
    const char *footer;
  };
  const Case cases[] = {
      {QLocale::c(), "Sun, 13 Dec 2026 09:05"},
      {QLocale(QLocale::English, QLocale::UnitedKingdom), "Sun, 13 Dec 2026 09:05"},
      {QLocale(QLocale::German, QLocale::Germany), "So., 13 Dez. 2026 09:05"},
      {QLocale(QLocale::French, QLocale::France), "dim., 13 déc. 2026 09:05"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.locale.name().toStdString());
    // The guard is built inside the loop ahead of InitLocaleSeparators, so it is undone for each
    // case rather than once for the whole loop.
    test::TScopedSeparators restore(test::PointComma);
    InitLocaleSeparators(c.locale);
    previewed.clear();
    PrintNormal(nullptr);
    // The normal table fits on one page, so its footer is on previewed[0].
    ASSERT_EQ(previewed.size(), 1u);
    const TTextItem *footer = FindText(previewed[0], QString::fromUtf8(c.footer));
    // On failure, shows the page's last text to reveal the footer that was printed.
    ASSERT_TRUE(footer) << test::Texts(previewed[0]).back().toStdString();
    // The footer starts at the left margin in every locale.
    EXPECT_NEAR(footer->X, ReportMargins().LeftMargin, 1e-9);
  }
  // An empty function clears the fixed clock for later tests.
  SetReportClock({});
}

TEST_F(MainReports, ShowStatListOpensTheListOfTheKind) {
  QString caption;
  vezaza::test::TModalDriver driver;
  driver.Then<TStatListForm>("list window", [&](TStatListForm &form) {
    caption = form.windowTitle();
    // Accepting closes the modal list window so ShowStatList returns and the driver can finish. An
    // empty string from Finish means every expected window was handled.
    form.accept();
  });
  ShowStatList(lkPermutations, 5);
  EXPECT_EQ(driver.Finish(), "");
  EXPECT_EQ(caption, "Permutations for N = 5");
}

// Group captions take the heading colour; the preview's tool buttons follow the flat
// setting and its fields the read-only colour.
TEST(ReportWindowPreferences, AppliedWhenTheWindowsOpen) {
  // Writes to the global preference set. EnhancedDefaults at the end puts it back.
  TPreferenceSet &p = PreferenceSet();
  p.HeadingColour = RGBColour(200, 10, 10);
  p.ReadOnlyColour = RGBColour(1, 2, 3);
  // Both values are tried, so autoRaise is shown to follow the setting rather than a fixed value.
  for (bool flat : {false, true}) {
    p.FlatToolButtons = flat;
    TRepSys sys;
    // One 8.5 by 11 page with empty item lists is enough to build the preview.
    const std::vector<TReportPage> pages(1, TReportPage{8.5, 11, {}, {}, {}});
    TKVTRPPreviewForm preview(sys, pages);
    for (const char *name : {"SBZoomIn", "SBNextPage", "SBDone"})
      EXPECT_EQ(preview.findChild<QToolButton *>(name)->autoRaise(), flat) << name;
    EXPECT_EQ(preview.findChild<TKVTEdit3 *>("ZoomEdit")->Model().ReadOnlyOnColour(),
              p.ReadOnlyColour);
  }
  TKVTRPSetupForm setup(RepSys(), smDestination, 0);
  const auto groups = setup.findChildren<QGroupBox *>();
  ASSERT_FALSE(groups.empty());
  // QColor::name gives #rrggbb, so RGB 200,10,10 must appear as #c80a0a in every group's style
  // sheet.
  for (QGroupBox *group : groups)
    EXPECT_TRUE(group->styleSheet().contains(ToQColor(p.HeadingColour).name()))
        << qPrintable(group->objectName());
  p = EnhancedDefaults();
}

} // namespace
