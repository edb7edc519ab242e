// The calculator window on damaged stored settings and history; the program with a settings
// folder it cannot write; missing, unreadable and junk text documents. Nothing here may end
// in a crash: what cannot be read keeps its default, a change that cannot be written is
// reported once in the error box, and a document that cannot be shown says so in its own
// warning.
#include "core/analysis/calculate_fixture.h"
#include "core/system/sysinfo.h"
#include "harness/modaldriver.h"
#include "reliability/damagedstate.h"
#include "ui/calculator/calcform.h"
#include "ui/calculator/calcsettings.h"
#include "ui/main/commandguard.h"
#include "ui/main/pdfmainform.h"
#include "ui/prefs/preferences.h"
#include "ui/support/textview.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTest>

using namespace vezaza;
using namespace vezaza::test;

namespace {

// ---- The calculator's settings ----

struct TCalcCase {
  const char *Name;
  const char *Key;
  QByteArray Value;
  void (*Expect)(TCalcSettings &);
};

const TCalcSettings StoredCalc{false, 7, 42.5L, false};
const TCalcSettings DefaultCalc{};

void DecimalsDefault(TCalcSettings &s) {
  s.Decimals = DefaultCalc.Decimals;
}
void DecimalsMost(TCalcSettings &s) {
  s.Decimals = 18;
}
void DecimalsNone(TCalcSettings &s) {
  s.Decimals = 0;
}
void MemoryDefault(TCalcSettings &s) {
  s.Memory = DefaultCalc.Memory;
}
void MemoryOneAndAHalf(TCalcSettings &s) {
  s.Memory = 1.5L;
}
void RadiansDefault(TCalcSettings &s) {
  s.Radians = DefaultCalc.Radians;
}
void SeparatorDefault(TCalcSettings &s) {
  s.UseThousandsSep = DefaultCalc.UseThousandsSep;
}

class DamagedCalculatorSettings : public DamagedState,
                                  public ::testing::WithParamInterface<TCalcCase> {};

TEST_P(DamagedCalculatorSettings, KeepsTheDefaultForThatValueOnly) {
  const TCalcCase &c = GetParam();
  WriteCalcSettings(StoredCalc);
  WriteCalcHistory({{"1.5", 1.5L}, {"2.25", 2.25L}, {"3", 3}});
  const QString file = SettingsFile("DOREzuv");
  Write(file, WithValue(Read(file), QString::fromLatin1(c.Key), c.Value));
  TCalcSettings expected = StoredCalc;
  c.Expect(expected);
  {
    TDOREzuvForm form;
    form.Start(0);
    const TCalcEngine &e = form.Engine();
    EXPECT_EQ(e.Radians(), expected.Radians);
    EXPECT_EQ(e.Decimals(), expected.Decimals);
    EXPECT_EQ(e.Memory(), expected.Memory);
    EXPECT_EQ(e.UseThousandsSep(), expected.UseThousandsSep);
    EXPECT_LE(e.MemoryDisplay().size(), 16u);
    EXPECT_EQ(form.History().Items(), (std::vector<std::string>{"1.5", "2.25", "3"}));
  }
  EXPECT_TRUE(boxes.empty()) << ::testing::PrintToString(boxes);
  const TCalcSettings back = ReadCalcSettings(TCalcSettings{true, -1, -1, true});
  EXPECT_EQ(back.Decimals, expected.Decimals) << "the window writes what it shows";
  EXPECT_EQ(back.Memory, expected.Memory);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, DamagedCalculatorSettings,
    ::testing::Values(
        TCalcCase{"DecimalsAsWord", "Decimals", "seven", DecimalsDefault},
        TCalcCase{"DecimalsBeyond64Bits", "Decimals", "99999999999999999999999", DecimalsDefault},
        TCalcCase{"DecimalsBeyond32Bits", "Decimals", "2147483648000", DecimalsDefault},
        TCalcCase{"DecimalsJustBelow32Bits", "Decimals", "-2147483649", DecimalsDefault},
        TCalcCase{"DecimalsMostOf32Bits", "Decimals", "2147483647", DecimalsMost},
        TCalcCase{"NegativeDecimals", "Decimals", "-3", DecimalsNone},
        TCalcCase{"MemoryOverflowing", "Memory", "1e99999", MemoryDefault},
        TCalcCase{"MemoryNotANumber", "Memory", "nan", MemoryDefault},
        TCalcCase{"MemoryInfinite", "Memory", "-inf", MemoryDefault},
        TCalcCase{"MemoryAsRectangle", "Memory", "@Rect(1 2 3 4)", MemoryDefault},
        TCalcCase{"MemoryWithDecimalComma", "Memory", "\"1,5\"", MemoryOneAndAHalf},
        TCalcCase{"RadiansAsWord", "Radians", "yes", RadiansDefault},
        TCalcCase{"SeparatorAsList", "UseThousandsSep", "1, 0", SeparatorDefault}),
    [](const ::testing::TestParamInfo<TCalcCase> &info) { return info.param.Name; });

TEST_F(DamagedState, DamagedCalculatorHistoryKeepsItsReadableItems) {
  WriteCalcHistory({{"1.5", 1.5L}, {"2.25", 2.25L}, {"3", 3}});
  const QString file = SettingsFile("DOREzuv");
  QByteArray text = WithValue(Read(file), QStringLiteral("Item2"), "@Rect(1 2 3 4)");
  text = WithValue(text, QStringLiteral("Item3"), QByteArray(100000, '7'));
  Write(file, text + "Item99=5\n");
  TDOREzuvForm form;
  form.Start(0);
  EXPECT_EQ(form.History().Items(), (std::vector<std::string>{"1.5", std::string(100000, '7')}));
  EXPECT_TRUE(boxes.empty()) << ::testing::PrintToString(boxes);
}

// History texts from a damaged file show an "&" as it is in the history menu, not as the mark
// of an accelerator.
TEST_F(DamagedState, HistoryTextsShowTheirAmpersands) {
  WriteCalcHistory({{"1.5", 1.5L}, {"2.25", 2.25L}});
  const QString file = SettingsFile("DOREzuv");
  Write(file, WithValue(WithValue(Read(file), QStringLiteral("Item1"), "R&D"),
                        QStringLiteral("Item2"), "&&x&"));
  TDOREzuvForm form;
  form.Start(0);
  form.show();
  auto *history = form.findChild<QAbstractButton *>(QStringLiteral("HistoryBtn"));
  ASSERT_NE(history, nullptr);
  QTest::mouseClick(history, Qt::LeftButton);
  QMenu *menu = nullptr;
  const bool opened = QTest::qWaitFor([&] {
    menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    return menu != nullptr;
  });
  ASSERT_TRUE(opened) << "no menu opened";
  ASSERT_NE(menu, nullptr);
  QStringList shown; // what the menu draws: the text without its accelerator marks
  for (QAction *a : menu->actions())
    if (!a->isSeparator() && a->objectName() != QLatin1String("ClearHistoryItem"))
      shown << a->iconText();
  menu->close();
  EXPECT_EQ(shown, (QStringList{"1 R&D", "2 &&x&"}));
}

// ---- A settings folder the program cannot write ----

// The user's configuration folder made unusable in three ways (the tests may run as root,
// which file modes do not stop): the organisation's folder is a plain file, the settings
// files are folders, the configuration folder lies on the read-only process file system.
enum TUnwritable { uwFolderIsAFile, uwFilesAreFolders, uwReadOnlyFileSystem };

class UnwritableSettings : public DamagedState, public ::testing::WithParamInterface<TUnwritable> {
protected:
  void SetUp() override {
    DamagedState::SetUp();
    switch (GetParam()) {
    case uwFolderIsAFile:
      Write(Folder() + QStringLiteral("/RIV Eravodevoza"), "not a folder");
      break;
    case uwFilesAreFolders:
      for (const char *app : {"VOVErizu", "DOREzuv"})
        ASSERT_TRUE(QDir().mkpath(SettingsFile(app)));
      break;
    case uwReadOnlyFileSystem:
      QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                         QStringLiteral("/proc/self/vezaza-settings"));
      break;
    }
  }
};

TEST_P(UnwritableSettings, ProgramRunsOnItsDefaultsAndReportsTheLostChangeOnce) {
  {
    TPDFMainForm form({}, PreferenceSet());
    form.show();
    EXPECT_EQ(PreferenceSet(), EnhancedDefaults());
    form.State().SelectRangeType(rtLess);
    for (auto [field, text] :
         {std::pair{&form.State().Mean, "0"}, {&form.State().SDev, "1"}, {&form.State().A, "1.96"}})
      vezaza::testing::Type(*field, text);
    EXPECT_TRUE(GuardedCommand([&] { form.State().Calculate(); }));
    EXPECT_EQ(form.State().Answer.Text().substr(0, 5), "0.975");
    PreferenceSet().HeadingColour = 0x00445566; // a change that cannot be saved
  }
  {
    TDOREzuvForm calculator;
    calculator.Start(2);
    EXPECT_EQ(calculator.Engine().Decimals(), TCalcSettings{}.Decimals);
  }
  // The changed preference cannot be saved: one error box says so and why; the calculator,
  // which changed nothing, has nothing to save.
  ASSERT_EQ(boxes.size(), 1u) << ::testing::PrintToString(boxes);
  EXPECT_EQ(boxes[0].Kind, TMessageKind::Error);
  const std::string start = "Cannot write the settings file " +
                            (GetParam() == uwReadOnlyFileSystem
                                 ? std::string("/proc/self/vezaza-settings/RIV Eravodevoza/"
                                               "VOVErizu.conf")
                                 : SettingsFile("VOVErizu").toStdString()) +
                            ": ";
  EXPECT_EQ(boxes[0].Text.substr(0, start.size()), start) << boxes[0].Text;
  EXPECT_GT(boxes[0].Text.size(), start.size()) << "the reason is given";
  EXPECT_EQ(PreferenceSet().HeadingColour, 0x00445566u) << "the record in memory stays";
}

std::string UnwritableName(const ::testing::TestParamInfo<TUnwritable> &info) {
  static const char *const names[] = {"FolderIsAFile", "FilesAreFolders", "ReadOnlyFileSystem"};
  return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(Settings, UnwritableSettings,
                         ::testing::Values(uwFolderIsAFile, uwFilesAreFolders,
                                           uwReadOnlyFileSystem),
                         UnwritableName);

// ---- Text documents ----

class TextDocuments : public DamagedState {
protected:
  void SetUp() override {
    DamagedState::SetUp();
    savedFolder = ProgramFolder();
    SetProgramFolder(Folder().toStdString());
  }
  void TearDown() override {
    SetProgramFolder(savedFolder);
    DamagedState::TearDown();
  }
  QString Document() const { return Folder() + QStringLiteral("/License.Txt"); }

  // Opens the licence from the main window's menu command; the viewer, if one opens, is
  // closed. True when a viewer opened.
  bool ViewLicence() {
    TMainWindowCommands commands;
    commands.ShowTextFile = [](const std::string &file, const std::string &caption) {
      ShowTextFile(file, caption);
    };
    TPDFMainForm form(commands, PreferenceSet());
    TModalDriver driver(30000);
    bool opened = false;
    driver.Whenever<TTFViewForm>([&](TTFViewForm &viewer) {
      opened = true;
      viewer.reject();
    });
    form.ViewLicItemClick();
    EXPECT_EQ(driver.Finish(), "");
    return opened;
  }

  std::string savedFolder;
};

TEST_F(TextDocuments, MissingDocumentSaysFileNotFound) {
  EXPECT_FALSE(ViewLicence());
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].Kind, TMessageKind::Warning);
  EXPECT_EQ(boxes[0].Text, "File Not Found!");
}

// A document whose every read fails although it opens: a link to a file of the process file
// system that has no read operation (file modes would not stop a test run as root).
TEST_F(TextDocuments, UnreadableDocumentSaysCannotReadFile) {
  ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/clear_refs"), Document()));
  EXPECT_FALSE(ViewLicence());
  ASSERT_EQ(boxes.size(), 1u) << ::testing::PrintToString(boxes);
  EXPECT_EQ(boxes[0].Kind, TMessageKind::Warning);
  EXPECT_EQ(boxes[0].Text, "Cannot read file");
}

TEST_F(TextDocuments, DocumentOfJunkBytesIsShown) {
  QByteArray junk;
  for (int i = 0; i < 70000; ++i)
    junk += static_cast<char>((i * 7919) % 256);
  Write(Document(), junk);
  EXPECT_TRUE(ViewLicence());
  EXPECT_TRUE(boxes.empty()) << ::testing::PrintToString(boxes);
}

} // namespace
