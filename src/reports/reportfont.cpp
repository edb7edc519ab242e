#include "reports/reportfont.h"

#include <QFontMetricsF>
#include <QImage>
#include <memory>
#include <utility>
#include <vector>

namespace vezaza {

namespace {

constexpr int measureDpi = 1200;

// The fixed-resolution device the metrics come from.
QImage &MeasureDevice() {
  static QImage image = [] {
    QImage i(1, 1, QImage::Format_RGB32);
    const int dotsPerMetre = qRound(measureDpi / 0.0254);
    i.setDotsPerMeterX(dotsPerMetre);
    i.setDotsPerMeterY(dotsPerMetre);
    return i;
  }();
  return image;
}

// The metrics of every font measured so far. A report uses a handful of fonts, so a short
// list compared field by field finds one faster than any key built from the fields.
const QFontMetricsF &Metrics(const TCanvasFont &font) {
  static std::vector<std::pair<TCanvasFont, std::unique_ptr<QFontMetricsF>>> cache;
  for (const auto &[known, metrics] : cache)
    if (known == font)
      return *metrics;
  cache.emplace_back(
      font, std::make_unique<QFontMetricsF>(MakeReportFont(font, font.Points), &MeasureDevice()));
  return *cache.back().second;
}

} // namespace

QFont MakeReportFont(const TCanvasFont &font, double pointSize) {
  QFont qfont(font.Name);
  qfont.setPointSizeF(pointSize > 0 ? pointSize : 0.1);
  qfont.setBold(font.Bold);
  qfont.setItalic(font.Italic);
  qfont.setUnderline(font.Underline);
  qfont.setStrikeOut(font.StrikeOut);
  qfont.setHintingPreference(QFont::PreferNoHinting);
  qfont.setKerning(false);
  return qfont;
}

double FontAscent(const TCanvasFont &font) {
  return Metrics(font).ascent() / measureDpi;
}

double FontDescent(const TCanvasFont &font) {
  return Metrics(font).descent() / measureDpi;
}

double FontHeight(const TCanvasFont &font) {
  return FontAscent(font) + FontDescent(font);
}

double TextWidth(const TCanvasFont &font, const QString &text) {
  // The canvas measures a cell's text up to three times in a row (to fit it into the cell, to
  // place it and to move past it), and shaping the text is the costly part: the last measure
  // is kept.
  struct TLastMeasure {
    const QFontMetricsF *Metrics = nullptr;
    QString Text;
    double Width = 0;
  };
  thread_local TLastMeasure last;
  const QFontMetricsF &metrics = Metrics(font);
  if (last.Metrics != &metrics || last.Text != text) {
    last.Width = metrics.horizontalAdvance(text) / measureDpi;
    last.Metrics = &metrics;
    last.Text = text;
  }
  return last.Width;
}

} // namespace vezaza
