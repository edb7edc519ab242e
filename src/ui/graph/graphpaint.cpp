/*
 * Turns a laid-out TGraphScene into QPainter calls. PaintGraphScene sets each shape's clip, pen
 * and brush, then draws it by kind. GraphPicture and WriteGraphPdf each lay the model out at their
 * own size with LayOutGraph and paint it on white, one into an image and the other onto a PDF
 * page.
 */
#include "ui/graph/graphpaint.h"

#include "ui/controls/kvtmessages.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPolygonF>

namespace vezaza {

namespace {

QColor ColourOf(const TRgb &c) {
  return QColor(c.R, c.G, c.B);
}

QPolygonF PolygonOf(const std::vector<TPointD> &points) {
  QPolygonF poly;
  for (const TPointD &p : points)
    poly << QPointF(p.X, p.Y);
  return poly;
}

// A shape without Pen draws no outline, and one without Fill draws no interior.
void SetInks(QPainter &p, const TShape &s) {
  if (s.Pen) {
    QPen pen(ColourOf(*s.Pen), s.PenWidth, s.Dashed ? Qt::DashLine : Qt::SolidLine, Qt::FlatCap,
             Qt::RoundJoin);
    p.setPen(pen);
  } else {
    p.setPen(Qt::NoPen);
  }
  p.setBrush(s.Fill ? QBrush(ColourOf(*s.Fill)) : QBrush(Qt::NoBrush));
}

void PaintText(QPainter &p, const TShape &s) {
  QFont font(QString::fromLatin1(GraphFontFamily));
  // Sizes round half up, e.g. 11.6 gives 12 pixels.
  font.setPixelSize(static_cast<int>(s.FontSize + 0.5));
  font.setBold(s.Bold);
  p.setFont(font);
  p.setPen(ColourOf(s.Fill.value_or(graphink::Text)));
  const QString text = QString::fromStdString(s.Text);
  const double width = QFontMetricsF(font).horizontalAdvance(text);
  // The point is where the text's baseline starts; Middle moves it left by half the measured
  // width, and End by all of it.
  double x = s.Points[0].X;
  if (s.Anchor == TAnchor::Middle)
    x -= width / 2;
  else if (s.Anchor == TAnchor::End)
    x -= width;
  p.drawText(QPointF(x, s.Points[0].Y), text);
}

void PaintShape(QPainter &p, const TShape &s) {
  const auto &pts = s.Points;
  SetInks(p, s);
  switch (s.Kind) {
  case skLine:
    p.drawLine(QPointF(pts[0].X, pts[0].Y), QPointF(pts[1].X, pts[1].Y));
    break;
  case skPolyline:
    p.drawPolyline(PolygonOf(pts));
    break;
  case skPolygon:
    p.drawPolygon(PolygonOf(pts));
    break;
  case skRect:
    // The two points are opposite corners.
    p.drawRect(QRectF(QPointF(pts[0].X, pts[0].Y), QPointF(pts[1].X, pts[1].Y)));
    break;
  case skCircle:
    // The first point is the centre, and the second point's X is the radius on both axes.
    p.drawEllipse(QPointF(pts[0].X, pts[0].Y), pts[1].X, pts[1].X);
    break;
  case skText:
    PaintText(p, s);
    break;
  }
}

} // namespace

void PaintGraphScene(QPainter &painter, const TGraphScene &scene) {
  // Saved and restored so that the hints, inks and font leave the caller's painter as it was.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  for (const TShape &s : scene.Shapes) {
    // A negative Clip means no clip; any other value must index scene.Clips.
    if (s.Clip >= 0) {
      const TRectD &r = scene.Clips[static_cast<std::size_t>(s.Clip)];
      painter.setClipRect(QRectF(r.Left, r.Top, r.Width, r.Height));
    }
    PaintShape(painter, s);
    // Cleared after every shape so that one shape's clip never reaches the next.
    painter.setClipping(false);
  }
  painter.restore();
}

QImage GraphPicture(const TGraphModel &model, QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  // A new QImage's pixels are undefined, so it is filled white first.
  image.fill(Qt::white);
  QPainter painter(&image);
  PaintGraphScene(painter, LayOutGraph(model, size.width(), size.height()));
  return image;
}

bool WriteGraphPdf(QIODevice &device, const TGraphModel &model, QSize size) {
  QPdfWriter pdf(&device);
  // One point of the page to a pixel of the figure, with no margins.
  pdf.setResolution(72);
  // ExactMatch keeps the figure's own size rather than a nearby standard paper size.
  pdf.setPageSize(QPageSize(QSizeF(size), QPageSize::Point, QString(), QPageSize::ExactMatch));
  pdf.setPageMargins(QMarginsF());
  pdf.setTitle(QString::fromStdString(model.Title));
  pdf.setCreator(QString::fromStdString(ApplicationTitle()));
  QPainter painter;
  if (!painter.begin(&pdf))
    return false;
  painter.fillRect(QRect(QPoint(), size), Qt::white);
  PaintGraphScene(painter, LayOutGraph(model, size.width(), size.height()));
  // end() reports whether the page was written out.
  return painter.end();
}

} // namespace vezaza
