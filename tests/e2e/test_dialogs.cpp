// The windows around the work: preferences with OK and Cancel, the default sets with their
// confirmation, the about box, the read-me viewer and the help window.
#include "core/numtext/colour.h"
#include "core/prefs/preferenceset.h"
#include "core/system/sysinfo.h"
#include "e2e/program.h"
#include "harness/modaldriver.h"
#include "harness/pixels.h"
#include "ui/controls/qtcolour.h"
#include "ui/help/helptopics.h"
#include "ui/help/helpwindow.h"
#include "ui/prefs/colourpicker.h"
#include "ui/prefs/prefform.h"
#include "ui/support/aboutbox.h"
#include "ui/support/textview.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace vezaza::e2e {
namespace {

using test::ShowsColour;
using test::TModalDriver;

// What Help > View Readme File shows: the viewer's title and text, read before its Close
// button is clicked, and what the modal driver left undone.
struct TViewedReadme {
  QString Title, Shown;
  std::string Unfinished;
};

class DialogsTest : public TProgramTest {
protected:
  TViewedReadme ViewReadme() {
    TViewedReadme viewed;
    TModalDriver driver;
    driver.Then<TTFViewForm>("viewer", [&](TTFViewForm &viewer) {
      viewed.Title = viewer.windowTitle();
      viewed.Shown = viewer.findChild<QPlainTextEdit *>("TF")->toPlainText();
      QTest::mouseClick(viewer.findChild<QPushButton *>("CloseBtn"), Qt::LeftButton);
    });
    ClickMenu(QStringLiteral("&Help"), QStringLiteral("&View Readme File"));
    viewed.Unfinished = driver.Finish();
    return viewed;
  }
};

// In the preferences dialog: the heading colour maroon picked from its list and the flat
// tool-button switch turned over, then the button `close` ("OKBtn" or "CancelBtn").
void ChangeHeadingAndFlat(TPrefForm &prefs, const char *close, bool &previewed) {
  auto *heading = prefs.findChild<TColourPicker *>("HeadingCB");
  PickFromList(heading, ColourEntry(heading, clMaroon));
  QTest::mouseClick(prefs.findChild<QCheckBox *>("FlatCB"), Qt::LeftButton);
  previewed = PreferenceSet().HeadingColour == clMaroon; // shown while the dialog is open
  QTest::mouseClick(prefs.findChild<QPushButton *>(close), Qt::LeftButton);
}

TEST_F(DialogsTest, PreferencesCancelPutsBackAndOkApplies) {
  const TPreferenceSet before = PreferenceSet();
  const auto headingShown = [this] { return Find<QGroupBox>("FixType")->styleSheet(); };
  const auto flatShown = [this] { return Find<QToolButton>("PrintBtn")->autoRaise(); };
  ASSERT_TRUE(headingShown().contains(ToQColor(before.HeadingColour).name()));
  ASSERT_EQ(flatShown(), before.FlatToolButtons);
  bool previewed = false;
  {
    TModalDriver driver;
    driver.Then<TPrefForm>("preferences",
                           [&](TPrefForm &p) { ChangeHeadingAndFlat(p, "CancelBtn", previewed); });
    ClickButton("OptBtn");
    ASSERT_EQ(driver.Finish(), "");
  }
  EXPECT_TRUE(previewed);
  EXPECT_EQ(PreferenceSet(), before);
  EXPECT_TRUE(headingShown().contains(ToQColor(before.HeadingColour).name()));
  EXPECT_EQ(flatShown(), before.FlatToolButtons);
  {
    TModalDriver driver;
    driver.Then<TPrefForm>("preferences",
                           [&](TPrefForm &p) { ChangeHeadingAndFlat(p, "OKBtn", previewed); });
    ClickMenu(QStringLiteral("&Options"), QStringLiteral("&Preferences"));
    ASSERT_EQ(driver.Finish(), "");
  }
  EXPECT_EQ(PreferenceSet().HeadingColour, clMaroon);
  EXPECT_EQ(PreferenceSet().FlatToolButtons, !before.FlatToolButtons);
  EXPECT_TRUE(headingShown().contains(ToQColor(clMaroon).name()));
  EXPECT_EQ(flatShown(), !before.FlatToolButtons);
  // Every heading of the window shows the new colour at once: the captions, the thirteen
  // range captions and the Fix End items.
  std::vector<const char *> headings = {"KVTLabel1",   "KVTLabel2", "LabelA",
                                        "ResultLabel", "FixA",      "FixB"};
  std::vector<QByteArray> ranges;
  for (int r = 0; r < 13; ++r)
    ranges.push_back(QStringLiteral("RangeLabel%1").arg(r).toLatin1());
  for (const QByteArray &name : ranges)
    headings.push_back(name.constData());
  for (const char *name : headings)
    EXPECT_TRUE(ShowsColour(Find<QWidget>(name), ToQColor(clMaroon))) << name;
}

// "No" changes nothing; "Yes" puts the conservative set in place and on the window.
TEST_F(DialogsTest, DefaultSetsAskFirst) {
  for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
    QString title, text;
    TModalDriver driver;
    driver.Then<QMessageBox>("confirmation", [&](QMessageBox &box) {
      title = box.windowTitle();
      text = box.text();
      QTest::mouseClick(box.button(answer), Qt::LeftButton);
    });
    ClickButton("Def2Btn");
    ASSERT_EQ(driver.Finish(), "");
    EXPECT_EQ(title, QStringLiteral("Confirm"));
    EXPECT_EQ(text, QStringLiteral("Set Preferences to Conservative Defaults?"));
    EXPECT_EQ(PreferenceSet(),
              answer == QMessageBox::Yes ? ConservativeDefaults() : EnhancedDefaults());
  }
  EXPECT_FALSE(Find<QToolButton>("PrintBtn")->autoRaise());
  // The whole set shows at once: headings, the answer's read-only colour, the open list.
  EXPECT_TRUE(ShowsColour(Find<QWidget>("RangeLabel5"), ToQColor(clHighlight)));
  EXPECT_TRUE(ShowsColour(Find<QWidget>("Answer"), ToQColor(clBtnFace)));
  // And back to the enhanced set: the open list turns money green.
  TModalDriver driver;
  driver.Then<QMessageBox>("confirmation", [](QMessageBox &box) {
    QTest::mouseClick(box.button(QMessageBox::Yes), Qt::LeftButton);
  });
  ClickButton("Def1Btn");
  ASSERT_EQ(driver.Finish(), "");
  auto *list = Find<QComboBox>("PDFType");
  list->showPopup();
  EXPECT_TRUE(ShowsColour(list->view()->viewport(), ToQColor(clMoneyGreen)));
  list->hidePopup();
  EXPECT_TRUE(ShowsColour(Find<QWidget>("RangeLabel5"), ToQColor(clNavy)));
}

TEST_F(DialogsTest, AboutBoxClosesWithAltX) {
  bool openAfterPlainX = false;
  int result = -1;
  TModalDriver driver;
  driver.Then<TAboutBox2>("about box", [&](TAboutBox2 &box) {
    QObject::connect(&box, &QDialog::finished, [&](int r) { result = r; });
    QTest::keyClick(KeyTarget(box), Qt::Key_X);
    openAfterPlainX = box.isVisible();
    QTest::keyClick(KeyTarget(box), Qt::Key_X, Qt::AltModifier);
  });
  ClickButton("AboutBtn");
  ASSERT_EQ(driver.Finish(), "");
  EXPECT_TRUE(openAfterPlainX);
  EXPECT_EQ(result, QDialog::Accepted);
}

TEST_F(DialogsTest, ReadmeOpensInTheViewer) {
  QFile file(QString::fromStdString(ProgramFolder()) + QStringLiteral("Readme.Txt"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << "Readme.Txt beside the program";
  const QString readme = QString::fromUtf8(file.readAll());
  const TViewedReadme viewed = ViewReadme();
  ASSERT_EQ(viewed.Unfinished, "");
  EXPECT_EQ(viewed.Title, QStringLiteral("README File"));
  EXPECT_EQ(viewed.Shown.trimmed(), readme.trimmed());
}

// Installed, the program's folder holds only the binaries and the documents are in
// share/vezaza beside it: the Help menu shows the read-me from there.
TEST_F(DialogsTest, ReadmeOpensFromTheInstalledTreesDataFolder) {
  QTemporaryDir tree;
  ASSERT_TRUE(tree.isValid());
  ASSERT_TRUE(QDir(tree.path()).mkpath(QStringLiteral("usr/bin")));
  ASSERT_TRUE(QDir(tree.path()).mkpath(QStringLiteral("usr/share/vezaza")));
  const QByteArray readme = "The installed read-me\n";
  QFile file(tree.filePath(QStringLiteral("usr/share/vezaza/Readme.Txt")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(readme) == readme.size());
  file.close();
  const std::string saved = ProgramFolder();
  SetProgramFolder(tree.filePath(QStringLiteral("usr/bin")).toStdString());
  const TViewedReadme viewed = ViewReadme();
  SetProgramFolder(saved);
  ASSERT_EQ(viewed.Unfinished, "");
  EXPECT_EQ(viewed.Title, QStringLiteral("README File"));
  EXPECT_EQ(viewed.Shown.trimmed(), QString::fromUtf8(readme).trimmed());
}

// F1 in field A opens the help window on the page of the parameter fields; the Help menu
// turns it to its Index tab.
TEST_F(DialogsTest, F1OpensHelpOnTheFocusedControlsTopic) {
  QWidget *a = Find<QWidget>("A");
  QTest::mouseClick(a, Qt::LeftButton);
  QTest::keyClick(a, Qt::Key_F1);
  THelpWindow *help = THelpWindow::ExistingInstance();
  ASSERT_NE(help, nullptr) << "F1 opened no help window";
  EXPECT_TRUE(QTest::qWaitForWindowExposed(help));
  EXPECT_EQ(help->CurrentPage(), QString::fromStdString(HelpPageForContext(hcParameterFields)));
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  ClickMenu(QStringLiteral("&Help"), QStringLiteral("&Index"));
  EXPECT_EQ(help->CurrentTab(), htIndex);
  EXPECT_TRUE(help->isVisible());
  help->close();
}

} // namespace
} // namespace vezaza::e2e
