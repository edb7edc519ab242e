// The report setup window with and without printers (the printer list injected), in
// destination mode and in print-range mode; and the status window's Cancel stopping a real
// report run between pages.
#include "print/pageframe.h"
#include "ui/help/helpsystem.h"
#include "ui/reports/setupform.h"
#include "ui/reports/statusform.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace vezaza;

namespace {

// Finds a named child of the given type. When none is found, it records a failure naming the
// widget and still returns the pointer.
template <class W> W *Child(QWidget &form, const char *name) {
  W *w = form.findChild<W *>(QLatin1String(name));
  EXPECT_TRUE(w) << name;
  return w;
}

class SetupForm : public ::testing::Test {
protected:
  // SystemPrinter is saved here. TearDown restores it, removes the injected printer lister, and
  // resets SystemSetups to those of a newly built TRepSys, because some tests erase entries.
  void SetUp() override { savedPrinter = RepSys().SystemPrinter; }
  void TearDown() override {
    SetPrinterLister({});
    RepSys().SystemPrinter = savedPrinter;
    RepSys().SystemSetups = TRepSys().SystemSetups;
  }
  // The lambda keeps its own copy of the list, so the lister still works after this call returns.
  static void Printers(std::vector<TPrinterEntry> list) {
    SetPrinterLister([list] { return list; });
  }
  TPrinterSettings savedPrinter;
};

} // namespace

// Even with rdPrinter set beforehand, an empty printer list leaves only preview checked, and
// accepting writes rdPreview back.
TEST_F(SetupForm, WithoutPrintersOnlyPreviewIsOffered) {
  Printers({});
  RepSys().ReportDest = rdPrinter;
  TKVTRPSetupForm form(RepSys(), smDestination, 0);
  EXPECT_EQ(form.windowTitle(), "Report Setup");
  EXPECT_EQ(Child<QLabel>(form, "PrinterLabel")->text(), "No printers installed!");
  EXPECT_FALSE(Child<QRadioButton>(form, "PrinterRB")->isEnabled());
  EXPECT_TRUE(Child<QRadioButton>(form, "PreviewRB")->isChecked());
  for (const char *name : {"CopiesEdit", "CollateCB", "DuplexCB", "SetupBtn"})
    EXPECT_FALSE(Child<QWidget>(form, name)->isEnabled()) << name;
  EXPECT_EQ(Child<QLineEdit>(form, "CopiesEdit")->text(), "1");
  EXPECT_TRUE(Child<QWidget>(form, "DestinationGroup")->isVisibleTo(&form));
  // isVisibleTo is used because the form is never shown. Destination mode shows the destination
  // group and hides the range group.
  EXPECT_FALSE(Child<QWidget>(form, "RangeGroup")->isVisibleTo(&form));
  form.accept();
  EXPECT_EQ(form.result(), QDialog::Accepted);
  EXPECT_EQ(RepSys().ReportDest, rdPreview);
}

TEST_F(SetupForm, WithAPrinterTheChoicesGoToTheReportSystem) {
  // The label names the first entry as "name on port".
  Printers({{"Office", "USB001"}, {"Lab", "LPT1:"}});
  TKVTRPSetupForm form(RepSys(), smDestination, 0);
  EXPECT_EQ(Child<QLabel>(form, "PrinterLabel")->text(), "Office on USB001");
  auto *printer = Child<QRadioButton>(form, "PrinterRB");
  EXPECT_TRUE(printer->isEnabled());
  // Preview stays checked even though a printer exists.
  EXPECT_TRUE(Child<QRadioButton>(form, "PreviewRB")->isChecked()); // the default destination
  for (const char *name : {"CopiesEdit", "CollateCB", "DuplexCB", "SetupBtn"})
    EXPECT_TRUE(Child<QWidget>(form, name)->isEnabled()) << name;
  printer->setChecked(true);
  Child<QLineEdit>(form, "CopiesEdit")->setText("3");
  Child<QCheckBox>(form, "CollateCB")->setChecked(true);
  Child<QCheckBox>(form, "DuplexCB")->setChecked(true);
  form.accept();
  EXPECT_EQ(RepSys().ReportDest, rdPrinter);
  EXPECT_EQ(RepSys().SystemPrinter.Copies, 3);
  EXPECT_TRUE(RepSys().SystemPrinter.Collate);
  EXPECT_TRUE(RepSys().SystemPrinter.Duplex);
}

TEST_F(SetupForm, DisallowedChoicesAreDisabledAndABadCopiesCountIsIgnored) {
  Printers({{"Office", "USB001"}});
  // With these two setups erased, the printer choice and the setup button are disabled, but the
  // copies field stays usable.
  RepSys().SystemSetups.erase(ssAllowDestPrinter);
  RepSys().SystemSetups.erase(ssAllowPrinterSetup);
  RepSys().SystemPrinter.Copies = 2;
  TKVTRPSetupForm form(RepSys(), smDestination, 0);
  EXPECT_FALSE(Child<QWidget>(form, "PrinterRB")->isEnabled());
  EXPECT_FALSE(Child<QWidget>(form, "SetupBtn")->isEnabled());
  EXPECT_TRUE(Child<QWidget>(form, "CopiesEdit")->isEnabled());
  EXPECT_EQ(Child<QLineEdit>(form, "CopiesEdit")->text(), "2");
  // 2.5 is not a whole number, so accepting leaves Copies at 2.
  Child<QLineEdit>(form, "CopiesEdit")->setText("2.5");
  form.accept();
  EXPECT_EQ(RepSys().SystemPrinter.Copies, 2);
}

// Copies typed with the keys: at most 999 (print systems refuse more, or print for hours);
// the field takes no fourth digit, and OK keeps what it shows.
TEST_F(SetupForm, CopiesStopAt999) {
  Printers({{"Office", "USB001"}});
  // Typed keys and what the field shows: 99999 stops at 999, 1000 loses its fourth digit and
  // becomes 100, and 12 stays 12.
  const std::pair<const char *, int> rows[] = {{"99999", 999}, {"1000", 100}, {"12", 12}};
  for (const auto &[typed, copies] : rows) {
    SCOPED_TRACE(typed);
    TKVTRPSetupForm form(RepSys(), smDestination, 0);
    // A new form is built for each row and shown so the field can take focus and key clicks.
    form.show();
    auto *field = Child<QLineEdit>(form, "CopiesEdit");
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, typed);
    EXPECT_EQ(field->text(), QString::number(copies));
    // OK stores exactly what the field shows.
    QTest::mouseClick(Child<QPushButton>(form, "OKBtn"), Qt::LeftButton);
    EXPECT_EQ(RepSys().SystemPrinter.Copies, copies);
  }
}

TEST_F(SetupForm, PrintRangeModeOffersAllSelectionAndPagesOfTheHeldPages) {
  Printers({{"Office", "USB001"}});
  // With seven held pages, From starts at 1, To at 7 and Selection at 1-7. All is checked, so all
  // three fields start disabled.
  TKVTRPSetupForm form(RepSys(), smPrintRange, 7);
  auto *from = Child<QLineEdit>(form, "FromEdit");
  auto *to = Child<QLineEdit>(form, "ToEdit");
  auto *selection = Child<QLineEdit>(form, "SelectionEdit");
  EXPECT_EQ(from->text(), "1");
  EXPECT_EQ(to->text(), "7");
  EXPECT_EQ(selection->text(), "1-7");
  EXPECT_TRUE(Child<QRadioButton>(form, "AllRB")->isChecked());
  EXPECT_FALSE(from->isEnabled() || to->isEnabled() || selection->isEnabled());
  EXPECT_FALSE(Child<QWidget>(form, "DestinationGroup")->isVisibleTo(&form));

  // Pages shows From and To and hides Selection. Selection does the reverse.
  Child<QRadioButton>(form, "PagesRB")->setChecked(true);
  EXPECT_TRUE(from->isEnabled() && from->isVisibleTo(&form) && to->isVisibleTo(&form));
  EXPECT_FALSE(selection->isVisibleTo(&form));
  Child<QRadioButton>(form, "SelectionRB")->setChecked(true);
  EXPECT_TRUE(selection->isEnabled() && selection->isVisibleTo(&form));
  EXPECT_FALSE(from->isVisibleTo(&form) || to->isVisibleTo(&form));

  // PagesToPrint expands 2-3,6 over seven pages into 2, 3 and 6.
  selection->setText("2-3,6");
  form.accept();
  EXPECT_EQ(form.result(), QDialog::Accepted);
  EXPECT_EQ(RepSys().SystemPrinter.Selection, "2-3,6");
  EXPECT_EQ(PagesToPrint(RepSys().SystemPrinter, 7), (std::vector<int>{2, 3, 6}));
}

TEST_F(SetupForm, PagesNeedWholeNumbersBeforeTheWindowCloses) {
  Printers({{"Office", "USB001"}});
  RepSys().SystemPrinter.Selection = "4";
  TKVTRPSetupForm form(RepSys(), smPrintRange, 7);
  Child<QRadioButton>(form, "PagesRB")->setChecked(true);
  Child<QLineEdit>(form, "FromEdit")->setText("2");
  // Because "five" is not a whole number, accept keeps the window open and leaves Selection at its
  // earlier "4".
  Child<QLineEdit>(form, "ToEdit")->setText("five");
  form.accept();
  EXPECT_NE(form.result(), QDialog::Accepted);
  EXPECT_EQ(RepSys().SystemPrinter.Selection, "4");
  Child<QLineEdit>(form, "ToEdit")->setText("5");
  form.accept();
  EXPECT_EQ(form.result(), QDialog::Accepted);
  EXPECT_EQ(RepSys().SystemPrinter.FirstPage, 2);
  EXPECT_EQ(RepSys().SystemPrinter.LastPage, 5);
  // Once the range is valid, From and To are stored and Selection is emptied.
  EXPECT_TRUE(RepSys().SystemPrinter.Selection.isEmpty());
}

TEST_F(SetupForm, HelpAsksForContext1500) {
  Printers({});
  THelpRequestRecorder help;
  TKVTRPSetupForm form(RepSys(), smDestination, 0);
  Child<QPushButton>(form, "HelpBtn")->click();
  EXPECT_EQ(help.Requests(), (std::vector<THelpRequest>{{hrContext, 1500}}));
}

TEST(StatusForm, CancelPressedWhileGeneratingStopsTheReportBetweenPages) {
  TRepSys sys;
  sys.OverrideSetup = nullptr;
  TKVTRPStatusForm *form = nullptr;
  std::vector<QString> shown;
  // The status hook builds a real status form and keeps a pointer to it, so OnPrint can read its
  // label and reach its Cancel button.
  sys.OverrideStatus = [&](TRepSys &r, QObject *) {
    auto status = std::make_unique<TKVTRPStatusForm>(r.TitleStatus);
    form = status.get();
    return status;
  };
  int previews = 0, pagesLaidOut = 0;
  sys.OverridePreview = [&](TRepSys &, const std::vector<TReportPage> &, QObject *) { ++previews; };
  sys.TitleStatus = "Report Status for Normal Table";
  sys.OnPrint = [&](TReportCanvas &report) {
    // Up to 20 pages could be laid out. Stopping after 2 shows that the queued Cancel took effect
    // between pages.
    for (int page = 1; page <= 20; ++page) {
      if (page > 1)
        report.NewPage();
      PrintPageFrame(report, "Pages");
      ++pagesLaidOut;
      // Read while its page is being laid out, the label already names that page.
      shown.push_back(form->findChild<QLabel *>("StatusLabel")->text());
      // A zero-delay timer queues the click, so it only fires once the run processes events, not
      // in the middle of this page.
      if (page == 2) // the user presses Cancel while page 2 is being laid out
        QTimer::singleShot(0, form->findChild<QPushButton *>("CancelBtn"), &QPushButton::click);
    }
  };
  sys.Execute();
  EXPECT_EQ(pagesLaidOut, 2);
  EXPECT_EQ(shown, (std::vector<QString>{"Generating page 1", "Generating page 2"}));
  // A cancelled run never reaches the preview hook.
  EXPECT_EQ(previews, 0);
}
