/*
 * Drives the real main window as a user would, through QTest key and mouse events. SetUp clears
 * the stored settings and preferences and starts the window. Each input helper first calls
 * Activate, so keys reach the main window again after a modal window has closed. TearDown fails a
 * test that left a modal window open, then closes it, the help window and the main window. Free
 * helpers run the vezaza-calc tool, wait for pop-ups and count dark pixels.
 */
#include "e2e/program.h"

#include "app/application.h"
#include "core/prefs/preferenceset.h"
#include "harness/modaldriver.h"
#include "harness/needs.h"
#include "ui/controls/kvtedit.h"
#include "ui/help/helpwindow.h"
#include "ui/prefs/settingsstore.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTest>
#include <QToolButton>
#include <QWindow>

namespace vezaza::e2e {

namespace {

// Unlike a bare exposure check, this also accepts null and requires the widget to be visible.
bool OnScreen(QWidget *w) {
  return w && w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed();
}

// Captions are compared exactly, & marks included, so "&Help" does not match "Help"; the first
// match wins.
QAction *ActionOf(const QList<QAction *> &actions, const QString &text) {
  for (QAction *a : actions)
    if (a->text() == text)
      return a;
  return nullptr;
}

} // namespace

QWidget *KeyTarget(QWidget &window) {
  return window.focusWidget() ? window.focusWidget() : &window;
}

// Entries without data are skipped, and the first entry holding the colour wins.
int ColourEntry(const QComboBox *picker, std::uint32_t colour) {
  for (int i = 0; i < picker->count(); ++i)
    if (picker->itemData(i).isValid() && picker->itemData(i).toUInt() == colour)
      return i;
  return -1;
}

bool OnXDisplay() {
  return QGuiApplication::platformName() == QLatin1String("xcb");
}

QString RunCalcTool(const QStringList &arguments) {
  // When VEZAZA_BIN_DIR is set, it names the tool's folder; otherwise the tool is looked for
  // beside the test binary.
  const QByteArray dir = qgetenv("VEZAZA_BIN_DIR");
  const QString folder =
      dir.isEmpty() ? QCoreApplication::applicationDirPath() : QString::fromLocal8Bit(dir);
  QProcess tool;
  tool.setProcessEnvironment([] {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The locale is pinned so that the tool's output does not depend on the caller's environment.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    return env;
  }());
  tool.start(folder + QStringLiteral("/vezaza-calc"), arguments);
  // A tool that cannot start also ends up here, with the reason taken from errorString.
  if (!tool.waitForFinished(10000))
    return QStringLiteral("vezaza-calc did not finish: %1").arg(tool.errorString());
  if (tool.exitCode() != 0)
    return QStringLiteral("exit %1: %2")
        .arg(tool.exitCode())
        .arg(QString::fromUtf8(tool.readAllStandardError()).trimmed());
  return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

QMenu *OpenedMenu(QMenu *menu) {
  if (!menu || !QTest::qWaitFor([menu] { return OnScreen(menu); }, 3000))
    return nullptr;
  return menu;
}

void PickFromList(QComboBox *box, int index) {
  QTest::mouseClick(box, Qt::LeftButton);
  QAbstractItemView *view = box->view();
  // A fatal assertion here only returns from this helper; the calling test goes on with a failure
  // recorded.
  ASSERT_TRUE(QTest::qWaitFor([view] { return OnScreen(view->window()); }, 3000))
      << box->objectName().toStdString() << " did not drop down";
  const QPoint at = view->visualRect(box->model()->index(index, 0)).center();
  // The list ignores mouse releases for a double-click time after it opens (they could still
  // belong to the opening click), and picks the entry under the pointer.
  QTest::qWait(QApplication::doubleClickInterval() + 50);
  QTest::mouseMove(view->viewport(), at);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
  // The pick closes the list, and the index is then checked against the wanted one.
  EXPECT_TRUE(QTest::qWaitFor([view] { return !view->isVisible(); }, 3000));
  EXPECT_EQ(box->currentIndex(), index) << box->objectName().toStdString();
}

// Pixels darker than mid-grey are counted: a white widget showing 150 black text pixels gives 150,
// whatever its size.
int InkedPixels(QWidget *widget) {
  const QImage image = widget->grab().toImage();
  int inked = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      inked += qGray(image.pixel(x, y)) < 128;
  return inked;
}

void TProgramTest::SetUp() {
  VEZAZA_NEEDS(OnXDisplay(), "No X display (DISPLAY is unset): the whole-program tests drive "
                             "real windows and run under xvfb-run, as scripts/test does");
  // A first start: no stored settings, and the preference record as the process begins.
  SettingsStore("\\Software\\RIV Eravodevoza\\VOVErizu").EraseSection("");
  // Preferences are reset before the window is created, so those changed by an earlier test cannot
  // reach this one.
  PreferenceSet() = EnhancedDefaults();
  StartProgram();
}

void TProgramTest::TearDown() {
  // Without a display, SetUp skipped before starting, so there is nothing to end.
  if (!OnXDisplay())
    return;
  // This is checked before closing, so a leftover window fails this test rather than blocking the
  // next one.
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a modal window was left open";
  test::CloseAllModalWindows();
  THelpWindow::DestroyInstance();
  form.reset();
}

void TProgramTest::StartProgram() {
  form = CreateMainWindow();
  form->show();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
}

void TProgramTest::Activate() {
  // No activation or wait is needed when the main window already has the keyboard.
  if (QApplication::activeWindow() == form.get())
    return;
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get())) << "the main window cannot be activated";
}

void TProgramTest::EndProgram() {
  Activate();
  // From a field, which passes the key on to the window (the distribution list keeps F4).
  QWidget *mean = Find<QWidget>("Mean");
  QTest::mouseClick(mean, Qt::LeftButton);
  QTest::keyClick(mean, Qt::Key_F4, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([this] { return !form->isVisible(); }, 3000))
      << "Alt+F4 did not close the main window";
  form.reset();
}

void TProgramTest::ClickMenu(const QString &menu, const QString &item, const QString &sub) {
  Activate();
  auto *bar = Find<QMenuBar>("MainMenu");
  QAction *title = ActionOf(bar->actions(), menu);
  ASSERT_NE(title, nullptr) << menu.toStdString();
  // The menu title is clicked at its centre in the bar, and its pop-up then has 3 s to appear.
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
  QMenu *open = OpenedMenu(title->menu());
  ASSERT_NE(open, nullptr) << "menu " << menu.toStdString() << " did not open";
  if (!sub.isEmpty()) {
    QAction *subTitle = ActionOf(open->actions(), sub);
    ASSERT_NE(subTitle, nullptr) << sub.toStdString();
    const QPoint at = open->actionGeometry(subTitle).center();
    // Moving the pointer first lets the menu highlight the entry under it before the click, as
    // with a real pointer.
    QTest::mouseMove(open, at);
    QTest::mouseClick(open, Qt::LeftButton, {}, at);
    open = OpenedMenu(subTitle->menu());
    ASSERT_NE(open, nullptr) << "submenu " << sub.toStdString() << " did not open";
  }
  QAction *action = ActionOf(open->actions(), item);
  ASSERT_NE(action, nullptr) << item.toStdString();
  // A disabled item would ignore the click, so the test fails loudly here instead.
  ASSERT_TRUE(action->isEnabled()) << item.toStdString() << " is disabled";
  const QPoint at = open->actionGeometry(action).center();
  QTest::mouseMove(open, at);
  QTest::mouseClick(open, Qt::LeftButton, {}, at); // runs the command
}

void TProgramTest::KeyMenu(Qt::Key menuKey, Qt::Key itemKey) {
  Activate();
  QTest::keyClick(KeyTarget(*form), menuKey, Qt::AltModifier);
  // Only a QMenu pop-up counts; the item key then goes to that pop-up, which runs the command.
  ASSERT_TRUE(QTest::qWaitFor(
      [] { return OnScreen(qobject_cast<QMenu *>(QApplication::activePopupWidget())); }, 3000))
      << "the Alt key did not open its menu";
  QTest::keyClick(QApplication::activePopupWidget(), itemKey); // runs the command
}

void TProgramTest::Type(const char *field, const QString &text) {
  auto *edit = Find<TKVTEdit3>(field);
  ASSERT_TRUE(edit && edit->isVisible()) << field;
  Activate();
  QTest::mouseClick(edit, Qt::LeftButton);
  // This confirms the click focused the edit, so the keys below reach it.
  ASSERT_EQ(QApplication::focusWidget(), edit) << field;
  // Home and then Shift+End select the whole text, which the typed text replaces; Tab then leaves
  // the field.
  QTest::keyClick(edit, Qt::Key_Home);
  QTest::keyClick(edit, Qt::Key_End, Qt::ShiftModifier);
  QTest::keyClicks(edit, text);
  QTest::keyClick(edit, Qt::Key_Tab);
}

void TProgramTest::ChooseDistributionByKeys(int d) {
  Activate();
  auto *box = Find<QComboBox>("PDFType");
  box->setFocus(Qt::TabFocusReason);
  // Home moves to the first entry and each Down one entry further, so d = 3 ends on entry 3.
  QTest::keyClick(box, Qt::Key_Home);
  for (int i = 0; i < d; ++i)
    QTest::keyClick(box, Qt::Key_Down);
  EXPECT_EQ(box->currentIndex(), d);
}

void TProgramTest::ChooseDistributionByMouse(int d) {
  Activate();
  PickFromList(Find<QComboBox>("PDFType"), d);
}

void TProgramTest::ChooseRange(int r) {
  Activate();
  // The caption's name is built from r, giving RangeLabel5 for r = 5, and the window's state must
  // then hold r.
  QTest::mouseClick(Find<QWidget>(QStringLiteral("RangeLabel%1").arg(r).toLatin1().constData()),
                    Qt::LeftButton);
  EXPECT_EQ(form->State().RangeType, r);
}

void TProgramTest::ClickButton(const char *name) {
  Activate();
  auto *button = Find<QAbstractButton>(name);
  ASSERT_TRUE(button->isEnabled()) << name;
  QTest::mouseClick(button, Qt::LeftButton);
}

QString TProgramTest::AnswerText() const {
  return Find<TKVTEdit3>("Answer")->text();
}

} // namespace vezaza::e2e
