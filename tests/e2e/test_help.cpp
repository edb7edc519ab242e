// Help beside the program's modal windows, driven through the X server with the display's own
// pointer, wheel and keyboard (xdotool), so that the events take the path a user's do.
#include "e2e/program.h"
#include "harness/modaldriver.h"
#include "harness/needs.h"
#include "ui/help/helpcatalogue.h"
#include "ui/help/helpwindow.h"
#include "ui/reports/setupform.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>

namespace vezaza::e2e {
namespace {

using test::TModalDriver;

using HelpTest = TProgramTest;

bool XInput(const QStringList &arguments) {
  return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

// Moves the display's pointer to the middle of `at` (in `widget`) and presses a button there:
// 1 clicks, 5 turns the wheel one notch away from the user.
bool PointerButton(QWidget *widget, QPoint at, int button) {
  const QPoint global = widget->mapToGlobal(at);
  return XInput({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(global.x()),
                 QString::number(global.y()), QStringLiteral("click"), QString::number(button)});
}

struct THelpUse {
  bool Opened = false;
  bool Active = false; // help has the keyboard
  bool PageScrolls = false;
  bool Scrolled = false;
  bool TabClicked = false;
  bool TabKeyMoved = false;
  bool SetupStillOpen = false;
};

// Report Setup's Help button opens help; the wheel turns over the page, a click chooses the
// Index tab and Tab moves on from its filter box, all while Report Setup stays open.
TEST_F(HelpTest, HelpFromReportSetupTakesClicksTabAndTheWheel) {
  VEZAZA_NEEDS(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(),
               "xdotool is missing (scripts/setup installs it)");
  THelpUse use;
  TModalDriver driver(20000);
  driver.Then<TKVTRPSetupForm>("setup", [&use](TKVTRPSetupForm &setup) {
    QTest::mouseClick(setup.findChild<QPushButton *>("HelpBtn"), Qt::LeftButton);
    THelpWindow *help = THelpWindow::ExistingInstance();
    use.Opened = help && QTest::qWaitForWindowExposed(help);
    if (use.Opened) {
      use.Active = QTest::qWaitForWindowActive(help, 3000);
      // A small window, so that the page has something to scroll.
      help->resize(640, 300);
      QTest::qWait(100);
      auto *page = help->findChild<QTextBrowser *>("HelpBrowser");
      QScrollBar *bar = page->verticalScrollBar();
      use.PageScrolls = bar->maximum() > 0;
      PointerButton(page->viewport(), page->viewport()->rect().center(), 5);
      use.Scrolled = QTest::qWaitFor([bar] { return bar->value() > 0; }, 3000);

      QTabBar *tabs = help->findChild<QTabWidget *>("HelpTabs")->tabBar();
      PointerButton(tabs, tabs->tabRect(htIndex).center(), 1);
      use.TabClicked = QTest::qWaitFor([help] { return help->CurrentTab() == htIndex; }, 3000);
      XInput({QStringLiteral("key"), QStringLiteral("Tab")});
      use.TabKeyMoved = QTest::qWaitFor(
          [help] {
            return help->focusWidget() &&
                   help->focusWidget()->objectName() == QLatin1String("IndexList");
          },
          3000);
      XInput({QStringLiteral("mousemove"), QStringLiteral("0"), QStringLiteral("0")});
    }
    use.SetupStillOpen = setup.isVisible() && QApplication::activeModalWidget() == &setup;
    QTest::mouseClick(setup.findChild<QPushButton *>("CancelBtn"), Qt::LeftButton);
  });
  ClickMenu(QStringLiteral("&Print"), QStringLiteral("Standard &Normal"),
            QStringLiteral("Print &Tables"));
  ASSERT_EQ(driver.Finish(), "");
  ASSERT_TRUE(use.Opened) << "the Help button opened no help window";
  EXPECT_EQ(THelpWindow::ExistingInstance()->CurrentPage(), QStringLiteral("reportsetup.html"));
  EXPECT_TRUE(use.Active) << "help did not get the keyboard";
  ASSERT_TRUE(use.PageScrolls) << "the page fits the window: the wheel has nothing to do";
  EXPECT_TRUE(use.Scrolled) << "the wheel did not scroll the page";
  EXPECT_TRUE(use.TabClicked) << "the click on the Index tab was lost";
  EXPECT_TRUE(use.TabKeyMoved) << "Tab did not move on from the filter box";
  EXPECT_TRUE(use.SetupStillOpen);
}

// A caption as the help pages write it: without its "&" marks and without the key that follows
// it after a tab or in brackets ("e&Xit   (Alt-F4)" is "eXit").
QString PlainCaption(QString caption) {
  caption.remove(QLatin1Char('&'));
  caption = caption.section(QLatin1Char('\t'), 0, 0);
  caption.remove(QRegularExpression(QStringLiteral("\\(.*\\)")));
  return caption.simplified();
}

// The captions of a menu's commands and submenus, and of theirs.
void CollectCaptions(const QMenu *menu, QStringList &captions) {
  for (const QAction *action : menu->actions()) {
    if (action->isSeparator())
      continue;
    captions << PlainCaption(action->text());
    if (action->menu())
      CollectCaptions(action->menu(), captions);
  }
}

// The page of the menus names every menu and command of the main window's menu bar, and the
// page of the toolbar every button of the toolbar (by its hint).
TEST_F(HelpTest, MenuAndToolbarPagesNameEveryCommand) {
  const THelpCatalogue &catalogue = THelpCatalogue::Instance();
  ASSERT_TRUE(catalogue.Page(QStringLiteral("menus.html")) &&
              catalogue.Page(QStringLiteral("toolbar.html")));
  QStringList menuCaptions;
  for (const QAction *title : Find<QMenuBar>("MainMenu")->actions()) {
    menuCaptions << PlainCaption(title->text());
    if (title->menu())
      CollectCaptions(title->menu(), menuCaptions);
  }
  QStringList buttonHints;
  for (const QToolButton *button : Find<QToolBar>("PDFToolBar")->findChildren<QToolButton *>())
    if (!button->objectName().isEmpty())
      buttonHints << PlainCaption(button->toolTip());
  ASSERT_GT(menuCaptions.size(), 20);
  ASSERT_GT(buttonHints.size(), 5);
  const std::pair<const char *, const QStringList &> pages[] = {{"menus.html", menuCaptions},
                                                                {"toolbar.html", buttonHints}};
  for (const auto &[file, captions] : pages) {
    const QString text = catalogue.Page(QLatin1String(file))->Text.simplified();
    for (const QString &caption : captions)
      EXPECT_TRUE(text.contains(caption, Qt::CaseInsensitive))
          << file << " does not name " << caption.toStdString();
  }
}

} // namespace
} // namespace vezaza::e2e
