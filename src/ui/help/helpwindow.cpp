/*
 * Builds and runs the program's single help window: a splitter with a tab widget (Contents tree,
 * Index keyword list with a filter box, Find results) on the left and a QTextBrowser on the right,
 * with a Back/Forward/Home toolbar above. Every route to a page ends in the browser's setSource,
 * through ShowPage or OpenFindResult. The browser's sourceChanged then drives PageChanged, which
 * selects the page in the Contents tree and marks any Find words. Tree and list items keep their
 * page's file name under FileRole; an item without one is a book, or a keyword with several pages.
 * The window is created lazily and held in a QPointer, and a filter on the whole application makes
 * it stand on the topmost modal window so it stays usable beside it.
 */
#include "ui/help/helpwindow.h"

#include "ui/help/helpcatalogue.h"
#include "ui/help/helptopics.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWindow>

#include <functional>

namespace vezaza {

namespace {

// Item data role that holds a page's file name. A null value marks an item that only groups pages:
// a Contents book, or an Index keyword with several pages.
constexpr int FileRole = Qt::UserRole;

// The look of every page: navy headings (the program's heading colour), ruled tables.
constexpr const char *PageStyleSheet = R"(
  body { font-size: 10pt; }
  h1 { color: #000080; font-size: 16pt; font-weight: bold; margin-bottom: 8px; }
  h2 { color: #000080; font-size: 12pt; font-weight: bold; margin-top: 16px; margin-bottom: 4px; }
  h3 { color: #000080; font-size: 10pt; font-weight: bold; margin-top: 10px; margin-bottom: 2px; }
  p { margin-top: 3px; margin-bottom: 7px; }
  li { margin-bottom: 3px; }
  a[href] { color: #1a4fa0; }
  table { border-collapse: collapse; margin-top: 4px; margin-bottom: 8px; }
  th { background-color: #dde3ec; font-weight: bold; text-align: left; }
  td, th { padding: 3px 6px; border: 1px solid #a8b2c2; }
  .note { background-color: #eef2f7; }
  .seealso { margin-top: 18px; color: #404040; }
)";

// A function-local static, so the pointer exists from its first use. QPointer turns null when the
// window is deleted, and Instance() then builds a new one.
QPointer<THelpWindow> &InstancePointer() {
  static QPointer<THelpWindow> window;
  return window;
}

// Stacks the widgets top to bottom in a new, parentless panel. When button is given, it goes in a
// bottom row where a stretch pushes it to the right edge. The tab widget takes ownership of the
// panel when the caller adds it as a tab.
QWidget *PanelOf(std::initializer_list<QWidget *> widgets, QWidget *button) {
  auto *panel = new QWidget;
  auto *layout = new QVBoxLayout(panel);
  layout->setContentsMargins(6, 8, 6, 6);
  for (QWidget *widget : widgets)
    layout->addWidget(widget);
  if (button) {
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(button);
    layout->addLayout(row);
  }
  return panel;
}

// The buddy gets the focus when the Alt letter marked with & in the label's text is pressed.
QLabel *BuddyLabel(const QString &text, QWidget *buddy) {
  auto *label = new QLabel(text);
  label->setWordWrap(true);
  label->setBuddy(buddy);
  return label;
}

// Tells the help window when a modal window comes or goes anywhere in the program.
class TModalWatcher : public QObject {
public:
  // Parented to the help window, so it is deleted with it. It is installed on qApp, so it sees the
  // events of every object in the program.
  TModalWatcher(QWidget *help, std::function<void(QWidget *)> follow)
      : QObject(help), help_(help), follow_(std::move(follow)) {
    qApp->installEventFilter(this);
  }

protected:
  // Acts only on Show and Hide of modal top-level windows other than help itself. It always
  // returns false, so each event still reaches its target.
  bool eventFilter(QObject *watched, QEvent *event) override {
    const QEvent::Type type = event->type();
    if ((type != QEvent::Show && type != QEvent::Hide) || !watched->isWidgetType())
      return false;
    auto *window = static_cast<QWidget *>(watched);
    if (window == help_ || !window->isWindow() || !window->isModal())
      return false;
    // On Hide the call is queued for the next event-loop turn, so activeModalWidget() is read
    // after the hidden window has stopped counting as modal.
    if (type == QEvent::Show) {
      // Sent just before the window goes on the screen and starts to block the others.
      follow_(window);
    } else {
      // Once it has gone, the modal window under it (if any) is the one to follow.
      QTimer::singleShot(0, this, [this] { follow_(QApplication::activeModalWidget()); });
    }
    return false;
  }

private:
  // Compared with each watched window, so that help's own show and hide are ignored.
  QWidget *help_;
  // Called with the window help should stand on, or with nullptr when no modal window remains.
  std::function<void(QWidget *)> follow_;
};

} // namespace

// The browser is made before BuildToolBar, because the toolbar connects its actions to browser_.
// The watcher is made last, and it calls FollowModalWindow, which needs the other members to
// exist.
THelpWindow::THelpWindow(QWidget *parent) : QMainWindow(parent) {
  setObjectName("HelpWindow");
  setWindowTitle("VEZAZA Ridazira Help");
  // The help window stays open beside the program but never keeps it running on its own.
  setAttribute(Qt::WA_QuitOnClose, false);
  browser_ = new QTextBrowser;
  browser_->setObjectName("HelpBrowser");
  browser_->setAccessibleName(QStringLiteral("Help page"));
  // Links that lead outside the help pages are handed to the desktop's handler. The default style
  // sheet applies to every page loaded later.
  browser_->setOpenExternalLinks(true);
  browser_->document()->setDefaultStyleSheet(PageStyleSheet);
  browser_->document()->setDocumentMargin(12);
  tabs_ = new QTabWidget;
  tabs_->setObjectName("HelpTabs");
  tabs_->setAccessibleName(QStringLiteral("Help topics"));
  tabs_->addTab(BuildContentsTab(), "&Contents");
  tabs_->addTab(BuildIndexTab(), "&Index");
  tabs_->addTab(BuildFindTab(), "&Find");
  auto *splitter = new QSplitter;
  splitter->setObjectName("HelpSplitter");
  splitter->addWidget(tabs_);
  splitter->addWidget(browser_);
  // Only the browser (index 1) stretches, so extra width goes to the page. The tab panel keeps
  // about its starting 290 pixels.
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({290, 650});
  setCentralWidget(splitter);
  BuildToolBar();
  // Every page change, including Back, Forward and links inside a page, passes through
  // PageChanged.
  connect(browser_, &QTextBrowser::sourceChanged, this, &THelpWindow::PageChanged);
  // Switching tabs moves the keyboard focus into the new tab.
  connect(tabs_, &QTabWidget::currentChanged, this, &THelpWindow::FocusTab);
  // Escape closes the window. The instance is not deleted here, so the next request shows the same
  // window with its history.
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
          &QWidget::close);
  resize(940, 640);
  // The first page is set after the sourceChanged connection, so it goes through PageChanged like
  // any later page.
  ShowPage(HelpContentsPage);
  new TModalWatcher(this, [this](QWidget *modal) { FollowModalWindow(modal); });
}

// Creates the window on the first call, and again whenever the previous one has been deleted. The
// window has no parent, so the aboutToQuit connection is what deletes it when the program quits.
THelpWindow *THelpWindow::Instance() {
  QPointer<THelpWindow> &window = InstancePointer();
  if (!window) {
    window = new THelpWindow;
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, window, [] { DestroyInstance(); });
  }
  return window;
}

// Never creates a window. Returns nullptr when none exists or the last one was deleted.
THelpWindow *THelpWindow::ExistingInstance() {
  return InstancePointer();
}

// Deleting a null pointer does nothing, so a call with no window open has no effect. After the
// delete, the QPointer reads null.
void THelpWindow::DestroyInstance() {
  delete InstancePointer().data();
}

// Back and Forward start disabled and then follow the browser's history signals. Home goes through
// ShowPage, so it also drops any Find highlighting.
void THelpWindow::BuildToolBar() {
  QToolBar *bar = addToolBar("Navigation");
  bar->setObjectName("HelpToolBar");
  bar->setMovable(false);
  bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  back_ = bar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), "Back");
  back_->setObjectName("BackAction");
  back_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
  back_->setToolTip("Back to the previous page (Alt+Left)");
  back_->setEnabled(false);
  forward_ = bar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), "Forward");
  forward_->setObjectName("ForwardAction");
  forward_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Right));
  forward_->setToolTip("Forward to the next page (Alt+Right)");
  forward_->setEnabled(false);
  QAction *home = bar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), "Home");
  home->setObjectName("HomeAction");
  home->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Home));
  home->setToolTip("Show the contents page (Alt+Home)");
  connect(back_, &QAction::triggered, browser_, &QTextBrowser::backward);
  connect(forward_, &QAction::triggered, browser_, &QTextBrowser::forward);
  connect(home, &QAction::triggered, this, [this] { ShowPage(HelpContentsPage); });
  connect(browser_, &QTextBrowser::backwardAvailable, back_, &QAction::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QAction::setEnabled);
}

// A click on a page opens it at once. Activation (double-click or Return) on a book, which has no
// FileRole, opens or closes it instead.
QWidget *THelpWindow::BuildContentsTab() {
  contents_ = new QTreeWidget;
  contents_->setObjectName("ContentsTree");
  contents_->setAccessibleName(QStringLiteral("Contents"));
  contents_->setHeaderHidden(true);
  FillContentsTree();
  connect(contents_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *item) {
    if (item->data(0, FileRole).isNull())
      item->setExpanded(!item->isExpanded());
    else
      OpenItemPage(item);
  });
  connect(contents_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) {
    if (!item->data(0, FileRole).isNull())
      OpenItemPage(item);
  });
  // No button row here: the tree is the only control.
  return PanelOf({contents_}, nullptr);
}

QWidget *THelpWindow::BuildIndexTab() {
  indexFilter_ = new QLineEdit;
  indexFilter_->setObjectName("IndexFilter");
  indexFilter_->setClearButtonEnabled(true);
  // The filter lets the arrow and page keys in the box move through the keyword list (see
  // eventFilter).
  indexFilter_->installEventFilter(this);
  indexList_ = new QTreeWidget;
  indexList_->setObjectName("IndexList");
  indexList_->setHeaderHidden(true);
  FillIndex();
  auto *display = new QPushButton("&Display");
  display->setObjectName("IndexDisplayBtn");
  connect(indexFilter_, &QLineEdit::textChanged, this, &THelpWindow::FilterIndex);
  connect(indexFilter_, &QLineEdit::returnPressed, this,
          [this] { OpenItemPage(indexList_->currentItem()); });
  // Activation goes through OpenItemPage, so a keyword with several pages opens its first page.
  connect(indexList_, &QTreeWidget::itemActivated, this, &THelpWindow::OpenItemPage);
  connect(display, &QPushButton::clicked, this,
          [this] { OpenItemPage(indexList_->currentItem()); });
  return PanelOf(
      {BuddyLabel("&Type the first letters of the word you are looking for:", indexFilter_),
       indexFilter_, indexList_},
      display);
}

QWidget *THelpWindow::BuildFindTab() {
  findEdit_ = new QLineEdit;
  findEdit_->setObjectName("FindEdit");
  findEdit_->setClearButtonEnabled(true);
  // Same key forwarding as the index box, here to the result list.
  findEdit_->installEventFilter(this);
  findStatus_ = new QLabel;
  findStatus_->setObjectName("FindStatus");
  findResults_ = new QListWidget;
  findResults_->setObjectName("FindResults");
  auto *display = new QPushButton("&Display");
  display->setObjectName("FindDisplayBtn");
  // Every change to the text runs the search again. A click, activation, Return or Display opens
  // the current result.
  connect(findEdit_, &QLineEdit::textChanged, this, &THelpWindow::RunFind);
  connect(findEdit_, &QLineEdit::returnPressed, this, &THelpWindow::OpenFindResult);
  connect(findResults_, &QListWidget::itemActivated, this, &THelpWindow::OpenFindResult);
  connect(findResults_, &QListWidget::itemClicked, this, &THelpWindow::OpenFindResult);
  connect(display, &QPushButton::clicked, this, &THelpWindow::OpenFindResult);
  // Run once with an empty query, so the status label shows its prompt before anything is typed.
  RunFind({});
  return PanelOf({BuddyLabel("Type the &words you want to find:", findEdit_), findEdit_,
                  findStatus_, BuddyLabel("&Matching topics:", findResults_), findResults_},
                 display);
}

// Books with a caption become top-level folder items that hold their pages. Pages of a book
// without a caption go straight to the top level. Each page item shows the catalogue title and
// keeps its file under FileRole, which SelectInContents matches against.
void THelpWindow::FillContentsTree() {
  const THelpCatalogue &catalogue = THelpCatalogue::Instance();
  const QIcon book = style()->standardIcon(QStyle::SP_DirIcon);
  const QIcon page = style()->standardIcon(QStyle::SP_FileIcon);
  for (const THelpBook &entry : HelpContentsBooks()) {
    QTreeWidgetItem *parent = nullptr;
    if (!entry.Caption.empty()) {
      parent = new QTreeWidgetItem(contents_, {QString::fromStdString(entry.Caption)});
      parent->setIcon(0, book);
    }
    for (const std::string &name : entry.Pages) {
      const QString file = QString::fromStdString(name);
      const QStringList text{catalogue.Title(file)};
      auto *item =
          parent ? new QTreeWidgetItem(parent, text) : new QTreeWidgetItem(contents_, text);
      item->setData(0, FileRole, file);
      item->setToolTip(0, text.first());
      item->setIcon(0, page);
    }
  }
}

// A keyword with one page keeps that file on itself. A keyword with several pages becomes a parent
// with one child per page, each titled from the catalogue, and keeps no file itself.
void THelpWindow::FillIndex() {
  const THelpCatalogue &catalogue = THelpCatalogue::Instance();
  for (const THelpIndexEntry &entry : catalogue.Index()) {
    auto *item = new QTreeWidgetItem(indexList_, {entry.Keyword});
    if (entry.Files.size() == 1) {
      item->setData(0, FileRole, entry.Files.first());
      continue;
    }
    for (const QString &file : entry.Files)
      (new QTreeWidgetItem(item, {catalogue.Title(file)}))->setData(0, FileRole, file);
  }
  // An empty filter shows every keyword and selects the first one.
  FilterIndex({});
}

// Shows every top-level keyword that contains the trimmed text, ignoring case. It selects the
// first keyword that starts with the text, or else the first one shown. Example: with "covariance"
// listed before "variance", typing "var" shows both and selects "variance". Child pages stay under
// their keyword.
void THelpWindow::FilterIndex(const QString &filter) {
  const QString text = filter.trimmed();
  QTreeWidgetItem *first = nullptr;
  QTreeWidgetItem *best = nullptr;
  for (int i = 0; i < indexList_->topLevelItemCount(); ++i) {
    QTreeWidgetItem *item = indexList_->topLevelItem(i);
    const QString keyword = item->text(0);
    const bool shown = keyword.contains(text, Qt::CaseInsensitive);
    item->setHidden(!shown);
    if (shown && !first)
      first = item;
    if (shown && !best && keyword.startsWith(text, Qt::CaseInsensitive))
      best = item;
  }
  // When nothing matches, the current item is left as it was.
  if (QTreeWidgetItem *current = best ? best : first) {
    indexList_->setCurrentItem(current);
    indexList_->scrollToItem(current, QAbstractItemView::PositionAtTop);
  }
}

// Only a query with at least one word reaches the catalogue. The status then counts the files
// found, so three files read "3 topics found.". Row 0 becomes current, so Return or Display opens
// the top result.
void THelpWindow::RunFind(const QString &query) {
  const THelpCatalogue &catalogue = THelpCatalogue::Instance();
  findResults_->clear();
  if (HelpQueryWords(query).isEmpty()) {
    findStatus_->setText("Type one or more words, then choose a topic.");
    return;
  }
  const QStringList files = catalogue.Find(query);
  for (const QString &file : files) {
    auto *item = new QListWidgetItem(catalogue.Title(file), findResults_);
    item->setData(FileRole, file);
  }
  if (files.isEmpty())
    findStatus_->setText("No topics found.");
  else
    findStatus_->setText(files.size() == 1 ? QString("1 topic found.")
                                           : QString("%1 topics found.").arg(files.size()));
  findResults_->setCurrentRow(0);
}

// A null item is ignored. An item without a file but with children (a book, or a keyword with
// several pages) is expanded and its first child's page is opened. An item with neither a file nor
// children opens nothing.
void THelpWindow::OpenItemPage(QTreeWidgetItem *item) {
  if (!item)
    return;
  if (item->data(0, FileRole).isNull() && item->childCount() > 0) {
    item->setExpanded(true);
    item = item->child(0);
  }
  const QString file = item->data(0, FileRole).toString();
  if (!file.isEmpty())
    ShowPage(file);
}

// The query's words are stored before setSource, so the PageChanged that a page change triggers
// can mark them. The direct call afterwards marks them once more on whatever page is loaded.
// Clearing them at the end keeps later pages unmarked.
void THelpWindow::OpenFindResult() {
  const QListWidgetItem *item = findResults_->currentItem();
  if (!item)
    return;
  highlightWords_ = HelpQueryWords(findEdit_->text());
  browser_->setSource(HelpPageUrl(item->data(FileRole).toString()));
  HighlightFoundWords();
  highlightWords_.clear();
}

// Splits "page.html#anchor" at the first "#": HelpPageUrl turns the page part into a URL, and the
// rest becomes its fragment. For example, "normal.html#table" opens normal.html at the anchor
// "table". Clearing the highlight words first means an ordinary visit shows no Find marks.
void THelpWindow::ShowPage(const QString &file) {
  highlightWords_.clear();
  const int hash = file.indexOf('#');
  QUrl url = HelpPageUrl(hash < 0 ? file : file.left(hash));
  if (hash >= 0)
    url.setFragment(file.mid(hash + 1));
  browser_->setSource(url);
}

// Focuses the tab directly, because currentChanged does not fire when the tab was already current.
void THelpWindow::ShowTab(THelpTab tab) {
  tabs_->setCurrentIndex(tab);
  FocusTab(tab);
}

// create() makes the native window, so windowHandle() exists and FollowModalWindow can set a
// transient parent before the first show. Without it, FollowModalWindow would return at once.
void THelpWindow::Present() {
  if (!windowHandle())
    create();
  FollowModalWindow(QApplication::activeModalWidget());
  if (isMinimized())
    showNormal();
  show();
  raise();
  activateWindow();
}

QString THelpWindow::CurrentPage() const {
  return HelpPageOfUrl(browser_->source());
}

// Tab positions (Contents, Index, Find, in the order they were added) are read as THelpTab values
// here, in ShowTab and in FocusTab.
THelpTab THelpWindow::CurrentTab() const {
  return static_cast<THelpTab>(tabs_->currentIndex());
}

void THelpWindow::PageChanged(const QUrl &url) {
  SelectInContents(HelpPageOfUrl(url));
  HighlightFoundWords();
}

// Finds the first tree item whose FileRole equals file, opens its book and selects it. The tree's
// signals are blocked while it does so, so this selection sends nothing. A page that is not in the
// tree leaves the selection as it was.
void THelpWindow::SelectInContents(const QString &file) {
  QTreeWidgetItemIterator it(contents_);
  for (; *it; ++it) {
    if ((*it)->data(0, FileRole).toString() != file)
      continue;
    if ((*it)->parent())
      (*it)->parent()->setExpanded(true);
    const QSignalBlocker blocker(contents_);
    contents_->setCurrentItem(*it);
    contents_->scrollToItem(*it);
    return;
  }
}

// Collects every match of every word, using the pattern from HelpWordPattern, as a yellow extra
// selection that replaces the earlier marks. An empty word list therefore clears them. The cursor
// then moves, unselected, to the first match of the first word, and the browser scrolls to it.
void THelpWindow::HighlightFoundWords() {
  QList<QTextEdit::ExtraSelection> marks;
  QTextCharFormat format;
  format.setBackground(QColor(255, 230, 110));
  QTextDocument *document = browser_->document();
  for (const QString &word : highlightWords_) {
    const QRegularExpression pattern = HelpWordPattern(word);
    for (QTextCursor found = document->find(pattern); !found.isNull();
         found = document->find(pattern, found))
      marks.append({found, format});
  }
  browser_->setExtraSelections(marks);
  if (marks.isEmpty())
    return;
  QTextCursor first = marks.first().cursor;
  first.clearSelection();
  browser_->setTextCursor(first);
  browser_->ensureCursorVisible();
}

// Index and Find select their box's text, so typing replaces the previous query. Any other index
// does nothing.
void THelpWindow::FocusTab(int index) {
  switch (index) {
  case htContents:
    contents_->setFocus();
    break;
  case htIndex:
    indexFilter_->setFocus();
    indexFilter_->selectAll();
    break;
  case htFind:
    findEdit_->setFocus();
    findEdit_->selectAll();
    break;
  }
}

// A modal window blocks every window but itself and the windows that stand on it (its
// transient children). Help therefore stands on the topmost modal window while there is one:
// it then takes clicks, keys and the wheel, and the modal window stays usable too.
void THelpWindow::FollowModalWindow(QWidget *modal) {
  QWindow *own = windowHandle();
  if (!own)
    return; // Present() follows the modal window when the help window is first made
  // window() goes up to the top-level window of the given widget, whose native window becomes the
  // candidate parent.
  QWindow *parent = modal ? modal->window()->windowHandle() : nullptr;
  // A modal window opened from help itself keeps blocking it, as its own windows should.
  if (parent && (parent == own || own->isAncestorOf(parent, QWindow::IncludeTransients)))
    parent = nullptr;
  // The transient parent changes only when it differs, so repeated calls do nothing. nullptr makes
  // help a free top-level window again.
  if (own->transientParent() != parent)
    own->setTransientParent(parent);
}

// Up, Down and the page keys in a search box move through the list below it.
bool THelpWindow::eventFilter(QObject *watched, QEvent *event) {
  // Other events, and events for other objects, go on to QMainWindow.
  if (event->type() != QEvent::KeyPress || (watched != indexFilter_ && watched != findEdit_))
    return QMainWindow::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent *>(event)->key();
  if (key != Qt::Key_Up && key != Qt::Key_Down && key != Qt::Key_PageUp && key != Qt::Key_PageDown)
    return QMainWindow::eventFilter(watched, event);
  // Up, Down, Page Up and Page Down are sent on to the list under the box. Returning true stops
  // the line edit from handling the key too, so it keeps its focus and text while the list's
  // current item moves.
  QWidget *list = watched == indexFilter_ ? static_cast<QWidget *>(indexList_) : findResults_;
  QApplication::sendEvent(list, event);
  return true;
}

} // namespace vezaza
