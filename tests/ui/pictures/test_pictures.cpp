// The main window's pictures and the button glyphs: every entry paints, the range pictures
// mark the right area, strict and non-strict ends look different, glyphs exist at 16 and 24.
#include "ui/pictures/glyphs.h"
#include "ui/pictures/pictures.h"

#include <QImage>
#include <QSet>
#include <gtest/gtest.h>
#include <vector>

namespace vezaza {
namespace {

// Converting to ARGB32 gives every picture the same pixel format, so pixel() returns comparable
// QRgb values with alpha and two images can be compared with == whatever format the pixmap used.
QImage ImageOf(const QPixmap &pm) {
  return pm.toImage().convertToFormat(QImage::Format_ARGB32);
}

// Counts pixels that are more than half opaque (alpha above 128), so faint anti-aliased edges and
// the transparent background are not counted.
int OpaquePixels(const QImage &img) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      n += qAlpha(img.pixel(x, y)) > 128;
  return n;
}

// Alpha is part of each QRgb, so a fully transparent background counts as one colour, and so does
// each partly transparent edge shade.
int DistinctColours(const QImage &img) {
  QSet<QRgb> colours;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      colours.insert(img.pixel(x, y));
  return static_cast<int>(colours.size());
}

// The strong blue of a shaded area or a marked bar; the pale area, the pale bars, the
// background and the grey axis do not count.
bool IsShaded(QRgb c) {
  // For example, opaque (40, 100, 200) is shaded because blue exceeds red by 160 and green is
  // under 160, while a pale (180, 200, 240) fails on both blue minus red and green.
  return qAlpha(c) > 200 && qBlue(c) - qRed(c) > 60 && qGreen(c) < 160;
}

// Coordinates are truncated toward zero, so a bound at 57.8 is sampled at column 57.
bool IsShadedAt(const QImage &img, qreal x, qreal y) {
  return IsShaded(img.pixel(static_cast<int>(x), static_cast<int>(y)));
}

TEST(BitmapsPicture, EveryEntryPaintsAtTwoSizes) {
  for (int i = 0; i < BitmapsCount; ++i) {
    // Each entry is drawn at the default size and at 64x48, which checks that drawing follows the
    // requested size rather than fixed coordinates.
    for (QSize size : {BitmapsPictureSize, QSize(64, 48)}) {
      const QPixmap pm = BitmapsPicture(i, size);
      ASSERT_FALSE(pm.isNull()) << "entry " << i;
      EXPECT_EQ(pm.size(), size) << "entry " << i;
      const QImage img = ImageOf(pm);
      // More than a fifth of the area must be opaque: at 64x48 that is more than 614 of 3072
      // pixels.
      EXPECT_GT(OpaquePixels(img), size.width() * size.height() / 5) << "entry " << i;
      // More than eight colours rules out an empty or flat picture.
      EXPECT_GT(DistinctColours(img), 8) << "entry " << i;
    }
  }
}

TEST(BitmapsPicture, UnknownEntriesAndEmptySizesGiveNothing) {
  // Indices below zero or at BitmapsCount and a zero-width size each give a null pixmap.
  EXPECT_TRUE(BitmapsPicture(-1).isNull());
  EXPECT_TRUE(BitmapsPicture(BitmapsCount).isNull());
  EXPECT_TRUE(BitmapsPicture(3, QSize(0, 150)).isNull());
  EXPECT_TRUE(BitmapsIcon(BitmapsCount).isNull());
  // These entries must also supply an icon with a pixmap at 16 pixels.
  for (int i : {5, 19, 20, 21})
    EXPECT_FALSE(BitmapsIcon(i).pixmap(16).isNull()) << "entry " << i;
}

TEST(BitmapsPicture, HighDensityPixmapKeepsItsLogicalSize) {
  // With a device pixel ratio of 2 the pixmap has twice the pixels in each direction but keeps the
  // logical size.
  const QPixmap pm = BitmapsPicture(14, BitmapsPictureSize, 2);
  EXPECT_EQ(pm.size(), BitmapsPictureSize * 2);
  EXPECT_EQ(pm.deviceIndependentSize().toSize(), BitmapsPictureSize);
}

TEST(BitmapsPicture, NoTwoEntriesAreAlike) {
  std::vector<QImage> images;
  for (int i = 0; i < BitmapsCount; ++i)
    images.push_back(ImageOf(BitmapsPicture(i)));
  // Every pair is compared pixel by pixel, so two entries that draw the same picture fail here.
  for (int i = 0; i < BitmapsCount; ++i)
    for (int j = i + 1; j < BitmapsCount; ++j)
      EXPECT_NE(images[i], images[j]) << "entries " << i << " and " << j;
}

// Continuous pictures: samples just above the axis, 12 pixels either side of each bound.
struct DensityCase {
  int index;
  // The expected shading at A-12, A+12, B-12 and B+12.
  bool leftOfA, rightOfA, leftOfB, rightOfB;
};

TEST(BitmapsPicture, DensityShadesTheAreaOfItsRangeGroup) {
  const DensityCase cases[] = {
      {0, false, false, false, false}, // point: nothing shaded
      {1, true, false, false, false},  // lower tail
      {2, false, true, false, false},  // upper tail
      {3, false, true, true, false},   // between A and B
      {4, true, false, false, true},   // both outer tails
  };
  for (const DensityCase &c : cases) {
    const QImage img = ImageOf(BitmapsPicture(c.index));
    const PictureMarks m = BitmapsPictureMarks(c.index, QSizeF(BitmapsPictureSize));
    // Every continuous entry, even the point case, must report bound A.
    ASSERT_TRUE(m.a.has_value());
    // Sampling 4 pixels above the axis keeps the sample inside a shaded area and off the grey axis
    // line.
    const qreal y = m.axis - 4;
    EXPECT_EQ(IsShadedAt(img, *m.a - 12, y), c.leftOfA) << "entry " << c.index;
    EXPECT_EQ(IsShadedAt(img, *m.a + 12, y), c.rightOfA) << "entry " << c.index;
    // Only the two-bound ranges (entries 3 and 4 here) report B; the one-bound ranges must not.
    ASSERT_EQ(m.b.has_value(), c.index >= 3) << "entry " << c.index;
    if (m.b) {
      EXPECT_LT(*m.a, *m.b);
      EXPECT_EQ(IsShadedAt(img, *m.b - 12, y), c.leftOfB) << "entry " << c.index;
      EXPECT_EQ(IsShadedAt(img, *m.b + 12, y), c.rightOfB) << "entry " << c.index;
    }
  }
}

// Runs of shaded pixels at least four wide along a row: one per marked bar.
int MarkedBars(const QImage &img, int row) {
  int bars = 0, run = 0;
  // The loop runs one step past the last column so that a run reaching the right edge is closed
  // and counted.
  for (int x = 0; x <= img.width(); ++x) {
    if (x < img.width() && IsShaded(img.pixel(x, row))) {
      ++run;
      continue;
    }
    // Runs under four pixels are ignored; for example, shaded columns 10 to 15 and 30 to 32 give
    // one bar, not two.
    bars += run >= 4;
    run = 0;
  }
  return bars;
}

// Discrete pictures: 11 bars, A at bar 4 (bar 6 for the upper ranges), B at bar 7 (A at 3).
struct BarsCase {
  int index;
  int marked;
  // Whether the bar under A, and under B when present, is shaded.
  bool atA, atB;
};

TEST(BitmapsPicture, BarsMarkTheValuesOfTheRangeType) {
  const BarsCase cases[] = {
      {6, 1, true, false},  {7, 4, false, false},  {8, 5, true, false},  {9, 4, false, false},
      {10, 5, true, false}, {11, 3, false, false}, {12, 4, false, true}, {13, 4, true, false},
      {14, 5, true, true},  {15, 6, false, false}, {16, 7, false, true}, {17, 7, true, false},
      {18, 8, true, true},
  };
  for (const BarsCase &c : cases) {
    const QImage img = ImageOf(BitmapsPicture(c.index));
    const PictureMarks m = BitmapsPictureMarks(c.index, QSizeF(BitmapsPictureSize));
    // The row 3 pixels above the axis crosses every bar.
    const qreal y = m.axis - 3;
    EXPECT_EQ(MarkedBars(img, static_cast<int>(y)), c.marked) << "entry " << c.index;
    ASSERT_TRUE(m.a.has_value());
    EXPECT_EQ(IsShadedAt(img, *m.a, y), c.atA) << "entry " << c.index;
    // For one-bound entries B is absent and atB goes unchecked.
    if (m.b) {
      EXPECT_EQ(IsShadedAt(img, *m.b, y), c.atB) << "entry " << c.index;
    }
  }
}

// A strict and a non-strict range differ only in the bars at their bounds.
struct StrictPair {
  int strict, nonStrict;
  // Whether the pictures must differ visibly near A and near B.
  bool nearA, nearB;
};

TEST(BitmapsPicture, StrictAndNonStrictEndsDifferOnlyAtTheirBounds) {
  const StrictPair pairs[] = {
      {7, 8, true, false},   {9, 10, true, false},  {11, 12, false, true}, {11, 13, true, false},
      {11, 14, true, true},  {12, 14, true, false}, {13, 14, false, true}, {15, 16, false, true},
      {15, 17, true, false}, {15, 18, true, true},  {16, 18, true, false}, {17, 18, false, true},
  };
  // Differences within 5% of the width of a bound belong to that bound: a 200-pixel-wide picture
  // gives a 10-pixel band.
  const qreal band = BitmapsPictureSize.width() * 0.05;
  for (const StrictPair &pr : pairs) {
    const QImage one = ImageOf(BitmapsPicture(pr.strict));
    const QImage two = ImageOf(BitmapsPicture(pr.nonStrict));
    // The strict entry's bounds are used to sort the differences in both images.
    const PictureMarks m = BitmapsPictureMarks(pr.strict, QSizeF(BitmapsPictureSize));
    int atA = 0, atB = 0, elsewhere = 0;
    for (int y = 0; y < one.height(); ++y) {
      for (int x = 0; x < one.width(); ++x) {
        if (one.pixel(x, y) == two.pixel(x, y))
          continue;
        // A differing pixel within both bands counts toward A only.
        if (m.a && std::abs(x - *m.a) <= band)
          ++atA;
        else if (m.b && std::abs(x - *m.b) <= band)
          ++atB;
        else
          ++elsewhere;
      }
    }
    const std::string which = std::to_string(pr.strict) + " vs " + std::to_string(pr.nonStrict);
    // More than 20 differing pixels counts as a visible difference; a side expected to match may
    // differ by at most 20.
    EXPECT_EQ(atA > 20, pr.nearA) << which;
    EXPECT_EQ(atB > 20, pr.nearB) << which;
    // Any difference outside both bands fails the pair.
    EXPECT_EQ(elsewhere, 0) << which;
  }
}

// Returns at the first opaque pixel whose HSV saturation is above 60 on QColor's 0 to 255 scale;
// transparent pixels are skipped.
bool HasSaturatedPixel(const QImage &img) {
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (qAlpha(img.pixel(x, y)) > 128 && QColor(img.pixel(x, y)).hsvSaturation() > 60)
        return true;
  return false;
}

TEST(Glyphs, EveryGlyphPaintsItsFramesAt16And24) {
  const TKVTDataLite lite;
  for (int g = 0; g < glCount; ++g) {
    for (int size : {16, 24}) {
      const QImage normal = ImageOf(GlyphPixmap(TGlyph(g), size));
      ASSERT_EQ(normal.size(), QSize(size, size)) << "glyph " << g;
      EXPECT_GT(OpaquePixels(normal), size * size / 5) << "glyph " << g;
      // A normal glyph must show colour and a disabled one none, so disabling must grey the glyph,
      // not only fade it.
      EXPECT_TRUE(HasSaturatedPixel(normal)) << "glyph " << g;
      const QImage disabled = ImageOf(GlyphPixmap(TGlyph(g), size, gfDisabled));
      EXPECT_GT(OpaquePixels(disabled), size * size / 5) << "glyph " << g;
      EXPECT_FALSE(HasSaturatedPixel(disabled)) << "glyph " << g;
      // The pressed state must draw something different from the normal state.
      EXPECT_NE(ImageOf(GlyphPixmap(TGlyph(g), size, gfDown)), normal) << "glyph " << g;
      const QPixmap frames = lite.GlyphFrames(TGlyph(g), size);
      // GlyphFrames lays three frames side by side; at 16 that is a 48x16 strip whose first square
      // must equal the normal glyph.
      EXPECT_EQ(frames.size(), QSize(3 * size, size)) << "glyph " << g;
      EXPECT_EQ(ImageOf(frames).copy(0, 0, size, size), normal) << "glyph " << g;
    }
  }
  // glCount is one past the last glyph and gives a null pixmap.
  EXPECT_TRUE(GlyphPixmap(glCount, 16).isNull());
}

TEST(Glyphs, IconsServeTheToolbarSizesAndGreyWhenDisabled) {
  const TKVTDataLite lite;
  const QIcon icons[] = {lite.PrintGlyph(), lite.OptGlyph(),  lite.Def1Glyph(), lite.Def2Glyph(),
                         lite.AboutGlyph(), lite.HelpGlyph(), lite.ExitGlyph(), lite.CalcGlyph()};
  for (const QIcon &icon : icons) {
    ASSERT_FALSE(icon.isNull());
    // Both toolbar sizes must be registered in the icon, not only produced by scaling.
    EXPECT_TRUE(icon.availableSizes().contains(QSize(16, 16)));
    EXPECT_TRUE(icon.availableSizes().contains(QSize(24, 24)));
    for (int size : {16, 24}) {
      const QImage normal = ImageOf(icon.pixmap(size));
      EXPECT_EQ(normal.size(), QSize(size, size));
      // QIcon's disabled mode must give a pixmap without saturated colour at each size.
      EXPECT_FALSE(HasSaturatedPixel(ImageOf(icon.pixmap(size, QIcon::Disabled))));
    }
    // On a high-density screen the glyph is drawn at the device size, not scaled up.
    const QPixmap sharp = icon.pixmap(QSize(24, 24), 2.0);
    // A 24x24 request at ratio 2 yields 48x48 device pixels.
    EXPECT_EQ(sharp.size(), QSize(48, 48));
    EXPECT_EQ(sharp.deviceIndependentSize().toSize(), QSize(24, 24));
  }
}

// Glyphs are compared only at 16 pixels.
TEST(Glyphs, NoTwoGlyphsAreAlike) {
  for (int g = 0; g < glCount; ++g)
    for (int h = g + 1; h < glCount; ++h)
      EXPECT_NE(ImageOf(GlyphPixmap(TGlyph(g), 16)), ImageOf(GlyphPixmap(TGlyph(h), 16)))
          << "glyphs " << g << " and " << h;
}

TEST(Glyphs, ApplicationIconAtEverySize) {
  for (int size : {16, 32, 48, 256}) {
    const QImage img = ImageOf(ApplicationIconPixmap(size));
    ASSERT_EQ(img.size(), QSize(size, size));
    // More than three quarters must be opaque: at 16 that is more than 192 of 256 pixels.
    EXPECT_GT(OpaquePixels(img), size * size * 3 / 4);
    EXPECT_GT(DistinctColours(img), 4);
  }
  // The icon must include a 256x256 size.
  EXPECT_TRUE(ApplicationIcon().availableSizes().contains(QSize(256, 256)));
}

} // namespace
} // namespace vezaza
