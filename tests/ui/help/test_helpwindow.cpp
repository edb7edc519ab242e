// The help entry points and the help window, driven through its real widgets.
#include "ui/help/helpcatalogue.h"
#include "ui/help/helpsystem.h"
#include "ui/help/helpwindow.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace vezaza {
namespace {

// Every help entry point is called while a recorder lives, and the requests it took are checked in
// call order, each with its command, context and tab.
TEST(HelpRequests, RecorderTakesEveryEntryPointAndRestoresThePreviousHandler) {
  // Destroying any window left by an earlier test makes the closing null check depend on this test
  // alone.
  THelpWindow::DestroyInstance();
  THelpRequestRecorder outer;
  {
    // Requests go to the innermost living recorder, so the outer one takes none of these.
    THelpRequestRecorder inner;
    ShowHelpContext(5040);
    ShowHelpContents();
    ShowHelpTopicsTab(htIndex);
    ShowHelpTopicsTab(htContents);
    ShowHelpFinder();
    // Where an entry point has no context or tab of its own, the expected record holds 0 and
    // htContents, while the finder asks for htFind.
    const std::vector<THelpRequest> expected = {{hrContext, 5040, htContents},
                                                {hrContents, 0, htContents},
                                                {hrTopicsTab, 0, htIndex},
                                                {hrTopicsTab, 0, htContents},
                                                {hrFinder, 0, htFind}};
    EXPECT_EQ(inner.Requests(), expected);
  }
  // Once the inner recorder is destroyed, requests reach the outer one again.
  EXPECT_TRUE(outer.Requests().empty());
  ShowHelpContext(7000);
  ASSERT_EQ(outer.Requests().size(), 1u);
  EXPECT_EQ(outer.Requests()[0].Context, 7000);
  EXPECT_EQ(THelpWindow::ExistingInstance(), nullptr) << "recorded requests open no window";
}

TEST(HelpRequests, ControlsCarryTheirHelpContext) {
  QWidget field;
  // A widget that was never given a help context reports 0, as does a null widget below.
  EXPECT_EQ(HelpContextOf(&field), 0);
  SetHelpContext(&field, 5040);
  EXPECT_EQ(HelpContextOf(&field), 5040);
  EXPECT_EQ(HelpContextOf(nullptr), 0);
}

class HelpWindowTest : public ::testing::Test {
protected:
  // Destroying the single window before and after each test means the first entry point a test
  // calls creates a fresh window.
  void SetUp() override { THelpWindow::DestroyInstance(); }
  void TearDown() override { THelpWindow::DestroyInstance(); }

  // Null until an entry point has opened the window.
  static THelpWindow *Window() { return THelpWindow::ExistingInstance(); }
  // A missing child is reported as a failure naming it, but the null pointer is still returned to
  // the caller.
  template <class T> static T *Child(const char *name) {
    T *child = Window()->findChild<T *>(name);
    EXPECT_NE(child, nullptr) << name;
    return child;
  }
  static QString DocumentTitle() { return Child<QTextBrowser>("HelpBrowser")->documentTitle(); }
};

TEST_F(HelpWindowTest, EntryPointsOpenOneWindowOnTheAskedPageOrTab) {
  ShowHelpContext(5040);
  THelpWindow *first = Window();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->isVisible());
  EXPECT_EQ(first->windowTitle(), "VEZAZA Ridazira Help");
  EXPECT_EQ(first->CurrentPage(), "fields.html");
  EXPECT_EQ(DocumentTitle(), "Parameters and Bounds");

  ShowHelpTopicsTab(htIndex);
  EXPECT_EQ(Window(), first);
  EXPECT_EQ(first->CurrentTab(), htIndex);
  // A tab request changes only the tab and leaves the page from the earlier context request.
  EXPECT_EQ(first->CurrentPage(), "fields.html") << "a tab request keeps the page";
  ShowHelpFinder();
  EXPECT_EQ(first->CurrentTab(), htFind);
  ShowHelpTopicsTab(htContents);
  EXPECT_EQ(first->CurrentTab(), htContents);

  // This context shows contents.html, the same page ShowHelpContents opens below.
  ShowHelpContext(12345);
  EXPECT_EQ(first->CurrentPage(), "contents.html");
  ShowHelpContext(1501);
  EXPECT_EQ(first->CurrentPage(), "reportpreview.html");
  ShowHelpContents();
  EXPECT_EQ(first->CurrentPage(), "contents.html");
  // Every entry point reused the window created by the first call.
  EXPECT_EQ(Window(), first);
}

TEST_F(HelpWindowTest, ClosingHidesTheWindowAndAskingAgainShowsIt) {
  ShowHelpContext(5000);
  // close only hides the window, so Window() stays non-null afterwards.
  Window()->close();
  EXPECT_FALSE(Window()->isVisible());
  // Without this attribute, closing the help window does not count towards quitting the
  // application.
  EXPECT_FALSE(Window()->testAttribute(Qt::WA_QuitOnClose));
  ShowHelpContext(5300);
  EXPECT_TRUE(Window()->isVisible());
  EXPECT_EQ(Window()->CurrentPage(), "statusbar.html");
}

TEST_F(HelpWindowTest, IndexFilterSelectsAKeywordAndReturnShowsItsPage) {
  ShowHelpTopicsTab(htIndex);
  auto *filter = Child<QLineEdit>("IndexFilter");
  auto *list = Child<QTreeWidget>("IndexList");
  ASSERT_EQ(list->topLevelItemCount(), THelpCatalogue::Instance().Index().size());
  // The match ignores case, since typing "fix a" selects "Fix A".
  QTest::keyClicks(filter, "fix a");
  ASSERT_NE(list->currentItem(), nullptr);
  EXPECT_EQ(list->currentItem()->text(0), "Fix A");
  QTest::keyClick(filter, Qt::Key_Return);
  EXPECT_EQ(Window()->CurrentPage(), "fixend.html");

  // The filter must both keep some items visible and hide others, so the count of shown items has
  // to fall strictly between zero and the total.
  int shown = 0;
  for (int i = 0; i < list->topLevelItemCount(); ++i)
    shown += list->topLevelItem(i)->isHidden() ? 0 : 1;
  EXPECT_GT(shown, 0);
  EXPECT_LT(shown, list->topLevelItemCount()) << "the filter hides keywords without the text";
}

TEST_F(HelpWindowTest, IndexKeywordOfSeveralPagesListsThemAndOpensTheFirst) {
  ShowHelpTopicsTab(htIndex);
  auto *list = Child<QTreeWidget>("IndexList");
  QTreeWidgetItem *shared = nullptr;
  // The loop stops at the first keyword with more than one page below it.
  for (int i = 0; i < list->topLevelItemCount() && !shared; ++i)
    if (list->topLevelItem(i)->childCount() > 1)
      shared = list->topLevelItem(i);
  ASSERT_NE(shared, nullptr);
  // Each page item holds its file name as the UserRole data of column 0.
  const QString firstFile = shared->child(0)->data(0, Qt::UserRole).toString();
  list->setCurrentItem(shared);
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_TRUE(shared->isExpanded());
  EXPECT_EQ(Window()->CurrentPage(), firstFile);
}

TEST_F(HelpWindowTest, FindListsTheOnePageWithAWordAndHighlightsIt) {
  ShowHelpFinder();
  auto *edit = Child<QLineEdit>("FindEdit");
  auto *results = Child<QListWidget>("FindResults");
  // Typing alone runs the search, so the results and status are read before any Return is pressed.
  QTest::keyClicks(edit, "gaussian");
  ASSERT_EQ(results->count(), 1);
  EXPECT_EQ(results->item(0)->text(), "Normal Distribution");
  EXPECT_EQ(Child<QLabel>("FindStatus")->text(), "1 topic found.");
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(Window()->CurrentPage(), "normal.html");
  // The found word is marked with extra selections, not the text cursor, and the first mark
  // lowered is the searched word.
  const auto marks = Child<QTextBrowser>("HelpBrowser")->extraSelections();
  ASSERT_FALSE(marks.isEmpty());
  EXPECT_EQ(marks.first().cursor.selectedText().toLower(), "gaussian");

  // setText runs the search as well, and a word found nowhere empties the list.
  edit->setText("zzzqqq");
  EXPECT_EQ(results->count(), 0);
  EXPECT_EQ(Child<QLabel>("FindStatus")->text(), "No topics found.");
}

TEST_F(HelpWindowTest, ContentsTreeOpensPagesAndFollowsThePageShown) {
  ShowHelpContents();
  auto *tree = Child<QTreeWidget>("ContentsTree");
  QTreeWidgetItem *page = nullptr;
  // The iterator walks the tree depth-first and stops at the item whose UserRole data is the page
  // file.
  for (QTreeWidgetItemIterator it(tree); *it && !page; ++it)
    if ((*it)->data(0, Qt::UserRole).toString() == "poisson.html")
      page = *it;
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->text(0), "Poisson Distribution");
  EXPECT_EQ(page->parent()->text(0), "Distributions");
  tree->scrollToItem(page);
  // The signal is emitted directly, so no mouse position is involved; the scroll only brings the
  // item into view.
  emit tree->itemClicked(page, 0);
  EXPECT_EQ(Window()->CurrentPage(), "poisson.html");

  // Showing a page by other means moves the tree's current item to follow it.
  Window()->ShowPage("fixend.html");
  ASSERT_NE(tree->currentItem(), nullptr);
  EXPECT_EQ(tree->currentItem()->data(0, Qt::UserRole).toString(), "fixend.html");
}

// Clicks the first link whose text is `text` in the page on display.
void ClickLink(QTextBrowser *browser, const QString &text) {
  // find returns a null cursor once nothing else matches, which ends the loop; plain-text matches
  // are skipped until one has an anchor format.
  QTextCursor cursor = browser->document()->find(text);
  while (!cursor.isNull() && !cursor.charFormat().isAnchor())
    cursor = browser->document()->find(text, cursor);
  ASSERT_FALSE(cursor.isNull()) << text.toStdString();
  browser->setTextCursor(cursor);
  browser->ensureCursorVisible();
  // The click point is one character after the link's start, so it falls inside the anchor rather
  // than on its left edge.
  QTextCursor middle = cursor;
  middle.setPosition(cursor.selectionStart() + 1);
  const QPoint at = browser->cursorRect(middle).center();
  // Mouse input goes to the viewport, and cursorRect gives its point in viewport coordinates.
  QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, at);
}

TEST_F(HelpWindowTest, LinksBackForwardAndHomeNavigate) {
  ShowHelpContents();
  auto *browser = Child<QTextBrowser>("HelpBrowser");
  // The window must be exposed so that the cursor rectangles used by ClickLink are real on-screen
  // positions.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Window()));
  ClickLink(browser, "Choosing a Distribution");
  EXPECT_EQ(Window()->CurrentPage(), "distlist.html");
  ClickLink(browser, "Poisson Distribution");
  EXPECT_EQ(Window()->CurrentPage(), "poisson.html");

  auto *back = Window()->findChild<QAction *>("BackAction");
  auto *forward = Window()->findChild<QAction *>("ForwardAction");
  auto *home = Window()->findChild<QAction *>("HomeAction");
  ASSERT_TRUE(back && forward && home);
  // Forward stays disabled until Back has been used.
  EXPECT_FALSE(forward->isEnabled());
  back->trigger();
  EXPECT_EQ(Window()->CurrentPage(), "distlist.html");
  EXPECT_TRUE(forward->isEnabled());
  forward->trigger();
  EXPECT_EQ(Window()->CurrentPage(), "poisson.html");
  home->trigger();
  EXPECT_EQ(Window()->CurrentPage(), "contents.html");
}

TEST_F(HelpWindowTest, AltLettersChooseTabsAndEscapeCloses) {
  ShowHelpContents();
  THelpWindow *window = Window();
  window->activateWindow();
  // Alt shortcuts reach only an active window, so the test waits for activation before sending
  // keys.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  QTest::keyClick(window, Qt::Key_I, Qt::AltModifier);
  EXPECT_EQ(window->CurrentTab(), htIndex);
  EXPECT_TRUE(Child<QLineEdit>("IndexFilter")->hasFocus());
  // Each key goes to whichever widget took focus after the previous key, as a user's next press
  // would.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
  EXPECT_EQ(window->CurrentTab(), htFind);
  EXPECT_TRUE(Child<QLineEdit>("FindEdit")->hasFocus());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
  EXPECT_EQ(window->CurrentTab(), htContents);
  EXPECT_TRUE(Child<QTreeWidget>("ContentsTree")->hasFocus());
  // Escape hides the window, and as with close, the instance stays.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());
}

} // namespace
} // namespace vezaza
