// The graph laid out on a page of a given size in pixels: a list of shapes (lines, curves,
// filled areas, bars, dots and texts) in drawing order. One layout serves every output — the
// window, the picture on the clipboard, the PNG and the SVG file — so they show the same figure.
#pragma once

#include "core/graph/graphmodel.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vezaza {

struct TRgb {
  std::uint8_t R = 0, G = 0, B = 0;
  bool operator==(const TRgb &) const = default;
};

// The inks of the figure.
namespace graphink {
inline constexpr TRgb Paper{255, 255, 255};
inline constexpr TRgb Text{33, 33, 33};
inline constexpr TRgb Axis{60, 60, 60};
inline constexpr TRgb Grid{228, 230, 234};
inline constexpr TRgb Curve{20, 40, 110};
inline constexpr TRgb Shade{120, 160, 220};
inline constexpr TRgb PaleBar{214, 218, 226};
inline constexpr TRgb PaleEdge{150, 156, 168};
inline constexpr TRgb Bound{178, 34, 34};
inline constexpr TRgb InsetFrame{110, 110, 110};
} // namespace graphink

struct TPointD {
  double X = 0, Y = 0;
};

struct TRectD {
  double Left = 0, Top = 0, Width = 0, Height = 0;
  double Right() const { return Left + Width; }
  double Bottom() const { return Top + Height; }
};

enum class TAnchor { Start, Middle, End };

enum TShapeKind { skLine, skPolyline, skPolygon, skRect, skCircle, skText };

struct TShape {
  TShapeKind Kind = skLine;
  // Line and Polyline: the points; Polygon: its corners; Rect: top-left and bottom-right
  // corners; Circle: the centre and (radius, 0); Text: the start of the baseline.
  std::vector<TPointD> Points;
  std::optional<TRgb> Pen;
  double PenWidth = 1;
  bool Dashed = false;
  std::optional<TRgb> Fill;
  std::string Text;
  double FontSize = 12;
  bool Bold = false;
  TAnchor Anchor = TAnchor::Start;
  // Index into TGraphScene::Clips, or -1 for none.
  int Clip = -1;
};

struct TGraphScene {
  double Width = 0, Height = 0;
  std::vector<TRectD> Clips;
  std::vector<TShape> Shapes;
  // The plotting area of the main axes and, when there is one, of the inset.
  TRectD Plot;
  std::optional<TRectD> InsetPlot;
  // Pixel column of x on the main axes.
  double XPixel(double x) const { return Plot.Left + (x - XMin) / (XMax - XMin) * Plot.Width; }
  double XMin = 0, XMax = 1;
};

// The family the texts are set in (Arial resolves to Liberation Sans on Linux).
inline constexpr const char *GraphFontFamily = "Arial";

TGraphScene LayOutGraph(const TGraphModel &model, double width, double height);

// The caption of the inset: how many times its vertical scale magnifies the main axes'.
std::string MagnificationText(double factor);

} // namespace vezaza
