// The report preview window on seven held pages: the zoom and page fields' rules, the zoom
// and page commands, the keyboard table, the rulers and printing through the setup hook.
#include "print/pageframe.h"
#include "print/stattables.h"
#include "ui/reports/pageview.h"
#include "ui/reports/previewform.h"

#include "harness/filesizelimit.h"
#include "harness/modaldriver.h"
#include "ui/controls/kvtedit.h"
#include "ui/controls/kvtmessages.h"
#include "ui/controls/testseams.h"
#include "ui/help/helpsystem.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace vezaza;

namespace {

std::vector<TReportPage> SevenPages() {
  return *GenerateReport(
      [](TReportCanvas &report) {
        for (int i = 1; i <= 7; ++i) {
          if (i > 1)
            report.NewPage();
          PrintPageFrame(report, "Seven Pages");
        }
      },
      TPageGeometry{8.5, 11, 0, 0, 0, 0}, {}, nullptr);
}

class PreviewForm : public ::testing::Test {
protected:
  void SetUp() override {
    sys.TitlePreview = "Normal Table";
    sys.SystemPreview.Maximised = false;
    sys.SystemPreview.FormWidth = 800;
    sys.SystemPreview.FormHeight = 600;
    form = std::make_unique<TKVTRPPreviewForm>(sys, pages);
    form->show();
    QApplication::setActiveWindow(form.get());
    zoom = form->findChild<TKVTEdit3 *>("ZoomEdit");
    page = form->findChild<TKVTEdit3 *>("PageEdit");
    label = form->findChild<QLabel *>("PageLabel");
    scroll = form->findChild<QScrollArea *>("PageScroll");
    ASSERT_TRUE(zoom && page && label && scroll);
  }

  // Types text into a field the way a paste does, then leaves the field for the other one.
  void EnterAndLeave(TKVTEdit3 *field, const QString &text) {
    field->setFocus(Qt::TabFocusReason);
    field->setText(text);
    (field == zoom ? page : zoom)->setFocus(Qt::TabFocusReason);
  }

  void Click(const char *button) { form->findChild<QToolButton *>(button)->click(); }

  TRepSys sys;
  std::vector<TReportPage> pages = SevenPages();
  std::unique_ptr<TKVTRPPreviewForm> form;
  TKVTEdit3 *zoom = nullptr, *page = nullptr;
  QLabel *label = nullptr;
  QScrollArea *scroll = nullptr;
};

} // namespace

TEST_F(PreviewForm, StartsOnPageOneAtTheSettingsZoom) {
  EXPECT_EQ(form->windowTitle(), "Normal Table");
  EXPECT_EQ(label->text(), "Page 1 of 7");
  EXPECT_EQ(page->text(), "1");
  EXPECT_EQ(zoom->text(), "100.0");
  EXPECT_EQ(form->Rulers(), rtNone);
  EXPECT_FALSE(form->findChild<QWidget *>("HorizontalRuler")->isVisible());
  // At 100 % the page shows at its real size on the screen.
  EXPECT_EQ(form->PageView()->width(), qRound(8.5 * form->PageView()->logicalDpiX()));
}

TEST_F(PreviewForm, ZoomFieldTakesNumbersAndIgnoresOtherText) {
  const int redraws = form->PageView()->RedrawCount();
  EnterAndLeave(zoom, "abc");
  EXPECT_EQ(form->Zoom(), 100);
  EXPECT_EQ(zoom->text(), "100.0");
  EXPECT_EQ(form->PageView()->RedrawCount(), redraws);
  EnterAndLeave(zoom, "150");
  EXPECT_EQ(form->Zoom(), 150);
  EXPECT_EQ(zoom->text(), "150.0");
  EXPECT_EQ(form->PageView()->RedrawCount(), redraws + 1);
  EXPECT_EQ(form->PageView()->width(), qRound(8.5 * 1.5 * form->PageView()->logicalDpiX()));
  // Enter in the field commits it as leaving does.
  zoom->setFocus(Qt::TabFocusReason);
  zoom->selectAll();
  QTest::keyClicks(zoom, "75");
  QTest::keyClick(zoom, Qt::Key_Return);
  EXPECT_EQ(form->Zoom(), 75);
  EXPECT_EQ(zoom->text(), "75.0");
}

TEST_F(PreviewForm, PageFieldShowsAnotherPageButNotTheSameOneAgain) {
  EnterAndLeave(page, "3");
  EXPECT_EQ(form->CurrentPage(), 3);
  EXPECT_EQ(label->text(), "Page 3 of 7");
  const int redraws = form->PageView()->RedrawCount();
  EnterAndLeave(page, "3");
  EXPECT_EQ(form->PageView()->RedrawCount(), redraws);
  EnterAndLeave(page, "abc");
  EXPECT_EQ(form->CurrentPage(), 3);
  EXPECT_EQ(page->text(), "3");
  EnterAndLeave(page, "99");
  EXPECT_EQ(form->CurrentPage(), 7);
  EXPECT_EQ(label->text(), "Page 7 of 7");
}

TEST_F(PreviewForm, ZoomAndPageButtons) {
  Click("SBZoomIn");
  EXPECT_EQ(form->Zoom(), 110);
  Click("SBZoomOut");
  Click("SBZoomOut");
  EXPECT_EQ(form->Zoom(), 90);
  EXPECT_EQ(zoom->text(), "90.0");
  Click("SBZoomPage");
  QApplication::processEvents();
  EXPECT_LE(form->PageView()->width(), scroll->viewport()->width());
  EXPECT_LE(form->PageView()->height(), scroll->viewport()->height());
  EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
  Click("SBZoomPageWidth");
  QApplication::processEvents();
  EXPECT_LE(form->PageView()->width(), scroll->viewport()->width());
  EXPECT_GT(form->PageView()->width(), scroll->viewport()->width() * 0.95);
  Click("SBNextPage");
  Click("SBNextPage");
  EXPECT_EQ(label->text(), "Page 3 of 7");
  Click("SBPrevPage");
  EXPECT_EQ(form->CurrentPage(), 2);
  EXPECT_EQ(page->text(), "2");
}

TEST_F(PreviewForm, KeyboardScrollsThePageView) {
  form->SetZoom(200);
  QApplication::processEvents();
  QScrollBar *v = scroll->verticalScrollBar(), *h = scroll->horizontalScrollBar();
  ASSERT_GT(v->maximum(), 2 * scroll->viewport()->height());
  QTest::keyClick(scroll, Qt::Key_PageDown);
  EXPECT_EQ(v->value(), scroll->viewport()->height());
  QTest::keyClick(scroll, Qt::Key_Down, Qt::ControlModifier);
  EXPECT_EQ(v->value(), scroll->viewport()->height() + v->singleStep());
  QTest::keyClick(scroll, Qt::Key_End);
  EXPECT_EQ(v->value(), v->maximum());
  QTest::keyClick(zoom, Qt::Key_Home); // the fields follow the table too
  EXPECT_EQ(v->value(), 0);
  QTest::keyClick(scroll, Qt::Key_PageUp);
  EXPECT_EQ(v->value(), 0);
  QTest::keyClick(scroll, Qt::Key_Right, Qt::ControlModifier);
  EXPECT_EQ(h->value(), h->singleStep());
  QTest::keyClick(scroll, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(h->value(), std::min(h->maximum(), h->singleStep() + scroll->viewport()->width()));
  // Plain Left and Right move the caret in a field and leave the view alone.
  const int before = h->value();
  zoom->setFocus();
  zoom->setCursorPosition(2);
  QTest::keyClick(zoom, Qt::Key_Left);
  EXPECT_EQ(zoom->cursorPosition(), 1);
  EXPECT_EQ(h->value(), before);
}

// Page Up and Page Down turn the page at its top and bottom ends; Home and End go to the
// first and last page; the page that fits the view whole turns at once.
TEST_F(PreviewForm, PageKeysTurnPagesAtThePageEnds) {
  form->SetZoom(200);
  QApplication::processEvents();
  QScrollBar *v = scroll->verticalScrollBar();
  ASSERT_GT(v->maximum(), 0);
  struct Step {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    int page;
    int scrolled; // 0 at the top, 1 at the bottom, -1 neither
  };
  const Step steps[] = {
      {Qt::Key_End, {}, 7, 1},     {Qt::Key_PageDown, {}, 7, 1},
      {Qt::Key_PageUp, {}, 7, -1}, {Qt::Key_Home, Qt::ControlModifier, 1, 0},
      {Qt::Key_PageUp, {}, 1, 0},  {Qt::Key_End, Qt::ControlModifier, 7, 1},
      {Qt::Key_Home, {}, 1, 0},
  };
  for (const Step &s : steps) {
    SCOPED_TRACE(QKeySequence(s.key | s.mods).toString().toStdString());
    QTest::keyClick(scroll, s.key, s.mods);
    EXPECT_EQ(form->CurrentPage(), s.page);
    EXPECT_EQ(label->text(), QStringLiteral("Page %1 of 7").arg(s.page));
    if (s.scrolled >= 0) {
      EXPECT_EQ(v->value(), s.scrolled ? v->maximum() : 0);
    } else {
      EXPECT_GT(v->value(), 0);
      EXPECT_LT(v->value(), v->maximum());
    }
  }
  // Page Down through page 1 to its bottom, then on to the top of page 2; Page Up back.
  int presses = 0;
  while (v->value() < v->maximum() && presses++ < 100)
    QTest::keyClick(scroll, Qt::Key_PageDown);
  EXPECT_EQ(form->CurrentPage(), 1);
  QTest::keyClick(scroll, Qt::Key_PageDown);
  EXPECT_EQ(form->CurrentPage(), 2);
  EXPECT_EQ(v->value(), 0);
  QTest::keyClick(zoom, Qt::Key_PageUp); // the fields follow the table too
  EXPECT_EQ(form->CurrentPage(), 1);
  EXPECT_EQ(v->value(), v->maximum());
  // The whole page in view: every Page Down is the next page.
  Click("SBZoomPage");
  QApplication::processEvents();
  QTest::keyClick(scroll, Qt::Key_PageDown);
  QTest::keyClick(scroll, Qt::Key_PageDown);
  EXPECT_EQ(form->CurrentPage(), 3);
  QTest::keyClick(scroll, Qt::Key_PageUp);
  EXPECT_EQ(form->CurrentPage(), 2);
}

namespace {

// Notches of the mouse wheel over the page view's area (up for a positive count). Sent to the
// viewport: a wheel event that is not the window system's own goes to no parent.
void Wheel(QWidget *over, int notches, Qt::KeyboardModifiers mods = {}) {
  const QPointF at(over->width() / 2.0, over->height() / 2.0);
  QWheelEvent event(at, over->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                    mods, Qt::NoScrollPhase, false);
  QApplication::sendEvent(over, &event);
}

} // namespace

// The wheel scrolls the page, and at its top or bottom end turns to the page before or
// after; with Ctrl it zooms by the zoom step and leaves the page alone.
TEST_F(PreviewForm, WheelScrollsTurnsPagesAndZoomsWithCtrl) {
  form->SetZoom(200);
  QApplication::processEvents();
  QScrollBar *v = scroll->verticalScrollBar();
  QWidget *page = scroll->viewport();
  Wheel(page, -1);
  EXPECT_GT(v->value(), 0);
  EXPECT_EQ(form->CurrentPage(), 1);
  Wheel(page, 1);
  EXPECT_EQ(v->value(), 0);
  Wheel(page, 1); // at the top of the first page: nowhere to go
  EXPECT_EQ(form->CurrentPage(), 1);
  v->setValue(v->maximum());
  Wheel(page, -1);
  EXPECT_EQ(form->CurrentPage(), 2);
  EXPECT_EQ(v->value(), 0);
  Wheel(page, 1);
  EXPECT_EQ(form->CurrentPage(), 1);
  EXPECT_EQ(v->value(), v->maximum());
  Wheel(page, 1, Qt::ControlModifier);
  EXPECT_EQ(form->Zoom(), 210);
  EXPECT_EQ(zoom->text(), "210.0");
  Wheel(page, -3, Qt::ControlModifier);
  EXPECT_EQ(form->Zoom(), 180);
  EXPECT_EQ(form->CurrentPage(), 1);
}

// Zoom In and Zoom Out go as far as the zoom field does, 5 % to 1000 %, and stop there.
TEST_F(PreviewForm, ZoomButtonsReachTheFieldsLimits) {
  const std::pair<const char *, double> rows[] = {{"SBZoomIn", 1000}, {"SBZoomOut", 5}};
  for (const auto &[button, limit] : rows) {
    SCOPED_TRACE(button);
    for (int i = 0; i < 120; ++i)
      QTest::mouseClick(form->findChild<QToolButton *>(button), Qt::LeftButton);
    EXPECT_EQ(form->Zoom(), limit);
    EXPECT_EQ(zoom->text(), QString::number(limit, 'f', 1));
    EXPECT_EQ(form->PageView()->width(),
              qRound(8.5 * limit / 100 * form->PageView()->logicalDpiX()));
  }
}

namespace {

// The gaps in pixels between the long (numbered) ticks of a horizontal ruler as it draws
// itself: the columns whose tick reaches down from the ruler's middle to its bottom edge.
std::vector<int> WholeUnitGaps(QWidget &ruler) {
  const QImage image = ruler.grab().toImage();
  const QColor background = ruler.palette().window().color();
  const int bottom = image.height() - 1, middle = image.height() - image.height() / 2 + 1;
  std::vector<int> columns, gaps;
  for (int x = 0; x < image.width(); ++x) {
    bool tick = true;
    for (int y = middle; y <= bottom && tick; ++y)
      tick = image.pixelColor(x, y) != background;
    if (tick)
      columns.push_back(x);
  }
  for (std::size_t i = 1; i < columns.size(); ++i)
    gaps.push_back(columns[i] - columns[i - 1]);
  return gaps;
}

} // namespace

TEST_F(PreviewForm, RulersInInchesOrCentimetres) {
  auto *horizontal = form->findChild<QWidget *>("HorizontalRuler");
  const double inch = form->PageView()->PixelsPerInch();
  for (auto [units, unit] : {std::pair{rtInches, inch}, std::pair{rtCentimetres, inch / 2.54}}) {
    SCOPED_TRACE(unit);
    form->SetRulers(units);
    QApplication::processEvents();
    EXPECT_TRUE(horizontal->isVisible());
    EXPECT_TRUE(form->findChild<QWidget *>("VerticalRuler")->isVisible());
    const std::vector<int> gaps = WholeUnitGaps(*horizontal);
    ASSERT_GE(gaps.size(), 2u);
    for (int gap : gaps)
      EXPECT_NEAR(gap, unit, 1.0);
  }
  form->SetRulers(rtNone);
  EXPECT_FALSE(horizontal->isVisible());
  EXPECT_FALSE(form->findChild<QWidget *>("VerticalRuler")->isVisible());
}

TEST_F(PreviewForm, PrinterOptionsOpensTheSetupForThePageRangeAndClosesThePreview) {
  std::vector<std::pair<TSetupMode, int>> asked;
  sys.OverrideSetup = [&](TRepSys &, TSetupMode mode, int count, QObject *) {
    asked.emplace_back(mode, count);
    return false; // cancelled: nothing is printed
  };
  form->SBOptClick();
  EXPECT_EQ(asked, (std::vector<std::pair<TSetupMode, int>>{{smPrintRange, 7}}));
  EXPECT_EQ(form->result(), QDialog::Accepted);
  EXPECT_FALSE(form->isVisible());
}

TEST_F(PreviewForm, HelpAsksForContext1501) {
  THelpRequestRecorder help;
  Click("HelpBtn");
  EXPECT_EQ(help.Requests(), (std::vector<THelpRequest>{{hrContext, 1501}}));
}

namespace {

// How dark the part of the page view is that the page's lines span (the table's grid with
// its numbers), on average: 0 for white, 1 for black.
double InkOfTable(TKVTRPPreviewForm &form, const TReportPage &page) {
  double left = page.Width, top = page.Height, right = 0, bottom = 0;
  for (const TLineItem &l : page.Lines) {
    left = std::min({left, l.X1, l.X2});
    right = std::max({right, l.X1, l.X2});
    top = std::min({top, l.Y1, l.Y2});
    bottom = std::max({bottom, l.Y1, l.Y2});
  }
  const double ppi = form.PageView()->PixelsPerInch();
  const QImage image = form.PageView()->grab().toImage();
  const QRect table = QRect(QPoint(qRound(left * ppi), qRound(top * ppi)),
                            QPoint(qRound(right * ppi) - 1, qRound(bottom * ppi) - 1))
                          .intersected(image.rect());
  double ink = 0;
  for (int y = table.top(); y <= table.bottom(); ++y)
    for (int x = table.left(); x <= table.right(); ++x)
      ink += 1 - qGray(image.pixel(x, y)) / 255.0;
  return ink / (table.width() * table.height());
}

} // namespace

// The normal table at every zoom typed into the field: about as dark as at full size, never
// a solid block of merged grid lines, never washed out.
TEST(PreviewTableGrid, ReadableAtEveryZoom) {
  TRepSys sys;
  sys.SystemPreview.Maximised = false;
  const std::vector<TReportPage> pages = *GenerateReport(
      PrintNormalTable, TPageGeometry{8.5, 11, 0.25, 0.25, 0.25, 0.25}, {}, nullptr);
  TKVTRPPreviewForm form(sys, pages);
  form.show();
  QApplication::setActiveWindow(&form);
  auto *zoom = form.findChild<TKVTEdit3 *>("ZoomEdit");
  for (const char *typed : {"5", "10", "25", "50", "100", "500"}) {
    SCOPED_TRACE(typed);
    zoom->setFocus(Qt::TabFocusReason);
    zoom->selectAll();
    QTest::keyClicks(zoom, typed);
    QTest::keyClick(zoom, Qt::Key_Return);
    ASSERT_EQ(form.Zoom(), QString(typed).toDouble());
    const double ink = InkOfTable(form, pages[0]);
    // As dark as the page at full size, give or take: at 100 % about a fifth of the table is
    // ink; drawn with full black lines 5 % would be a solid block, and too faint a blank.
    EXPECT_LT(ink, 0.4);
    EXPECT_GT(ink, 0.1);
  }
}

namespace {

// Save as PDF through the real file dialog: the name typed there is `typed`.
std::vector<std::string> SavePdfAs(TKVTRPPreviewForm &form, const QString &typed) {
  std::vector<std::string> boxes;
  TestSeams().Messages = [&boxes](TMessageKind, const std::string &text) {
    boxes.push_back(text);
    return true;
  };
  test::TModalDriver driver;
  driver.Then<QFileDialog>("the file dialog", [&](QFileDialog &dialog) {
    auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->selectAll();
    QTest::keyClicks(name, typed);
    QTest::keyClick(name, Qt::Key_Return);
  });
  driver.Whenever<QMessageBox>([](QMessageBox &box) { box.button(QMessageBox::Yes)->click(); });
  form.findChild<QToolButton *>("SBSavePdf")->click();
  EXPECT_EQ(driver.Finish(), "");
  TestSeams() = {};
  return boxes;
}

} // namespace

// The PDF lands at the name chosen; a write that fails says so, with the system's reason,
// and leaves a file already there as it was.
TEST_F(PreviewForm, SaveAsPdfWritesTheFileOrSaysWhyNot) {
  QTemporaryDir dir;
  const QString good = dir.filePath("good.pdf");
  EXPECT_TRUE(SavePdfAs(*form, good).empty());
  QFile written(good);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_EQ(written.read(5), "%PDF-");
  const qint64 size = written.size();
  written.close();

  EXPECT_EQ(SavePdfAs(*form, "/dev/full"),
            std::vector<std::string>{"Cannot write /dev/full: No space left on device"});
  struct stat device {};
  ASSERT_EQ(::stat("/dev/full", &device), 0);
  EXPECT_TRUE(S_ISCHR(device.st_mode)) << "the device was replaced by a file";

  std::vector<std::string> boxes;
  {
    // A disk that fills up halfway: no file may grow beyond 4 KiB.
    test::TFileSizeLimit full(4096);
    boxes = SavePdfAs(*form, good);
  }
  EXPECT_EQ(boxes,
            std::vector<std::string>{"Cannot write " + good.toStdString() + ": File too large"});
  EXPECT_EQ(QFileInfo(good).size(), size) << "the good file was lost";
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"good.pdf"});
}
