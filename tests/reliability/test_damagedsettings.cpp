// The main window and the preferences dialog starting on a damaged settings file: values of
// the wrong kind, beyond every integer range, serialised objects, missing sections, lines of
// junk, a file of random bytes. The window starts without a message box, each value it
// cannot read keeps its default, every other value is read, and closing the window keeps the
// settings it does not own.
#include "reliability/damagedstate.h"
#include "ui/main/pdfmainform.h"
#include "ui/main/toolbarstore.h"
#include "ui/prefs/preferences.h"
#include "ui/prefs/prefform.h"
#include "ui/prefs/settingsstore.h"

#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QRandomGenerator>
#include <QTest>
#include <QToolBar>

using namespace vezaza;
using namespace vezaza::test;

namespace {

const TPreferenceSet Defaults = EnhancedDefaults();

class DamagedMainSettings : public DamagedState {
protected:
  // The program's settings in good order: the stored record, the "KVT PDF Toolbar" docked at
  // the bottom, and a value of another part of the program.
  void SetUp() override {
    DamagedState::SetUp();
    PreferenceSet() = StoredRecord();
    SavePreferences(PreferenceSet(), ApplicationKey);
    SettingsStore toolbars(ToolBarsKey);
    toolbars.WriteString("PDFToolBar", "DockedTo", "BottomDock");
    toolbars.WriteInteger("PDFToolBar", "DockRow", 0);
    toolbars.WriteInteger("PDFToolBar", "DockPos", 0);
    toolbars.WriteInteger("PDFToolBar", "Visible", 1);
    SettingsStore other(ApplicationKey);
    other.WriteString("Other", "Keep", "this value");
    other.Flush();
    PreferenceSet() = EnhancedDefaults();
    good = Read(SettingsFile("VOVErizu"));
    ASSERT_FALSE(good.isEmpty());
  }

  // Starts the main window on the file's text; true when it came up without a box.
  std::unique_ptr<TPDFMainForm> Start(const QByteArray &text) {
    Write(SettingsFile("VOVErizu"), text);
    auto form = std::make_unique<TPDFMainForm>(TMainWindowCommands{}, PreferenceSet());
    form->show();
    EXPECT_TRUE(boxes.empty()) << ::testing::PrintToString(boxes);
    return form;
  }

  static Qt::ToolBarArea PdfToolBarArea(TPDFMainForm &form) {
    return form.toolBarArea(form.findChild<QToolBar *>(QStringLiteral("PDFToolBar")));
  }

  // After the window closed: the value of the other part survived, and the file reads back
  // as the record the window held.
  void ExpectKeptAfterClose(std::unique_ptr<TPDFMainForm> form) {
    const TPreferenceSet held = PreferenceSet();
    form.reset();
    EXPECT_EQ(SettingsStore(ApplicationKey).ReadString("Other", "Keep"), "this value");
    PreferenceSet() = ConservativeDefaults();
    LoadPreferences(PreferenceSet(), ApplicationKey);
    EXPECT_EQ(PreferenceSet(), held);
    EXPECT_TRUE(boxes.empty()) << ::testing::PrintToString(boxes);
  }

  QByteArray good;
};

// One damaged value: the key as the file spells it, the text put there, and what the record
// then holds instead of the stored value.
struct TValueCase {
  const char *Name;
  const char *Key;
  QByteArray Value;
  void (*Expect)(TPreferenceSet &);
};

void HeadingDefault(TPreferenceSet &p) {
  p.HeadingColour = Defaults.HeadingColour;
}
void HintDefault(TPreferenceSet &p) {
  p.HintState = Defaults.HintState;
}
void FlatDefault(TPreferenceSet &p) {
  p.FlatToolButtons = Defaults.FlatToolButtons;
}
void PrecisionDefault(TPreferenceSet &p) {
  p.HighPrecision = Defaults.HighPrecision;
}
void Unchanged(TPreferenceSet &) {}
void HintSeven(TPreferenceSet &p) {
  p.HintState = 7;
}
void PickListDefault(TPreferenceSet &p) {
  p.PickListColour = Defaults.PickListColour;
}

class DamagedValue : public DamagedMainSettings,
                     public ::testing::WithParamInterface<TValueCase> {};

TEST_P(DamagedValue, KeepsTheDefaultForThatValueOnly) {
  const TValueCase &c = GetParam();
  auto form = Start(WithValue(good, QString::fromLatin1(c.Key), c.Value));
  TPreferenceSet expected = StoredRecord();
  c.Expect(expected);
  EXPECT_EQ(PreferenceSet(), expected);
  EXPECT_EQ(PdfToolBarArea(*form), Qt::BottomToolBarArea);
  // The preferences dialog opens on what was read and shows it (a tool-tip mode it has no
  // button for excepted).
  {
    TPrefForm dialog(PreferenceSet(), form.get());
    dialog.CopyToPreferences();
  }
  if (expected.HintState >= 0 && expected.HintState <= 2) {
    EXPECT_EQ(PreferenceSet(), expected);
  }
  PreferenceSet() = expected;
  ExpectKeptAfterClose(std::move(form));
}

INSTANTIATE_TEST_SUITE_P(
    Settings, DamagedValue,
    ::testing::Values(
        TValueCase{"TextForAColour", "Heading%20Colour", "dark blue", HeadingDefault},
        TValueCase{"ListForAColour", "Heading%20Colour", "1, 2, 3", HeadingDefault},
        TValueCase{"RectangleForAColour", "Heading%20Colour", "@Rect(1 2 3 4)", HeadingDefault},
        TValueCase{"DamagedSerialisedValue", "Heading%20Colour",
                   "@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\aGarbage)", HeadingDefault},
        TValueCase{"ColourBeyond32Bits", "Heading%20Colour", "4294967296", HeadingDefault},
        TValueCase{"ColourJustBeyond32Bits", "Pick%20List%20Colour", "2147483648", PickListDefault},
        TValueCase{"ColourJustBelow32Bits", "Pick%20List%20Colour", "-2147483649", PickListDefault},
        TValueCase{"HintStateBeyond32Bits", "Hint%20State", "4294967297", HintDefault},
        TValueCase{"EmptyHintState", "Hint%20State", "", HintDefault},
        TValueCase{"HintStateBeyond64Bits", "Hint%20State", "123456789012345678901234567890",
                   HintDefault},
        TValueCase{"HintStateOutOfRange", "Hint%20State", "7", HintSeven},
        TValueCase{"FlagBeyond64Bits", "Flat%20Tool%20Buttons", "99999999999999999999999",
                   FlatDefault},
        TValueCase{"FlagAsWord", "High%20Precision", "true", PrecisionDefault},
        TValueCase{"ColourWithBlanksAndSign", "Read%20Only%20Colour", "  +1193046  ", Unchanged}),
    [](const ::testing::TestParamInfo<TValueCase> &info) { return info.param.Name; });

TEST_F(DamagedMainSettings, MissingSectionKeepsEveryDefault) {
  QByteArray text;
  for (const QByteArray &line : good.split('\n'))
    if (!line.contains("Defaults\\"))
      text += line + '\n';
  auto form = Start(text);
  EXPECT_EQ(PreferenceSet(), Defaults);
  EXPECT_EQ(PdfToolBarArea(*form), Qt::BottomToolBarArea);
  ExpectKeptAfterClose(std::move(form));
}

TEST_F(DamagedMainSettings, LinesOfJunkLeaveTheOtherValuesReadable) {
  // (A line ending in a backslash would join the next line to it, as the file format says,
  // and so damage that line as well.)
  QByteArray text = "%%%%\n[[[\n=no name\n\x01\x02\x03\nno equals sign\n\\\\ \\ x\n";
  for (const QByteArray &line : good.split('\n'))
    text += line + "\n]]]\n";
  auto form = Start(text);
  EXPECT_EQ(PreferenceSet(), StoredRecord());
  ExpectKeptAfterClose(std::move(form));
}

TEST_F(DamagedMainSettings, FileOfRandomBytesGivesTheDefaults) {
  QRandomGenerator random(1234);
  QByteArray junk(4096, '\0');
  for (char &c : junk)
    c = static_cast<char>(random.bounded(256));
  auto form = Start(junk);
  EXPECT_EQ(PreferenceSet(), Defaults);
  EXPECT_EQ(PdfToolBarArea(*form), Qt::TopToolBarArea);
  form.reset();
  PreferenceSet() = ConservativeDefaults();
  LoadPreferences(PreferenceSet(), ApplicationKey);
  EXPECT_EQ(PreferenceSet(), Defaults) << "the window's values replace the junk on closing";
  EXPECT_TRUE(boxes.empty()) << ::testing::PrintToString(boxes);
}

TEST_F(DamagedMainSettings, HugeValueIsReadQuickly) {
  QElapsedTimer clock;
  clock.start();
  auto form = Start(WithValue(good, QStringLiteral("Heading%20Colour"), QByteArray(4 << 20, '9')));
  EXPECT_LT(clock.elapsed(), 5000);
  TPreferenceSet expected = StoredRecord();
  HeadingDefault(expected);
  EXPECT_EQ(PreferenceSet(), expected);
  ExpectKeptAfterClose(std::move(form));
}

// Damaged toolbar places: an unknown dock keeps the design place; damaged numbers keep the
// stored dock.
TEST_F(DamagedMainSettings, DamagedToolbarPlaces) {
  {
    auto form = Start(WithValue(good, QStringLiteral("PDFToolBar\\DockedTo"), "Sideways"));
    EXPECT_EQ(PdfToolBarArea(*form), Qt::TopToolBarArea);
    EXPECT_EQ(PreferenceSet(), StoredRecord());
  }
  QByteArray text = WithValue(good, QStringLiteral("PDFToolBar\\DockRow"), "abc");
  text = WithValue(text, QStringLiteral("PDFToolBar\\DockPos"), "-99999999999999");
  text = WithValue(text, QStringLiteral("PDFToolBar\\Visible"), "@Rect(0 0 1 1)");
  PreferenceSet() = EnhancedDefaults();
  auto form = Start(text);
  EXPECT_EQ(PdfToolBarArea(*form), Qt::BottomToolBarArea);
  EXPECT_TRUE(form->findChild<QToolBar *>(QStringLiteral("PDFToolBar"))->isVisible());
  ExpectKeptAfterClose(std::move(form));
}

// Values written by hand in sections the program does not own keep every byte, comments
// and backslashes included, when the window closes (having changed a preference).
TEST_F(DamagedMainSettings, HandWrittenLinesSurviveClosing) {
  const QByteArray hand = "[Notes]\n"
                          "; kept for the course\n"
                          "Folder=C:\\\\Users\\\\me ; where the data lives\n"
                          "Pairs=a=1;b=2\n"
                          "  Odd  Spacing  =  yes  \n";
  auto form = Start(good + "\n" + hand);
  PreferenceSet().HintState = 0;
  ExpectKeptAfterClose(std::move(form));
  const QByteArray after = Read(SettingsFile("VOVErizu"));
  EXPECT_TRUE(after.contains(hand)) << after.toStdString();
}

// A menu bar hidden by a damaged stored value comes back through the toolbars' context menu:
// a right click on the other bar lists every bar with a check mark.
TEST_F(DamagedMainSettings, HiddenMenuBarComesBackFromTheToolbarMenu) {
  {
    SettingsStore toolbars(ToolBarsKey);
    toolbars.WriteString("MenuToolBar", "DockedTo", "TopDock");
    toolbars.WriteInteger("MenuToolBar", "Visible", 0);
  }
  auto form = Start(Read(SettingsFile("VOVErizu")));
  auto *menuBar = form->findChild<QToolBar *>(QStringLiteral("MenuToolBar"));
  auto *pdfBar = form->findChild<QToolBar *>(QStringLiteral("PDFToolBar"));
  ASSERT_TRUE(menuBar && pdfBar);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  ASSERT_FALSE(menuBar->isVisible()) << "the damaged value hides the menu bar";
  // A right click on the toolbar, clear of its buttons.
  const QPoint spot(pdfBar->width() - 4, pdfBar->height() / 2);
  QContextMenuEvent click(QContextMenuEvent::Mouse, spot, pdfBar->mapToGlobal(spot));
  QApplication::sendEvent(pdfBar, &click);
  QMenu *menu = nullptr;
  const bool opened = QTest::qWaitFor([&] {
    menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    return menu != nullptr;
  });
  ASSERT_TRUE(opened) << "no menu opened";
  ASSERT_NE(menu, nullptr) << "no menu opened";
  QStringList entries;
  for (QAction *a : menu->actions())
    entries << a->text() + (a->isCheckable() ? (a->isChecked() ? " [x]" : " [ ]") : " -");
  EXPECT_EQ(entries, (QStringList{"Main Menu [ ]", "KVT PDF Toolbar [x]"}));
  QAction *menuEntry = menu->actions().value(0);
  ASSERT_NE(menuEntry, nullptr);
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menuEntry).center());
  EXPECT_TRUE(QTest::qWaitFor([&] { return menuBar->isVisible(); }));
  // The same menu opens from the menu bar itself.
  auto *bar = form->findChild<QMenuBar *>();
  ASSERT_NE(bar, nullptr);
  const QPoint end(bar->width() - 4, bar->height() / 2);
  QContextMenuEvent again(QContextMenuEvent::Mouse, end, bar->mapToGlobal(end));
  QApplication::sendEvent(bar, &again);
  EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
  if (QWidget *popup = QApplication::activePopupWidget())
    popup->close();
  ExpectKeptAfterClose(std::move(form));
}

} // namespace
