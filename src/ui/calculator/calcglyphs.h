// The pictures of the calculator's picture buttons, painted as vector shapes on a 16-unit
// grid so they stay crisp at any screen scale.
#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

namespace vezaza {

enum TCalcGlyph {
  cgNone,
  cgCopy,     // two overlapping pages
  cgPaste,    // a clipboard holding a page
  cgCancel,   // a red cross: exit without the result
  cgExit,     // a green tick: exit with the result
  cgPower,    // x raised to y
  cgSquare,   // x squared
  cgRoot,     // the root sign over x
  cgInverse,  // 1/x
  cgOptions,  // a small menu list with a drop-down arrow
  cgDropDown, // the drop-down arrow of the history button
};

// Paints glyph into the largest square centred in target. `ink` draws the letters and
// outlines (maroon while the mouse is over the button).
void PaintCalcGlyph(QPainter &painter, TCalcGlyph glyph, const QRectF &target, const QColor &ink);

} // namespace vezaza
