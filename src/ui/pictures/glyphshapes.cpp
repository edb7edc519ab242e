/*
 * Draws each glyph as a short sequence of canvas primitives on the 16-unit grid, with every colour
 * taken from the GlyphInk it is given. PaintGlyphShape dispatches on the glyph value to one
 * painter per shape; glDef1 and glDef2 share the palette drawing and differ only in the badge
 * text. Within each painter a later call paints over an earlier one, so the order of calls decides
 * which part lies in front. The coordinates read as left, top, width, height for rectangles and
 * centre plus radii for ellipses, which matches the spans passed to vertical.
 */
#include "ui/pictures/glyphshapes.h"

namespace vezaza {
namespace {

using Points = QList<QPointF>;

// The top sheet (y 1..6) is drawn first so the body (y 5..12) covers its lower edge. The output
// sheet (y 9..15) comes after the body so it lies in front of the slot line.
void PaintPrinter(GlyphCanvas &c, const GlyphInk &k) {
  c.rect(4, 1, 8, 5, k.paper, k.line);
  c.rect(1, 5, 14, 7, c.vertical(5, 12, k.face, k.faceDark), k.line, 1.5);
  c.line(3, 9.5, 13, 9.5, k.line);
  c.ellipse(12.5, 7.5, 1, 1, k.go, QColor());
  c.rect(4, 9, 8, 6, k.paper, k.line);
  c.line(6, 11.5, 10, 11.5, k.detail);
  c.line(6, 13.5, 9, 13.5, k.detail);
}

// The track left of the knob is faceDark and the rest is detail, so the knob marks the split. The
// knob spans x knob-1..knob+2 and y row-2.5..row+2.5; at row 3.5 that is y 1..6.
void PaintSlider(GlyphCanvas &c, const GlyphInk &k, qreal row, qreal knob) {
  c.line(1, row, knob, row, k.faceDark, 1);
  c.line(knob, row, 15, row, k.detail, 1);
  c.rect(knob - 1, row - 2.5, 3, 5, c.vertical(row - 2.5, row + 2.5, k.accent, k.accentDark),
         k.line);
}

// Three rows with knobs at 10, 4 and 8, so each track splits at a different point.
void PaintSliders(GlyphCanvas &c, const GlyphInk &k) {
  PaintSlider(c, k, 3.5, 10);
  PaintSlider(c, k, 8.5, 4);
  PaintSlider(c, k, 13.5, 8);
}

// The badge's 8x8 text box at (8, 8.2) covers the bottom-right disc (centre 12,12, radius 4), so
// the number sits on that disc.
void PaintPalette(GlyphCanvas &c, const GlyphInk &k, const QString &badge) {
  c.ellipse(7.5, 7, 7, 6, k.faceLight, k.line);
  c.ellipse(4.5, 9.8, 1.4, 1.4, Qt::white, k.line);
  c.ellipse(4.2, 5.8, 1.4, 1.4, k.go, QColor());
  c.ellipse(7.5, 3.6, 1.4, 1.4, k.accent, QColor());
  c.ellipse(11, 4.6, 1.4, 1.4, k.face, QColor());
  c.ellipse(12, 12, 4, 4, c.vertical(8, 16, k.face, k.faceDark), k.line);
  c.text(8, 8.2, 8, 8, badge, k.paper, 6.6);
}

// A dot at (8, 4.4) over a stem spanning x 7..9 and y 7..13 on a full-size disc.
void PaintAbout(GlyphCanvas &c, const GlyphInk &k) {
  c.ellipse(8, 8, 7.5, 7.5, c.vertical(0.5, 15.5, k.face, k.faceDark), k.line);
  c.ellipse(8, 4.4, 1.3, 1.3, k.paper, QColor());
  c.rect(7, 7, 2, 6, k.paper, QColor());
}

// The question mark is drawn first so the pointer arrow covers its lower left.
void PaintContextHelp(GlyphCanvas &c, const GlyphInk &k) {
  c.text(7, -0.5, 9, 14, QStringLiteral("?"), k.faceDark, 12.5);
  const Points arrow{{1, 1}, {1, 12.5}, {3.8, 10}, {5.8, 14.3}, {7.6, 13.5}, {5.7, 9.3}, {9, 9.3}};
  c.polygon(arrow, k.paper, k.line);
}

// Drawing order: door frame, open leaf, knob, then the arrow, so the arrow overlaps the frame's
// right edge.
void PaintExit(GlyphCanvas &c, const GlyphInk &k) {
  c.rect(1, 1, 9, 14, k.faceDark, k.line);
  const Points leaf{{1.5, 1.5}, {6.5, 3}, {6.5, 15.5}, {1.5, 14.5}};
  c.polygon(leaf, c.vertical(1, 15, k.faceLight, k.detail), k.line);
  c.ellipse(5.2, 9, 0.7, 0.7, k.line, QColor());
  const Points arrow{{7, 6.5},     {10.5, 6.5}, {10.5, 3.5}, {15, 8},
                     {10.5, 12.5}, {10.5, 9.5}, {7, 9.5}};
  c.polygon(arrow, k.go, k.go.darker(150));
}

// Keys are 2x2 at a pitch of 3, at x 4, 7, 10 and y 6, 9, 12. Only the bottom-right key (row 2,
// col 2) takes the accent colour.
void PaintCalculator(GlyphCanvas &c, const GlyphInk &k) {
  c.rect(2, 1, 12, 14, c.vertical(1, 15, k.face, k.faceDark), k.line, 1);
  c.rect(4, 3, 8, 2, k.faceLight, QColor());
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      const bool equals = row == 2 && col == 2;
      c.rect(4 + 3 * col, 6 + 3 * row, 2, 2, equals ? k.accent : k.paper, QColor());
    }
  }
}

void PaintCalculateKey(GlyphCanvas &c, const GlyphInk &k) {
  c.rect(1, 1, 14, 14, c.vertical(1, 15, k.face, k.faceDark), k.line, 2.5);
  c.line(3, 2.5, 13, 2.5, k.faceLight, 1, Qt::RoundCap);
  c.rect(4, 5, 8, 2, k.paper, QColor());
  c.rect(4, 9, 8, 2, k.paper, QColor());
}

// The page outline cuts off the top-right corner, and the fold triangle fills that cut. Three
// full-width lines are followed by one shorter line.
void PaintDocument(GlyphCanvas &c, const GlyphInk &k) {
  const Points page{{3.5, 1.5}, {9.5, 1.5}, {12.5, 4.5}, {12.5, 14.5}, {3.5, 14.5}};
  c.polygon(page, k.paper, k.line);
  const Points fold{{9.5, 1.5}, {9.5, 4.5}, {12.5, 4.5}};
  c.polygon(fold, k.faceLight, k.line);
  for (qreal row : {6.5, 8.5, 10.5})
    c.line(5, row, 11, row, k.detail);
  c.line(5, 12.5, 9, 12.5, k.detail);
}

// The page block (y 11..15) is drawn first so the cover (y 1..13) overlaps its top; a line at x
// 4.5 marks the spine.
void PaintContents(GlyphCanvas &c, const GlyphInk &k) {
  c.rect(3, 11, 11, 4, k.paper, k.line);
  c.line(4, 12.5, 13, 12.5, k.detail);
  c.rect(2, 1, 12, 12, c.vertical(1, 13, k.face, k.faceDark), k.line, 0.8);
  c.line(4.5, 2, 4.5, 12, k.line);
  c.rect(7, 4, 5, 3, k.faceLight, QColor());
}

// The handle is drawn before the lens so the lens covers its inner end. Alpha 220 leaves the lens
// slightly see-through over the card.
void PaintIndex(GlyphCanvas &c, const GlyphInk &k) {
  c.rect(1, 1, 11, 14, k.paper, k.line);
  for (qreal row : {4.5, 6.5, 8.5}) {
    c.line(3, row, 4, row, k.faceDark);
    c.line(5, row, 10, row, k.detail);
  }
  c.line(12.2, 12.2, 15, 15, k.line, 2.2, Qt::RoundCap);
  QColor glass = k.faceLight;
  glass.setAlpha(220);
  c.ellipse(10, 10, 3.8, 3.8, glass, k.line, 1.4);
}

} // namespace

// Each case returns the painter's result directly. glCount only breaks, so it draws nothing.
void PaintGlyphShape(GlyphCanvas &canvas, TGlyph glyph, const GlyphInk &ink) {
  switch (glyph) {
  case glPrint:
    return PaintPrinter(canvas, ink);
  case glOptions:
    return PaintSliders(canvas, ink);
  case glDef1:
    return PaintPalette(canvas, ink, QStringLiteral("1"));
  case glDef2:
    return PaintPalette(canvas, ink, QStringLiteral("2"));
  case glAbout:
    return PaintAbout(canvas, ink);
  case glHelp:
    return PaintContextHelp(canvas, ink);
  case glExit:
    return PaintExit(canvas, ink);
  case glCalculator:
    return PaintCalculator(canvas, ink);
  case glCalculate:
    return PaintCalculateKey(canvas, ink);
  case glDocument:
    return PaintDocument(canvas, ink);
  case glContents:
    return PaintContents(canvas, ink);
  case glIndex:
    return PaintIndex(canvas, ink);
  case glCount:
    break;
  }
}

} // namespace vezaza
