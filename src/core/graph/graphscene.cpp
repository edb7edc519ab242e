#include "core/graph/graphscene.h"

#include "core/numtext/numtext.h"

#include <algorithm>
#include <cmath>

namespace vezaza {

namespace {

// One set of axes on the page: its area and the stretch of x and y it shows.
struct TAxes {
  TRectD R;
  double XMin = 0, XMax = 1, YMax = 1;
  int Clip = -1;
  double X(double x) const { return R.Left + (x - XMin) / (XMax - XMin) * R.Width; }
  double Y(double y) const { return R.Bottom() - y / YMax * R.Height; }
  double XOf(double px) const { return XMin + (px - R.Left) / R.Width * (XMax - XMin); }
};

// Width of a text in pixels, estimated from its length (the layout needs no font metrics).
double TextWidth(const std::string &text, double size) {
  const auto chars = std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  });
  return static_cast<double>(chars) * size * 0.56;
}

class TBuilder {
public:
  explicit TBuilder(TGraphScene &scene) : s_(scene) {}

  void Line(TPointD a, TPointD b, TRgb pen, double width = 1, bool dashed = false, int clip = -1) {
    TShape sh;
    sh.Kind = skLine, sh.Points = {a, b}, sh.Pen = pen, sh.PenWidth = width;
    sh.Dashed = dashed, sh.Clip = clip;
    s_.Shapes.push_back(std::move(sh));
  }
  void Path(TShapeKind kind, std::vector<TPointD> points, std::optional<TRgb> pen,
            std::optional<TRgb> fill, double width, int clip) {
    TShape sh;
    sh.Kind = kind, sh.Points = std::move(points), sh.Pen = pen, sh.Fill = fill;
    sh.PenWidth = width, sh.Clip = clip;
    s_.Shapes.push_back(std::move(sh));
  }
  void Rect(const TRectD &r, std::optional<TRgb> pen, std::optional<TRgb> fill, double width = 1,
            bool dashed = false, int clip = -1) {
    Path(skRect, {{r.Left, r.Top}, {r.Right(), r.Bottom()}}, pen, fill, width, clip);
    s_.Shapes.back().Dashed = dashed;
  }
  void Circle(TPointD c, double radius, TRgb pen, std::optional<TRgb> fill) {
    Path(skCircle, {c, {radius, 0}}, pen, fill, 1.5, -1);
  }
  void Text(const std::string &text, TPointD at, double size, TAnchor anchor,
            TRgb ink = graphink::Text, bool bold = false) {
    TShape sh;
    sh.Kind = skText, sh.Points = {at}, sh.Fill = ink, sh.Text = text;
    sh.FontSize = size, sh.Anchor = anchor, sh.Bold = bold;
    s_.Shapes.push_back(std::move(sh));
  }
  int AddClip(const TRectD &r) {
    s_.Clips.push_back(r);
    return static_cast<int>(s_.Clips.size()) - 1;
  }

private:
  TGraphScene &s_;
};

// Density values beyond the top of the axes are held just above it; the clip cuts them.
double Held(const TAxes &ax, double y) {
  return std::isfinite(y) ? std::min(y, ax.YMax * 1.5) : ax.YMax * 1.5;
}

void AddShadedAreas(TBuilder &b, const TAxes &ax, const TGraphModel &m) {
  for (const TGraphInterval &s : m.Shaded) {
    const double lo = std::max(s.Lo, ax.XMin), hi = std::min(s.Hi, ax.XMax);
    if (!(hi > lo))
      continue;
    std::vector<TPointD> pts{{ax.X(lo), ax.Y(0)}, {ax.X(lo), ax.Y(Held(ax, m.Density(lo)))}};
    for (double px = std::floor(ax.X(lo)) + 1; px < ax.X(hi); ++px)
      pts.push_back({px, ax.Y(Held(ax, m.Density(ax.XOf(px))))});
    pts.push_back({ax.X(hi), ax.Y(Held(ax, m.Density(hi)))});
    pts.push_back({ax.X(hi), ax.Y(0)});
    b.Path(skPolygon, std::move(pts), std::nullopt, graphink::Shade, 0, ax.Clip);
  }
}

void AddCurve(TBuilder &b, const TAxes &ax, const TGraphModel &m, double width) {
  std::vector<TPointD> pts;
  for (double px = ax.R.Left; px <= ax.R.Right() + 0.5; px += 1)
    pts.push_back({px, ax.Y(Held(ax, m.Density(ax.XOf(std::min(px, ax.R.Right())))))});
  b.Path(skPolyline, std::move(pts), graphink::Curve, std::nullopt, width, ax.Clip);
}

// A bar at a bound whose count the range leaves out (a strict comparison) is drawn pale with
// a dashed outline; selected bars take the shading, the others are pale.
void AddBars(TBuilder &b, const TAxes &ax, const std::vector<TGraphBar> &bars,
             const std::vector<TGraphBound> &bounds) {
  const double unit = ax.R.Width / (ax.XMax - ax.XMin);
  const double half = std::max(0.5, unit * 0.35);
  const bool outlined = unit >= 5;
  for (const TGraphBar &bar : bars) {
    const double k = static_cast<double>(bar.K);
    const bool leftOut = std::any_of(bounds.begin(), bounds.end(), [&](const TGraphBound &bd) {
      return bd.X == k && !bd.Included;
    });
    const TRectD r{ax.X(k) - half, ax.Y(std::min(bar.P, ax.YMax * 1.5)), 2 * half,
                   ax.Y(0) - ax.Y(std::min(bar.P, ax.YMax * 1.5))};
    const TRgb fill = bar.Selected ? graphink::Shade : graphink::PaleBar;
    std::optional<TRgb> pen;
    if (outlined)
      pen = bar.Selected || leftOut ? graphink::Curve : graphink::PaleEdge;
    b.Rect(r, pen, fill, leftOut ? 1.5 : 1, leftOut, ax.Clip);
  }
}

// Axes with ticks; the main axes also get grid lines and labelled y ticks, an inset only
// labelled x ticks (its caption gives the vertical scale).
void AddAxes(TBuilder &b, const TAxes &ax, bool discrete, double size, bool main) {
  const TTicks xt = NiceTicks(
      ax.XMin, ax.XMax, std::max(2, static_cast<int>(ax.R.Width / (main ? 90 : 60))), discrete);
  const TTicks yt = NiceTicks(0, ax.YMax, std::max(2, static_cast<int>(ax.R.Height / 60)));
  for (double y : yt.Values) {
    if (!main)
      break;
    if (y > 0)
      b.Line({ax.R.Left, ax.Y(y)}, {ax.R.Right(), ax.Y(y)}, graphink::Grid);
    b.Line({ax.R.Left - 4, ax.Y(y)}, {ax.R.Left, ax.Y(y)}, graphink::Axis);
    b.Text(GraphNumber(y, yt.Decimals, false), {ax.R.Left - 6, ax.Y(y) + size * 0.35}, size,
           TAnchor::End);
  }
  for (double x : xt.Values) {
    b.Line({ax.X(x), ax.R.Bottom()}, {ax.X(x), ax.R.Bottom() + 4}, graphink::Axis);
    b.Text(GraphNumber(x, xt.Decimals, false), {ax.X(x), ax.R.Bottom() + 6 + size}, size,
           TAnchor::Middle);
  }
  b.Line({ax.R.Left, ax.R.Bottom()}, {ax.R.Right(), ax.R.Bottom()}, graphink::Axis, 1.2);
  b.Line({ax.R.Left, ax.R.Top}, {ax.R.Left, ax.R.Bottom()}, graphink::Axis, 1.2);
}

// The bound lines, and on a discrete axis the dot that says whether the count at the bound is
// taken (filled) or left out (open).
void AddBoundMarks(TBuilder &b, const TAxes &ax, const TGraphModel &m, double top) {
  for (const TGraphBound &bd : m.Bounds) {
    if (bd.X < ax.XMin || bd.X > ax.XMax)
      continue;
    const double x = ax.X(bd.X);
    double from = ax.R.Bottom();
    if (m.Discrete) // above the bar, so the bar keeps its look
      for (const TGraphBar &bar : m.Bars)
        if (static_cast<double>(bar.K) == bd.X)
          from = std::max(ax.Y(std::min(bar.P, ax.YMax)) - 3, ax.R.Top);
    b.Line({x, from}, {x, top}, graphink::Bound, bd.Solved ? 2 : 1.5, true);
    if (m.Discrete)
      b.Circle({x, ax.R.Bottom()}, 4.5, graphink::Bound,
               bd.Included ? std::optional<TRgb>(graphink::Bound) : graphink::Paper);
  }
}

// Labels of the bounds above the axes; a label that would run into the one before it moves
// up a row.
void AddBoundLabels(TBuilder &b, const TAxes &ax, const TGraphModel &m, double page) {
  constexpr double size = 13;
  double lastRight = -1e9;
  int row = 0;
  for (const TGraphBound &bd : m.Bounds) {
    const double x = ax.X(bd.X), w = TextWidth(bd.Label, size);
    double left = std::clamp(x - w / 2, 4.0, page - 4 - w);
    row = left < lastRight + 8 && row == 0 ? 1 : 0;
    lastRight = left + w;
    b.Text(bd.Label, {left + w / 2, ax.R.Top - 6 - row * 17}, size, TAnchor::Middle,
           graphink::Bound, bd.Solved);
  }
}

} // namespace

// Whole numbers below a hundred, then two significant digits: written in full below a million
// and in scientific notation from there ("×5.3e16"), the way the answer note writes a number
// too small for its decimals.
std::string MagnificationText(double factor) {
  std::string text = "magnified";
  if (!std::isfinite(factor) || !(factor > 0))
    return text;
  text += " \u00d7";
  if (factor < 99.5)
    return text + std::to_string(std::max(1LL, std::llround(factor)));
  int power = static_cast<int>(std::floor(std::log10(factor))) - 1;
  long long digits = std::llround(factor / std::pow(10.0, power));
  if (digits >= 100) // rounded up to the next power of ten
    digits /= 10, ++power;
  const int exponent = power + 1;
  if (exponent < 6)
    return text + std::to_string(digits) + std::string(static_cast<std::size_t>(power), '0');
  text += static_cast<char>('0' + digits / 10);
  if (digits % 10 != 0) {
    text += FormatSettings().DecimalSeparator;
    text += static_cast<char>('0' + digits % 10);
  }
  return text + "e" + std::to_string(exponent);
}

namespace {

// Height of the figure at a pixel column of the main axes.
double HeightAt(const TAxes &ax, const TGraphModel &m, double px) {
  const double x = ax.XOf(px);
  if (!m.Discrete)
    return m.Density(x);
  for (const TGraphBar &bar : m.Bars)
    if (std::fabs(static_cast<double>(bar.K) - x) < 0.5)
      return bar.P;
  return 0.0;
}

// Columns from one side of the axes inward over which the figure stays below `bottom`.
double FreeWidth(const TAxes &ax, const TGraphModel &m, bool right, double bottom) {
  double width = 0;
  for (; width < ax.R.Width; width += 2) {
    const double px = right ? ax.R.Right() - width : ax.R.Left + width;
    if (ax.Y(Held(ax, HeightAt(ax, m, px))) < bottom)
      break;
  }
  return width;
}

// The inset sits in the upper corner where the figure leaves it the most room (on the side of
// the magnified stretch when both leave as much), with a bracket on the main axis under the
// stretch it magnifies.
void AddInset(TBuilder &b, TGraphScene &s, const TAxes &main, const TGraphModel &m) {
  const TGraphInset &in = *m.Inset;
  const double h = main.R.Height * 0.36, frameBottom = main.R.Top + 22 + h + 28;
  const double freeRight = FreeWidth(main, m, true, frameBottom + 4);
  const double freeLeft = FreeWidth(main, m, false, frameBottom + 4);
  const bool regionRight = (in.XMin + in.XMax) / 2 > (main.XMin + main.XMax) / 2;
  const bool right = freeRight == freeLeft ? regionRight : freeRight > freeLeft;
  const double w = std::clamp((right ? freeRight : freeLeft) - 34,
                              std::min(220.0, main.R.Width * 0.4), main.R.Width * 0.4);
  const TRectD box{right ? main.R.Right() - w - 14 : main.R.Left + 14, main.R.Top + 22, w, h};
  b.Rect({box.Left - 10, box.Top - 18, box.Width + 20, box.Height + 40}, graphink::InsetFrame,
         graphink::Paper);
  TAxes ax{box, in.XMin, in.XMax, in.YMax, -1};
  ax.Clip = b.AddClip(box);
  s.InsetPlot = box;
  if (m.Discrete) {
    AddBars(b, ax, in.Bars, m.Bounds);
  } else {
    AddShadedAreas(b, ax, m);
    AddCurve(b, ax, m, 1.5);
  }
  AddBoundMarks(b, ax, m, box.Top);
  AddAxes(b, ax, m.Discrete, 10, false);
  b.Text(MagnificationText(m.YMax / in.YMax), {box.Right() - 2, box.Top - 5}, 10, TAnchor::End,
         graphink::InsetFrame);
  const double l = std::max(main.X(in.XMin), main.R.Left),
               r = std::min(main.X(in.XMax), main.R.Right());
  const double mid = (l + r) / 2;
  b.Rect({std::min(l, mid - 3), main.R.Bottom() - 10, std::max(r - l, 6.0), 10},
         graphink::InsetFrame, std::nullopt, 1);
  b.Line({mid, main.R.Bottom() - 10}, {box.Left + box.Width / 2, box.Bottom() + 22},
         graphink::InsetFrame, 1, true);
}

void AddHeader(TBuilder &b, const TGraphModel &m, double width) {
  std::string title = m.Title;
  if (!m.Parameters.empty())
    title += " (" + m.Parameters + ")";
  b.Text(title, {width / 2, 22}, 15, TAnchor::Middle, graphink::Text, true);
  b.Text(m.Caption, {width / 2, 44}, 15, TAnchor::Middle, graphink::Curve, true);
}

} // namespace

TGraphScene LayOutGraph(const TGraphModel &m, double width, double height) {
  TGraphScene s;
  s.Width = width, s.Height = height;
  TBuilder b(s);
  b.Rect({0, 0, width, height}, std::nullopt, graphink::Paper);
  AddHeader(b, m, width);
  if (!m.Drawable) {
    b.Text(m.Problem, {width / 2, height / 2}, 14, TAnchor::Middle, graphink::Bound);
    return s;
  }
  TAxes ax{{64, 96, std::max(width - 64 - 28, 40.0), std::max(height - 96 - 48, 40.0)},
           m.XMin,
           m.XMax,
           m.YMax,
           -1};
  ax.Clip = b.AddClip(ax.R);
  s.Plot = ax.R, s.XMin = m.XMin, s.XMax = m.XMax;
  AddAxes(b, ax, m.Discrete, 12, true);
  if (m.Discrete) {
    AddBars(b, ax, m.Bars, m.Bounds);
  } else {
    AddShadedAreas(b, ax, m);
    AddCurve(b, ax, m, 2);
  }
  b.Line({ax.R.Left, ax.R.Bottom()}, {ax.R.Right(), ax.R.Bottom()}, graphink::Axis, 1.2);
  AddBoundMarks(b, ax, m, ax.R.Top - 2);
  AddBoundLabels(b, ax, m, width);
  b.Text(m.Discrete ? "P(X = k)" : "f(x)", {8, ax.R.Top - 6}, 12, TAnchor::Start);
  b.Text(m.Discrete ? "k" : "x", {ax.R.Right(), ax.R.Bottom() + 38}, 13, TAnchor::End);
  if (m.Inset)
    AddInset(b, s, ax, m);
  return s;
}

} // namespace vezaza
