/*
 * TPageView draws one held page scaled by PixelsPerInch, which is the logical DPI times zoom/100,
 * and fixes its own size to the page so an enclosing scroll area can scroll it. SetPage and
 * SetZoom both go through Redraw. TPreviewRuler reads its view's PixelsPerInch and on-screen
 * position at each paint, so its owner must repaint the rulers after scrolling or zooming.
 */
#include "ui/reports/pageview.h"

#include "print/render.h"

#include <QPainter>
#include <cmath>

namespace vezaza {

TPageView::TPageView(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("PageView"));
  setAttribute(Qt::WA_OpaquePaintEvent);
}

double TPageView::PixelsPerInch() const {
  // At 96 DPI and 150% zoom this gives 144 pixels per inch.
  return logicalDpiX() * Zoom / 100;
}

void TPageView::SetPage(const TReportPage *page) {
  Page = page;
  Redraw();
}

void TPageView::SetZoom(double percent) {
  Zoom = percent;
  Redraw();
}

void TPageView::Redraw() {
  ++Redraws;
  // A page 8.5 inches wide at 96 pixels per inch becomes 816 pixels. The size never drops below 1,
  // and with no page the size is left unchanged.
  if (Page)
    setFixedSize(qMax(1, qRound(Page->Width * PixelsPerInch())),
                 qMax(1, qRound(Page->Height * PixelsPerInch())));
  update();
}

void TPageView::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  // WA_OpaquePaintEvent means no background is drawn first, so the whole rect is filled here.
  painter.fillRect(rect(), Qt::white);
  if (Page)
    PaintReportPage(painter, *Page, PixelsPerInch());
}

TPreviewRuler::TPreviewRuler(Qt::Orientation orientation, const TPageView *view, QWidget *parent)
    : QWidget(parent), Orientation(orientation), View(view) {
  setObjectName(orientation == Qt::Horizontal ? QStringLiteral("HorizontalRuler")
                                              : QStringLiteral("VerticalRuler"));
  setSizePolicy(orientation == Qt::Horizontal ? QSizePolicy::Expanding : QSizePolicy::Fixed,
                orientation == Qt::Horizontal ? QSizePolicy::Fixed : QSizePolicy::Expanding);
}

void TPreviewRuler::SetUnits(TRulerType units) {
  Units = units;
  update();
}

QSize TPreviewRuler::sizeHint() const {
  const int thickness = fontMetrics().height() + 8;
  return Orientation == Qt::Horizontal ? QSize(100, thickness) : QSize(thickness, 100);
}

// Ticks every tenth of an inch (long ones at whole inches, numbered) or every millimetre
// (long ones at whole centimetres, numbered), measured from the page's edge.
void TPreviewRuler::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  painter.setPen(palette().windowText().color());
  const bool horizontal = Orientation == Qt::Horizontal;
  // The page's top-left corner in ruler coordinates, so zero follows the page as it scrolls.
  const QPoint pageOrigin = mapFromGlobal(View->mapToGlobal(QPoint(0, 0)));
  const double origin = horizontal ? pageOrigin.x() : pageOrigin.y();
  const int length = horizontal ? width() : height();
  const int thickness = horizontal ? height() : width();
  const int ticksPerUnit = 10;
  const double step =
      (Units == rtCentimetres ? View->PixelsPerInch() / 2.54 : View->PixelsPerInch()) /
      ticksPerUnit;
  // Guards against a zero or negative scale, which would loop without end.
  if (step <= 0)
    return;
  // The first tick sits at or just before the ruler's start: with origin -50 and step 9.6,
  // floor(5.2) gives 5, so the first tick is at -2.
  const int first = static_cast<int>(std::floor(-origin / step));
  for (int i = first; origin + i * step <= length; ++i) {
    const double at = origin + i * step;
    const bool whole = i % ticksPerUnit == 0;
    // Whole units get half the thickness, every fifth tick a third, and the others a fifth.
    const int tick = whole ? thickness / 2 : (i % 5 == 0 ? thickness / 3 : thickness / 5);
    if (horizontal)
      painter.drawLine(QPointF(at, thickness - tick), QPointF(at, thickness));
    else
      painter.drawLine(QPointF(thickness - tick, at), QPointF(thickness, at));
    // Only ticks from the page edge onward are numbered, counting whole units.
    if (whole && i >= 0) {
      const QString label = QString::number(i / ticksPerUnit);
      if (horizontal)
        painter.drawText(QPointF(at + 2, fontMetrics().ascent() + 1), label);
      else
        painter.drawText(QPointF(2, at + fontMetrics().ascent() + 1), label);
    }
  }
}

} // namespace vezaza
