// Printing through the real print path: the report system with the program's setup, status
// and preview windows, Qt's print support and a private CUPS scheduler whose PDF queue writes
// each job to a file that pdftotext reads back. The setup window is driven with mouse clicks
// as a user would. Also: no scheduler at all, a scheduler that stops between two reports or
// after Printer was chosen, one that starts after the program made its printer object, and
// prints that do not happen (a queue refusing jobs, a job refused, no page chosen), each
// reported in the error box, from the setup window and from the preview.
#include "core/analysis/analysisstate.h"
#include "core/analysis/calculate_fixture.h"
#include "harness/modaldriver.h"
#include "print/answerreport.h"
#include "print/pagegeometry.h"
#include "print/stattables.h"
#include "reliability/cupsscheduler.h"
#include "ui/controls/kvtmessages.h"
#include "ui/controls/testseams.h"
#include "ui/reports/previewform.h"
#include "ui/reports/reportwindows.h"
#include "ui/reports/setupform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

using namespace vezaza;
using namespace vezaza::test;

namespace {

TCupsScheduler &Scheduler() {
  return test::SharedScheduler();
}

// What the setup window showed, and what happened to the windows of one report.
struct TReportRun {
  QString PrinterLabel;
  bool PrinterOffered = false;
  bool PreviewShown = false;
  QStringList Windows;
  std::string ModalFailure; // a window that stayed open, closed by the driver
  qint64 Milliseconds = 0;
};

// The rows of a printed table: a row number or x value, then ten numbers.
QStringList TableRows(const QString &text) {
  static const QRegularExpression row(
      QStringLiteral("^\\s*([0-9.]+)(\\s+[0-9]+\\.[0-9]+){10}\\s*$"),
      QRegularExpression::MultilineOption);
  QStringList firsts;
  for (auto it = row.globalMatch(text); it.hasNext();)
    firsts << it.next().captured(1);
  return firsts;
}

class RealPrinting : public ::testing::Test {
protected:
  void SetUp() override {
    InstallReportWindows(RepSys());
    RepSys().DefaultDest = rdPreview;
    RepSys().SystemPrinter = TPrinterSettings{};
    QFile::remove(Scheduler().JobFile());
    TestSeams().Messages = [this](TMessageKind, const std::string &text) {
      boxes.push_back(text);
      return true;
    };
  }
  void TearDown() override {
    TestSeams().Messages = nullptr;
    Scheduler().Stop();
  }

  static void StartScheduler() {
    ASSERT_TRUE(Scheduler().Start()) << Scheduler().Failure().toStdString();
  }

  // Runs a report; in the setup window a click on Printer (when wanted and offered), then on
  // OK. `beforeOk` runs between the two clicks. A preview that opens is closed.
  TReportRun Run(const QString &title, TPrintHandler handler, bool choosePrinter,
                 const std::function<void()> &beforeOk = {}) {
    TReportRun run;
    TModalDriver driver(30000);
    driver.Whenever<TKVTRPSetupForm>([&](TKVTRPSetupForm &form) {
      run.PrinterLabel = form.findChild<QLabel *>(QStringLiteral("PrinterLabel"))->text();
      auto *printer = form.findChild<QRadioButton *>(QStringLiteral("PrinterRB"));
      run.PrinterOffered = printer->isEnabled();
      // On the round indicator: a radio button takes clicks on its indicator and caption only.
      if (choosePrinter && run.PrinterOffered)
        QTest::mouseClick(printer, Qt::LeftButton, {}, QPoint(6, printer->height() / 2));
      if (beforeOk)
        beforeOk();
      QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("OKBtn")), Qt::LeftButton);
    });
    driver.Whenever<TKVTRPPreviewForm>([&](TKVTRPPreviewForm &form) {
      run.PreviewShown = true;
      form.reject();
    });
    QElapsedTimer clock;
    clock.start();
    RunReport(title, std::move(handler));
    run.Milliseconds = clock.elapsed();
    run.Windows = driver.Opened;
    run.ModalFailure = driver.Finish();
    return run;
  }

  // The text of the spooled job once the scheduler has written it; empty after 30 s.
  static QString SpooledText(const QString &mustHold) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 30000) {
      if (QFile(Scheduler().JobFile()).size() > 0) {
        const QString text = PdfText(Scheduler().JobFile());
        if (text.contains(mustHold))
          return text;
      }
      QTest::qWait(100);
    }
    return {};
  }

  static void ExpectPrinted(const TReportRun &run) {
    EXPECT_TRUE(run.PrinterLabel.startsWith(QStringLiteral("TESTPDF on ")))
        << run.PrinterLabel.toStdString();
    EXPECT_TRUE(run.PrinterOffered);
    EXPECT_FALSE(run.PreviewShown);
    EXPECT_EQ(run.ModalFailure, "") << run.Windows.join(QLatin1Char(' ')).toStdString();
  }

  static void ExpectPreviewOnly(const TReportRun &run) {
    EXPECT_EQ(run.PrinterLabel, QStringLiteral("No printers installed!"));
    EXPECT_FALSE(run.PrinterOffered);
    EXPECT_TRUE(run.PreviewShown);
    EXPECT_EQ(run.ModalFailure, "") << run.Windows.join(QLatin1Char(' ')).toStdString();
    EXPECT_LT(run.Milliseconds, 10000);
  }

  std::vector<std::string> boxes;
};

TEST_F(RealPrinting, TablesReachTheSpoolerAsPdf) {
  StartScheduler();
  const TReportRun t = Run(QStringLiteral("Critical t Table"), PrintCriticalTTable, true);
  ExpectPrinted(t);
  const QString tText = SpooledText(QStringLiteral("6.31375"));
  ASSERT_FALSE(tText.isEmpty()) << "no readable job in " << Scheduler().JobFile().toStdString();
  QStringList expected;
  for (int df = 1; df <= 300; ++df)
    expected << QString::number(df);
  EXPECT_EQ(TableRows(tText), expected);

  QFile::remove(Scheduler().JobFile());
  const TReportRun normal = Run(QStringLiteral("Normal Table"), PrintNormalTable, true);
  ExpectPrinted(normal);
  const QString normalText = SpooledText(QStringLiteral("0.34134"));
  ASSERT_FALSE(normalText.isEmpty());
  QStringList xs;
  for (int tenths = 0; tenths <= 40; ++tenths)
    xs << QString::number(tenths / 10.0, 'f', 1);
  EXPECT_EQ(TableRows(normalText), xs);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(RealPrinting, AnswerReportReachesTheSpooler) {
  StartScheduler();
  AnalysisState state;
  state.Start();
  state.SelectRangeType(rtLess);
  for (auto [field, text] : {std::pair{&state.Mean, "0"}, {&state.SDev, "1"}, {&state.A, "1.96"}})
    vezaza::testing::Type(*field, text);
  ASSERT_TRUE(state.Calculate());
  const QString answer = QString::fromStdString(state.Answer.Text());
  ASSERT_TRUE(answer.startsWith(QStringLiteral("0.975"))) << answer.toStdString();
  const TReportRun run = Run(
      QStringLiteral("PDF Details"),
      [&state](TReportCanvas &report) { PrintAnswerReport(report, state); }, true);
  ExpectPrinted(run);
  const QString text = SpooledText(answer);
  ASSERT_FALSE(text.isEmpty()) << "the job does not show " << answer.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Normal Distribution")));
  EXPECT_TRUE(text.contains(QStringLiteral("1.9600000")));
}

TEST_F(RealPrinting, WithoutASchedulerOnlyThePreviewIsOffered) {
  Scheduler().Stop();
  const TReportRun run = Run(QStringLiteral("Critical t Table"), PrintCriticalTTable, true);
  ExpectPreviewOnly(run);
  EXPECT_FALSE(RepSys().PrinterInstalled());
  EXPECT_TRUE(boxes.empty());
}

TEST_F(RealPrinting, SchedulerStoppedBetweenTwoReportsLeavesThePreview) {
  StartScheduler();
  ExpectPrinted(Run(QStringLiteral("Normal Table"), PrintNormalTable, true));
  ASSERT_FALSE(SpooledText(QStringLiteral("0.34134")).isEmpty());
  Scheduler().Stop();
  QFile::remove(Scheduler().JobFile());
  ExpectPreviewOnly(Run(QStringLiteral("Critical t Table"), PrintCriticalTTable, true));
  EXPECT_FALSE(QFile::exists(Scheduler().JobFile()));
  EXPECT_TRUE(boxes.empty());
}

// Printer chosen, then the scheduler goes before the pages are printed: the pages are not
// lost silently, the preview shows them.
TEST_F(RealPrinting, SchedulerStoppedAfterPrinterWasChosenShowsThePreview) {
  StartScheduler();
  const TReportRun run = Run(QStringLiteral("Critical t Table"), PrintCriticalTTable, true,
                             [] { Scheduler().Stop(); });
  EXPECT_TRUE(run.PrinterOffered);
  EXPECT_TRUE(run.PreviewShown);
  EXPECT_EQ(run.ModalFailure, "");
  EXPECT_LT(run.Milliseconds, 10000);
}

// The program made its printer object while no scheduler ran (a preview first); once the
// print system is up, Printer prints on its default printer.
TEST_F(RealPrinting, SchedulerStartedLaterIsUsed) {
  Scheduler().Stop();
  RepSys().ReleasePrinter(); // as at the program's start
  ExpectPreviewOnly(Run(QStringLiteral("Normal Table"), PrintNormalTable, false));
  StartScheduler();
  ExpectPrinted(Run(QStringLiteral("Critical t Table"), PrintCriticalTTable, true));
  EXPECT_FALSE(SpooledText(QStringLiteral("6.31375")).isEmpty());
}

// A queue that refuses jobs, and a job the scheduler refuses (more copies than it takes):
// nothing is printed, the error box says why in the scheduler's words, and the preview still
// shows the pages.
TEST_F(RealPrinting, RefusedPrintsAreReportedAndThePagesPreviewed) {
  StartScheduler();
  struct Case {
    const char *name;
    QString rejectReason, copies, expected;
  };
  const Case cases[] = {
      {"queue refusing jobs", QStringLiteral("Paper jam in tray 2"), QStringLiteral("1"),
       QStringLiteral(
           "Cannot print on TESTPDF: the printer is not accepting jobs (Paper jam in tray 2).")},
      {"too many copies", QString(), QStringLiteral("60"),
       QStringLiteral("Cannot print on TESTPDF: the print system refused the job (")},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boxes.clear();
    ASSERT_TRUE(c.rejectReason.isEmpty() ? Scheduler().Accept()
                                         : Scheduler().Reject(c.rejectReason));
    const TReportRun run = Run(QStringLiteral("Normal Table"), PrintNormalTable, true, [&] {
      auto *copies = QApplication::activeModalWidget()->findChild<QLineEdit *>("CopiesEdit");
      copies->selectAll();
      QTest::keyClicks(copies, c.copies);
    });
    EXPECT_TRUE(run.PrinterOffered);
    EXPECT_TRUE(run.PreviewShown);
    EXPECT_EQ(run.ModalFailure, "");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(QString::fromStdString(boxes[0]).startsWith(c.expected)) << boxes[0];
    if (c.copies == QStringLiteral("60")) {
      EXPECT_TRUE(QString::fromStdString(boxes[0]).contains(QStringLiteral("60"))) << boxes[0];
    }
  }
  QTest::qWait(1000);
  EXPECT_FALSE(QFile::exists(Scheduler().JobFile()));
}

// Print Now! and Printer Options from the preview: a print that did not happen is reported
// in the error box and the preview stays open with its pages; a print that happened closes
// the preview.
TEST_F(RealPrinting, PreviewReportsEveryPrintThatDidNotHappen) {
  StartScheduler();
  const std::vector<TReportPage> pages =
      *GenerateReport(PrintCriticalTTable, PrinterGeometry(RepSys().Printer()), {}, nullptr);
  ASSERT_GT(pages.size(), 1u);
  struct Case {
    const char *name;
    std::function<void()> arrange;
    const char *button;
    QString selection, copies, expected;
  };
  const Case cases[] = {
      {"queue refusing jobs",
       [] { ASSERT_TRUE(Scheduler().Reject(QStringLiteral("Toner low"))); },
       "SBPrint",
       {},
       {},
       QStringLiteral("Cannot print on TESTPDF: the printer is not accepting jobs (Toner low).")},
      {"no page in the selection", [] { ASSERT_TRUE(Scheduler().Accept()); }, "SBOpt",
       QStringLiteral("abc"), QStringLiteral("1"),
       QStringLiteral("Cannot print on TESTPDF: the pages chosen (\"abc\") name no page of this "
                      "report, which has %1 pages.")
           .arg(pages.size())},
      {"too many copies", [] {}, "SBOpt", QStringLiteral("2-3"), QStringLiteral("51"),
       QStringLiteral("Cannot print on TESTPDF: the print system refused the job (")},
      {"printed", [] {}, "SBPrint", {}, {}, {}},
      {"scheduler stopped",
       [] { Scheduler().Stop(); },
       "SBPrint",
       {},
       {},
       QStringLiteral("Cannot print on TESTPDF: the print system does not answer for it (")},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boxes.clear();
    RepSys().SystemPrinter = TPrinterSettings{};
    QFile::remove(Scheduler().JobFile());
    TKVTRPPreviewForm preview(RepSys(), pages);
    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    c.arrange();
    TModalDriver driver(30000);
    driver.Whenever<TKVTRPSetupForm>([&](TKVTRPSetupForm &form) {
      auto *selection = form.findChild<QRadioButton *>(QStringLiteral("SelectionRB"));
      QTest::mouseClick(selection, Qt::LeftButton, {}, QPoint(6, selection->height() / 2));
      for (auto [field, text] :
           {std::pair{"SelectionEdit", c.selection}, {"CopiesEdit", c.copies}}) {
        auto *edit = form.findChild<QLineEdit *>(QLatin1String(field));
        edit->selectAll();
        QTest::keyClicks(edit, text);
      }
      QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("OKBtn")), Qt::LeftButton);
    });
    auto *button = preview.findChild<QWidget *>(QLatin1String(c.button));
    ASSERT_TRUE(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(driver.Finish(), "");
    if (c.expected.isEmpty()) {
      EXPECT_TRUE(boxes.empty());
      EXPECT_FALSE(preview.isVisible());
      EXPECT_FALSE(SpooledText(QStringLiteral("6.31375")).isEmpty());
    } else {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_TRUE(QString::fromStdString(boxes[0]).startsWith(c.expected)) << boxes[0];
      EXPECT_TRUE(preview.isVisible());
      EXPECT_FALSE(QFile::exists(Scheduler().JobFile()));
    }
  }
}

} // namespace
