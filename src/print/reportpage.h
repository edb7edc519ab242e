// A held page: the display list the canvas lays a page out into, in inches from the sheet's
// top-left corner. One paint routine (reports/render.h) draws it to any device.
#pragma once

#include "print/reportfont.h"

#include <QColor>
#include <QString>
#include <vector>

namespace vezaza {

// A run of text in one font, placed by the left end of its baseline. Subscript and
// superscript are already resolved into the size and the baseline.
struct TTextItem {
  double X = 0;
  double Baseline = 0;
  QString Text;
  TCanvasFont Font;
  QColor Colour = Qt::black;
};

// A straight line (the border of a tab cell).
struct TLineItem {
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

// A grey box under the text of a shaded tab cell; Shade is the grey percentage (0 white,
// 100 black).
struct TShadeItem {
  double Left = 0, Top = 0, Right = 0, Bottom = 0;
  int Shade = 0;
};

struct TReportPage {
  double Width = 0;
  double Height = 0;
  std::vector<TShadeItem> Shades;
  std::vector<TTextItem> Texts;
  std::vector<TLineItem> Lines;
};

} // namespace vezaza
