/*
 * Paints the calculator's button pictures. PaintCalcGlyph maps the largest square centred in the
 * target onto a 16-by-16 grid, switches on antialiasing and hands the painter to one helper per
 * glyph, which draws in grid units. The painter is saved first and restored last, so the caller's
 * pen, brush and transform come back unchanged. The helpers share the colour constants, the Line
 * pen and Letter, which draws formula text as a filled path.
 */
#include "ui/calculator/calcglyphs.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace vezaza {

namespace {

const QColor Paper(255, 255, 255);
const QColor Board(176, 122, 60);
const QColor Clip(120, 128, 140);
const QColor CancelRed(200, 30, 30);
const QColor ExitGreen(20, 140, 50);

// Mitre joins and square caps keep the corners of outlined rectangles sharp instead of rounded.
QPen Line(const QColor &c, qreal width = 1) {
  QPen pen(c, width);
  pen.setJoinStyle(Qt::MiterJoin);
  pen.setCapStyle(Qt::SquareCap);
  return pen;
}

// A page with its corner folded and three lines of text, at x, y on the 16-unit grid.
void Page(QPainter &p, qreal x, qreal y, qreal w, qreal h, const QColor &ink) {
  p.setPen(Line(ink));
  p.setBrush(Paper);
  // The half-unit inset puts a one-unit stroke inside the rectangle's w by h cells rather than
  // straddling its edges.
  p.drawRect(QRectF(x + 0.5, y + 0.5, w - 1, h - 1));
  // Text lines sit every 2 units from y+3 while below y+h-2. For a page at y=1 with h=11 that
  // gives 4, 6 and 8 (three lines); Paste's page at y=6 with h=9 gets only 9 and 11.
  for (qreal ly = y + 3; ly < y + h - 2; ly += 2)
    p.drawLine(QPointF(x + 2.5, ly + 0.5), QPointF(x + w - 3, ly + 0.5));
}

void Copy(QPainter &p, const QColor &ink) {
  Page(p, 1, 1, 9, 11, ink);
  // The second page is drawn after the first, so its paper fill covers the first page's lower
  // right corner.
  Page(p, 6, 4, 9, 11, ink);
}

void Paste(QPainter &p, const QColor &ink) {
  p.setPen(Line(ink));
  p.setBrush(Board);
  p.drawRect(QRectF(1.5, 2.5, 10, 12));
  p.setBrush(Clip);
  p.drawRect(QRectF(4.5, 1.5, 4, 3));
  // The page is drawn last so it lies over the board.
  Page(p, 7, 6, 8, 9, ink);
}

void Cross(QPainter &p) {
  QPen pen(CancelRed, 2.6, Qt::SolidLine, Qt::RoundCap);
  p.setPen(pen);
  p.drawLine(QPointF(4, 4), QPointF(12, 12));
  p.drawLine(QPointF(12, 4), QPointF(4, 12));
}

void Tick(QPainter &p) {
  QPen pen(ExitGreen, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(QPolygonF({QPointF(3, 8.5), QPointF(6.5, 12), QPointF(13, 4)}));
}

// A letter in the italic serif of formulas, its baseline at y, `size` units high.
void Letter(QPainter &p, const QString &text, qreal x, qreal y, qreal size, const QColor &ink,
            bool italic = true) {
  QFont font(QStringLiteral("Times New Roman"));
  font.setStyleHint(QFont::Serif);
  font.setItalic(italic);
  font.setPixelSize(100);
  QPainterPath path;
  // The text is built at 100 pixels with its baseline at the origin, then translated to (x, y) and
  // scaled by size/100. For size 12 the scale is 0.12, so the result is about 12 units high
  // whatever the font's hinting.
  path.addText(0, 0, font, text);
  p.save();
  p.translate(x, y);
  p.scale(size / 100, size / 100);
  // Letters are filled only, with no outline pen.
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  p.drawPath(path);
  p.restore();
}

void Power(QPainter &p, const QColor &ink, const QString &exponent, bool italic) {
  Letter(p, QStringLiteral("x"), 2.5, 13.5, 12, ink);
  // The exponent is smaller and raised above x; "2" is drawn upright, "y" in italic.
  Letter(p, exponent, 9.5, 8, 8.5, ink, italic);
}

void Root(QPainter &p, const QColor &ink) {
  QPen pen(ink, 1.1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(QPolygonF(
      {QPointF(1, 9), QPointF(3, 8), QPointF(5.5, 14), QPointF(8, 2.5), QPointF(15, 2.5)}));
  Letter(p, QStringLiteral("x"), 8.5, 13, 10, ink);
}

void Inverse(QPainter &p, const QColor &ink) {
  Letter(p, QStringLiteral("1"), 1.5, 9, 9, ink, false);
  p.setPen(QPen(ink, 1.1));
  p.drawLine(QPointF(5, 14), QPointF(10, 2.5));
  Letter(p, QStringLiteral("x"), 9, 14, 9, ink);
}

// A downward triangle 2*half wide whose apex lies half below top. The history button's call (8,
// 5.5, 5) spans 3 to 13 across and 5.5 to 10.5 down.
void Arrow(QPainter &p, const QColor &ink, qreal cx, qreal top, qreal half) {
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  p.drawPolygon(
      QPolygonF({QPointF(cx - half, top), QPointF(cx + half, top), QPointF(cx, top + half)}));
}

void Options(QPainter &p, const QColor &ink) {
  p.setPen(Line(ink));
  p.setBrush(Paper);
  p.drawRect(QRectF(1.5, 2.5, 9, 10));
  for (qreal y : {5.0, 7.5, 10.0}) {
    p.fillRect(QRectF(3, y - 0.5, 1.5, 1.5), ink);
    p.drawLine(QPointF(5.5, y + 0.25), QPointF(8.5, y + 0.25));
  }
  Arrow(p, ink, 13, 7, 2.5);
}

} // namespace

void PaintCalcGlyph(QPainter &painter, TCalcGlyph glyph, const QRectF &target, const QColor &ink) {
  // A 23 by 22 target gives side 22 and a scale of 22/16 = 1.375, with the square shifted so its
  // centre matches the target's centre.
  const qreal side = std::min(target.width(), target.height());
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(target.center().x() - side / 2, target.center().y() - side / 2);
  painter.scale(side / 16, side / 16);
  switch (glyph) {
  case cgCopy:
    Copy(painter, ink);
    break;
  case cgPaste:
    Paste(painter, ink);
    break;
  case cgCancel:
    // Cross and Tick ignore ink and always draw in their own red and green.
    Cross(painter);
    break;
  case cgExit:
    Tick(painter);
    break;
  case cgPower:
    Power(painter, ink, QStringLiteral("y"), true);
    break;
  case cgSquare:
    Power(painter, ink, QStringLiteral("2"), false);
    break;
  case cgRoot:
    Root(painter, ink);
    break;
  case cgInverse:
    Inverse(painter, ink);
    break;
  case cgOptions:
    Options(painter, ink);
    break;
  case cgDropDown:
    Arrow(painter, ink, 8, 5.5, 5);
    break;
  // Caption-only buttons have no picture, so nothing is painted.
  case cgNone:
    break;
  }
  painter.restore();
}

} // namespace vezaza
