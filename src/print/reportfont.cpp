#include "print/reportfont.h"

#include <QFontMetricsF>
#include <QImage>
#include <array>
#include <memory>
#include <optional>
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

// The characters numbers are written with: digits, point and comma (either may be the decimal
// or the thousands separator), signs and the exponent's E.
constexpr char16_t numberCharacters[] = u"0123456789.,-+E";

// A font's metrics, and the advance of each character of a number, in device pixels, when the
// font shapes every pair of those characters to the sum of their own advances (no kerning,
// ligature or contextual form among them, as in the usual fonts with kerning switched off).
// Then a text made of them measures as the sum of its characters' advances, which is the
// shaped width to the last bit (both are sums of 1/64 pixels) at a small part of the cost.
struct TFontMeasures {
  TCanvasFont Font;
  std::unique_ptr<QFontMetricsF> Metrics;
  // In device pixels.
  double Ascent = 0;
  double Descent = 0;
  // -1 for the characters that are not in numbers.
  std::array<double, 128> Advances;
  bool NumbersAdd = false;
};

void FindNumberAdvances(TFontMeasures &m) {
  const QFontMetricsF &metrics = *m.Metrics;
  m.Advances.fill(-1);
  for (const char16_t c : numberCharacters)
    if (c != 0)
      m.Advances[c] = metrics.horizontalAdvance(QString(QChar(c)));
  for (const char16_t a : numberCharacters)
    for (const char16_t b : numberCharacters)
      if (a != 0 && b != 0 &&
          metrics.horizontalAdvance(QString(QChar(a)) + QChar(b)) != m.Advances[a] + m.Advances[b])
        return;
  m.NumbersAdd = true;
}

// The measures of every font measured so far. A report uses a handful of fonts, so a short
// list compared field by field finds one faster than any key built from the fields.
const TFontMeasures &Measures(const TCanvasFont &font) {
  static std::vector<std::unique_ptr<TFontMeasures>> cache;
  for (const auto &known : cache)
    if (known->Font == font)
      return *known;
  auto m = std::make_unique<TFontMeasures>();
  m->Font = font;
  m->Metrics = std::make_unique<QFontMetricsF>(MakeReportFont(font, font.Points), &MeasureDevice());
  m->Ascent = m->Metrics->ascent();
  m->Descent = m->Metrics->descent();
  FindNumberAdvances(*m);
  cache.push_back(std::move(m));
  return *cache.back();
}

// The width of a number's text as the sum of its characters' advances, or nothing when the
// text has another character or the font does not add them up.
std::optional<double> NumberWidth(const TFontMeasures &m, const QString &text) {
  if (!m.NumbersAdd)
    return std::nullopt;
  double width = 0;
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if (u >= m.Advances.size() || m.Advances[u] < 0)
      return std::nullopt;
    width += m.Advances[u];
  }
  return width;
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
  return Measures(font).Ascent / measureDpi;
}

double FontDescent(const TCanvasFont &font) {
  return Measures(font).Descent / measureDpi;
}

double FontHeight(const TCanvasFont &font) {
  return FontAscent(font) + FontDescent(font);
}

double TextWidth(const TCanvasFont &font, const QString &text) {
  const TFontMeasures &m = Measures(font);
  if (const auto width = NumberWidth(m, text))
    return *width / measureDpi;
  // The canvas measures a cell's text up to three times in a row (to fit it into the cell, to
  // place it and to move past it), and shaping the text is the costly part: the last measure
  // is kept.
  struct TLastMeasure {
    const QFontMetricsF *Metrics = nullptr;
    QString Text;
    double Width = 0;
  };
  thread_local TLastMeasure last;
  if (last.Metrics != m.Metrics.get() || last.Text != text) {
    last.Width = m.Metrics->horizontalAdvance(text) / measureDpi;
    last.Metrics = m.Metrics.get();
    last.Text = text;
  }
  return last.Width;
}

} // namespace vezaza
