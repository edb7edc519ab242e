// What a widget shows, read from its pixels as it paints now.
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

namespace vezaza::test {

// Whether the widget shows any pixel of exactly this colour.
inline bool ShowsColour(QWidget *widget, const QColor &colour) {
  const QImage image = widget->grab().toImage();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) == colour.rgb())
        return true;
  return false;
}

} // namespace vezaza::test
