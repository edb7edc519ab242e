// The list commands on real windows: the wait window on screen during the build and closed
// before the list window opens (also when the build fails), the list window's caption, rows,
// columns and colours for N = 0, 5 and 1547, every digit in sight at the end of a long list,
// copying the rows, OK, Print, and minimising.
#include "core/prefs/preferenceset.h"
#include "core/reports/statlistrows.h"
#include "harness/modaldriver.h"
#include "print/reporttestutil.h"
#include "print/repsys.h"
#include "ui/controls/qtcolour.h"
#include "ui/reports/statlistform.h"
#include "ui/reports/waitform.h"

#include "ui/controls/kvtlabel.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QImage>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using namespace vezaza;

namespace {

QString Cell(const QTableView &list, int row, int column) {
  return list.model()->index(row, column).data().toString();
}

// Records what the wait window does while a list command runs.
class ListCommand : public ::testing::Test {
protected:
  void SetUp() override {
    SetWaitWindowObserver([this](TKVTWaitForm *form, bool shown) {
      if (shown)
        CheckWaitWindow(*form);
      events.push_back(shown ? "wait shown" : "wait closed");
    });
  }
  void TearDown() override {
    SetWaitWindowObserver({});
    HideWaitWindow();
  }

  void CheckWaitWindow(TKVTWaitForm &form) {
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.windowTitle(), "Working....");
    EXPECT_EQ(form.size(), QSize(211, 142));
    auto *please = form.findChild<TKVTLabel *>("PleaseWaitLabel");
    auto *details = form.findChild<QLabel *>("DetailsLabel");
    ASSERT_TRUE(please && details);
    EXPECT_EQ(please->text(), " Please Wait! ");
    EXPECT_TRUE(please->font().bold());
    EXPECT_EQ(please->FontColour(), ToQColor(PreferenceSet().HeadingColour));
    EXPECT_EQ(details->text(), "Details");
    EXPECT_TRUE(details->isVisible());
  }

  std::vector<std::string> events;
};

struct TListCase {
  void (*Show)(int);
  int Kind;
  int N;
  const char *Caption;
};

TEST_F(ListCommand, WaitWindowDuringTheBuildThenTheListWindow) {
  const TListCase cases[] = {
      {ShowBinomialCoefficients, lkBinomialCoefficients, 0, "Binomial Coefficients for N = 0"},
      {ShowFactorials, lkFactorials, 0, "Factorials up to N = 0"},
      {ShowPermutations, lkPermutations, 0, "Permutations for N = 0"},
      {ShowBinomialCoefficients, lkBinomialCoefficients, 5, "Binomial Coefficients for N = 5"},
      {ShowFactorials, lkFactorials, 5, "Factorials up to N = 5"},
      {ShowPermutations, lkPermutations, 5, "Permutations for N = 5"},
      {ShowBinomialCoefficients, lkBinomialCoefficients, 1547,
       "Binomial Coefficients for N = 1547"},
      {ShowFactorials, lkFactorials, 1547, "Factorials up to N = 1547"},
      {ShowPermutations, lkPermutations, 1547, "Permutations for N = 1547"},
  };
  for (const TListCase &c : cases) {
    SCOPED_TRACE(c.Caption);
    events.clear();
    // The build runs first (and lets timers run while it paints the wait window); the driver
    // waits for the list window.
    vezaza::test::TModalDriver driver;
    driver.Then<TStatListForm>("list window", [&](TStatListForm &form) {
      events.push_back("list shown");
      EXPECT_EQ(WaitWindow(), nullptr);
      EXPECT_EQ(form.windowTitle(), c.Caption);
      EXPECT_EQ(form.ListKind(), c.Kind);
      auto *list = form.findChild<QTableView *>("LB");
      ASSERT_TRUE(list);
      ASSERT_EQ(list->model()->rowCount(), c.N + 1);
      const std::vector<std::string> rows = BuildStatList(c.Kind, c.N);
      for (int i : {0, c.N / 2, c.N}) {
        const std::string &row = rows[static_cast<std::size_t>(i)];
        EXPECT_EQ(Cell(*list, i, 0), QString::number(i));
        EXPECT_EQ(Cell(*list, i, 1), QString::fromStdString(row.substr(row.find('|') + 1)));
      }
      EXPECT_EQ(Cell(*list, 0, 1), "1");
      form.findChild<QPushButton *>("OKBtn")->click();
    });
    c.Show(c.N);
    EXPECT_EQ(driver.Finish(), "");
    EXPECT_EQ(events, (std::vector<std::string>{"wait shown", "wait closed", "list shown"}));
  }
}

TEST_F(ListCommand, WaitWindowClosesWhenTheBuildFails) {
  EXPECT_THROW(BuildUnderWaitWindow([]() -> std::vector<std::string> {
                 throw std::runtime_error("Floating point overflow");
               }),
               std::runtime_error);
  EXPECT_EQ(events, (std::vector<std::string>{"wait shown", "wait closed"}));
  EXPECT_EQ(WaitWindow(), nullptr);
}

// Only HideWaitWindow closes it: not its title bar's close request, not Escape.
TEST_F(ListCommand, WaitWindowRefusesToClose) {
  ShowWaitWindow();
  TKVTWaitForm *form = WaitWindow();
  ASSERT_TRUE(form);
  EXPECT_FALSE(form->close());
  QTest::keyClick(form, Qt::Key_Escape);
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(WaitWindow(), form);
  HideWaitWindow();
  EXPECT_EQ(WaitWindow(), nullptr);
  EXPECT_EQ(events, (std::vector<std::string>{"wait shown", "wait closed"}));
}

// The fixed window: the list over the top 324 pixels with its two columns on the read-only
// colour, Print bottom left and the default OK bottom right.
TEST(StatListForm, Layout) {
  PreferenceSet().ReadOnlyColour = RGBColour(10, 120, 200);
  TStatListForm form(lkPermutations, 5, BuildStatList(lkPermutations, 5));
  form.show();
  EXPECT_EQ(form.size(), QSize(315, 361));
  EXPECT_EQ(form.minimumSize(), form.maximumSize());
  auto *list = form.findChild<QTableView *>("LB");
  auto *ok = form.findChild<QPushButton *>("OKBtn");
  auto *print = form.findChild<QPushButton *>("PrintBtn");
  ASSERT_TRUE(list && ok && print);
  EXPECT_EQ(list->geometry(), QRect(0, 0, 315, 324));
  const QHeaderView *heads = list->horizontalHeader();
  EXPECT_EQ(list->model()->headerData(0, Qt::Horizontal).toString(), "N");
  EXPECT_EQ(list->model()->headerData(1, Qt::Horizontal).toString(), "Value");
  EXPECT_EQ(heads->sectionSize(0), 65);
  EXPECT_EQ(heads->sectionSize(1), 248);
  EXPECT_EQ(heads->height(), 17);
  EXPECT_TRUE(list->showGrid());
  EXPECT_EQ(list->palette().color(QPalette::Base), QColor(10, 120, 200));
  EXPECT_EQ(ok->text(), "OK");
  EXPECT_TRUE(ok->isDefault());
  EXPECT_EQ(print->text(), "Print");
  EXPECT_GE(print->y(), 324);
  EXPECT_LT(print->geometry().right(), ok->x());
  EXPECT_LE(ok->geometry().right(), 315);
  PreferenceSet() = EnhancedDefaults();
}

// Grid lines in the system's grey-text colour, or a darker grey where that one would not show
// on the read-only colour.
TEST(StatListForm, GridLinesShowOnTheBackground) {
  const QColor grey = ToQColor(clGrayText);
  for (TColor background : {RGBColour(255, 255, 255), RGBColour(0, 0, 0), RGBColour(40, 40, 40),
                            EnhancedDefaults().ReadOnlyColour}) {
    PreferenceSet().ReadOnlyColour = background;
    TStatListForm form(lkFactorials, 3, BuildStatList(lkFactorials, 3));
    form.show();
    auto *list = form.findChild<QTableView *>("LB");
    const QColor grid = QColor::fromRgba(
        static_cast<QRgb>(list->style()->styleHint(QStyle::SH_Table_GridLineColor, nullptr, list)));
    const int contrast = std::abs(grid.lightness() - ToQColor(background).lightness());
    EXPECT_GE(contrast, 64) << qPrintable(ToQColor(background).name());
    if (std::abs(grey.lightness() - ToQColor(background).lightness()) >= 64) {
      EXPECT_EQ(grid, grey);
    }
  }
  PreferenceSet() = EnhancedDefaults();
}

// 1548 rows: the view reaches the last one at once.
TEST(StatListForm, LongListScrollsToItsEnd) {
  TStatListForm form(lkFactorials, 1547, BuildStatList(lkFactorials, 1547));
  form.show();
  auto *list = form.findChild<QTableView *>("LB");
  ASSERT_TRUE(list);
  list->scrollToBottom();
  const QModelIndex last = list->indexAt(QPoint(5, list->viewport()->height() - 2));
  EXPECT_EQ(last.row(), 1547);
  EXPECT_EQ(Cell(*list, last.row(), 1), "1.91341984560442984E4264");
}

// The program runs with an application style sheet (the hints' look); the list must still be
// painted in the read-only colour under it.
class TAppStyleSheet {
public:
  TAppStyleSheet() : saved(qApp->styleSheet()) {
    qApp->setStyleSheet(QStringLiteral("QToolTip { padding: 1px 2px; }"));
  }
  ~TAppStyleSheet() { qApp->setStyleSheet(saved); }

private:
  QString saved;
};

// The horizontal extent of what is drawn in the cell other than its background and grid:
// {first, last} x inside the cell, or {-1, -1} when the cell is blank.
std::pair<int, int> InkColumns(const QImage &image, const QRect &cell, const QColor &background) {
  int first = -1, last = -1;
  for (int x = cell.left() + 1; x < cell.right() - 1; ++x)
    for (int y = cell.top() + 1; y < cell.bottom() - 1; ++y) {
      const QColor c = image.pixelColor(x, y);
      if (std::abs(c.lightness() - background.lightness()) > 60) {
        if (first < 0)
          first = x - cell.left();
        last = x - cell.left();
        break;
      }
    }
  return {first, last};
}

// At the end of the longest lists (Ctrl+End) every digit of both columns and both column heads
// stay in sight: no column is pushed out of the view, and each cell is wide enough for its
// text.
TEST(StatListForm, CtrlEndShowsEveryDigitAndTheHeads) {
  for (int kind : {lkBinomialCoefficients, lkFactorials, lkPermutations}) {
    SCOPED_TRACE(kind);
    TStatListForm form(static_cast<TListKind>(kind), 1547, BuildStatList(kind, 1547));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    auto *list = form.findChild<QTableView *>("LB");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(0, 1)).center());
    QTest::keyClick(list, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(list->currentIndex().row(), 1547);
    const QHeaderView *heads = list->horizontalHeader();
    EXPECT_TRUE(heads->isVisible());
    EXPECT_EQ(heads->sectionViewportPosition(0), 0);
    EXPECT_EQ(list->horizontalScrollBar()->value(), 0);
    const QRect view = list->viewport()->rect();
    const QFontMetrics metrics(list->font());
    for (int row : {1545, 1546, 1547})
      for (int column : {0, 1}) {
        const QModelIndex index = list->model()->index(row, column);
        const QRect cell = list->visualRect(index);
        EXPECT_TRUE(view.contains(cell)) << row << "/" << column;
        EXPECT_GT(cell.width(), metrics.horizontalAdvance(index.data().toString()) + 4)
            << row << "/" << column;
      }
  }
}

// The cells are painted in the read-only colour and the numbers sit at the right of their
// cells, under the program's application style sheet.
TEST(StatListForm, NumbersRightAlignedOnTheReadOnlyColour) {
  TAppStyleSheet sheet;
  const QColor background(200, 220, 150);
  PreferenceSet().ReadOnlyColour = RGBColour(200, 220, 150);
  TStatListForm form(lkFactorials, 5, BuildStatList(lkFactorials, 5));
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  auto *list = form.findChild<QTableView *>("LB");
  list->clearSelection();
  list->setCurrentIndex(QModelIndex());
  const QImage image = list->viewport()->grab().toImage();
  const QRect blank = list->visualRect(list->model()->index(5, 1));
  EXPECT_EQ(image.pixelColor(blank.left() + 3, blank.bottom() + 6), background);
  for (int row : {1, 5})
    for (int column : {0, 1}) {
      const QRect cell = list->visualRect(list->model()->index(row, column));
      EXPECT_EQ(image.pixelColor(cell.left() + 2, cell.top() + 2), background) << row;
      const auto [first, last] = InkColumns(image, cell, background);
      EXPECT_GT(first, cell.width() / 2) << row << "/" << column;
      EXPECT_GT(last, cell.width() - 12) << row << "/" << column;
    }
  PreferenceSet() = EnhancedDefaults();
}

// Ctrl+A then Ctrl+C, and the "Copy All" button, put the whole list on the clipboard as
// tab-separated lines; Ctrl+C alone copies the rows selected.
TEST(StatListForm, CopiesTheRowsAsTabSeparatedText) {
  TStatListForm form(lkPermutations, 5, BuildStatList(lkPermutations, 5));
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  const QString whole = "0\t1\n1\t5\n2\t20\n3\t60\n4\t120\n5\t120\n";
  auto *list = form.findChild<QTableView *>("LB");
  auto *copyAll = form.findChild<QPushButton *>("CopyAllBtn");
  ASSERT_TRUE(copyAll);
  EXPECT_EQ(copyAll->text(), "Copy All");
  list->setFocus();
  QClipboard *clipboard = QApplication::clipboard();
  clipboard->clear();
  QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(clipboard->text(), whole);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualRect(list->model()->index(2, 1)).center());
  QTest::keyClick(list, Qt::Key_Down, Qt::ShiftModifier);
  QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(clipboard->text(), "2\t20\n3\t60\n");
  clipboard->clear();
  QTest::mouseClick(copyAll, Qt::LeftButton);
  EXPECT_EQ(clipboard->text(), whole);
  EXPECT_TRUE(form.isVisible());
  // The buttons along the bottom do not overlap: Print, Copy All, OK.
  auto *print = form.findChild<QPushButton *>("PrintBtn");
  auto *ok = form.findChild<QPushButton *>("OKBtn");
  EXPECT_LT(print->geometry().right(), copyAll->x());
  EXPECT_LT(copyAll->geometry().right(), ok->x());
  EXPECT_GE(copyAll->y(), TStatListForm::ListHeight);
}

// Print prints exactly the rows shown, under the caption, through the report system.
TEST(StatListForm, PrintRunsTheListReport) {
  TRepSys &sys = RepSys();
  const TPreviewHook savedPreview = sys.OverridePreview;
  const TSetupHook savedSetup = sys.OverrideSetup;
  sys.OverrideSetup = nullptr;
  std::vector<TReportPage> previewed;
  sys.OverridePreview = [&](TRepSys &, const std::vector<TReportPage> &pages, QObject *) {
    previewed = pages;
  };
  TStatListForm form(lkPermutations, 5, {"0|1", "1|5", "5|120"});
  form.findChild<QPushButton *>("PrintBtn")->click();
  sys.OverridePreview = savedPreview;
  sys.OverrideSetup = savedSetup;
  EXPECT_EQ(sys.TitlePreview, "Permutations");
  EXPECT_EQ(sys.TitleStatus, "Report Status for Permutations");
  ASSERT_EQ(previewed.size(), 1u);
  const std::vector<QString> texts = test::Texts(previewed[0]);
  for (const char *text : {"Permutations for N = 5", "Value", "Permutations", "5", "120"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), QString(text)), texts.end()) << text;
  EXPECT_EQ(std::find(texts.begin(), texts.end(), QString("20")), texts.end());
}

// Minimising the list window minimises the program's other windows too.
TEST(StatListForm, MinimisingMinimisesTheProgram) {
  QWidget main;
  main.show();
  TStatListForm form(lkFactorials, 3, BuildStatList(lkFactorials, 3));
  form.show();
  form.showMinimized();
  EXPECT_TRUE(main.isMinimized());
}

} // namespace
