#include "print/render.h"

#include "core/system/wholefile.h"

#include <QBuffer>
#include <QPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

namespace vezaza {

namespace {

// Border lines are half a point wide, but never thinner than one device pixel.
constexpr double lineWidthInches = 0.5 / 72;
constexpr int pdfDpi = 1200;
constexpr double pointsPerInch = 72;

QColor ShadeColour(int shade) {
  const int level = qBound(0, qRound(255 * (100 - shade) / 100.0), 255);
  return QColor(level, level, level);
}

// A border line of the given width in device pixels. From half a pixel up it is drawn black
// and at least one pixel wide, as a printer rounds it. A thinner one (a page shown small) is
// one pixel wide but only as dark as the share of the pixel it covers: at a small zoom the
// rows of a table lie closer than a pixel apart, and full black lines would merge into a
// solid block.
QPen LinePen(double width) {
  constexpr double fullInk = 0.5;
  QColor ink(Qt::black);
  if (width < fullInk)
    ink.setAlphaF(static_cast<float>(width / fullInk));
  QPen pen(ink);
  pen.setWidthF(std::max(1.0, width));
  return pen;
}

// The colour of text of the given size in device pixels. Glyphs are never drawn smaller than
// about a pixel, so text shown smaller than it can be read (a page at a small zoom) would
// cover more than its own share of the page: it fades in proportion, keeping the page's
// shading what it is at full size.
QColor TextColour(QColor colour, double pixelSize) {
  constexpr double readableSize = 4;
  if (pixelSize < readableSize)
    colour.setAlphaF(colour.alphaF() * static_cast<float>(pixelSize / readableSize));
  return colour;
}

} // namespace

void PaintReportPage(QPainter &painter, const TReportPage &page, double pixelsPerInch,
                     QPointF origin) {
  painter.save();
  const auto at = [&](double x, double y) {
    return QPointF(origin.x() + x * pixelsPerInch, origin.y() + y * pixelsPerInch);
  };
  painter.setPen(Qt::NoPen);
  for (const TShadeItem &s : page.Shades)
    painter.fillRect(QRectF(at(s.Left, s.Top), at(s.Right, s.Bottom)), ShadeColour(s.Shade));

  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(LinePen(lineWidthInches * pixelsPerInch));
  for (const TLineItem &l : page.Lines)
    painter.drawLine(at(l.X1, l.Y1), at(l.X2, l.Y2));

  painter.setRenderHint(QPainter::TextAntialiasing, true);
  // A point size that paints at pixelsPerInch on this device.
  const double deviceDpi = painter.device() ? painter.device()->logicalDpiY() : 72;
  const double sizeFactor = pixelsPerInch / deviceDpi;
  for (const TTextItem &t : page.Texts) {
    const double pixelSize = t.Font.Points / pointsPerInch * pixelsPerInch;
    painter.setFont(MakeReportFont(t.Font, t.Font.Points * sizeFactor));
    painter.setPen(TextColour(t.Colour, pixelSize));
    painter.drawText(at(t.X, t.Baseline), t.Text);
  }
  painter.restore();
}

QImage RenderReportPage(const TReportPage &page, double dotsPerInch) {
  QImage image(std::max(1, qRound(page.Width * dotsPerInch)),
               std::max(1, qRound(page.Height * dotsPerInch)), QImage::Format_RGB32);
  const int dotsPerMetre = qRound(dotsPerInch / 0.0254);
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  image.fill(Qt::white);
  QPainter painter(&image);
  PaintReportPage(painter, page, dotsPerInch);
  return image;
}

bool WriteReportPdf(const std::vector<TReportPage> &pages, QIODevice &device,
                    const QString &title) {
  QPdfWriter writer(&device);
  writer.setTitle(title);
  writer.setCreator(QStringLiteral("VEZAZA Ridazira"));
  writer.setResolution(pdfDpi);
  const auto sheet = [](const TReportPage &p) {
    return QPageSize(QSizeF(p.Width, p.Height), QPageSize::Inch, QString(), QPageSize::ExactMatch);
  };
  if (!pages.empty())
    writer.setPageSize(sheet(pages.front()));
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  QPainter painter;
  if (!painter.begin(&writer))
    return false;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (i > 0) {
      writer.setPageSize(sheet(pages[i]));
      writer.newPage();
    }
    PaintReportPage(painter, pages[i], writer.resolution());
  }
  return painter.end();
}

// The PDF is made in memory and written whole: a failed write never costs a file already
// at that name.
bool WriteReportPdf(const std::vector<TReportPage> &pages, const std::string &path,
                    const QString &title, std::string *why) {
  QBuffer pdf;
  if (!pdf.open(QIODevice::WriteOnly) || !WriteReportPdf(pages, pdf, title))
    return false;
  const QByteArray &bytes = pdf.data();
  return WriteWholeFile(path, std::string_view(bytes.constData(), bytes.size()), why);
}

} // namespace vezaza
