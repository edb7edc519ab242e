/*
 * Centres a window on its parent's screen, or else on the primary one.
 */
#include "ui/controls/windowplace.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace vezaza {

void CentreOnScreen(QWidget *window) {
  QScreen *screen = window->parentWidget() ? window->parentWidget()->screen() : nullptr;
  if (!screen)
    screen = QGuiApplication::primaryScreen();
  if (!screen)
    return;
  const QRect area = screen->availableGeometry();
  const QSize size = window->frameSize().expandedTo(window->size());
  // E.g. a 1920x1080 area and an 800x600 window: centre (959,539) minus (400,300) gives (559,239).
  window->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

} // namespace vezaza
