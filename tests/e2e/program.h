// The whole program under test: the application object made by the test main (with
// PrepareProgram), and a main window started (by CreateMainWindow) and ended as the program
// does. The helpers act
// as a user does, with key and mouse events on the real widgets of an X display.
#pragma once

#include "ui/main/pdfmainform.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class QComboBox;
class QMenu;
class QWidget;

// Test failures show texts as texts.
inline void PrintTo(const QString &text, std::ostream *out) {
  *out << '"' << text.toStdString() << '"';
}

namespace vezaza::e2e {

// True when the tests run on a real X display (the test main chose the xcb platform).
bool OnXDisplay();

// What vezaza-calc prints for the arguments (its standard output without the line end), or
// "exit N: <standard error>" when it fails.
QString RunCalcTool(const QStringList &arguments);

class TProgramTest : public ::testing::Test {
protected:
  // Skips without a display (fails when the tests are strict); otherwise starts the program
  // on empty settings.
  void SetUp() override;
  // Ends the program if a test left it running, and checks nothing was left open.
  void TearDown() override;

  // Creates the main window as the program's start does, shows and activates it.
  void StartProgram();
  // Alt+F4 typed in a field closes the main window; then the window is destroyed as at the
  // program's end.
  void EndProgram();

  template <class T> T *Find(const char *name) const {
    T *w = form->findChild<T *>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }

  // Gives the main window the keyboard again (after a modal window closed, say).
  void Activate();
  // Opens a menu of the menu bar with a mouse click and clicks an item (in the submenu
  // `sub` of that menu when given). Items are named by their captions with the "&" marks.
  void ClickMenu(const QString &menu, const QString &item, const QString &sub = QString());
  // Opens a menu of the menu bar with its Alt key and presses the item's accelerator.
  void KeyMenu(Qt::Key menuKey, Qt::Key itemKey);
  // Clicks a field, selects its text with Home and Shift+End, types over it and leaves it with
  // Tab.
  void Type(const char *field, const QString &text);
  void ChooseDistributionByKeys(int d);
  void ChooseDistributionByMouse(int d);
  // Clicks the caption of a range type.
  void ChooseRange(int r);
  void ClickButton(const char *name);
  QString AnswerText() const;

  std::unique_ptr<TPDFMainForm> form;
};

// Waits until the pop-up menu is on the screen; nullptr when it does not open.
QMenu *OpenedMenu(QMenu *menu);
// Drops the list of a combo box down with a click and clicks its entry `index`.
void PickFromList(QComboBox *box, int index);
// The entry of a colour picker that holds the colour (-1 when none does).
int ColourEntry(const QComboBox *picker, std::uint32_t colour);
// Where the keys typed into a window go: its focused control, else the window itself.
QWidget *KeyTarget(QWidget &window);
// The number of dark pixels a widget shows (text and lines on a page, say).
int InkedPixels(QWidget *widget);

} // namespace vezaza::e2e
