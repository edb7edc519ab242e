/*
 * Records, stores and restores where each of a main window's toolbars sits, and offers a menu that
 * shows or hides them. ToolbarPlaces reads the live layout into TToolbarPlace records with a row
 * index per dock. SaveToolbarPositions writes those records to one SettingsStore section per
 * toolbar name. LoadToolbarPositions starts from the live places, overlays the stored values,
 * records the result with Adopt and hands it to PlaceToolbars, which re-adds the bars row by row.
 * Records and bars are matched by object name; two bars with the same name both take the first
 * matching record.
 */
#include "ui/main/toolbarstore.h"

#include "ui/prefs/settingsstore.h"

#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QToolBar>

#include <algorithm>
#include <map>

namespace vezaza {

namespace {

// Written as each section's "Rev" by both the save and the load path.
constexpr int Revision = 2;

// Any text other than "BottomDock", "+" included, maps to the top area.
Qt::ToolBarArea AreaOf(const std::string &dock) {
  return dock == "BottomDock" ? Qt::BottomToolBarArea : Qt::TopToolBarArea;
}

// Every area other than the bottom one, left and right included, is named "TopDock".
std::string DockName(Qt::ToolBarArea area) {
  return area == Qt::BottomToolBarArea ? "BottomDock" : "TopDock";
}

} // namespace

// Activating the layout first lays the bars out, so their x and y describe the current arrangement
// rather than stale geometry.
std::vector<TToolbarPlace> ToolbarPlaces(QMainWindow *window, const std::vector<QToolBar *> &bars) {
  // Rows are told apart by their vertical place, counted from the top of each dock.
  if (window->layout())
    window->layout()->activate();
  // For each area, the distinct y positions of its bars sorted from the top; a bar's row is the
  // index of its y here. For example, top bars at y 0, 0 and 26 give {0, 26} and rows 0, 0 and 1.
  std::map<Qt::ToolBarArea, std::vector<int>> edges;
  for (QToolBar *bar : bars)
    edges[window->toolBarArea(bar)].push_back(bar->y());
  for (auto &[area, ys] : edges) {
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
  }
  std::vector<TToolbarPlace> places;
  for (QToolBar *bar : bars) {
    const Qt::ToolBarArea area = window->toolBarArea(bar);
    const auto &ys = edges[area];
    TToolbarPlace p;
    p.Name = bar->objectName().toStdString();
    p.Visible = !bar->isHidden();
    // The find always succeeds because every bar's y was put into its area's list above.
    p.DockRow = static_cast<int>(std::find(ys.begin(), ys.end(), bar->y()) - ys.begin());
    p.DockPos = bar->x();
    // A floating bar is a top-level window, so its x and y, also copied into FloatLeft and
    // FloatTop, are its screen position. Docked bars keep 0 for both.
    p.DockedTo = bar->isFloating() ? "+" : DockName(area);
    if (bar->isFloating()) {
      p.FloatLeft = bar->x();
      p.FloatTop = bar->y();
    }
    places.push_back(p);
  }
  return places;
}

void PlaceToolbars(QMainWindow *window, const std::vector<QToolBar *> &bars,
                   const std::vector<TToolbarPlace> &places) {
  struct Item {
    QToolBar *bar;
    TToolbarPlace place;
  };
  // Bars without a record with their name are left out and not re-added.
  std::vector<Item> items;
  for (QToolBar *bar : bars) {
    auto it = std::find_if(places.begin(), places.end(), [&](const TToolbarPlace &p) {
      return p.Name == bar->objectName().toStdString();
    });
    if (it != places.end())
      items.push_back({bar, *it});
  }
  // "TopDock" compares greater than "BottomDock", and "+" compares less than both, so the order is
  // top, bottom, floating. Within a dock the order is row, then x, so each row is appended from
  // left to right.
  std::stable_sort(items.begin(), items.end(), [](const Item &a, const Item &b) {
    if (a.place.DockedTo != b.place.DockedTo)
      return a.place.DockedTo > b.place.DockedTo; // "TopDock" before "BottomDock"
    if (a.place.DockRow != b.place.DockRow)
      return a.place.DockRow < b.place.DockRow;
    return a.place.DockPos < b.place.DockPos;
  });
  // Holds the last row placed in each area. A break comes before the first bar of each new row, so
  // rows 0, 0, 1 give bar, bar, break, bar; a jump from row 0 to row 2 still gives one break.
  std::map<Qt::ToolBarArea, int> lastRow;
  for (const Item &item : items) {
    const Qt::ToolBarArea area = AreaOf(item.place.DockedTo);
    // A bar that does not allow the area keeps its current place and visibility.
    if (!(item.bar->allowedAreas() & area))
      continue;
    auto row = lastRow.find(area);
    if (row != lastRow.end() && row->second != item.place.DockRow)
      window->addToolBarBreak(area);
    window->addToolBar(area, item.bar);
    lastRow[area] = item.place.DockRow;
    // Visibility is applied after docking.
    item.bar->setVisible(item.place.Visible);
  }
}

QMenu *ToolbarMenu(QMainWindow *window, const std::vector<QToolBar *> &bars) {
  auto *menu = new QMenu(window);
  menu->setObjectName(QStringLiteral("ToolbarMenu"));
  // The bar's own toggle action keeps its check in step with the bar, and choosing it shows or
  // hides the bar.
  for (QToolBar *bar : bars)
    menu->addAction(bar->toggleViewAction()); // checkable, caption the bar's title
  return menu;
}

void OfferToolbarMenu(QMainWindow *window, const std::vector<QToolBar *> &bars) {
  for (QToolBar *bar : bars) {
    // A right click on a child control reaches that child, not the bar, so direct children get the
    // handler too; deeper descendants do not.
    std::vector<QWidget *> targets{bar};
    for (QWidget *child : bar->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
      targets.push_back(child);
    for (QWidget *target : targets) {
      target->setContextMenuPolicy(Qt::CustomContextMenu);
      // The connection's context is the window, so it ends when the window is destroyed. The
      // lambda keeps its own copy of the bar list.
      QObject::connect(target, &QWidget::customContextMenuRequested, window,
                       [window, bars, target](const QPoint &at) {
                         QMenu *menu = ToolbarMenu(window, bars);
                         // A fresh menu is built for each click and frees itself when closed, so
                         // repeated clicks do not pile up menus.
                         menu->setAttribute(Qt::WA_DeleteOnClose);
                         menu->popup(target->mapToGlobal(at));
                       });
    }
  }
}

void SaveToolbarPositions(QMainWindow *window, const std::vector<QToolBar *> &bars,
                          const std::string &keyPath) {
  // Every bar's section is written in full, and Flush is called once after all of them.
  SettingsStore store(keyPath);
  for (const TToolbarPlace &p : ToolbarPlaces(window, bars)) {
    store.WriteInteger(p.Name, "Rev", Revision);
    store.WriteBool(p.Name, "Visible", p.Visible);
    store.WriteInteger(p.Name, "DockRow", p.DockRow);
    store.WriteInteger(p.Name, "DockPos", p.DockPos);
    store.WriteInteger(p.Name, "FloatLeft", p.FloatLeft);
    store.WriteInteger(p.Name, "FloatTop", p.FloatTop);
    store.WriteString(p.Name, "DockedTo", p.DockedTo);
  }
  store.Flush();
}

void LoadToolbarPositions(QMainWindow *window, const std::vector<QToolBar *> &bars,
                          const std::string &keyPath) {
  SettingsStore store(keyPath);
  // Starting from the live places means any bar without a usable stored dock keeps where it is
  // now, so this must run while the design layout is still in place.
  std::vector<TToolbarPlace> places = ToolbarPlaces(window, bars); // the design places
  bool any = false;
  for (TToolbarPlace &p : places) {
    const auto dock = store.ReadString(p.Name, "DockedTo");
    if (!dock || (*dock != "TopDock" && *dock != "BottomDock"))
      continue; // no stored place, a floating one, or a damaged one: keep the design place
    p.DockedTo = *dock;
    // Each value falls back on its own, so a missing DockRow keeps the design row while the dock
    // still comes from the store.
    p.DockRow = static_cast<int>(store.ReadInteger(p.Name, "DockRow").value_or(p.DockRow));
    p.DockPos = static_cast<int>(store.ReadInteger(p.Name, "DockPos").value_or(p.DockPos));
    p.Visible = store.ReadBool(p.Name, "Visible").value_or(p.Visible);
    any = true;
  }
  // The places taken, in the form SaveToolbarPositions writes them: toolbars left where they
  // were write nothing at the end.
  for (const TToolbarPlace &p : places) {
    store.Adopt(p.Name, "Rev", std::to_string(Revision));
    store.Adopt(p.Name, "Visible", p.Visible ? "1" : "0");
    store.Adopt(p.Name, "DockRow", std::to_string(p.DockRow));
    store.Adopt(p.Name, "DockPos", std::to_string(p.DockPos));
    store.Adopt(p.Name, "FloatLeft", std::to_string(p.FloatLeft));
    store.Adopt(p.Name, "FloatTop", std::to_string(p.FloatTop));
    store.Adopt(p.Name, "DockedTo", p.DockedTo);
  }
  // Only when at least one stored dock was taken does the layout get rebuilt; PlaceToolbars then
  // re-adds every matched bar, including those on design places, in sorted order.
  if (any)
    PlaceToolbars(window, bars, places);
}

} // namespace vezaza
