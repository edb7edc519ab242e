// The help window beside a modal window: clicks and keys reach it the way the window system
// delivers them, so a window that a modal one blocks would ignore them.
#define QTEST_QPA_MOUSE_HANDLING // clicks go through the window, as the window system sends them

#include "harness/modaldriver.h"
#include "ui/help/helpsystem.h"
#include "ui/help/helptopics.h"
#include "ui/help/helpwindow.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace vezaza {
namespace {

// A modal window such as the program's own: a field and a Help button, run with exec().
class TModalWithHelp : public QDialog {
public:
  TModalWithHelp() {
    setWindowTitle("Modal Window");
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLineEdit);
    auto *help = new QPushButton("&Help");
    help->setObjectName("HelpBtn");
    layout->addWidget(help);
    connect(help, &QPushButton::clicked, [] { ShowHelpContext(hcTutorial); });
  }
};

struct TUseResult {
  bool Exposed = false;
  THelpTab TabAfterClick = htContents;
  std::string FocusAfterTab;
};

// Acts on the help window as a user does: a click on the Index tab, then Tab from its filter
// box. (The wheel, which a blocked window ignores in the same way, is turned through the X
// server in the whole-program test.)
TUseResult UseHelpWindow() {
  TUseResult result;
  THelpWindow *help = THelpWindow::ExistingInstance();
  if (!help || !QTest::qWaitForWindowExposed(help))
    return result;
  result.Exposed = true;
  QTabBar *tabs = help->findChild<QTabWidget *>("HelpTabs")->tabBar();
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(htIndex).center());
  result.TabAfterClick = help->CurrentTab();
  QTest::keyClick(help->windowHandle(), Qt::Key_Tab);
  if (QWidget *focus = help->focusWidget())
    result.FocusAfterTab = focus->objectName().toStdString();
  return result;
}

class HelpBesideModalTest : public ::testing::Test {
protected:
  void SetUp() override { THelpWindow::DestroyInstance(); }
  void TearDown() override {
    test::CloseAllModalWindows();
    THelpWindow::DestroyInstance();
  }
};

// Runs a modal window; `act` works on it while it is open, then it closes.
void RunModalWindow(const std::function<void(QDialog &)> &act) {
  TModalWithHelp dialog;
  test::TModalDriver driver;
  driver.Then<QDialog>("modal window", [&](QDialog &shown) {
    act(shown);
    shown.reject();
  });
  dialog.exec();
  EXPECT_EQ(driver.Finish(), "");
}

void ClickHelpButton(QDialog &dialog) {
  QTest::mouseClick(dialog.findChild<QPushButton *>("HelpBtn"), Qt::LeftButton);
}

// Help opened from a modal window's Help button, help already open when a modal window opens,
// and help left open by an earlier modal window: each time it takes clicks and Tab while the
// modal window stays open.
TEST_F(HelpBesideModalTest, HelpTakesClicksAndTabWhileAModalWindowIsOpen) {
  enum TBefore { NoHelp, HelpFromProgram, HelpFromEarlierModal };
  const struct {
    const char *Case;
    TBefore Before;
  } cases[] = {{"help asked for from the modal window", NoHelp},
               {"help open before the modal window", HelpFromProgram},
               {"help left open by an earlier modal window", HelpFromEarlierModal}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Case);
    THelpWindow::DestroyInstance();
    if (c.Before == HelpFromProgram)
      ShowHelpContext(hcTutorial);
    else if (c.Before == HelpFromEarlierModal)
      RunModalWindow(ClickHelpButton);
    if (c.Before != NoHelp) {
      ASSERT_NE(THelpWindow::ExistingInstance(), nullptr);
      ASSERT_TRUE(QTest::qWaitForWindowExposed(THelpWindow::ExistingInstance()));
    }
    TUseResult result;
    bool modalOpenAfterUse = false;
    RunModalWindow([&](QDialog &shown) {
      if (c.Before == NoHelp)
        ClickHelpButton(shown);
      result = UseHelpWindow();
      modalOpenAfterUse = QApplication::activeModalWidget() == &shown;
    });
    ASSERT_TRUE(result.Exposed) << "no help window on the screen";
    EXPECT_TRUE(modalOpenAfterUse);
    EXPECT_EQ(result.TabAfterClick, htIndex) << "the click on the Index tab was lost";
    EXPECT_EQ(result.FocusAfterTab, "IndexList") << "Tab did not move on from the filter box";
    EXPECT_EQ(THelpWindow::ExistingInstance()->CurrentPage(), "tutorial.html");
  }
}

} // namespace
} // namespace vezaza
