// The program's button and menu glyphs and its application icon, drawn as vector shapes so
// that they are crisp at 16 and 24 pixels and at any screen scale. `TKVTDataLite` is the
// shared picture module the main toolbar and the calculator buttons take their glyphs from.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QRectF>
#include <QSize>

class QPainter;

namespace vezaza {

enum TGlyph {
  glPrint,      // PrintBtn: a printer
  glOptions,    // OptBtn: preference sliders
  glDef1,       // Def1Btn: a palette with the badge "1" (enhanced defaults)
  glDef2,       // Def2Btn: a palette with the badge "2" (conservative defaults)
  glAbout,      // AboutBtn: "i" in a circle
  glHelp,       // HelpBtn: a pointer with a question mark (context help)
  glExit,       // ExitBtn: an open door with an arrow leading out
  glCalculator, // MeanCalcBtn, StdDevCalcBtn, ACalcBtn, BCalcBtn: a pocket calculator
  glCalculate,  // the Calculate button: a key with "="
  glDocument,   // a page of text: tutorial, readme, what's new, resources, contact
  glContents,   // a closed book: help contents
  glIndex,      // a list with a magnifier: help index
  glCount
};

// The three frames of a button glyph: up, greyed out, and pressed (shifted down-right).
enum TGlyphFrame { gfNormal, gfDisabled, gfDown };

// Paints one frame of a glyph into the largest square centred in target.
void PaintGlyph(QPainter &painter, TGlyph glyph, const QRectF &target,
                TGlyphFrame frame = gfNormal);

// One frame as a square pixmap of size × size logical pixels.
QPixmap GlyphPixmap(TGlyph glyph, int size, TGlyphFrame frame = gfNormal,
                    qreal devicePixelRatio = 1);

// An icon that paints the glyph at whatever size is asked for; the disabled mode shows the
// greyed frame. Offered sizes: 16, 24, 32 and 48.
QIcon GlyphIcon(TGlyph glyph);

// The application icon: a bell curve with a shaded tail on a rounded navy square.
void PaintApplicationIcon(QPainter &painter, const QRectF &target);
QPixmap ApplicationIconPixmap(int size, qreal devicePixelRatio = 1);
QIcon ApplicationIcon(); // sizes 16 to 256

class TKVTDataLite {
public:
  QIcon Glyph(TGlyph glyph) const { return GlyphIcon(glyph); }
  // The glyph's three frames side by side (normal, disabled, down), each size × size.
  QPixmap GlyphFrames(TGlyph glyph, int size = 16, qreal devicePixelRatio = 1) const;
  QIcon AppIcon() const { return ApplicationIcon(); }

  QIcon PrintGlyph() const { return Glyph(glPrint); }
  QIcon OptGlyph() const { return Glyph(glOptions); }
  QIcon Def1Glyph() const { return Glyph(glDef1); }
  QIcon Def2Glyph() const { return Glyph(glDef2); }
  QIcon AboutGlyph() const { return Glyph(glAbout); }
  QIcon HelpGlyph() const { return Glyph(glHelp); }
  QIcon ExitGlyph() const { return Glyph(glExit); }
  QIcon CalcGlyph() const { return Glyph(glCalculator); }
};

} // namespace vezaza
