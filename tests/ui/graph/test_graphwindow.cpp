// The graph window: the figure rendered to a picture (the shading on the range's side of the
// bounds and nowhere else), following the main window's state, Copy and Save, and its place
// kept in the settings store.
#include "ui/graph/graphwindow.h"

#include "core/graph/graphfixture.h"
#include "core/graph/graphscene.h"
#include "ui/prefs/preferences.h"
#include "ui/prefs/settingsstore.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace vezaza {
namespace {

using testing::CalcState;
using testing::TInputs;

const QColor Shade(graphink::Shade.R, graphink::Shade.G, graphink::Shade.B);

// Pixels of the shading in columns [x0, x1) of the plot.
int ShadePixels(const QImage &image, const TRectD &plot, double x0, double x1) {
  int n = 0;
  for (int x = std::max(0, static_cast<int>(x0)); x < std::min(image.width(), static_cast<int>(x1));
       ++x)
    for (int y = static_cast<int>(plot.Top); y < static_cast<int>(plot.Bottom()); ++y)
      n += image.pixelColor(x, y) == Shade ? 1 : 0;
  return n;
}

struct Rendered {
  QImage Image;
  TGraphScene Scene;
};

Rendered Render(int d, int r, const TInputs &in) {
  CalcState c(7);
  c.Calculate(d, r, feFixA, in);
  TGraphWindow window;
  window.Follow(c.s);
  Rendered out{window.Picture(), {}};
  out.Scene = LayOutGraph(window.Model(), out.Image.width(), out.Image.height());
  return out;
}

TEST(GraphRendering, ShadingOnlyOnTheRangesSide) {
  struct Case {
    int r;
    bool left, middle, right; // shading left of A, between A and B, right of B
  };
  const Case cases[] = {{rtLess, true, false, false},
                        {rtGreaterEqual, false, true, true},
                        {rtInsideExEx, false, true, false},
                        {rtOutsideInIn, true, false, true},
                        {rtEqual, false, false, false}};
  for (const Case &c : cases) {
    const Rendered g = Render(dkNormal, c.r, {"0", "1", "-1", "1"});
    ASSERT_EQ(g.Image.size(), QSize(720, 480));
    const TRectD &p = g.Scene.Plot;
    const double a = g.Scene.XPixel(-1), b = g.Scene.XPixel(1);
    EXPECT_EQ(ShadePixels(g.Image, p, p.Left, a - 2) > 0, c.left) << c.r;
    EXPECT_EQ(ShadePixels(g.Image, p, a + 2, b - 2) > 0, c.middle) << c.r;
    EXPECT_EQ(ShadePixels(g.Image, p, b + 2, p.Right()) > 0, c.right) << c.r;
  }
}

TEST(GraphRendering, OnlyTheSelectedBarsAreShaded) {
  const Rendered g = Render(dkBinomial, rtInsideInEx, {"0.5", "10", "3", "6"});
  const TRectD &p = g.Scene.Plot;
  for (int k = 0; k <= 10; ++k) {
    const double x = g.Scene.XPixel(k);
    EXPECT_EQ(ShadePixels(g.Image, p, x - 3, x + 3) > 0, k >= 3 && k < 6) << k;
  }
}

TEST(GraphRendering, AThinTailGetsAMagnifiedInset) {
  const Rendered g = Render(dkNormal, rtGreater, {"0", "1", "3.6", {}});
  ASSERT_TRUE(g.Scene.InsetPlot);
  const TRectD &inset = *g.Scene.InsetPlot;
  // The shading is plain to see in the inset, right of its A line.
  EXPECT_GT(ShadePixels(g.Image, inset, inset.Left, inset.Right()), 300);
}

TEST(GraphWindow, FollowsTheMainWindowsState) {
  CalcState c(7);
  c.Calculate(dkNormal, rtLess, feFixA, {"0", "1", "1.5", {}});
  EXPECT_EQ(GraphWindow(), nullptr);
  FollowGraph(c.s); // no window yet: nothing happens
  EXPECT_EQ(GraphWindow(), nullptr);
  ShowGraph(nullptr, c.s);
  TGraphWindow *window = GraphWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle(), "Graph");
  EXPECT_EQ(window->Model().Caption, "P(X < A) = " + c.s.Answer.Text());
  c.s.SelectDistribution(dkPoisson);
  FollowGraph(c.s);
  EXPECT_TRUE(window->Model().Discrete);
  EXPECT_EQ(window->Model().Caption, "P(X < A)"); // the answer went with the change
  ShowGraph(nullptr, c.s);
  EXPECT_EQ(GraphWindow(), window); // one window, raised again
  delete window;
  EXPECT_EQ(GraphWindow(), nullptr);
}

TEST(GraphWindow, CopyAndSave) {
  CalcState c(7);
  c.Calculate(dkChiSquared, rtGreater, feFixA, {"4", {}, "6", {}});
  TGraphWindow window;
  window.Follow(c.s);
  const QImage picture = window.Picture();

  window.findChild<QPushButton *>("CopyBtn")->click();
  EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
            picture.convertToFormat(QImage::Format_RGB32));

  QTemporaryDir dir;
  const QString png = dir.filePath("graph.png"), svg = dir.filePath("graph.SVG");
  ASSERT_TRUE(window.SaveToFile(png));
  EXPECT_EQ(QImage(png).convertToFormat(QImage::Format_RGB32),
            picture.convertToFormat(QImage::Format_RGB32));
  ASSERT_TRUE(window.SaveToFile(svg));
  QFile file(svg);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray text = file.readAll();
  EXPECT_TRUE(text.startsWith("<?xml"));
  EXPECT_TRUE(text.contains("P(X &gt; A) = "));
  EXPECT_TRUE(text.trimmed().endsWith("</svg>"));
  EXPECT_FALSE(window.SaveToFile(dir.filePath("missing/graph.png")));
  EXPECT_FALSE(window.SaveToFile(dir.filePath("missing/graph.svg")));
}

TEST(GraphWindow, KeepsItsPlace) {
  {
    TGraphWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.resize(530, 410);
    window.move(37, 44);
    QTest::qWait(50);
    window.close();
  }
  const SettingsStore store(ApplicationKey);
  EXPECT_EQ(store.ReadInteger(GraphSection, "Width"), 530);
  EXPECT_EQ(store.ReadInteger(GraphSection, "Height"), 410);
  TGraphWindow again;
  EXPECT_EQ(again.size(), QSize(530, 410));
  EXPECT_EQ(again.pos(), QPoint(37, 44));

  // A stored place smaller than the window may be, or off every screen, is not used.
  SettingsStore(ApplicationKey).WriteInteger(GraphSection, "Width", 20);
  EXPECT_NE(TGraphWindow().width(), 20);
  SettingsStore(ApplicationKey).WriteInteger(GraphSection, "Width", 530);
  SettingsStore(ApplicationKey).WriteInteger(GraphSection, "Left", 90000);
  EXPECT_NE(TGraphWindow().pos().x(), 90000);
}

} // namespace
} // namespace vezaza
