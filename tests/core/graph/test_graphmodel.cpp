// The graph's geometry: the axis range, the shaded region of every range group (forward and
// inverse, Fix A and Fix B), the bars of every discrete range type, the ticks, the inset of a
// thin region and the texts written on the figure.
#include "core/graph/graphfixture.h"

#include "core/numtext/numtext.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vezaza {
namespace {

using testing::GraphOf;
using testing::SelectedCounts;
using testing::TInputs;
constexpr double inf = GraphInfinity;

// ---- Axis range ----

struct AxisCase {
  const char *name;
  int d;
  TInputs in;
  double massLo, massHi; // a stretch that holds nearly all of the mass
};

class GraphAxis : public ::testing::TestWithParam<AxisCase> {};

TEST_P(GraphAxis, HoldsTheBoundsAndTheMass) {
  const AxisCase &c = GetParam();
  const TGraphModel m = GraphOf(c.d, rtInsideInIn, feFixA, c.in).Model;
  ASSERT_TRUE(m.Drawable) << m.Problem;
  const double a = std::stod(*c.in.A), b = std::stod(*c.in.B);
  EXPECT_LT(m.XMin, std::min(a, b));
  EXPECT_GT(m.XMax, std::max(a, b));
  EXPECT_LE(m.XMin, c.massLo);
  EXPECT_GE(m.XMax, c.massHi);
  EXPECT_GT(m.YMax, 0);
  if (m.Discrete) {
    double shown = 0;
    for (const TGraphBar &bar : m.Bars)
      shown += bar.P;
    EXPECT_GT(shown, 0.999);
  } else {
    // The axis is not padded beyond reason: the body takes at least a quarter of it.
    EXPECT_GT((c.massHi - c.massLo) / (m.XMax - m.XMin), 0.25);
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Distributions, GraphAxis, ::testing::Values(
    AxisCase{"Normal", dkNormal, {"10", "2", "3", "30"}, 2.5, 17.5},
    AxisCase{"NormalInside", dkNormal, {"0", "1", "-0.5", "1"}, -3.5, 3.5},
    AxisCase{"StudentT", dkStudentT, {"5", {}, "-1", "1"}, -5.8, 5.8},
    AxisCase{"CauchyT", dkStudentT, {"1", {}, "-1", "1"}, -7, 7},
    AxisCase{"ChiSquared", dkChiSquared, {"4", {}, "1", "3"}, 0, 18},
    AxisCase{"ChiSquaredOneDegree", dkChiSquared, {"1", {}, "0.5", "3"}, 0, 10},
    AxisCase{"F", dkF, {"5", "10", "0.5", "2"}, 0, 6},
    AxisCase{"LogNormal", dkLogNormal, {"0", "1", "0.5", "2"}, 0, 10},
    AxisCase{"Exponential", dkExponential, {"2", {}, "1", "3"}, 0, 13},
    AxisCase{"NegativeBoundOfPositiveVariable", dkExponential, {"2", {}, "-3", "1"}, 0, 13},
    AxisCase{"Binomial", dkBinomial, {"0.3", "20", "3", "8"}, 0, 20},
    AxisCase{"LargeBinomial", dkBinomial, {"0.5", "1000", "480", "520"}, 450, 550},
    AxisCase{"Poisson", dkPoisson, {"4", {}, "2", "6"}, 0, 12},
    AxisCase{"LargePoisson", dkPoisson, {"400", {}, "390", "410"}, 340, 460},
    AxisCase{"BoundFarOut", dkPoisson, {"4", {}, "2", "60"}, 0, 12},
    AxisCase{"Uniform", dkUniform, {"2", "5", "2.5", "4"}, 2, 5},
    AxisCase{"Gamma", dkGamma, {"2", "3", "4", "9"}, 0, 25},
    AxisCase{"Beta", dkBeta, {"2", "3", "0.2", "0.6"}, 0, 1},
    AxisCase{"BetaNearZero", dkBeta, {"2", "40", "0.01", "0.05"}, 0, 1},
    AxisCase{"Weibull", dkWeibull, {"1.5", "2", "1", "3"}, 0, 6},
    AxisCase{"Logistic", dkLogistic, {"10", "2", "9", "12"}, -3, 23},
    AxisCase{"Geometric", dkGeometric, {"0.2", {}, "2", "6"}, 0, 25},
    AxisCase{"LongGeometric", dkGeometric, {"0.01", {}, "20", "60"}, 0, 600},
    AxisCase{"NegativeBinomial", dkNegativeBinomial, {"0.5", "3", "2", "5"}, 0, 15},
    AxisCase{"Hypergeometric", dkHypergeometric, {"50", "5", "1", "3", "10"}, 0, 5},
    AxisCase{"LargeHypergeometric", dkHypergeometric,
             {"200000", "100000", "49900", "50100", "100000"}, 49600, 50400}),
    [](const auto &info) { return std::string(info.param.name); });
// clang-format on

TEST(GraphAxis, FarBoundKeepsTheBarsFewButShowsTheBoundsBar) {
  const TGraphModel m = GraphOf(dkPoisson, rtInsideInIn, feFixA, {"4", {}, "2", "100000"}).Model;
  EXPECT_GT(m.XMax, 100000);
  EXPECT_LT(m.Bars.size(), 100u);
  EXPECT_EQ(m.Bars.back().K, 100002);
  EXPECT_TRUE(std::any_of(m.Bars.begin(), m.Bars.end(), [](auto &b) { return b.K == 100000; }));
}

// ---- Continuous regions, forward ----

struct RegionCase {
  int r;
  std::vector<TGraphInterval> expected;
};

class ContinuousRegion : public ::testing::TestWithParam<RegionCase> {};

// The region of each range type of the normal distribution, and its probability equal to the
// answer Calculate gives.
TEST_P(ContinuousRegion, FollowsTheRangeGroupAndHoldsTheAnswer) {
  const RegionCase &c = GetParam();
  const auto g = GraphOf(dkNormal, c.r, feFixA, {"0", "1", "-1", "2"});
  ASSERT_EQ(g.Model.Shaded.size(), c.expected.size());
  for (std::size_t i = 0; i < c.expected.size(); ++i) {
    EXPECT_EQ(g.Model.Shaded[i].Lo, c.expected[i].Lo) << i;
    EXPECT_EQ(g.Model.Shaded[i].Hi, c.expected[i].Hi) << i;
  }
  EXPECT_NEAR(g.Model.ShadedMass, static_cast<double>(g.Answer), 1e-6);
  ASSERT_EQ(g.Model.Bounds.size(), HasTwoBounds(c.r) ? 2u : 1u);
  EXPECT_EQ(g.Model.Bounds[0].X, -1);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(RangeTypes, ContinuousRegion, ::testing::Values(
    RegionCase{rtEqual, {}},
    RegionCase{rtLess, {{-inf, -1}}},
    RegionCase{rtLessEqual, {{-inf, -1}}},
    RegionCase{rtGreater, {{-1, inf}}},
    RegionCase{rtGreaterEqual, {{-1, inf}}},
    RegionCase{rtInsideExEx, {{-1, 2}}},
    RegionCase{rtInsideInIn, {{-1, 2}}},
    RegionCase{rtOutsideExIn, {{-inf, -1}, {2, inf}}},
    RegionCase{rtOutsideInIn, {{-inf, -1}, {2, inf}}}));
// clang-format on

TEST(ContinuousRegion, BBelowATakesBAsA) {
  // Calculate reads B' = max(A, B): nothing inside, both whole tails outside.
  const auto inside = GraphOf(dkNormal, rtInsideInIn, feFixA, {"0", "1", "1", "-2"});
  EXPECT_TRUE(inside.Model.Shaded.empty());
  EXPECT_EQ(inside.Model.ShadedMass, 0);
  const auto outside = GraphOf(dkNormal, rtOutsideExEx, feFixA, {"0", "1", "1", "-2"});
  ASSERT_EQ(outside.Model.Shaded.size(), 2u);
  EXPECT_EQ(outside.Model.Shaded[1].Lo, 1);
  EXPECT_NEAR(outside.Model.ShadedMass, 1, 1e-12);
  EXPECT_NEAR(outside.Model.ShadedMass, static_cast<double>(outside.Answer), 1e-6);
}

TEST(ContinuousRegion, PositiveVariablesMassMatchesCalculate) {
  for (int d : {dkExponential, dkStudentT, dkChiSquared, dkF, dkLogNormal})
    for (int r : {rtLess, rtGreater, rtInsideExEx, rtOutsideExEx}) {
      const auto g = GraphOf(d, r, feFixA, testing::GoodInputs(d, r));
      ASSERT_FALSE(g.Outcome.Threw) << d << " " << r;
      EXPECT_NEAR(g.Model.ShadedMass, static_cast<double>(g.Answer), 2e-6) << d << " " << r;
    }
}

// ---- Continuous regions, inverse ----

struct InverseCase {
  const char *name;
  int d, r, fix;
  TInputs in;
  const char *solved; // the bound that carries the answer
};

class InverseRegion : public ::testing::TestWithParam<InverseCase> {};

// The region runs between the given end and the solved answer and holds the typed
// probability.
TEST_P(InverseRegion, ShadesTheSolvedAnswersRegion) {
  const InverseCase &c = GetParam();
  const auto g = GraphOf(c.d, c.r, c.fix, c.in);
  ASSERT_FALSE(g.Outcome.Threw) << g.Outcome.Error;
  const TGraphModel &m = g.Model;
  const double p = std::stod(*c.in.A), answer = static_cast<double>(g.Answer);
  EXPECT_NEAR(m.ShadedMass, p, 1e-3);
  const TGraphBound *solved = nullptr;
  for (const TGraphBound &b : m.Bounds)
    if (b.Solved)
      solved = &b;
  ASSERT_NE(solved, nullptr);
  EXPECT_EQ(solved->Name, c.solved);
  EXPECT_EQ(solved->X, answer);
  const bool touches = std::any_of(m.Shaded.begin(), m.Shaded.end(),
                                   [&](auto &s) { return s.Lo == answer || s.Hi == answer; });
  EXPECT_TRUE(touches);
  if (HasTwoBounds(c.r)) {
    ASSERT_EQ(m.Bounds.size(), 2u);
    const TGraphBound &given = m.Bounds[c.fix == feFixA ? 0 : 1];
    EXPECT_FALSE(given.Solved);
    EXPECT_EQ(given.X, std::stod(*c.in.B));
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Inverse, InverseRegion, ::testing::Values(
    InverseCase{"NormalLower", dkInverseNormal, rtLess, feFixA, {"0", "1", "0.975", {}}, "A"},
    InverseCase{"NormalUpper", dkInverseNormal, rtGreater, feFixA, {"0", "1", "0.05", {}}, "A"},
    InverseCase{"NormalInsideFixA", dkInverseNormal, rtInsideExEx, feFixA, {"0", "1", "0.5", "-1"}, "B"},
    InverseCase{"NormalInsideFixB", dkInverseNormal, rtInsideExEx, feFixB, {"0", "1", "0.5", "1"}, "A"},
    InverseCase{"NormalOutsideFixA", dkInverseNormal, rtOutsideExEx, feFixA, {"0", "1", "0.3", "-1"}, "B"},
    InverseCase{"NormalOutsideFixB", dkInverseNormal, rtOutsideExEx, feFixB, {"0", "1", "0.3", "1"}, "A"},
    InverseCase{"ChiSquaredOutsideFixB", dkInverseChiSquared, rtOutsideInIn, feFixB, {"5", {}, "0.15", "9"}, "A"},
    InverseCase{"ChiSquaredInsideFixA", dkInverseChiSquared, rtInsideInIn, feFixA, {"5", {}, "0.4", "2"}, "B"},
    InverseCase{"StudentTInsideFixB", dkInverseStudentT, rtInsideExIn, feFixB, {"8", {}, "0.6", "2"}, "A"},
    InverseCase{"FUpper", dkInverseF, rtGreater, feFixA, {"4", "6", "0.05", {}}, "A"},
    InverseCase{"LogNormalOutsideFixA", dkInverseLogNormal, rtOutsideExEx, feFixA, {"0", "1", "0.5", "0.5"}, "B"},
    InverseCase{"UniformUpper", dkInverseUniform, rtGreaterEqual, feFixA, {"2", "5", "0.2", {}}, "A"},
    InverseCase{"GammaLower", dkInverseGamma, rtLess, feFixA, {"2", "3", "0.5", {}}, "A"},
    InverseCase{"BetaInsideFixA", dkInverseBeta, rtInsideInIn, feFixA, {"2", "3", "0.4", "0.2"}, "B"},
    InverseCase{"WeibullOutsideFixB", dkInverseWeibull, rtOutsideExEx, feFixB, {"1.5", "2", "0.3", "3"}, "A"},
    InverseCase{"CauchyInsideFixB", dkInverseCauchy, rtInsideExIn, feFixB, {"0", "1", "0.6", "2"}, "A"},
    InverseCase{"LogisticOutsideFixA", dkInverseLogistic, rtOutsideInIn, feFixA, {"0", "1", "0.5", "-1"}, "B"}),
    [](const auto &info) { return std::string(info.param.name); });
// clang-format on

TEST(InverseRegion, WithoutAnAnswerOnlyTheGivenEndIsShown) {
  const auto g = GraphOf(dkInverseNormal, rtInsideExEx, feFixB, {"0", "1", "0.5", "1"}, false);
  EXPECT_TRUE(g.Model.Shaded.empty());
  ASSERT_EQ(g.Model.Bounds.size(), 1u);
  EXPECT_EQ(g.Model.Bounds[0].Name, "B");
  EXPECT_EQ(g.Model.Bounds[0].X, 1);
  EXPECT_EQ(g.Model.Caption, "P(A < X < B) = 0.5000000");
}

// ---- Discrete bars ----

struct BarCase {
  int r;
  const char *a, *b;
  const char *selected;
  bool aIncluded, bIncluded;
};

class DiscreteBars : public ::testing::TestWithParam<BarCase> {};

// The counts each range type takes from Binomial(10, 1/2), whether the bars at A and B are
// among them, and the probability of the bars equal to Calculate's answer.
TEST_P(DiscreteBars, TakeTheCountsOfTheRangeType) {
  const BarCase &c = GetParam();
  const auto g = GraphOf(dkBinomial, c.r, feFixA, {"0.5", "10", c.a, c.b});
  ASSERT_FALSE(g.Outcome.Threw);
  EXPECT_EQ(SelectedCounts(g.Model), c.selected);
  ASSERT_GE(g.Model.Bounds.size(), 1u);
  EXPECT_EQ(g.Model.Bounds[0].Included, c.aIncluded);
  if (HasTwoBounds(c.r)) {
    ASSERT_EQ(g.Model.Bounds.size(), 2u);
    EXPECT_EQ(g.Model.Bounds[1].Included, c.bIncluded);
  }
  double sum = 0;
  for (const TGraphBar &bar : g.Model.Bars)
    sum += bar.Selected ? bar.P : 0;
  EXPECT_NEAR(sum, static_cast<double>(g.Answer), 1e-9);
  EXPECT_NEAR(g.Model.ShadedMass, sum, 1e-12);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(RangeTypes, DiscreteBars, ::testing::Values(
    BarCase{rtEqual, "3", "6", "3", true, false},
    BarCase{rtLess, "3", "6", "0,1,2", false, false},
    BarCase{rtLessEqual, "3", "6", "0,1,2,3", true, false},
    BarCase{rtGreater, "3", "6", "4,5,6,7,8,9,10", false, false},
    BarCase{rtGreaterEqual, "3", "6", "3,4,5,6,7,8,9,10", true, false},
    BarCase{rtInsideExEx, "3", "6", "4,5", false, false},
    BarCase{rtInsideExIn, "3", "6", "4,5,6", false, true},
    BarCase{rtInsideInEx, "3", "6", "3,4,5", true, false},
    BarCase{rtInsideInIn, "3", "6", "3,4,5,6", true, true},
    BarCase{rtOutsideExEx, "3", "6", "0,1,2,7,8,9,10", false, false},
    BarCase{rtOutsideExIn, "3", "6", "0,1,2,6,7,8,9,10", false, true},
    BarCase{rtOutsideInEx, "3", "6", "0,1,2,3,7,8,9,10", true, false},
    BarCase{rtOutsideInIn, "3", "6", "0,1,2,3,6,7,8,9,10", true, true},
    // B at A and below A: what Calculate answers (inside 0 or the single count, outside 1 or
    // all but the count).
    BarCase{rtInsideInIn, "4", "4", "4", true, true},
    BarCase{rtInsideInEx, "4", "4", "", false, false},
    BarCase{rtInsideInIn, "6", "3", "", false, false},
    BarCase{rtOutsideExEx, "4", "4", "0,1,2,3,5,6,7,8,9,10", false, false},
    BarCase{rtOutsideInIn, "4", "4", "0,1,2,3,4,5,6,7,8,9,10", true, true},
    BarCase{rtOutsideExEx, "6", "3", "0,1,2,3,4,5,6,7,8,9,10", true, true},
    // Bounds beyond the support.
    BarCase{rtLess, "12", "0", "0,1,2,3,4,5,6,7,8,9,10", false, false},
    BarCase{rtGreaterEqual, "11", "0", "", false, false}));
// clang-format on

TEST(DiscreteBars, PoissonTailsAgreeWithCalculate) {
  for (int r = 0; r < RangeTypeCount; ++r) {
    const auto g = GraphOf(dkPoisson, r, feFixA, {"3.5", {}, "2", "5"});
    EXPECT_NEAR(g.Model.ShadedMass, static_cast<double>(g.Answer), 1e-9) << r;
  }
}

// ---- Ticks ----

TEST(NiceTicks, StepsOfOneTwoOrFive) {
  struct Case {
    double lo, hi;
    int count;
    bool integral;
    double step;
    double first, last;
    int decimals;
  };
  const Case cases[] = {
      {-4, 4, 8, false, 1, -4, 4, 0},
      {0, 0.44, 5, false, 0.1, 0, 0.4, 1},
      {0, 1, 5, false, 0.2, 0, 1, 1},
      {2.93, 4.61, 4, false, 0.5, 3, 4.5, 1},
      {-0.7, 20.7, 5, true, 5, 0, 20, 0},
      {-0.7, 3.7, 10, true, 1, 0, 3, 0},
      {0, 0.0031, 3, false, 0.001, 0, 0.003, 3},
      {99800, 100200, 4, false, 100, 99800, 100200, 0},
  };
  for (const Case &c : cases) {
    const TTicks t = NiceTicks(c.lo, c.hi, c.count, c.integral);
    EXPECT_DOUBLE_EQ(t.Step, c.step) << c.lo << ".." << c.hi;
    ASSERT_FALSE(t.Values.empty());
    EXPECT_NEAR(t.Values.front(), c.first, 1e-12);
    EXPECT_NEAR(t.Values.back(), c.last, 1e-9);
    EXPECT_EQ(t.Decimals, c.decimals);
  }
}

TEST(NiceTicks, AlwaysInsideAndEvenlySpaced) {
  for (double lo : {-7.3, -0.01, 0.0, 1e-4, 250.0})
    for (double span : {0.003, 0.9, 17.0, 4321.0})
      for (int count : {2, 5, 9}) {
        const TTicks t = NiceTicks(lo, lo + span, count);
        const double mantissa = t.Step / std::pow(10, std::floor(std::log10(t.Step) + 1e-9));
        EXPECT_TRUE(std::fabs(mantissa - 1) < 1e-9 || std::fabs(mantissa - 2) < 1e-9 ||
                    std::fabs(mantissa - 5) < 1e-9)
            << t.Step;
        ASSERT_GE(t.Values.size(), 2u) << lo << " " << span;
        EXPECT_LE(t.Values.size(), static_cast<std::size_t>(count * 2.5 + 1));
        for (std::size_t i = 0; i < t.Values.size(); ++i) {
          EXPECT_GE(t.Values[i], lo - 1e-9 * span);
          EXPECT_LE(t.Values[i], lo + span + 1e-9 * span);
          if (i > 0) {
            EXPECT_NEAR(t.Values[i] - t.Values[i - 1], t.Step, 1e-9 * t.Step);
          }
        }
      }
  EXPECT_TRUE(NiceTicks(1, 1, 5).Values.empty());
}

// ---- Thin regions ----

TEST(GraphInset, OnlyForARegionTooThinToSee) {
  struct Case {
    int d, r;
    TInputs in;
    bool inset;
  };
  const Case cases[] = {
      {dkNormal, rtGreater, {"0", "1", "1", {}}, false},
      {dkNormal, rtGreater, {"0", "1", "3.5", {}}, true},
      {dkNormal, rtLess, {"0", "1", "-5", {}}, true},
      {dkNormal, rtInsideExEx, {"0", "1", "0", "0.001"}, true},
      {dkNormal, rtEqual, {"0", "1", "0", {}}, false},
      {dkChiSquared, rtLess, {"10", {}, "1", {}}, true},
      {dkPoisson, rtGreater, {"4", {}, "14", {}}, true},
      {dkPoisson, rtGreater, {"4", {}, "8", {}}, false},
      {dkBinomial, rtEqual, {"0.5", "1000", "500", {}}, false},
      {dkBinomial, rtLess, {"0.5", "1000", "420", {}}, true},
  };
  for (const Case &c : cases) {
    const TGraphModel m = GraphOf(c.d, c.r, feFixA, c.in).Model;
    ASSERT_EQ(m.Inset.has_value(), c.inset) << c.d << " " << c.r << " " << *c.in.A;
    if (!m.Inset)
      continue;
    // The inset shows the region's end nearest the bulk of the mass, magnified: its area
    // (width times height) is a small part of the main axes'.
    const double a = std::stod(*c.in.A);
    EXPECT_LE(m.Inset->XMin, a);
    EXPECT_GE(m.Inset->XMax, a);
    EXPECT_LT((m.Inset->XMax - m.Inset->XMin) / (m.XMax - m.XMin) * m.Inset->YMax / m.YMax, 0.2);
    EXPECT_GT(m.Inset->YMax, 0);
    if (m.Discrete) {
      ASSERT_FALSE(m.Inset->Bars.empty());
      EXPECT_TRUE(std::any_of(m.Inset->Bars.begin(), m.Inset->Bars.end(),
                              [](auto &b) { return b.Selected; }));
    }
  }
}

// ---- Texts and refusals ----

TEST(GraphTexts, CaptionBoundsAndParameters) {
  const auto g = GraphOf(dkNormal, rtLessEqual, feFixA, {"0", "1", "1.96", {}});
  EXPECT_EQ(g.Model.Title, "Normal Distribution");
  EXPECT_EQ(g.Model.Parameters, "\u03bc = 0, \u03c3 = 1");
  EXPECT_EQ(g.Model.Caption, "P(X \u2264 A) = " + g.Outcome.Text);
  EXPECT_EQ(g.Outcome.Text.substr(0, 6), "0.9750");
  EXPECT_EQ(g.Model.Bounds[0].Label, "A = 1.96");
  const auto before = GraphOf(dkNormal, rtGreaterEqual, feFixA, {"0", "1", "1.96", {}}, false);
  EXPECT_EQ(before.Model.Caption, "P(X \u2265 A)");
  const auto binom = GraphOf(dkBinomial, rtOutsideInEx, feFixA, {"0.3", "20", "3", "8"});
  EXPECT_EQ(binom.Model.Parameters, "n = 20, p = 0.3");
  EXPECT_EQ(binom.Model.Bounds[1].Label, "B = 8");
}

// Before Calculate the heading holds the range alone; an inverse problem adds the probability
// it is asked for, but only a field holding a probability (a value left from another
// distribution, such as 85 or 6, is not one).
TEST(GraphTexts, HeadingBeforeCalculateSaysOnlyWhatTheFieldsMean) {
  struct Case {
    int d, r;
    TInputs in;
    const char *caption;
  };
  const Case cases[] = {
      {dkNormal, rtInsideExEx, {"80", "5", "85", "90"}, "P(A < X < B)"},
      {dkInverseNormal, rtInsideExEx, {"80", "5", "85", "90"}, "P(A < X < B)"},
      {dkInverseNormal, rtGreater, {"0", "1", "6", {}}, "P(X > A)"},
      {dkInverseNormal, rtGreater, {"0", "1", "-0.25", {}}, "P(X > A)"},
      {dkInverseStudentT, rtLessEqual, {"5", {}, "1.5", {}}, "P(X \u2264 A)"},
      {dkInverseNormal, rtGreater, {"0", "1", "0.025", {}}, "P(X > A) = 0.0250000"},
      {dkInverseChiSquared, rtOutsideExEx, {"4", {}, "1", "2"}, "P(X < A or X > B) = 1.0000000"},
      {dkInverseF, rtLess, {"4", "6", "0", {}}, "P(X < A) = 0.0000000"},
  };
  for (const Case &c : cases) {
    const TGraphModel m = GraphOf(c.d, c.r, feFixA, c.in, false).Model;
    EXPECT_EQ(m.Caption, c.caption) << Describe(c.d, c.r, feFixA, c.in);
    EXPECT_TRUE(std::none_of(m.Bounds.begin(), m.Bounds.end(), [](auto &b) { return b.Solved; }));
  }
}

TEST(GraphTexts, AFalseZeroIsWrittenInScientificNotation) {
  TGraphInput in;
  in.Distribution = dkNormal, in.RangeType = rtGreater, in.A = 8;
  in.Answer = 6.2209605742717841e-16L, in.AnswerText = "0.0000000";
  EXPECT_EQ(BuildGraph(in).Caption, "P(X > A) = 6.2209606e-16");
  in.Answer = 0;
  EXPECT_EQ(BuildGraph(in).Caption, "P(X > A) = 0.0000000");
}

TEST(GraphTexts, NumbersUseTheLocaleSeparator) {
  const char saved = FormatSettings().DecimalSeparator;
  FormatSettings().DecimalSeparator = ',';
  EXPECT_EQ(GraphNumber(1.25, 7, true), "1,25");
  EXPECT_EQ(GraphNumber(2.0, 3, true), "2");
  EXPECT_EQ(GraphNumber(-0.0001, 2, true), "0");
  EXPECT_EQ(GraphNumber(0.5, 2, false), "0,50");
  FormatSettings().DecimalSeparator = saved;
}

TEST(GraphTexts, ParametersWithoutADistributionGiveNoFigure) {
  struct Case {
    int d;
    TInputs in;
    const char *problem;
  };
  const Case cases[] = {
      {dkNormal, {"0", "0", "1", {}}, "Standard Deviation must be > 0"},
      {dkBinomial, {"1.5", "10", "1", {}}, "p must be in [0, 1]"},
      {dkF, {"3", "0", "1", {}}, "Degrees of Freedom must be > 0"},
      {dkExponential, {"-1", {}, "1", {}}, "Mean must be > 0"},
  };
  for (const Case &c : cases) {
    const TGraphModel m = GraphOf(c.d, rtLess, feFixA, c.in, false).Model;
    EXPECT_FALSE(m.Drawable);
    EXPECT_EQ(m.Problem, c.problem);
    EXPECT_FALSE(m.Density);
  }
  // Poisson with mean 0 is all at 0.
  const TGraphModel zero = GraphOf(dkPoisson, rtLessEqual, feFixA, {"0", {}, "0", {}}).Model;
  ASSERT_TRUE(zero.Drawable);
  EXPECT_EQ(SelectedCounts(zero), "0");
  EXPECT_EQ(zero.Bars[0].P, 1);
}

// ---- The added families ----

// The area under the curve from lo to hi (midpoints, so that a density without bound at an end
// of the support is never evaluated there).
double Area(const TGraphModel &m, double lo, double hi, int steps = 20000) {
  const double h = (hi - lo) / steps;
  double sum = 0;
  for (int i = 0; i < steps; ++i)
    sum += m.Density(lo + (i + 0.5) * h);
  return sum * h;
}

// The curve is the density of the distribution Calculate answers for: its area over the axis
// is nearly all of the mass (the Cauchy distribution's tails are too heavy for that: there it
// is the probability of the axis's stretch), its area between A and B is the answer of an
// inside range, and the shaded region of every range group holds the answer.
TEST(AddedFamilies, CurveAndShadingAgreeWithCalculate) {
  for (int d : {dkUniform, dkGamma, dkBeta, dkWeibull, dkCauchy, dkLogistic})
    for (int r : {rtLess, rtGreaterEqual, rtInsideExIn, rtOutsideInEx}) {
      const TInputs in = testing::GoodInputs(d, r);
      const std::string what = Describe(d, r, feFixA, in);
      const auto g = GraphOf(d, r, feFixA, in);
      ASSERT_FALSE(g.Outcome.Threw) << what << ": " << g.Outcome.Error;
      const TGraphModel &m = g.Model;
      ASSERT_TRUE(m.Drawable) << what << ": " << m.Problem;
      ASSERT_TRUE(m.Density) << what;
      EXPECT_NEAR(m.ShadedMass, static_cast<double>(g.Answer), 1e-6) << what;
      ASSERT_TRUE(std::isfinite(m.XMin) && std::isfinite(m.XMax)) << what;
      if (d == dkCauchy) {
        const double shown = (std::atan(m.XMax) - std::atan(m.XMin)) / M_PI;
        EXPECT_NEAR(Area(m, m.XMin, m.XMax), shown, 1e-3) << what;
        EXPECT_GT(shown, 0.9) << what;
      } else {
        EXPECT_NEAR(Area(m, m.XMin, m.XMax), 1, 0.01) << what;
      }
      if (r == rtInsideExIn) {
        const double a = std::stod(*in.A), b = std::stod(*in.B);
        EXPECT_NEAR(Area(m, a, b), static_cast<double>(g.Answer), 1e-4) << what;
      }
    }
}

// The discrete rows: the bars take the counts of every range type and hold the answer.
TEST(AddedFamilies, BarsHoldTheAnswerOfEveryRangeType) {
  for (int d : {dkGeometric, dkNegativeBinomial, dkHypergeometric})
    for (int r = 0; r < RangeTypeCount; ++r) {
      const TInputs in = testing::GoodInputs(d, r);
      const std::string what = Describe(d, r, feFixA, in);
      const auto g = GraphOf(d, r, feFixA, in);
      ASSERT_FALSE(g.Outcome.Threw) << what << ": " << g.Outcome.Error;
      const TGraphModel &m = g.Model;
      ASSERT_TRUE(m.Drawable) << what << ": " << m.Problem;
      ASSERT_TRUE(m.Discrete) << what;
      EXPECT_NEAR(m.ShadedMass, static_cast<double>(g.Answer), 1e-9) << what;
      double selected = 0, all = 0;
      for (const TGraphBar &bar : m.Bars) {
        all += bar.P;
        selected += bar.Selected ? bar.P : 0;
      }
      EXPECT_NEAR(selected, static_cast<double>(g.Answer), 2e-3) << what;
      EXPECT_GT(all, 0.999) << what;
    }
}

// A tail of hundreds of thousands of counts is drawn with a bounded number of bars, spread over
// the whole body, each at its count and to scale, and the bars at the bounds are among them.
TEST(AddedFamilies, ALongTailKeepsTheBarsFew) {
  const auto g = GraphOf(dkGeometric, rtInsideInIn, feFixA, {"0.00001", {}, "123457", "300001"});
  ASSERT_FALSE(g.Outcome.Threw) << g.Outcome.Error;
  const TGraphModel &m = g.Model;
  ASSERT_TRUE(m.Drawable) << m.Problem;
  EXPECT_GT(m.XMax, 690000); // the 0.999 quantile
  ASSERT_FALSE(m.Bars.empty());
  EXPECT_LE(m.Bars.size(), 10000u);
  EXPECT_EQ(m.Bars.front().K, 0);
  EXPECT_GT(m.Bars.back().K, 600000);
  for (std::size_t i = 1; i < m.Bars.size(); ++i)
    ASSERT_GT(m.Bars[i].K, m.Bars[i - 1].K) << i;
  for (const TGraphBar &bar : m.Bars) {
    EXPECT_NEAR(bar.P, 1e-5 * std::pow(1 - 1e-5, static_cast<double>(bar.K)), 1e-12) << bar.K;
    EXPECT_EQ(bar.Selected, bar.K >= 123457 && bar.K <= 300001) << bar.K;
  }
  for (std::int64_t k : {123456, 123457, 123458, 300000, 300001, 300002})
    EXPECT_TRUE(std::any_of(m.Bars.begin(), m.Bars.end(), [k](auto &b) { return b.K == k; })) << k;
}

// Bars stand on the counts of the support and nowhere else: N = 20, K = 15, n = 10 takes 5 to
// 10 successes.
TEST(AddedFamilies, HypergeometricBarsStandOnItsSupport) {
  const auto g = GraphOf(dkHypergeometric, rtLessEqual, feFixA, {"20", "15", "6", {}, "10"});
  ASSERT_FALSE(g.Outcome.Threw) << g.Outcome.Error;
  const TGraphModel &m = g.Model;
  ASSERT_TRUE(m.Drawable) << m.Problem;
  ASSERT_EQ(m.Bars.size(), 6u);
  double sum = 0;
  for (std::size_t i = 0; i < m.Bars.size(); ++i) {
    EXPECT_EQ(m.Bars[i].K, static_cast<std::int64_t>(5 + i));
    EXPECT_GT(m.Bars[i].P, 0);
    sum += m.Bars[i].P;
  }
  EXPECT_NEAR(sum, 1, 1e-12);
  // P(X = 7) = C(15, 7) C(5, 3) / C(20, 10).
  EXPECT_NEAR(m.Bars[2].P, 6435.0 * 10 / 184756, 1e-12);
  EXPECT_EQ(SelectedCounts(m), "5,6");
  EXPECT_NEAR(m.ShadedMass, static_cast<double>(g.Answer), 1e-12);
  EXPECT_GT(m.XMin, 4);
  EXPECT_LT(m.XMax, 11);

  // All of the mass on one count: every success is drawn.
  const auto all = GraphOf(dkHypergeometric, rtEqual, feFixA, {"10", "10", "4", {}, "4"});
  ASSERT_TRUE(all.Model.Drawable) << all.Model.Problem;
  EXPECT_EQ(SelectedCounts(all.Model), "4");
  ASSERT_FALSE(all.Model.Bars.empty());
  for (const TGraphBar &bar : all.Model.Bars)
    EXPECT_EQ(bar.P, bar.K == 4 ? 1 : 0) << bar.K;
  EXPECT_EQ(all.Model.ShadedMass, 1);
}

// A density without bound at an end of its support is cut so that the body of the curve keeps
// its height, and the axis keeps a finite scale. The inverse rows find the median, P(X < A) =
// 0.5, for the check.
TEST(AddedFamilies, ADensityWithoutBoundIsCut) {
  struct Case {
    int d;
    const char *first, *second;
    double end; // where the density grows without bound
  };
  const Case cases[] = {
      {dkInverseBeta, "0.5", "3", 0},   {dkInverseBeta, "3", "0.5", 1},
      {dkInverseBeta, "0.5", "0.5", 1}, {dkInverseGamma, "0.5", "2", 0},
      {dkInverseGamma, "0.3", "1", 0},  {dkInverseWeibull, "0.6", "1", 0},
  };
  for (const Case &c : cases) {
    const TInputs in{c.first, c.second, "0.5", {}};
    const std::string what = Describe(c.d, rtLess, feFixA, in);
    const auto g = GraphOf(c.d, rtLess, feFixA, in);
    ASSERT_FALSE(g.Outcome.Threw) << what << ": " << g.Outcome.Error;
    const TGraphModel &m = g.Model;
    ASSERT_TRUE(m.Drawable && m.Density) << what << ": " << m.Problem;
    ASSERT_TRUE(std::isfinite(m.YMax)) << what;
    EXPECT_GT(m.Density(c.end), m.YMax) << what;
    // The median's height is a good part of the axis's.
    EXPECT_GT(m.Density(static_cast<double>(g.Answer)), m.YMax / 5) << what;
  }
}

// The Cauchy distribution has no mean and no standard deviation: the axis is centred on its
// location, a few scales wide, and the peak 1 / (π γ) sets its height.
TEST(AddedFamilies, CauchyAxisIsFinite) {
  const auto g = GraphOf(dkCauchy, rtGreater, feFixA, {"10", "2", "11", {}});
  ASSERT_FALSE(g.Outcome.Threw) << g.Outcome.Error;
  const TGraphModel &m = g.Model;
  ASSERT_TRUE(m.Drawable) << m.Problem;
  ASSERT_TRUE(std::isfinite(m.XMin) && std::isfinite(m.XMax));
  EXPECT_LT(m.XMin, 10 - 3 * 2);
  EXPECT_GT(m.XMax, 10 + 3 * 2);
  EXPECT_LT(m.XMax - m.XMin, 100 * 2);
  EXPECT_NEAR((m.XMin + m.XMax) / 2, 10, 1);
  EXPECT_NEAR(m.YMax, 1.1 / (M_PI * 2), 0.01 * m.YMax);
}

// A bounded support is shown whole with a small margin: the uniform's rectangle and the beta's
// [0, 1].
TEST(AddedFamilies, BoundedSupportShownWhole) {
  const TGraphModel u = GraphOf(dkUniform, rtLess, feFixA, {"2", "5", "3", {}}).Model;
  ASSERT_TRUE(u.Drawable) << u.Problem;
  EXPECT_LT(u.XMin, 2);
  EXPECT_GT(u.XMin, 2 - 0.75);
  EXPECT_GT(u.XMax, 5);
  EXPECT_LT(u.XMax, 5 + 0.75);
  EXPECT_NEAR(u.Density(3.5), 1.0 / 3, 1e-12);
  EXPECT_EQ(u.Density(1.9), 0);
  EXPECT_EQ(u.Density(5.1), 0);
  EXPECT_NEAR(u.YMax, 1.1 / 3, 1e-9);
  const TGraphModel b = GraphOf(dkBeta, rtLess, feFixA, {"2", "40", "0.02", {}}).Model;
  ASSERT_TRUE(b.Drawable) << b.Problem;
  EXPECT_LT(b.XMin, 0);
  EXPECT_GT(b.XMin, -0.25);
  EXPECT_GT(b.XMax, 1);
  EXPECT_LT(b.XMax, 1.25);
}

TEST(AddedFamilies, TitleAndParameters) {
  struct Case {
    int d;
    TInputs in;
    const char *parameters;
  };
  const Case cases[] = {
      {dkUniform, {"2", "5", "3", {}}, "a = 2, b = 5"},
      {dkInverseGamma, {"2", "3", "0.5", {}}, "k = 2, \u03b8 = 3"},
      {dkBeta, {"0.5", "3", "0.2", {}}, "\u03b1 = 0.5, \u03b2 = 3"},
      {dkWeibull, {"1.5", "2", "1", {}}, "k = 1.5, \u03bb = 2"},
      {dkCauchy, {"-1", "0.25", "0", {}}, "x\u2080 = -1, \u03b3 = 0.25"},
      {dkInverseLogistic, {"0", "1", "0.5", {}}, "\u03bc = 0, s = 1"},
      {dkGeometric, {"0.2", {}, "2", {}}, "p = 0.2"},
      {dkNegativeBinomial, {"0.5", "3", "2", {}}, "r = 3, p = 0.5"},
      {dkHypergeometric, {"50", "5", "1", {}, "10"}, "N = 50, K = 5, n = 10"},
  };
  for (const Case &c : cases) {
    const TGraphModel m = GraphOf(c.d, rtLess, feFixA, c.in).Model;
    EXPECT_EQ(m.Title, DistributionText(c.d));
    EXPECT_EQ(m.Parameters, c.parameters) << Describe(c.d, rtLess, feFixA, c.in);
  }
}

// Parameters outside a family's domain give no figure, and the reason is Calculate's own.
TEST(AddedFamilies, ParametersWithoutADistributionGiveNoFigure) {
  struct Case {
    int d;
    TInputs in;
    const char *problem;
  };
  const Case cases[] = {
      {dkUniform, {"5", "2", "3", {}}, "Lower must be less than Upper"},
      {dkInverseUniform, {"2", "2", "0.5", {}}, "Lower must be less than Upper"},
      {dkGamma, {"0", "1", "1", {}}, "Shape must be > 0"},
      {dkInverseGamma, {"1", "-1", "0.5", {}}, "Scale must be > 0"},
      {dkBeta, {"-1", "1", "0.5", {}}, "Alpha must be > 0"},
      {dkInverseBeta, {"1", "0", "0.5", {}}, "Beta must be > 0"},
      {dkWeibull, {"1", "0", "1", {}}, "Scale must be > 0"},
      {dkInverseWeibull, {"0", "1", "0.5", {}}, "Shape must be > 0"},
      {dkCauchy, {"0", "0", "1", {}}, "Scale must be > 0"},
      {dkLogistic, {"0", "-2", "1", {}}, "Scale must be > 0"},
      {dkBeta, {"1e53", "1e53", "0.5", {}}, "Calculation failed (error 173: no convergence)"},
      {dkGeometric, {"0", {}, "1", {}}, "p must be in (0, 1]"},
      {dkGeometric, {"1.5", {}, "1", {}}, "p must be in (0, 1]"},
      {dkNegativeBinomial, {"0.5", "0", "1", {}}, "Successes must be > 0"},
      {dkNegativeBinomial, {"-0.5", "3", "1", {}}, "p must be in (0, 1]"},
      {dkHypergeometric, {"10", "12", "1", {}, "3"}, "Successes cannot exceed Population"},
      {dkHypergeometric, {"10", "3", "1", {}, "12"}, "Draws cannot exceed Population"},
  };
  for (const Case &c : cases) {
    const std::string what = Describe(c.d, rtLess, feFixA, c.in);
    const auto g = GraphOf(c.d, rtLess, feFixA, c.in);
    const std::string said = g.Outcome.Threw              ? g.Outcome.Error
                             : g.Outcome.Messages.empty() ? std::string()
                                                          : g.Outcome.Messages[0];
    EXPECT_EQ(said, c.problem) << what;
    EXPECT_FALSE(g.Model.Drawable) << what;
    EXPECT_EQ(g.Model.Problem, c.problem) << what;
    EXPECT_FALSE(g.Model.Density) << what;
  }
  // p = 1: every trial a success, no failure before it.
  const TGraphModel sure =
      GraphOf(dkNegativeBinomial, rtLessEqual, feFixA, {"1", "3", "0", {}}).Model;
  ASSERT_TRUE(sure.Drawable) << sure.Problem;
  EXPECT_EQ(SelectedCounts(sure), "0");
  EXPECT_EQ(sure.Bars[0].P, 1);
}

} // namespace
} // namespace vezaza
