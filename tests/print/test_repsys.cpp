// The report run through injected hooks: titles, setup cancel, status texts and cancel
// between pages, preview of the held pages; the pages a print run selects; and held pages
// written to a PDF file and read back.
#include "harness/needs.h"
#include "print/pageframe.h"
#include "print/render.h"
#include "print/reporttestutil.h"
#include "print/repsys.h"

#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vezaza;
using vezaza::test::FindText;

namespace {

// Records every status text; cancels once the given text has been shown.
class TRecordingStatus : public IReportStatus {
public:
  // Log is held by reference, so the vector passed in must outlive this object; the fixture's
  // statusLog does.
  TRecordingStatus(std::vector<QString> &log, QString cancelAt)
      : Log(log), CancelAt(std::move(cancelAt)) {}
  // The text is logged before the comparison, so the text that cancels is itself in the log.
  // Returning false is the cancel.
  bool Update(const QString &text) override {
    Log.push_back(text);
    return text != CancelAt;
  }

private:
  std::vector<QString> &Log;
  QString CancelAt;
};

// A report of the given number of pages, each with the page frame and one body line.
TPrintHandler Pages(int count, int *handlerRuns = nullptr) {
  // The lambda captures count and the handlerRuns pointer by value, so the counter must stay alive
  // until the report runs. It counts runs of the whole handler, not pages.
  return [=](TReportCanvas &report) {
    if (handlerRuns)
      ++*handlerRuns;
    for (int i = 1; i <= count; ++i) {
      // NewPage runs only before pages 2 to count, so count pages result: Pages(3) calls it twice.
      if (i > 1)
        report.NewPage();
      PrintPageFrame(report, "Test Report");
      report.PrintLine(QStringLiteral("Body of page %1").arg(i));
    }
  };
}

class ReportRun : public ::testing::Test {
protected:
  void SetUp() override {
    TRepSys &r = RepSys();
    // RepSys() is shared by every test, so the three hooks and the default destination are saved
    // here and restored in TearDown; otherwise they would leak into later tests.
    saved = {r.OverrideSetup, r.OverrideStatus, r.OverridePreview, r.DefaultDest};
    // Records the title and mode it was given, then forces the preview destination so no run
    // prints. Returning acceptSetup as false stands for a cancelled setup.
    r.OverrideSetup = [this](TRepSys &sys, TSetupMode mode, int, QObject *) {
      setupCaption = sys.TitleSetup;
      setupMode = mode;
      sys.ReportDest = rdPreview;
      return acceptSetup;
    };
    // Each run gets a fresh recorder that shares statusLog and reads cancelAt when the hook is
    // called, so tests set cancelAt before RunReport.
    r.OverrideStatus = [this](TRepSys &sys, QObject *) {
      statusCaption = sys.TitleStatus;
      return std::make_unique<TRecordingStatus>(statusLog, cancelAt);
    };
    // Copies the held pages; previews counts the calls, so a test can tell one preview from none.
    r.OverridePreview = [this](TRepSys &sys, const std::vector<TReportPage> &pages, QObject *) {
      previewCaption = sys.TitlePreview;
      previewed = pages;
      ++previews;
    };
  }
  void TearDown() override {
    TRepSys &r = RepSys();
    std::tie(r.OverrideSetup, r.OverrideStatus, r.OverridePreview, r.DefaultDest) = saved;
  }

  std::tuple<TSetupHook, TStatusHook, TPreviewHook, TReportDest> saved;
  bool acceptSetup = true;
  QString cancelAt;
  QString setupCaption, statusCaption, previewCaption;
  // smPrintRange is only a starting value, so the check against smDestination shows the mode the
  // run really passed.
  TSetupMode setupMode = smPrintRange;
  std::vector<QString> statusLog;
  std::vector<TReportPage> previewed;
  int previews = 0;
};

} // namespace

TEST_F(ReportRun, SetupThenGenerationWithStatusThenPreviewOfTheHeldPages) {
  RunReport("Normal Table", Pages(3));
  EXPECT_EQ(setupCaption, "Report Setup");
  EXPECT_EQ(setupMode, smDestination);
  EXPECT_EQ(statusCaption, "Report Status for Normal Table");
  EXPECT_EQ(previewCaption, "Normal Table");
  EXPECT_EQ(statusLog,
            (std::vector<QString>{"Generating page 1", "Generating page 2", "Generating page 3"}));
  ASSERT_EQ(previews, 1);
  ASSERT_EQ(previewed.size(), 3u);
  EXPECT_TRUE(FindText(previewed[2], "Body of page 3"));
  // The handler prints only the body line besides the frame, so this page number text comes from
  // PrintPageFrame.
  EXPECT_TRUE(FindText(previewed[2], "Page 3."));
}

TEST_F(ReportRun, CancelInTheSetupGeneratesNothing) {
  acceptSetup = false;
  int runs = 0;
  RunReport("PDF Details", Pages(1, &runs));
  EXPECT_EQ(setupCaption, "Report Setup");
  // A refused setup must stop before the handler, the status window and the preview.
  EXPECT_EQ(runs, 0);
  EXPECT_TRUE(statusLog.empty());
  EXPECT_EQ(previews, 0);
}

TEST_F(ReportRun, CancelInTheStatusStopsBetweenPagesAndShowsNothing) {
  cancelAt = "Generating page 4";
  int runs = 0;
  // Ten pages, cancelled at the fourth status text: four texts are logged, the handler ran once,
  // and no preview shows the partial pages.
  RunReport("Critical t Table", Pages(10, &runs));
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(statusLog.size(), 4u);
  EXPECT_EQ(previews, 0);
}

TEST_F(ReportRun, WithoutAPrinterAPrinterDefaultStillPreviews) {
  if (!QPrinterInfo::availablePrinters().isEmpty())
    GTEST_SKIP() << "a printer is installed here; this case needs a machine without one";
  // With no setup hook and no installed printer, a printer default must still end in a preview.
  RepSys().OverrideSetup = nullptr; // no window: the default destination decides
  RepSys().DefaultDest = rdPrinter;
  RunReport("Factorials", Pages(2));
  EXPECT_EQ(previews, 1);
  EXPECT_EQ(previewed.size(), 2u);
}

TEST(PrintRange, RangeOrSelectionChoosesThePages) {
  struct Case {
    int first, last;
    const char *selection;
    int pageCount;
    std::vector<int> expected;
  };
  // Traced cases: 9999 is clipped to the page count, and 5..2 gives nothing. "6-" runs to page 7.
  // In "-2,5,5,x,9", "-2" starts at 1, the duplicate 5 is listed once, and x and 9 (past page 7)
  // are dropped. Results come out in ascending order.
  const Case cases[] = {
      {1, 9999, "", 3, {1, 2, 3}},
      {2, 3, "", 7, {2, 3}},
      {5, 2, "", 7, {}},
      {1, 9999, "1-3", 7, {1, 2, 3}},
      {1, 9999, "6-, 2", 7, {2, 6, 7}},
      {1, 9999, "-2,5,5,x,9", 7, {1, 2, 5}},
      {1, 9999, "3-1,0", 7, {}},
  };
  for (const Case &k : cases) {
    TPrinterSettings s;
    s.FirstPage = k.first;
    s.LastPage = k.last;
    s.Selection = k.selection;
    EXPECT_EQ(PagesToPrint(s, k.pageCount), k.expected)
        << k.first << ".." << k.last << " '" << k.selection << "'";
  }
}

TEST(ReportPdf, HeldPagesWrittenToPdfReadBackAsText) {
  const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
  VEZAZA_NEEDS(!pdftotext.isEmpty(), "pdftotext (poppler-utils) is not installed");
  // A Letter-size sheet with zero margins and no status object.
  auto pages = GenerateReport(Pages(2), TPageGeometry{8.5, 11, 0, 0, 0, 0}, {}, nullptr);
  ASSERT_TRUE(pages);
  // The temporary directory, and with it the PDF, is removed when dir goes out of scope.
  QTemporaryDir dir;
  const QString file = dir.filePath("report.pdf");
  ASSERT_TRUE(WriteReportPdf(*pages, file.toStdString(), "Test Report"));
  QProcess p;
  // "-" sends the text to standard output; -layout keeps each page's lines in place.
  p.start(pdftotext, {"-layout", file, "-"});
  ASSERT_TRUE(p.waitForFinished(30000));
  const QString text = QString::fromUtf8(p.readAllStandardOutput());
  EXPECT_TRUE(text.contains("Body of page 1")) << text.toStdString();
  EXPECT_TRUE(text.contains("Page 2.")) << text.toStdString();
  // The title appears once per page in the frame heading, so two pages give two matches.
  EXPECT_EQ(text.count("Test Report"), 2) << text.toStdString();
  EXPECT_EQ(text.count(QChar('\f')), 2); // one form feed after each page
}
