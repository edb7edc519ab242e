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
struct TFontSpec {
  QString Name = QStringLiteral("Arial");
  double Points = 10;
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool StrikeOut = false;

  bool operator==(const TFontSpec &) const = default;
};

// The Qt font of a spec at the given point size (the size a device paints it at).
QFont MakeReportFont(const TFontSpec &spec, double pointSize);

// Measures in inches at the spec's own size.
double FontAscent(const TFontSpec &spec);
double FontDescent(const TFontSpec &spec);
// One line of the font: ascent + descent.
double FontHeight(const TFontSpec &spec);
double TextWidth(const TFontSpec &spec, const QString &text);

} // namespace vezaza
