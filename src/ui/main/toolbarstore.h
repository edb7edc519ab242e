// Saving and restoring the places of a main window's toolbars. Under the key
// "...\ToolBars\Main" each toolbar has a section named after its object name with the whole
// numbers "Rev" (always 2), "Visible", "DockRow", "DockPos", "FloatLeft", "FloatTop" and the
// text "DockedTo": "TopDock", "BottomDock", or "+" for a floating toolbar. The program's
// toolbars dock at the top or the bottom only; a stored "+" or an unknown dock keeps the
// toolbar's design place, as does a missing or damaged value.
#pragma once

#include <string>
#include <vector>

class QMainWindow;
class QMenu;
class QToolBar;

namespace vezaza {

struct TToolbarPlace {
  std::string Name;
  bool Visible = true;
  int DockRow = 0;
  int DockPos = 0;
  int FloatLeft = 0;
  int FloatTop = 0;
  std::string DockedTo = "TopDock";
};

// Where the toolbars of window are now.
std::vector<TToolbarPlace> ToolbarPlaces(QMainWindow *window, const std::vector<QToolBar *> &bars);
// Puts the toolbars at the given places (rows in order, by position within a row).
void PlaceToolbars(QMainWindow *window, const std::vector<QToolBar *> &bars,
                   const std::vector<TToolbarPlace> &places);

// The toolbars' context menu: a right click on any of the bars (or on a control inside one,
// such as the menu bar) opens a menu that lists every bar with a check mark for whether it
// shows, so a bar hidden by a damaged stored value can be brought back.
void OfferToolbarMenu(QMainWindow *window, const std::vector<QToolBar *> &bars);
// The menu itself (the caller owns it).
QMenu *ToolbarMenu(QMainWindow *window, const std::vector<QToolBar *> &bars);

void SaveToolbarPositions(QMainWindow *window, const std::vector<QToolBar *> &bars,
                          const std::string &keyPath);
void LoadToolbarPositions(QMainWindow *window, const std::vector<QToolBar *> &bars,
                          const std::string &keyPath);

} // namespace vezaza
