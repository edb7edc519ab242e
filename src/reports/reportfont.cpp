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

QString SpecKey(const TFontSpec &spec) {
  return QStringLiteral("%1|%2|%3%4%5%6")
      .arg(spec.Name)
      .arg(spec.Points, 0, 'g', 10)
      .arg(int(spec.Bold))
      .arg(int(spec.Italic))
      .arg(int(spec.Underline))
      .arg(int(spec.StrikeOut));
}

const QFontMetricsF &Metrics(const TFontSpec &spec) {
  static QHash<QString, std::shared_ptr<QFontMetricsF>> cache;
  const QString key = SpecKey(spec);
  auto it = cache.find(key);
  if (it == cache.end())
    it = cache.insert(
        key, std::make_shared<QFontMetricsF>(MakeReportFont(spec, spec.Points), &MeasureDevice()));
  return **it;
}

} // namespace

QFont MakeReportFont(const TFontSpec &spec, double pointSize) {
  QFont font(spec.Name);
  font.setPointSizeF(pointSize > 0 ? pointSize : 0.1);
  font.setBold(spec.Bold);
  font.setItalic(spec.Italic);
  font.setUnderline(spec.Underline);
  font.setStrikeOut(spec.StrikeOut);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setKerning(false);
  return font;
}

double FontAscent(const TFontSpec &spec) {
  return Metrics(spec).ascent() / measureDpi;
}

double FontDescent(const TFontSpec &spec) {
  return Metrics(spec).descent() / measureDpi;
}

double FontHeight(const TFontSpec &spec) {
  return FontAscent(spec) + FontDescent(spec);
}

double TextWidth(const TFontSpec &spec, const QString &text) {
  return Metrics(spec).horizontalAdvance(text) / measureDpi;
}

} // namespace vezaza
