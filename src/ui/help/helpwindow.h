// The help window: the page on the right, and on the left the tabs Contents (the pages as
// a tree of books), Index (keywords with a filter box) and Find (full-text search). One
// modeless window serves the whole program; asking for help again raises it. It stays usable
// while a modal window is open, whether help was asked for from that window or was open
// before it.
#pragma once

#include "ui/help/helpsystem.h"

#include <QMainWindow>
#include <QStringList>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;
class QUrl;

namespace vezaza {

class THelpWindow : public QMainWindow {
  Q_OBJECT

public:
  explicit THelpWindow(QWidget *parent = nullptr);

  // The program's help window, created on first use.
  static THelpWindow *Instance();
  // The help window if it exists, else nullptr.
  static THelpWindow *ExistingInstance();
  static void DestroyInstance();

  // Shows a page (a file name such as "normal.html"; "page.html#anchor" also works).
  void ShowPage(const QString &file);
  void ShowTab(THelpTab tab);
  // Shows the window, raises it above the others and gives it the keyboard.
  void Present();

  QString CurrentPage() const;
  THelpTab CurrentTab() const;

private:
  QWidget *BuildContentsTab();
  QWidget *BuildIndexTab();
  QWidget *BuildFindTab();
  void BuildToolBar();
  void FillContentsTree();
  void FillIndex();
  void FilterIndex(const QString &filter);
  void RunFind(const QString &query);
  void OpenItemPage(QTreeWidgetItem *item);
  void OpenFindResult();
  void PageChanged(const QUrl &url);
  void SelectInContents(const QString &file);
  void HighlightFoundWords();
  void FocusTab(int index);
  // Puts the window beside the modal window (nullptr: none), so that it does not block help.
  void FollowModalWindow(QWidget *modal);
  bool eventFilter(QObject *watched, QEvent *event) override;

  QTabWidget *tabs_ = nullptr;
  QTextBrowser *browser_ = nullptr;
  QTreeWidget *contents_ = nullptr;
  QLineEdit *indexFilter_ = nullptr;
  QTreeWidget *indexList_ = nullptr;
  QLineEdit *findEdit_ = nullptr;
  QLabel *findStatus_ = nullptr;
  QListWidget *findResults_ = nullptr;
  QAction *back_ = nullptr;
  QAction *forward_ = nullptr;
  QStringList highlightWords_; // words of the Find query, while its page is shown
};

} // namespace vezaza
