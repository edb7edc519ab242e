/*
 * Writes a laid-out scene as one SVG document in a string. GraphSvg first writes the header, using
 * the scene size both as the pixel size and as the viewBox so that one unit is one pixel. It then
 * writes a defs block with one clipPath per scene clip, named clip0, clip1 and so on in index
 * order, and a shape's Clip index refers to that id. The shapes follow in scene order, so later
 * ones paint over earlier ones; Num, Colour and Paint format every number and paint attribute for
 * WriteShape.
 */
#include "core/graph/graphsvg.h"

#include <cstdio>
#include <sstream>

namespace vezaza {

namespace {

// Two decimals, then trailing zeros and a bare point are dropped: 3.10 gives "3.1", 4.00 gives
// "4", and -0.001 gives "-0.00", then "-0", then "0".
std::string Num(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", v);
  std::string s = text;
  s.erase(s.find_last_not_of('0') + 1);
  if (s.back() == '.')
    s.pop_back();
  return s == "-0" ? "0" : s;
}

// An absent colour writes "none"; otherwise it is written as lowercase hex, so {20, 40, 110} gives
// "#14286e".
std::string Colour(const std::optional<TRgb> &c) {
  if (!c)
    return "none";
  char text[16];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", c->R, c->G, c->B);
  return text;
}

std::string Escaped(const std::string &text) {
  std::string out;
  for (char c : text) {
    switch (c) {
    case '&':
      out += "&amp;";
      break;
    case '<':
      out += "&lt;";
      break;
    case '>':
      out += "&gt;";
      break;
    case '"':
      out += "&quot;";
      break;
    default:
      out += c;
    }
  }
  return out;
}

// Fill and stroke are always written, so an absent one shows "none" rather than SVG's default
// black fill.
std::string Paint(const TShape &s) {
  std::string a = " fill=\"" + Colour(s.Fill) + "\" stroke=\"" + Colour(s.Pen) + "\"";
  if (s.Pen)
    a += " stroke-width=\"" + Num(s.PenWidth) + "\"";
  if (s.Dashed)
    a += " stroke-dasharray=\"5,3\"";
  if (s.Clip >= 0)
    a += " clip-path=\"url(#clip" + std::to_string(s.Clip) + ")\"";
  return a;
}

std::string Points(const std::vector<TPointD> &pts) {
  std::string out;
  for (const TPointD &p : pts)
    out += (out.empty() ? "" : " ") + Num(p.X) + "," + Num(p.Y);
  return out;
}

// Indexes Points without checking its size, so a shape must carry the points TShape lists for its
// kind. Text takes its colour from Fill and does not go through Paint, so Pen, dashing and Clip
// have no effect on it.
void WriteShape(std::ostringstream &o, const TShape &s) {
  const auto &p = s.Points;
  switch (s.Kind) {
  case skLine:
    o << "<line x1=\"" << Num(p[0].X) << "\" y1=\"" << Num(p[0].Y) << "\" x2=\"" << Num(p[1].X)
      << "\" y2=\"" << Num(p[1].Y) << "\"" << Paint(s) << "/>\n";
    break;
  case skPolyline:
  case skPolygon:
    o << (s.Kind == skPolygon ? "<polygon" : "<polyline") << " points=\"" << Points(p) << "\""
      << Paint(s) << " stroke-linejoin=\"round\"/>\n";
    break;
  case skRect:
    o << "<rect x=\"" << Num(p[0].X) << "\" y=\"" << Num(p[0].Y) << "\" width=\""
      << Num(p[1].X - p[0].X) << "\" height=\"" << Num(p[1].Y - p[0].Y) << "\"" << Paint(s)
      << "/>\n";
    break;
  case skCircle:
    o << "<circle cx=\"" << Num(p[0].X) << "\" cy=\"" << Num(p[0].Y) << "\" r=\"" << Num(p[1].X)
      << "\"" << Paint(s) << "/>\n";
    break;
  case skText: {
    const char *anchor = s.Anchor == TAnchor::Start    ? "start"
                         : s.Anchor == TAnchor::Middle ? "middle"
                                                       : "end";
    o << "<text x=\"" << Num(p[0].X) << "\" y=\"" << Num(p[0].Y) << "\" font-size=\""
      << Num(s.FontSize) << "\" text-anchor=\"" << anchor << "\" fill=\"" << Colour(s.Fill) << "\""
      << (s.Bold ? " font-weight=\"bold\"" : "") << ">" << Escaped(s.Text) << "</text>\n";
    break;
  }
  }
}

} // namespace

std::string GraphSvg(const TGraphScene &scene) {
  std::ostringstream o;
  o << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    << "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" << Num(scene.Width)
    << "\" height=\"" << Num(scene.Height) << "\" viewBox=\"0 0 " << Num(scene.Width) << " "
    << Num(scene.Height) << "\" font-family=\"" << GraphFontFamily
    << ", Liberation Sans, DejaVu Sans, sans-serif\">\n<defs>\n";
  for (std::size_t i = 0; i < scene.Clips.size(); ++i) {
    const TRectD &r = scene.Clips[i];
    o << "<clipPath id=\"clip" << i << "\"><rect x=\"" << Num(r.Left) << "\" y=\"" << Num(r.Top)
      << "\" width=\"" << Num(r.Width) << "\" height=\"" << Num(r.Height) << "\"/></clipPath>\n";
  }
  o << "</defs>\n";
  for (const TShape &s : scene.Shapes)
    WriteShape(o, s);
  o << "</svg>\n";
  return o.str();
}

} // namespace vezaza
