// Printing from the whole program through a private CUPS scheduler: a print from the preview
// that the print system refuses shows the program's error box, and the preview keeps the
// pages.
#include "e2e/program.h"
#include "harness/modaldriver.h"
#include "reliability/cupsscheduler.h"
#include "ui/reports/previewform.h"
#include "ui/reports/setupform.h"

#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace vezaza::e2e {
namespace {

using test::TCupsScheduler;
using test::TModalDriver;

TCupsScheduler &Scheduler() {
  return test::SharedScheduler();
}

class PrintingTest : public TProgramTest {
protected:
  void TearDown() override {
    Scheduler().Stop();
    TProgramTest::TearDown();
  }
};

// The normal table into the preview, then "Print Now!" on a queue that refuses jobs: the error
// box names the printer and the scheduler's reason, and the preview is still there to print
// again or save; Done closes it.
TEST_F(PrintingTest, RefusedPrintFromThePreviewShowsTheErrorBox) {
  ASSERT_TRUE(Scheduler().Start()) << Scheduler().Failure().toStdString();
  ASSERT_TRUE(Scheduler().Reject(QStringLiteral("Out of paper")));
  QString boxText;
  QMessageBox::Icon boxIcon = QMessageBox::NoIcon;
  bool printEnabled = false, previewAfterBox = false;
  TModalDriver driver(30000);
  driver
      .Then<TKVTRPSetupForm>("setup",
                             [](TKVTRPSetupForm &setup) {
                               auto *preview = setup.findChild<QRadioButton *>("PreviewRB");
                               QTest::mouseClick(preview, Qt::LeftButton);
                               QTest::mouseClick(setup.findChild<QPushButton *>("OKBtn"),
                                                 Qt::LeftButton);
                             })
      .Then<TKVTRPPreviewForm>("preview",
                               [&](TKVTRPPreviewForm &preview) {
                                 auto *print = preview.findChild<QWidget *>("SBPrint");
                                 printEnabled = print->isEnabled();
                                 QTest::mouseClick(print, Qt::LeftButton);
                                 previewAfterBox = preview.isVisible();
                                 QTest::mouseClick(preview.findChild<QWidget *>("SBDone"),
                                                   Qt::LeftButton);
                               })
      .Then<QMessageBox>("error box", [&](QMessageBox &box) {
        boxText = box.text();
        boxIcon = box.icon();
        QTest::keyClick(KeyTarget(box), Qt::Key_Return);
      });
  ClickMenu(QStringLiteral("&Print"), QStringLiteral("Standard &Normal"),
            QStringLiteral("Print &Tables"));
  ASSERT_EQ(driver.Finish(), "");
  EXPECT_TRUE(printEnabled);
  EXPECT_EQ(boxText, QStringLiteral("Cannot print on TESTPDF: the printer is not accepting jobs "
                                    "(Out of paper)."));
  EXPECT_EQ(boxIcon, QMessageBox::Critical);
  EXPECT_TRUE(previewAfterBox);
  EXPECT_FALSE(QFile::exists(Scheduler().JobFile()));
}

} // namespace
} // namespace vezaza::e2e
