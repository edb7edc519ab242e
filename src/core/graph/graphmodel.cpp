#include "core/graph/graphmodel.h"

#include "core/analysis/analysisstate.h"
#include "core/analysis/catalogue.h"
#include "core/analysis/highprecision.h"
#include "core/edit/mathwalk.h"
#include "core/graph/graphdist.h"
#include "core/numtext/numtext.h"

#include <algorithm>
#include <cmath>

namespace vezaza {

namespace {

using graphdist::TDistribution;

// A region whose probability is below this share of the whole area is a sliver at the
// figure's scale (a continuous region), and a bar lower than this share of the axis height is
// a line (a discrete one).
constexpr double ThinMass = 0.01;
constexpr double ThinBar = 0.015;
// Counts drawn at most before the bars are limited to the bulk of the mass and the bounds.
constexpr double MaxBars = 2000;
// Counts of the bulk drawn at most: a longer bulk (the tail of a geometric distribution with a
// small p) is drawn every so many counts, many counts to a pixel, which looks the same.
constexpr double MaxBodyBars = 8000;

// The range caption with its comparison signs: "P(X ^L A)" becomes "P(X ≤ A)".
std::string RangeText(int rangeType) {
  return MathCaptionText(RangeCaption(rangeType));
}

// A shown answer that reads as zero while the answer is not: the answer with eight
// significant digits in scientific notation, so the figure never states a false zero.
std::string AnswerShown(const TGraphInput &in) {
  if (in.AnswerText.empty())
    return in.AnswerText;
  const std::string exact = FalseZeroText(in.Answer, in.Decimals);
  return exact.empty() ? in.AnswerText : exact;
}

std::string ParametersText(const TGraphInput &in) {
  const auto real = [&](long double v) {
    return GraphNumber(static_cast<double>(v), in.Decimals, true);
  };
  switch (in.Distribution) {
  case dkBinomial:
    return "n = " + std::to_string(in.SDevCount) + ", p = " + real(in.Mean);
  case dkPoisson:
  case dkExponential:
    return "\u03bc = " + real(in.Mean);
  case dkStudentT:
  case dkInverseStudentT:
  case dkChiSquared:
  case dkInverseChiSquared:
    return "df = " + std::to_string(in.MeanCount);
  case dkF:
  case dkInverseF:
    return "df = " + std::to_string(in.MeanCount) + ", " + std::to_string(in.SDevCount);
  case dkUniform:
  case dkInverseUniform:
    return "a = " + real(in.Mean) + ", b = " + real(in.SDev);
  case dkGamma:
  case dkInverseGamma:
    return "k = " + real(in.Mean) + ", \u03b8 = " + real(in.SDev);
  case dkBeta:
  case dkInverseBeta:
    return "\u03b1 = " + real(in.Mean) + ", \u03b2 = " + real(in.SDev);
  case dkWeibull:
  case dkInverseWeibull:
    return "k = " + real(in.Mean) + ", \u03bb = " + real(in.SDev);
  case dkCauchy:
  case dkInverseCauchy:
    return "x\u2080 = " + real(in.Mean) + ", \u03b3 = " + real(in.SDev);
  case dkLogistic:
  case dkInverseLogistic:
    return "\u03bc = " + real(in.Mean) + ", s = " + real(in.SDev);
  case dkGeometric:
    return "p = " + real(in.Mean);
  case dkNegativeBinomial:
    return "r = " + std::to_string(in.SDevCount) + ", p = " + real(in.Mean);
  case dkHypergeometric:
    return "N = " + std::to_string(in.MeanCount) + ", K = " + std::to_string(in.SDevCount) +
           ", n = " + std::to_string(in.ThirdCount);
  default:
    return "\u03bc = " + real(in.Mean) + ", \u03c3 = " + real(in.SDev);
  }
}

// The ends of the range: A and, for the two-bound ranges, B; for an inverse problem the solved
// end is the answer (absent until there is one).
struct TEnds {
  std::optional<double> A, B;
  bool SolvedA = false, SolvedB = false;
};

TEnds EndsOf(const TGraphInput &in) {
  TEnds e;
  const bool two = HasTwoBounds(in.RangeType);
  const bool answered = !in.AnswerText.empty() && std::isfinite(static_cast<double>(in.Answer));
  const double answer = static_cast<double>(in.Answer);
  if (IsDiscrete(in.Distribution)) {
    e.A = in.ACount;
    if (two)
      e.B = in.BCount;
  } else if (!IsInverse(in.Distribution)) {
    e.A = static_cast<double>(in.A);
    if (two)
      e.B = static_cast<double>(in.B);
  } else if (!two) {
    if (answered && RangeGroup(in.RangeType) != rgPoint)
      e.A = answer, e.SolvedA = true;
  } else {
    const double given = static_cast<double>(in.B);
    const bool fixA = in.FixEnd == feFixA;
    (fixA ? e.A : e.B) = given;
    if (answered)
      (fixA ? e.B : e.A) = answer, (fixA ? e.SolvedB : e.SolvedA) = true;
  }
  return e;
}

// The continuous region of the range group between the ends; B' = max(A, B).
std::vector<TGraphInterval> ContinuousRegion(int rangeType, const TEnds &e) {
  const int group = RangeGroup(rangeType);
  if (group == rgPoint || !e.A || (HasTwoBounds(rangeType) && !e.B))
    return {};
  const double a = *e.A;
  if (group == rgLower)
    return {{-GraphInfinity, a}};
  if (group == rgUpper)
    return {{a, GraphInfinity}};
  const double b = std::max(a, *e.B);
  if (group == rgInside)
    return b > a ? std::vector<TGraphInterval>{{a, b}} : std::vector<TGraphInterval>{};
  return {{-GraphInfinity, a}, {b, GraphInfinity}};
}

// The counts of each discrete range type, before they are cut to the support.
std::vector<TGraphInterval> DiscreteRanges(int r, double a, double b) {
  const double inf = GraphInfinity;
  // clang-format off
  switch (r) {
  case rtEqual: return {{a, a}};
  case rtLess: return {{-inf, a - 1}};
  case rtLessEqual: return {{-inf, a}};
  case rtGreater: return {{a + 1, inf}};
  case rtGreaterEqual: return {{a, inf}};
  case rtInsideExEx: return {{a + 1, b - 1}};
  case rtInsideExIn: return {{a + 1, b}};
  case rtInsideInEx: return {{a, b - 1}};
  case rtInsideInIn: return {{a, b}};
  case rtOutsideExEx: return {{-inf, a - 1}, {b + 1, inf}};
  case rtOutsideExIn: return {{-inf, a - 1}, {b, inf}};
  case rtOutsideInEx: return {{-inf, a}, {b + 1, inf}};
  default: return {{-inf, a}, {b, inf}};
  }
  // clang-format on
}

// The counts cut to the support, empty stretches dropped and touching ones joined.
std::vector<TGraphInterval> DiscreteRegion(const TGraphInput &in, const TDistribution &d) {
  std::vector<TGraphInterval> out;
  for (TGraphInterval s : DiscreteRanges(in.RangeType, in.ACount, in.BCount)) {
    s.Lo = std::max(s.Lo, d.SupportStart());
    s.Hi = std::min(s.Hi, d.SupportEnd());
    if (s.Lo > s.Hi)
      continue;
    if (!out.empty() && s.Lo <= out.back().Hi + 1)
      out.back().Hi = std::max(out.back().Hi, s.Hi);
    else
      out.push_back(s);
  }
  return out;
}

// P(X in s): a closed stretch of x, or of counts. Stretches above the median take the
// difference of upper tails so that a far upper region keeps its digits.
double MassOf(const TDistribution &d, TGraphInterval s, bool discrete) {
  const double below = discrete ? s.Lo - 1 : s.Lo;
  if (std::isinf(s.Hi))
    return std::isinf(below) ? 1 : d.Upper(below);
  if (std::isinf(below))
    return d.Lower(s.Hi);
  if (d.Lower(below) > 0.5)
    return std::max(0.0, d.Upper(below) - d.Upper(s.Hi));
  return std::max(0.0, d.Lower(s.Hi) - d.Lower(below));
}

// Stretches the axis to show x with a margin of a twentieth of the stretch.
void Include(TGraphInterval &axis, double x) {
  if (!std::isfinite(x))
    return;
  const double margin = (std::max(axis.Hi, x) - std::min(axis.Lo, x)) / 20;
  if (x < axis.Lo)
    axis.Lo = x - margin;
  if (x > axis.Hi)
    axis.Hi = x + margin;
}

TGraphInterval AxisOf(const TGraphInput &in, const TDistribution &d, const TEnds &e) {
  const bool discrete = IsDiscrete(in.Distribution);
  TGraphInterval axis =
      discrete ? graphdist::DiscreteBody(d) : graphdist::ContinuousBody(in.Distribution, d);
  for (const auto &end : {e.A, e.B})
    if (end)
      Include(axis, *end);
  if (discrete)
    axis = {std::floor(axis.Lo) - 0.7, std::ceil(axis.Hi) + 0.7};
  return axis;
}

bool Selected(const std::vector<TGraphInterval> &region, double k) {
  return std::any_of(region.begin(), region.end(),
                     [k](const TGraphInterval &s) { return k >= s.Lo && k <= s.Hi; });
}

// The bars of the counts from lo to hi within the support, every step-th count.
void AddBars(std::vector<TGraphBar> &bars, const TDistribution &d,
             const std::vector<TGraphInterval> &region, double lo, double hi, double step = 1) {
  lo = std::max(std::ceil(lo), d.SupportStart());
  hi = std::min(std::floor(hi), d.SupportEnd());
  for (double k = lo; k <= hi; k += step)
    if (bars.empty() || k > static_cast<double>(bars.back().K))
      bars.push_back({static_cast<std::int64_t>(k), d.Density(k), Selected(region, k)});
}

// The bars of every count on the axis; on a long axis those of the bulk of the mass and the
// counts around each bound, in the order of the counts.
std::vector<TGraphBar> BarsOf(const TGraphModel &m, const TDistribution &d, const TEnds &e) {
  std::vector<TGraphBar> bars;
  if (m.XMax - m.XMin <= MaxBars) {
    AddBars(bars, d, m.Shaded, m.XMin, m.XMax);
    return bars;
  }
  const TGraphInterval body = graphdist::DiscreteBody(d);
  const double step = std::max(1.0, std::ceil((body.Hi - body.Lo + 1) / MaxBodyBars));
  AddBars(bars, d, m.Shaded, body.Lo, body.Hi, step);
  for (const auto &end : {e.A, e.B})
    if (end) {
      std::vector<TGraphBar> near;
      AddBars(near, d, m.Shaded, *end - 2, *end + 2);
      bars.insert(bars.end(), near.begin(), near.end());
    }
  const auto byCount = [](const TGraphBar &a, const TGraphBar &b) { return a.K < b.K; };
  const auto sameCount = [](const TGraphBar &a, const TGraphBar &b) { return a.K == b.K; };
  std::sort(bars.begin(), bars.end(), byCount);
  bars.erase(std::unique(bars.begin(), bars.end(), sameCount), bars.end());
  return bars;
}

// The highest density over the axis; a density without bound at an end of its support is cut
// at four times its value at the median, so the body of the curve keeps its height.
double DensityTop(const TDistribution &d, double lo, double hi, int samples = 600) {
  double top = 0;
  for (int i = 0; i <= samples; ++i) {
    const double y = d.Density(lo + (hi - lo) * i / samples);
    if (std::isfinite(y))
      top = std::max(top, y);
  }
  if (d.UnboundedAtStart() || d.UnboundedAtEnd())
    top = std::min(top, 4 * d.Density(d.Quantile(0.5)));
  return top;
}

// The largest probability of a count in the stretch: the count nearest the mode, as every
// discrete distribution of the list rises to its mode and falls after it.
double TallestBar(const TDistribution &d, const TGraphInterval &s) {
  const double mode = std::floor(d.Mode());
  return d.Density(std::clamp(mode, s.Lo, s.Hi));
}

// The window of a magnified inset around a thin continuous stretch: from its finite end a
// few decay lengths of the density (the tail probability over the density) into the stretch.
TGraphInterval InsetWindow(const TDistribution &d, const TGraphInterval &s) {
  if (std::isfinite(s.Lo) && std::isfinite(s.Hi)) {
    const double w = s.Hi - s.Lo;
    return {s.Lo - w / 4, s.Hi + w / 4};
  }
  const bool upper = std::isinf(s.Hi);
  const double x = upper ? s.Lo : s.Hi;
  const double f = d.Density(x);
  double decay = (upper ? d.Upper(x) : d.Lower(x)) / f;
  if (!(decay > 0) || !std::isfinite(decay))
    decay = std::max(std::fabs(x) / 10, 1e-3);
  TGraphInterval w = upper ? TGraphInterval{x - 2 * decay, x + 4 * decay}
                           : TGraphInterval{x - 4 * decay, x + 2 * decay};
  w.Lo = std::max(w.Lo, std::min(d.SupportStart(), x));
  w.Hi = std::min(w.Hi, std::max(d.SupportEnd(), x));
  return w;
}

// The window of a magnified inset around thin discrete stretch: the stretch's counts nearest
// the mode and the count beside it that the range leaves out.
TGraphInterval DiscreteInsetWindow(const TDistribution &d, const TGraphInterval &s) {
  const double mode = std::floor(d.Mode());
  TGraphInterval w;
  if (std::isfinite(s.Hi) && std::isfinite(s.Lo) && s.Hi - s.Lo <= 10)
    w = {s.Lo - 1, s.Hi + 1};
  else if (s.Lo > mode)
    w = {s.Lo - 1, s.Lo + 9};
  else
    w = {s.Hi - 9, s.Hi + 1};
  w.Lo = std::max(w.Lo, d.SupportStart());
  w.Hi = std::min(w.Hi, d.SupportEnd());
  return w;
}

// The inset of a region too thin to see: around the stretch of the region that holds most of
// its probability.
void AddInset(TGraphModel &m, const TDistribution &d) {
  if (m.Shaded.empty())
    return;
  std::size_t best = 0;
  double bestMass = -1;
  for (std::size_t i = 0; i < m.Shaded.size(); ++i) {
    const double mass = m.Discrete ? TallestBar(d, m.Shaded[i]) : MassOf(d, m.Shaded[i], false);
    if (mass > bestMass)
      best = i, bestMass = mass;
  }
  const bool thin = m.Discrete ? bestMass < ThinBar * m.YMax : m.ShadedMass < ThinMass;
  if (!thin || !(bestMass > 0))
    return;
  TGraphInset inset;
  if (m.Discrete) {
    const TGraphInterval w = DiscreteInsetWindow(d, m.Shaded[best]);
    AddBars(inset.Bars, d, m.Shaded, w.Lo, w.Hi);
    inset.XMin = w.Lo - 0.7, inset.XMax = w.Hi + 0.7;
    // Scaled to the selected bars; taller bars beside them are cut at the inset's top.
    inset.YMax = 0;
    for (const TGraphBar &b : inset.Bars)
      if (b.Selected)
        inset.YMax = std::max(inset.YMax, b.P);
  } else {
    const TGraphInterval w = InsetWindow(d, m.Shaded[best]);
    inset.XMin = w.Lo, inset.XMax = w.Hi;
    inset.YMax = DensityTop(d, w.Lo, w.Hi, 200);
  }
  inset.YMax *= 1.15;
  if (inset.YMax > 0 && std::isfinite(inset.YMax) && inset.XMax > inset.XMin)
    m.Inset = std::move(inset);
}

void AddBounds(TGraphModel &m, const TGraphInput &in, const TEnds &e) {
  const auto label = [&](const std::string &name, double x, bool solved) {
    if (solved)
      return name + " = " + AnswerShown(in);
    return name + " = " + GraphNumber(x, m.Discrete ? 0 : in.Decimals, true);
  };
  if (e.A)
    m.Bounds.push_back({"A", *e.A, label("A", *e.A, e.SolvedA), true, e.SolvedA});
  if (e.B)
    m.Bounds.push_back({"B", *e.B, label("B", *e.B, e.SolvedB), true, e.SolvedB});
  if (m.Discrete)
    for (TGraphBound &b : m.Bounds)
      b.Included = Selected(m.Shaded, b.X);
}

// The heading: the range, with the answer once there is one. An inverse problem states the
// probability it asks for instead, but only while the field A holds a probability: after a
// change of distribution it may still hold a bound of the one before, which means nothing here.
std::string CaptionOf(const TGraphInput &in) {
  std::string caption = RangeText(in.RangeType);
  if (IsInverse(in.Distribution)) {
    const bool probability = in.A >= 0 && in.A <= 1;
    return in.AText.empty() || !probability ? caption : caption + " = " + in.AText;
  }
  return in.AnswerText.empty() ? caption : caption + " = " + AnswerShown(in);
}

} // namespace

TGraphInput GraphInputOf(const AnalysisState &s) {
  TGraphInput in;
  in.Distribution = s.Distribution;
  in.RangeType = s.RangeType;
  in.FixEnd = s.FixEnd;
  in.Mean = s.Mean.AsFloat(), in.SDev = s.SDev.AsFloat();
  in.MeanCount = s.Mean.AsInteger(), in.SDevCount = s.SDev.AsInteger();
  in.ThirdCount = s.Third.AsInteger();
  in.A = s.A.AsFloat(), in.B = s.B.AsFloat();
  in.ACount = s.A.AsInteger(), in.BCount = s.B.AsInteger();
  in.Answer = s.AnswerValue;
  in.AnswerText = s.Answer.Platform().ControlText();
  in.AText = s.A.Platform().ControlText();
  in.Decimals = s.Decimals;
  return in;
}

TGraphModel BuildGraph(const TGraphInput &in) {
  TGraphModel m;
  m.Title = DistributionText(in.Distribution);
  m.Caption = CaptionOf(in);
  m.Discrete = IsDiscrete(in.Distribution);
  const std::shared_ptr<const TDistribution> d = graphdist::DistributionOf(in, m.Problem);
  if (!d)
    return m;
  m.Drawable = true;
  m.Parameters = ParametersText(in);
  const TEnds ends = EndsOf(in);
  m.Shaded = m.Discrete ? DiscreteRegion(in, *d) : ContinuousRegion(in.RangeType, ends);
  for (const TGraphInterval &s : m.Shaded)
    m.ShadedMass += MassOf(*d, s, m.Discrete);
  const TGraphInterval axis = AxisOf(in, *d, ends);
  m.XMin = axis.Lo, m.XMax = axis.Hi;
  if (m.Discrete) {
    m.Bars = BarsOf(m, *d, ends);
    double top = 0;
    for (const TGraphBar &b : m.Bars)
      top = std::max(top, b.P);
    m.YMax = top > 0 ? top * 1.1 : 1;
  } else {
    const double top = DensityTop(*d, m.XMin, m.XMax);
    m.YMax = top > 0 ? top * 1.1 : 1;
    m.Density = [d](double x) { return d->Density(x); };
  }
  AddBounds(m, in, ends);
  AddInset(m, *d);
  return m;
}

namespace {

// The ticks at every multiple of the step within [lo, hi].
void PlaceTicks(TTicks &t, double lo, double hi) {
  t.Values.clear();
  t.Decimals = std::max(0, static_cast<int>(-std::floor(std::log10(t.Step) + 1e-9)));
  const double slack = 1e-9 * std::max(t.Step, (hi - lo));
  for (double i = std::ceil((lo - slack) / t.Step);; ++i) {
    double v = i * t.Step;
    if (v > hi + slack)
      break;
    if (std::fabs(v) < t.Step * 1e-9)
      v = 0;
    t.Values.push_back(v);
  }
}

// The next smaller step of the 1-2-5 ladder.
double SmallerStep(double step) {
  const double magnitude = std::pow(10, std::floor(std::log10(step) + 1e-9));
  const double m = std::round(step / magnitude);
  return m == 1 ? magnitude / 2 : m == 2 ? magnitude : 2 * magnitude;
}

} // namespace

TTicks NiceTicks(double lo, double hi, int count, bool integral) {
  TTicks t;
  if (!(hi > lo) || !std::isfinite(lo) || !std::isfinite(hi))
    return t;
  const double raw = (hi - lo) / std::max(count, 1);
  const double magnitude = std::pow(10, std::floor(std::log10(raw)));
  const double norm = raw / magnitude;
  const double m = norm < 1.5 ? 1 : norm < 3 ? 2 : norm < 7 ? 5 : 10;
  t.Step = m * magnitude;
  if (integral && t.Step < 1)
    t.Step = 1;
  PlaceTicks(t, lo, hi);
  // A short stretch may hold a single multiple of the step: take smaller steps until two
  // ticks give the axis its scale.
  while (t.Values.size() < 2 && !(integral && t.Step <= 1)) {
    t.Step = SmallerStep(t.Step);
    PlaceTicks(t, lo, hi);
  }
  return t;
}

std::string GraphNumber(double value, int decimals, bool trim) {
  std::string text = RealToFixedText(value, std::clamp(decimals, 0, 18));
  const char sep = FormatSettings().DecimalSeparator;
  if (trim && text.find(sep) != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == sep)
      text.pop_back();
  }
  return text == "-0" ? "0" : text;
}

} // namespace vezaza
