/*
 * Paints the calculator's keypad buttons and the panel under them, using two-colour edges drawn by
 * Edge from system colours converted to QColor. A TCalcButton fills itself with its face colour
 * and draws two bevel rings whose colours swap while it is down. It then draws a glyph or a
 * caption with a light offset copy, shifted one pixel right and down while pressed. Its key
 * handlers ignore every key. TCalcPanel fills with the grey-text colour and draws a raised ring
 * outside a sunken one.
 */
#include "ui/calculator/calcwidgets.h"

#include "core/numtext/colour.h"
#include "ui/controls/qtcolour.h"

#include <QKeyEvent>
#include <QPainter>

namespace vezaza {

namespace {

// A fixed dark grey for the outermost shadow, not taken from the system colours.
const QColor BevelDark(64, 64, 64);

QColor EdgeLight() {
  return ToQColor(clBtnHighlight);
}
QColor EdgeShadow() {
  return ToQColor(clBtnShadow);
}
// The system grey-text colour behind the keypad.
QColor PanelColour() {
  return ToQColor(clGrayText);
}
// Captions under the mouse: maroon.
QColor HotColour() {
  return ToQColor(clMaroon);
}

// Two-colour edge of a rectangle: top and left in `topLeft`, bottom and right in
// `bottomRight`.
void Edge(QPainter &p, const QRect &r, const QColor &topLeft, const QColor &bottomRight) {
  p.setPen(topLeft);
  p.drawLine(r.topLeft(), r.topRight());
  p.drawLine(r.topLeft(), r.bottomLeft());
  p.setPen(bottomRight);
  p.drawLine(r.bottomLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomRight());
}

} // namespace

// cfButtonFace, and any value outside the enum, reach the button-face colour after the switch.
QColor CalcFaceColour(TCalcFace face) {
  switch (face) {
  case cfInfo:
    return ToQColor(clInfoBk);
  case cf3DLight:
    return ToQColor(cl3DLight);
  case cfButtonFace:
    break;
  }
  return ToQColor(clBtnFace);
}

TCalcButton::TCalcButton(TCalcFace face, TCalcGlyph glyph, QWidget *parent)
    : QAbstractButton(parent), face_(face), glyph_(glyph) {
  // Hover events make Qt repaint on entering and leaving, so the maroon caption follows the mouse.
  setAttribute(Qt::WA_Hover);
  // Click focus only: Tab does not stop on keypad buttons.
  setFocusPolicy(Qt::ClickFocus);
}

void TCalcButton::PaintBevel(QPainter &p, bool down) const {
  const QRect outer = rect().adjusted(0, 0, -1, -1);
  const QRect inner = outer.adjusted(1, 1, -1, -1);
  // When pressed, the outer ring is dark at top-left and light at bottom-right, and the inner ring
  // is shadow over face, which turns the raised look inward.
  if (down) {
    Edge(p, outer, BevelDark, EdgeLight());
    Edge(p, inner, EdgeShadow(), CalcFaceColour(face_));
  } else {
    Edge(p, outer, EdgeLight(), BevelDark);
    Edge(p, inner, CalcFaceColour(face_), EdgeShadow());
  }
}

void TCalcButton::paintEvent(QPaintEvent *) {
  QPainter p(this);
  const bool down = isDown();
  p.fillRect(rect(), CalcFaceColour(face_));
  PaintBevel(p, down);
  // Content sits two pixels inside the bevel and moves one pixel right and down while pressed, so
  // the caption seems to sink with the key.
  const QRect content = rect().adjusted(2, 2, -2, -2).translated(down ? 1 : 0, down ? 1 : 0);
  const QColor ink = underMouse() ? HotColour() : palette().color(QPalette::ButtonText);
  if (glyph_ != cgNone) {
    PaintCalcGlyph(p, glyph_, QRectF(content).adjusted(0.5, 0.5, -0.5, -0.5), ink);
    return;
  }
  // Sunken caption: a light copy one pixel below and to the right of the text.
  p.setFont(font());
  p.setPen(EdgeLight());
  p.drawText(content.translated(1, 1), Qt::AlignCenter, text());
  p.setPen(ink);
  p.drawText(content, Qt::AlignCenter, text());
}

void TCalcButton::keyPressEvent(QKeyEvent *event) {
  // Leaving the event unaccepted lets Qt pass it on to the parent widgets.
  event->ignore();
}
void TCalcButton::keyReleaseEvent(QKeyEvent *event) {
  event->ignore();
}

TCalcPanel::TCalcPanel(QWidget *parent) : QFrame(parent) {
  // Strong focus lets the panel take the keyboard focus by Tab or click, while the buttons take it
  // only by click.
  setFocusPolicy(Qt::StrongFocus);
}

void TCalcPanel::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.fillRect(rect(), PanelColour());
  // Bump edge: a raised line outside a sunken one.
  const QRect outer = rect().adjusted(0, 0, -1, -1);
  Edge(p, outer, EdgeLight(), EdgeShadow());
  // The inner ring is one pixel inside the outer one with its colours swapped, which makes the
  // two-pixel bump.
  Edge(p, outer.adjusted(1, 1, -1, -1), EdgeShadow(), EdgeLight());
}

} // namespace vezaza
