// The geometry of the to-scale graph: from the distribution, its parameters, the range type, the
// fixed end, the bounds and the answer it works out what a figure of the distribution shows —
// the stretch of the x axis, the density (continuous) or the probabilities of the counts
// (discrete), the region of the answer, the bounds A and B, and whether that region is too thin
// to see at the figure's scale, in which case a magnified inset shows it.
//
// Continuous distributions: the region of range group lower is (-inf, A], upper [A, inf),
// inside [A, max(A, B)], outside (-inf, A] and [max(A, B), inf), as Calculate reads them. For the
// inverse distributions the field A holds the probability; the bound Calculate solves for is the
// answer: A for the one-bound ranges, and for the two-bound ranges B with Fix A and A with Fix B,
// the other end being the value typed into the field B.
//
// Discrete distributions: the counts k each range type takes, strict inequalities leaving out
// the count at the bound: P(X < A) takes k < A, P(A <= X < B) takes A <= k < B, and so on. An
// inside range whose B lies below A takes nothing and an outside one then takes every count,
// which is what Calculate answers for them (0 and 1).
#pragma once

#include "core/analysis/catalogue.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace vezaza {

class AnalysisState;

// What the graph is drawn from: the main window's selection and field values.
struct TGraphInput {
  TDistributionKind Distribution = dkNormal;
  TRangeType RangeType = rtLess;
  TFixEnd FixEnd = feFixA;
  // The parameter fields as reals and as whole numbers (degrees of freedom, trials, the
  // population and its successes); the third field holds the hypergeometric draws.
  long double Mean = 0, SDev = 1;
  std::int32_t MeanCount = 0, SDevCount = 0, ThirdCount = 0;
  // The bound fields. Inverse distributions: A is the probability, B the given end.
  long double A = 0, B = 0;
  std::int32_t ACount = 0, BCount = 0;
  // The answer as calculated and as its field shows it; empty text when there is none.
  long double Answer = 0;
  std::string AnswerText;
  // The text of the field A as shown (the probability of an inverse problem).
  std::string AText;
  int Decimals = 7;
};

// The input as the main window's state holds it.
TGraphInput GraphInputOf(const AnalysisState &state);

inline constexpr double GraphInfinity = std::numeric_limits<double>::infinity();

// A stretch of x, either end possibly infinite; for discrete distributions both ends are counts
// and the stretch takes every count from Lo to Hi inclusive.
struct TGraphInterval {
  double Lo = 0, Hi = 0;
};

// A bound drawn on the axis.
struct TGraphBound {
  std::string Name; // "A" or "B"
  double X = 0;
  std::string Label; // "A = 1.96"
  // Discrete: the count at the bound belongs to the range (a non-strict comparison or "=").
  bool Included = true;
  // The bound is the answer of an inverse problem.
  bool Solved = false;
};

struct TGraphBar {
  std::int64_t K = 0;
  double P = 0;
  bool Selected = false;
};

// A magnified view of a thin region: its x window, the height of its y axis and, for discrete
// distributions, its bars.
struct TGraphInset {
  double XMin = 0, XMax = 1, YMax = 1;
  std::vector<TGraphBar> Bars;
};

struct TGraphModel {
  // False when the parameters describe no distribution; Problem then says why.
  bool Drawable = false;
  std::string Problem;
  bool Discrete = false;
  // The distribution's name and parameters ("Normal Distribution", "μ = 0, σ = 1").
  std::string Title;
  std::string Parameters;
  // The answer line ("P(X ≤ A) = 0.9750022"), or the range alone when there is no answer yet;
  // for an inverse problem the range with the probability asked for ("P(X > A) = 0.0250000"),
  // or the range alone while the field A holds no probability.
  std::string Caption;

  double XMin = 0, XMax = 1, YMax = 1;
  // Density of a continuous distribution (may be infinite at the end of the support).
  std::function<double(double)> Density;
  std::vector<TGraphBar> Bars;

  // The region of the answer; empty when there is none to show.
  std::vector<TGraphInterval> Shaded;
  // Its probability.
  double ShadedMass = 0;
  std::vector<TGraphBound> Bounds;

  std::optional<TGraphInset> Inset;
};

TGraphModel BuildGraph(const TGraphInput &input);

// Axis ticks in steps of 1, 2 or 5 times a power of ten covering [lo, hi] with about `count`
// steps; every tick lies within [lo, hi]. `integral` keeps the step at 1 or more.
struct TTicks {
  double Step = 1;
  std::vector<double> Values;
  // Digits after the decimal separator a label of this step needs.
  int Decimals = 0;
};
TTicks NiceTicks(double lo, double hi, int count, bool integral = false);

// A number as a tick or bound label: fixed with `decimals` places in the locale's format,
// trailing zeros after the separator dropped when `trim` is set.
std::string GraphNumber(double value, int decimals, bool trim);

} // namespace vezaza
