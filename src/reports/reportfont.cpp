#include "reports/reportfont.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <memory>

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

QString FontKey(const TCanvasFont &font) {
  return QStringLiteral("%1|%2|%3%4%5%6")
      .arg(font.Name)
      .arg(font.Points, 0, 'g', 10)
      .arg(int(font.Bold))
      .arg(int(font.Italic))
      .arg(int(font.Underline))
      .arg(int(font.StrikeOut));
}

const QFontMetricsF &Metrics(const TCanvasFont &font) {
  static QHash<QString, std::shared_ptr<QFontMetricsF>> cache;
  const QString key = FontKey(font);
  auto it = cache.find(key);
  if (it == cache.end())
    it = cache.insert(
        key, std::make_shared<QFontMetricsF>(MakeReportFont(font, font.Points), &MeasureDevice()));
  return **it;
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
  return Metrics(font).horizontalAdvance(text) / measureDpi;
}

} // namespace vezaza
