// The labels' looks, checked on their pixels, and the heading preset.
#include "core/prefs/preferenceset.h"
#include "ui/controls/kvtlabel.h"
#include "ui/controls/qtcolour.h"

#include <gtest/gtest.h>

#include <QImage>

using namespace vezaza;

namespace {

// Large, crisp (not smoothed) text so whole pixels take the exact pen colours.
template <typename Label> void Prepare(Label &label, const QString &caption) {
  QFont f = label.font();
  f.setPixelSize(40);
  f.setBold(true);
  f.setStyleStrategy(QFont::NoAntialias);
  label.setFont(f);
  label.setText(caption);
  label.resize(200, 60);
  // Every test in this file counts caption pixels by this exact red, so changing it here means
  // changing the colour each check looks for.
  label.SetFontColour(QColor(200, 0, 0));
}

// Counts pixels whose QRgb equals the colour's exactly, with no tolerance, which is why Prepare
// turns smoothing off: blended edge pixels would match nothing.
int CountPixels(const QImage &image, const QColor &colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      n += image.pixelColor(x, y).rgb() == colour.rgb();
  return n;
}

} // namespace

TEST(Labels, StylesDrawTheirThreeDimensionalPasses) {
  struct Row {
    TLabelStyle style;
    bool enabled;
    bool font, gray, shadow, highlight;
  };
  // Which colours each row expects to find: lsNormal draws only the font colour; raised and
  // recessed add a shadow and a highlight pass; a disabled raised label draws clGrayText where the
  // font colour was and keeps both passes.
  const Row rows[] = {
      {lsNormal, true, true, false, false, false},
      {lsRaised, true, true, false, true, true},
      {lsRecessed, true, true, false, true, true},
      {lsRaised, false, false, true, true, true},
  };
  for (const Row &r : rows) {
    TKVTLabel label;
    Prepare(label, "HIH");
    label.SetLabelStyle(r.style);
    label.setEnabled(r.enabled);
    const QImage image = label.grab().toImage();
    SCOPED_TRACE(testing::Message() << "style " << r.style << " enabled " << r.enabled);
    EXPECT_EQ(CountPixels(image, QColor(200, 0, 0)) > 0, r.font);
    EXPECT_EQ(CountPixels(image, ToQColor(clGrayText)) > 0, r.gray);
    EXPECT_EQ(CountPixels(image, ToQColor(clBtnShadow)) > 0, r.shadow);
    EXPECT_EQ(CountPixels(image, ToQColor(clBtnHighlight)) > 0, r.highlight);
  }
}

TEST(Labels, RaisedHasItsShadowBelowAndRecessedAbove) {
  // In a raised caption the shadow shows on the right of each upright stroke; recessed, left.
  const auto shadowSide = [](TLabelStyle style) {
    TKVTLabel label;
    Prepare(label, "I");
    label.SetLabelStyle(style);
    const QImage image = label.grab().toImage();
    const QRgb shadow = ToQColor(clBtnShadow).rgb();
    const QRgb font = QColor(200, 0, 0).rgb();
    int right = 0, left = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 1; x + 1 < image.width(); ++x)
        if (image.pixel(x, y) == shadow) {
          right += image.pixel(x - 1, y) == font;
          left += image.pixel(x + 1, y) == font;
        }
    return right - left;
  };
  EXPECT_GT(shadowSide(lsRaised), 0);
  EXPECT_LT(shadowSide(lsRecessed), 0);
}

TEST(Labels, MathLabelDrawsOnlyWhenLeftAligned) {
  TKVTMathLabel label;
  Prepare(label, "P(X ^L A)");
  // ShownText has already turned the ^L escape into the less-than-or-equal sign before anything is
  // drawn.
  EXPECT_EQ(label.ShownText(), QString::fromUtf8("P(X \u2264 A)"));
  label.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  EXPECT_GT(CountPixels(label.grab().toImage(), QColor(200, 0, 0)), 0);
  // Right and centred alignments leave not one pixel in the font colour, while left alignment
  // draws some.
  label.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  EXPECT_EQ(CountPixels(label.grab().toImage(), QColor(200, 0, 0)), 0);
  label.setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  EXPECT_EQ(CountPixels(label.grab().toImage(), QColor(200, 0, 0)), 0);
}

TEST(Labels, MathLabelShowsTheSymbolWhereTheEscapeStands) {
  // "^m" draws a mu: the same pixels as a plain label captioned with the mu itself.
  TKVTMathLabel math;
  Prepare(math, "a^mb");
  math.setAlignment(Qt::AlignLeft | Qt::AlignTop);
  TKVTLabel plain;
  Prepare(plain, QString::fromUtf8("a\u03BCb"));
  plain.setAlignment(Qt::AlignLeft | Qt::AlignTop);
  const QImage a = math.grab().toImage();
  const QImage b = plain.grab().toImage();
  EXPECT_EQ(CountPixels(a, QColor(200, 0, 0)), CountPixels(b, QColor(200, 0, 0)));
  // Comparing with a plain "amb" shows the equal count above comes from the escape being replaced,
  // not from the letter m being drawn.
  TKVTLabel letters;
  Prepare(letters, "amb");
  EXPECT_NE(CountPixels(a, QColor(200, 0, 0)),
            CountPixels(letters.grab().toImage(), QColor(200, 0, 0)));
}

TEST(Labels, HeadingPreset) {
  // HeadingColour is read when TKVTLabel2 is built: it is restored before the checks, yet the
  // label still shows (1, 2, 3).
  const TColor saved = PreferenceSet().HeadingColour;
  PreferenceSet().HeadingColour = RGBColour(1, 2, 3);
  TKVTLabel2 heading("Degrees of Freedom :");
  PreferenceSet().HeadingColour = saved;
  EXPECT_TRUE(IsDrawnAsHeading(&heading));
  EXPECT_TRUE(heading.font().bold());
  EXPECT_EQ(heading.FontColour(), QColor(1, 2, 3));
  EXPECT_EQ(heading.LabelStyle(), lsRecessed);
  TKVTLabel plain("x");
  EXPECT_FALSE(IsDrawnAsHeading(&plain));
}

TEST(Labels, EmptyCaptionIsMeasuredAsOneSpace) {
  TKVTLabel empty;
  TKVTLabel amp("&");
  TKVTLabel space(" ");
  EXPECT_GT(empty.sizeHint().width(), 0);
  // An empty caption is measured as one space. A lone & with accelerator characters on measures
  // the same as empty; with them off the & is drawn and the size changes.
  EXPECT_EQ(empty.sizeHint(), space.sizeHint());
  EXPECT_EQ(empty.sizeHint(), amp.sizeHint());
  amp.SetShowAccelChar(false);
  EXPECT_NE(empty.sizeHint(), amp.sizeHint());
}
