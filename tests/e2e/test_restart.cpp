// Two program starts in one process: in the first the user changes the preferences and drags
// the main toolbar to the bottom of the window, then leaves with Alt+F4; the second start
// shows the same preferences and toolbar places, read back from the settings file.
#include "core/numtext/colour.h"
#include "core/prefs/preferenceset.h"
#include "e2e/program.h"
#include "harness/modaldriver.h"
#include "ui/controls/qtcolour.h"
#include "ui/prefs/colourpicker.h"
#include "ui/prefs/preferences.h"
#include "ui/prefs/prefform.h"
#include "ui/prefs/settingsstore.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QMainWindow>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionToolBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <optional>

namespace vezaza::e2e {
namespace {

using test::TModalDriver;

using RestartTest = TProgramTest;

constexpr TColor Green = RGBColour(0, 128, 0);

// Drags a toolbar by its handle, in small steps, to just above the status bar.
void DragToBottom(QMainWindow &window, QToolBar &bar) {
  QStyleOptionToolBar option;
  option.initFrom(&bar);
  option.features = QStyleOptionToolBar::Movable;
  option.state |= QStyle::State_Horizontal;
  option.toolBarArea = Qt::TopToolBarArea;
  const QRect handle = bar.style()->subElementRect(QStyle::SE_ToolBarHandle, &option, &bar);
  const QPoint grab = handle.isValid() ? handle.center() : QPoint(3, bar.height() / 2);
  const QPoint from = bar.mapToGlobal(grab);
  const QPoint to =
      window.mapToGlobal(QPoint(window.width() / 2, window.statusBar()->y() - bar.height() / 2));
  QTest::mousePress(&bar, Qt::LeftButton, {}, grab);
  const int steps = 12;
  for (int i = 1; i <= steps; ++i) {
    const QPoint at = from + (to - from) * i / steps;
    QTest::mouseMove(&bar, bar.mapFromGlobal(at));
    QTest::qWait(15);
  }
  QTest::mouseRelease(&bar, Qt::LeftButton, {}, bar.mapFromGlobal(to));
}

TEST_F(RestartTest, SecondStartShowsTheSavedPreferencesAndToolbarPlaces) {
  // First lifetime: preferences through the dialog, the toolbar dragged down.
  TModalDriver driver;
  driver.Then<TPrefForm>("preferences", [](TPrefForm &prefs) {
    auto *heading = prefs.findChild<TColourPicker *>("HeadingCB");
    PickFromList(heading, ColourEntry(heading, Green));
    QTest::mouseClick(prefs.findChild<QCheckBox *>("FlatCB"), Qt::LeftButton);
    QTest::mouseClick(prefs.findChild<QRadioButton *>("ToolTipRG0"), Qt::LeftButton);
    QTest::mouseClick(prefs.findChild<QPushButton *>("OKBtn"), Qt::LeftButton);
  });
  ClickButton("OptBtn");
  ASSERT_EQ(driver.Finish(), "");
  const TPreferenceSet chosen = PreferenceSet();
  ASSERT_EQ(chosen.HeadingColour, Green);
  ASSERT_FALSE(chosen.FlatToolButtons);
  ASSERT_EQ(chosen.HintState, 0);

  auto *bar = Find<QToolBar>("PDFToolBar");
  DragToBottom(*form, *bar);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return form->toolBarArea(bar) == Qt::BottomToolBarArea && !bar->isWindow(); }, 3000))
      << "the toolbar did not dock at the bottom";
  EndProgram();

  SettingsStore toolbars(ToolBarsKey);
  EXPECT_EQ(toolbars.ReadString("PDFToolBar", "DockedTo"), "BottomDock");
  EXPECT_EQ(toolbars.ReadString("MenuToolBar", "DockedTo"), "TopDock");
  EXPECT_EQ(SettingsStore("\\Software\\RIV Eravodevoza\\VOVErizu\\VEZAZA")
                .ReadString("Defaults", "Heading Colour"),
            std::to_string(static_cast<std::int32_t>(Green)));

  // Second start: the record begins as in a new process and is read from the settings.
  PreferenceSet() = EnhancedDefaults();
  StartProgram();
  EXPECT_EQ(PreferenceSet(), chosen);
  bar = Find<QToolBar>("PDFToolBar");
  EXPECT_EQ(form->toolBarArea(bar), Qt::BottomToolBarArea);
  EXPECT_TRUE(bar->isVisible());
  EXPECT_GT(bar->y(), Find<QWidget>("MainPanel")->y());
  EXPECT_EQ(form->toolBarArea(Find<QToolBar>("MenuToolBar")), Qt::TopToolBarArea);
  EXPECT_FALSE(Find<QToolButton>("PrintBtn")->autoRaise());
  EXPECT_TRUE(Find<QGroupBox>("FixType")->styleSheet().contains(ToQColor(Green).name()));
  // And the program still works after the restart.
  Type("SDev", QStringLiteral("1"));
  ChooseRange(1);
  ClickButton("CalcBtn");
  EXPECT_EQ(AnswerText(), QStringLiteral("0.5000000"));
}

// Runs xdotool with the arguments; its standard output, or nothing when it failed.
std::optional<QString> XDoTool(const QStringList &arguments) {
  QProcess tool;
  tool.start(QStringLiteral("xdotool"), arguments);
  if (!tool.waitForFinished(15000) || tool.exitCode() != 0) {
    tool.kill();
    tool.waitForFinished();
    return std::nullopt;
  }
  return QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
}

// Two copies of the program at once on the same settings: the second is started before the
// first takes the conservative default set and enlarges its window, and is closed after the
// first has ended. Having changed nothing, it leaves the first copy's new set and window size
// in the settings file.
TEST_F(RestartTest, SecondCopyThatChangedNothingKeepsTheFirstCopysDefaults) {
  const QByteArray binDir = qgetenv("VEZAZA_BIN_DIR");
  const QString folder =
      binDir.isEmpty() ? QCoreApplication::applicationDirPath() : QString::fromLocal8Bit(binDir);
  QProcess second;
  second.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
  second.start(folder + QStringLiteral("/vezaza"), {});
  ASSERT_TRUE(second.waitForStarted(10000)) << second.errorString().toStdString();
  // Its main window on the screen: it has read the settings.
  const QStringList search{QStringLiteral("search"),
                           QStringLiteral("--sync"),
                           QStringLiteral("--onlyvisible"),
                           QStringLiteral("--pid"),
                           QString::number(second.processId()),
                           QStringLiteral("--name"),
                           QStringLiteral("VEZAZA Ridazira")};
  const auto window = XDoTool(search);
  if (!window || window->isEmpty()) {
    second.kill();
    second.waitForFinished();
    FAIL() << "the second copy's window did not show";
  }

  // The first copy (this process) takes the conservative set and ends.
  TModalDriver driver;
  driver.Then<QMessageBox>("confirmation", [](QMessageBox &box) {
    QTest::mouseClick(box.button(QMessageBox::Yes), Qt::LeftButton);
  });
  ClickButton("Def2Btn");
  ASSERT_EQ(driver.Finish(), "");
  const TPreferenceSet expected = ConservativeDefaults();
  ASSERT_EQ(PreferenceSet(), expected);
  // And enlarges its window.
  const QSize larger = form->size() + QSize(60, 40);
  form->resize(larger);
  EndProgram();

  // The second copy is closed with Alt+F4 as a user would.
  // (Found again: the window the program showed first may have made way for another.)
  const QString id = XDoTool(search).value_or(QString()).split(QLatin1Char('\n')).first();
  XDoTool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), id});
  XDoTool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("alt+F4")});
  if (!second.waitForFinished(15000)) {
    second.kill();
    second.waitForFinished();
    FAIL() << "the second copy did not close on Alt+F4";
  }
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();

  TPreferenceSet stored = EnhancedDefaults();
  LoadPreferences(stored, ApplicationKey);
  EXPECT_EQ(stored, expected) << "the second copy overwrote the first copy's default set";
  const SettingsStore settings(ApplicationKey);
  EXPECT_EQ(settings.ReadInteger("Main Window", "Width"), larger.width());
  EXPECT_EQ(settings.ReadInteger("Main Window", "Height"), larger.height());
}

} // namespace
} // namespace vezaza::e2e
