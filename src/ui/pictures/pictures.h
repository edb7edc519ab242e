// The main window's picture list `Bitmaps`, drawn by the program itself at any size:
//   0..4   a continuous density with the area of range group 1..5 shaded (point, lower tail,
//          upper tail, between A and B, both outer tails);
//   5      the glyph of the Calculate button;
//   6..18  a discrete distribution's bars with the bars of range type 0..12 marked; a bar at A
//          or B that belongs to the range is filled and carries a filled dot, one that does not
//          is left pale with a dashed outline and an open dot;
//   19..21 menu glyphs: a page (tutorial, readme and the other text pages), the help contents
//          book and the help index.
// The range pictures are not to scale; they only show which area is being calculated.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <optional>

class QPainter;

namespace vezaza {

inline constexpr int BitmapsCount = 22;
// The size of the main window's picture box.
inline constexpr QSize BitmapsPictureSize{200, 150};

// Paints entry index into target; an index outside 0..21 paints nothing.
void PaintBitmapsPicture(QPainter &painter, int index, const QRectF &target);

// Entry index as a pixmap of the given logical size; a null pixmap for an unknown index or an
// empty size.
QPixmap BitmapsPicture(int index, QSize size = BitmapsPictureSize, qreal devicePixelRatio = 1);

// Entry index as an icon drawn at whatever size is asked for (for the menu glyphs 19..21 and
// the Calculate glyph 5); a null icon for an unknown index.
QIcon BitmapsIcon(int index);

// Where a range picture of the given size puts its bounds: the horizontal centres of A and B
// (absent where the picture has no such bound) and the row of the axis.
struct PictureMarks {
  std::optional<qreal> a;
  std::optional<qreal> b;
  qreal axis = 0;
};
PictureMarks BitmapsPictureMarks(int index, const QSizeF &size);

} // namespace vezaza
