// The graph laid out on a page: the shaded areas sit on the right side of the bounds, bars
// take the shading of their selection, the inset stays on the page, and the SVG drawing holds
// the same shapes.
#include "core/graph/graphfixture.h"
#include "core/graph/graphscene.h"
#include "core/graph/graphsvg.h"
#include "core/numtext/numtext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace vezaza {
namespace {

using testing::GraphOf;

// Collects pointers into s.Shapes for shapes of the given kind with the Shade fill and a Clip of
// 0; the pointers stay valid only while the scene lives.
std::vector<const TShape *> ShadedShapes(const TGraphScene &s, TShapeKind kind) {
  std::vector<const TShape *> out;
  for (const TShape &sh : s.Shapes)
    if (sh.Kind == kind && sh.Fill == graphink::Shade && sh.Clip == 0)
      out.push_back(&sh);
  return out;
}

// Returns the smallest and largest X among the points. Points must not be empty, since
// minmax_element then returns end iterators and dereferencing them is undefined.
std::pair<double, double> XExtent(const TShape &sh) {
  const auto [lo, hi] = std::minmax_element(sh.Points.begin(), sh.Points.end(),
                                            [](auto &a, auto &b) { return a.X < b.X; });
  return {lo->X, hi->X};
}

// A normal curve with arguments "0" and "1" and a less-than range at 1 gives one area, running
// from the plot's left edge to the pixel of 1.
TEST(GraphScene, ShadedAreasLieOnTheRangesSideOfTheBounds) {
  const TGraphModel lower = GraphOf(dkNormal, rtLess, feFixA, {"0", "1", "1", {}}).Model;
  const TGraphScene s = LayOutGraph(lower, 700, 480);
  const auto areas = ShadedShapes(s, skPolygon);
  ASSERT_EQ(areas.size(), 1u);
  EXPECT_NEAR(XExtent(*areas[0]).first, s.Plot.Left, 1e-9);
  EXPECT_NEAR(XExtent(*areas[0]).second, s.XPixel(1), 1e-9);

  // An outside range at -1 and 2 gives two tails. The test expects the left tail first: it ends at
  // XPixel(-1), and the right tail runs from XPixel(2) to the right edge.
  const TGraphModel outside =
      GraphOf(dkStudentT, rtOutsideExEx, feFixA, {"5", {}, "-1", "2"}).Model;
  const TGraphScene t = LayOutGraph(outside, 700, 480);
  const auto tails = ShadedShapes(t, skPolygon);
  ASSERT_EQ(tails.size(), 2u);
  EXPECT_NEAR(XExtent(*tails[0]).second, t.XPixel(-1), 1e-9);
  EXPECT_NEAR(XExtent(*tails[1]).first, t.XPixel(2), 1e-9);
  EXPECT_NEAR(XExtent(*tails[1]).second, t.Plot.Right(), 1e-9);
  // Each area follows the curve: its top is the density at every column.
  for (const TPointD &p : tails[0]->Points)
    if (p.X > t.Plot.Left + 1 && p.X < t.XPixel(-1) - 1 && p.Y < t.Plot.Bottom() - 1e-6) {
      // Inverts the linear pixel map. For example, a point halfway across the plot width gives x
      // midway between XMin and XMax.
      const double x = t.XMin + (p.X - t.Plot.Left) / t.Plot.Width * (t.XMax - t.XMin);
      // The height is scaled so that a density equal to YMax reaches the plot's top and zero sits
      // on its bottom.
      EXPECT_NEAR(p.Y, t.Plot.Bottom() - outside.Density(x) / outside.YMax * t.Plot.Height, 1e-6);
    }
}

TEST(GraphScene, BarsTakeTheShadingOfTheirSelectionAndStrictEndsAreDashed) {
  // The range is A = 3 exclusive and B = 6 inclusive, so only the bars at 4, 5 and 6 are shaded.
  const TGraphModel m = GraphOf(dkBinomial, rtInsideExIn, feFixA, {"0.5", "10", "3", "6"}).Model;
  const TGraphScene s = LayOutGraph(m, 700, 480);
  const auto shaded = ShadedShapes(s, skRect);
  ASSERT_EQ(shaded.size(), 3u); // 4, 5 and 6
  for (const TShape *bar : shaded) {
    // A bar's centre is the midpoint of its two corner points in X.
    const double centre = (bar->Points[0].X + bar->Points[1].X) / 2;
    EXPECT_TRUE(std::fabs(centre - s.XPixel(4)) < 1e-6 || std::fabs(centre - s.XPixel(5)) < 1e-6 ||
                std::fabs(centre - s.XPixel(6)) < 1e-6);
  }
  // The bar at A (3 < X leaves 3 out) is dashed; the bar at B (X <= 6 takes 6) is not.
  int dashedBars = 0, openDots = 0, filledDots = 0;
  // Counts unclipped dashed rectangles and the circles, split into Paper-filled and any other
  // fill.
  for (const TShape &sh : s.Shapes) {
    if (sh.Kind == skRect && sh.Dashed && sh.Clip == 0) {
      ++dashedBars;
      EXPECT_NEAR((sh.Points[0].X + sh.Points[1].X) / 2, s.XPixel(3), 1e-6);
    }
    if (sh.Kind == skCircle)
      ++(sh.Fill == graphink::Paper ? openDots : filledDots);
  }
  EXPECT_EQ(dashedBars, 1);
  EXPECT_EQ(openDots, 1);
  EXPECT_EQ(filledDots, 1);
}

TEST(GraphScene, InsetStaysOnThePlot) {
  // Both As lie far in the tail on the shaded side: greater than 3.5 or less than -4.2. The model
  // must then carry an inset.
  for (const char *a : {"3.5", "-4.2"}) {
    const TGraphModel m =
        GraphOf(dkNormal, a[0] == '-' ? rtLess : rtGreater, feFixA, {"0", "1", a, {}}).Model;
    ASSERT_TRUE(m.Inset);
    for (double w : {420.0, 700.0, 1400.0}) {
      // The height is always 0.65 of the width, so the inset is checked at three sizes of one
      // shape.
      const TGraphScene s = LayOutGraph(m, w, w * 0.65);
      ASSERT_TRUE(s.InsetPlot);
      EXPECT_GE(s.InsetPlot->Left, s.Plot.Left);
      EXPECT_LE(s.InsetPlot->Right(), s.Plot.Right());
      EXPECT_GE(s.InsetPlot->Top, s.Plot.Top);
      EXPECT_LE(s.InsetPlot->Bottom(), s.Plot.Bottom());
      EXPECT_GT(s.InsetPlot->Width, 100);
    }
  }
}

TEST(GraphSvg, HoldsTheShapesWithTextsEscaped) {
  const TGraphModel m = GraphOf(dkNormal, rtInsideExEx, feFixA, {"0", "1", "-1", "1"}).Model;
  const TGraphScene s = LayOutGraph(m, 640, 420);
  const std::string svg = GraphSvg(s);
  // An rfind from position 0 only matches at the start, so this checks the prefix.
  EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
  EXPECT_NE(svg.find("width=\"640\" height=\"420\""), std::string::npos);
  // The "<" in the label must be written as &lt;, and the raw form must not appear anywhere.
  EXPECT_NE(svg.find("P(A &lt; X &lt; B) = "), std::string::npos);
  EXPECT_EQ(svg.find("P(A < X"), std::string::npos);
  EXPECT_NE(svg.find("<polygon"), std::string::npos);
  EXPECT_NE(svg.find("fill=\"#78a0dc\""), std::string::npos); // the shading
  EXPECT_NE(svg.find("clip-path=\"url(#clip0)\""), std::string::npos);
  const auto count = [&](const std::string &what) {
    std::size_t n = 0;
    // The search restarts one past each hit, so overlapping matches are counted too.
    for (std::size_t at = svg.find(what); at != std::string::npos; at = svg.find(what, at + 1))
      ++n;
    return n;
  };
  const auto texts =
      std::count_if(s.Shapes.begin(), s.Shapes.end(), [](auto &sh) { return sh.Kind == skText; });
  // Each text shape must produce exactly one <text element.
  EXPECT_EQ(count("<text "), static_cast<std::size_t>(texts));
  EXPECT_EQ(count("</svg>"), 1u);
}

TEST(GraphScene, NoFigureShowsTheProblem) {
  // The false argument and a negative second parameter leave no figure, so only the message text
  // is expected.
  const TGraphModel m = GraphOf(dkNormal, rtLess, feFixA, {"0", "-1", "1", {}}, false).Model;
  const TGraphScene s = LayOutGraph(m, 600, 400);
  EXPECT_TRUE(std::any_of(s.Shapes.begin(), s.Shapes.end(), [](auto &sh) {
    return sh.Kind == skText && sh.Text == "Standard Deviation must be > 0";
  }));
  EXPECT_TRUE(ShadedShapes(s, skPolygon).empty());
}

// The inset's magnification: whole numbers to a hundred, then two significant digits, in full
// below a million and in scientific notation from there, with the locale's separator.
TEST(GraphScene, MagnificationIsWrittenInTheProgramsNumberStyle) {
  struct Case {
    double factor;
    const char *text;
  };
  // For example, 99.6 rounds to 100, 999999 rounds at two significant digits to a million and is
  // written as 1e6, and 9.96e99 carries over to 1e100.
  const Case cases[] = {
      {1.2, "magnified \u00d71"},
      {3.5, "magnified \u00d74"},
      {53.4, "magnified \u00d753"},
      {99.6, "magnified \u00d7100"},
      {5349, "magnified \u00d75300"},
      {987654, "magnified \u00d7990000"},
      {999999, "magnified \u00d71e6"},
      {2040000, "magnified \u00d72e6"},
      {53000000000000000.0, "magnified \u00d75.3e16"},
      {4.7999999999999995e35, "magnified \u00d74.8e35"},
      {9.96e99, "magnified \u00d71e100"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(MagnificationText(c.factor), c.text) << c.factor;
  // The global separator is restored afterwards so that later tests see the original. A failing
  // EXPECT does not return early, so the restore still runs.
  const char saved = FormatSettings().DecimalSeparator;
  FormatSettings().DecimalSeparator = ',';
  EXPECT_EQ(MagnificationText(5.3e16), "magnified \u00d75,3e16");
  FormatSettings().DecimalSeparator = saved;
}

} // namespace
} // namespace vezaza
