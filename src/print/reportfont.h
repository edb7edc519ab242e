// Fonts of the report canvas and their measures. Every measure comes from one fixed
// 1200-dpi image device with hinting switched off, so a report lays out to the same inches on
// every machine and every output (screen preview, printer, PDF).
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

namespace vezaza {

// A canvas font: face name, size in points and styles. "Arial" resolves through the font
// configuration (to Liberation Sans on Linux).
struct TCanvasFont {
  QString Name = QStringLiteral("Arial");
  double Points = 10;
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool StrikeOut = false;

  bool operator==(const TCanvasFont &) const = default;
};

// The Qt font for a canvas font at the given point size (the size a device paints it at).
QFont MakeReportFont(const TCanvasFont &font, double pointSize);

// Measures in inches at the font's own size.
double FontAscent(const TCanvasFont &font);
double FontDescent(const TCanvasFont &font);
// One line of the font: ascent + descent.
double FontHeight(const TCanvasFont &font);
double TextWidth(const TCanvasFont &font, const QString &text);

} // namespace vezaza
