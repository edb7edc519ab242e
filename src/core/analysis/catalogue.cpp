#include "core/analysis/catalogue.h"

namespace vezaza {

namespace captions {
const char *const AnswerHint = "The Probability which for\r\nNormal Distributions is the\r\n"
                               "area under the curve";
const char *const RangeHint = "Choose Range Type for Probability Calculation.\r\n"
                              "Remember that for continuous distributions like\r\n"
                              "Normal Distribution that P (X = A) is always 0,\r\n"
                              "and that < is the same as <= and > the same as >=.";
const char *const FixTypeHint = "When doing an Inverse Normal with A and B,\r\n"
                                "one of these must be fixed as\r\n"
                                "we can only solve for one unknown.";
} // namespace captions

namespace {

const std::array<std::string, DistributionCount> DistributionTexts = {
    "Normal Distribution",          "Inverse Normal Distribution",
    "Binomial Distribution",        "Poisson Distribution",
    "Exponential Distribution",     "Student T Distribution",
    "Inverse Student T Distribution", "Chi-Squared Distribution",
    "Inverse Chi-Squared Distribution", "F-Distribution",
    "Inverse F-Distribution",       "LogNormal Distribution",
    "Inverse LogNormal Distribution"};

const std::array<std::string, RangeTypeCount> RangeCaptions = {
    "P(X = A)",          "P(X < A)",           "P(X ^L A)",          "P(X > A)",
    "P(X ^G A)",         "P(A < X < B)",       "P(A < X ^L B)",      "P(A ^L X < B)",
    "P(A ^L X ^L B)",    "P(X < A or X > B)",  "P(X < A or X ^G B)", "P(X ^L A or X > B)",
    "P(X ^L A or X ^G B)"};

constexpr std::array<int, RangeTypeCount> RangeGroups = {1, 2, 2, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5};

using K = TFieldKind;
const std::string DegreesHint = "The Degrees of Freedom for the Distribution";

// Rows of the parameter layout, indexed by distribution.
const std::array<TParameterLayout, DistributionCount> Layouts = {{
    // 0, 1: normal
    {true, true, false, false, {}, {}, true, K::Real, K::PosReal, K::Real,
     "The Mean of the Normal Distribution", "The Standard Deviation of the Normal Distribution"},
    {true, true, false, false, {}, {}, true, K::Real, K::PosReal, K::Real,
     "The Mean of the Normal Distribution", "The Standard Deviation of the Normal Distribution"},
    // 2: binomial
    {false, false, true, true, "P :", "N :", true, K::PosReal, K::Positive, K::Positive,
     "The Probability of Success. Must be in [0, 1]",
     "The Number of Trials. Must be a Positive Integer"},
    // 3: Poisson
    {true, false, false, false, {}, {}, false, K::PosReal, {}, K::Positive,
     "Average Number of Successes in given Time Period", {}},
    // 4: exponential
    {true, false, false, false, {}, {}, false, K::Real, {}, K::Real,
     "The Mean of the Exponential Distribution",
     "The Standard Deviation of the Exponential Distribution"},
    // 5..8: Student t and chi-squared, plain and inverse
    {false, false, true, false, "Degress of Freedom :", {}, false, K::Positive, {}, K::Real,
     DegreesHint, {}},
    {false, false, true, false, "Degress of Freedom :", {}, false, K::Positive, {}, K::Real,
     DegreesHint, {}},
    {false, false, true, false, "Degress of Freedom :", {}, false, K::Positive, {}, K::Real,
     DegreesHint, {}},
    {false, false, true, false, "Degress of Freedom :", {}, false, K::Positive, {}, K::Real,
     DegreesHint, {}},
    // 9, 10: F
    {false, false, true, true, "Degrees of Freedom 1:", "Degrees of Freedom 2:", true,
     K::Positive, K::Positive, K::Real, "The Horizontal Degrees of Freedom for the Distribution",
     "The Vertical Degrees of Freedom for the Distribution"},
    {false, false, true, true, "Degrees of Freedom 1:", "Degrees of Freedom 2:", true,
     K::Positive, K::Positive, K::Real, "The Horizontal Degrees of Freedom for the Distribution",
     "The Vertical Degrees of Freedom for the Distribution"},
    // 11, 12: lognormal
    {true, true, false, false, {}, {}, true, K::Real, K::PosReal, K::Real,
     "The Mean of the LogNormal Distribution",
     "The Standard Deviation of the LogNormal Distribution"},
    {true, true, false, false, {}, {}, true, K::Real, K::PosReal, K::Real,
     "The Mean of the LogNormal Distribution",
     "The Standard Deviation of the LogNormal Distribution"},
}};

int Clamp(int value, int count) { return value < 0 ? 0 : (value >= count ? count - 1 : value); }

const TCaptionHint CapA{"A :", "The value of A"};
const TCaptionHint CapB{"B :", "The value of B"};
const TCaptionHint CapProbabilityArea{"Probability :",
                                      "The Probability which is the Area under the Curve"};
const TCaptionHint CapProbabilityDiscrete{"Probability :", "The Probability"};

} // namespace

int RangeGroup(int rangeType) { return RangeGroups[Clamp(rangeType, RangeTypeCount)]; }

bool IsInverse(int d) {
  return d == dkInverseNormal || d == dkInverseStudentT || d == dkInverseChiSquared ||
         d == dkInverseF || d == dkInverseLogNormal;
}

bool IsDiscrete(int d) { return d == dkBinomial || d == dkPoisson; }

bool HasTwoBounds(int r) { return r >= rtInsideExEx && r <= rtOutsideInIn; }

const std::string &DistributionText(int d) { return DistributionTexts[Clamp(d, DistributionCount)]; }

const std::string &RangeCaption(int r) { return RangeCaptions[Clamp(r, RangeTypeCount)]; }

int PictureIndexFor(int d, int r) {
  return IsDiscrete(d) ? Clamp(r, RangeTypeCount) + 6 : RangeGroup(r) - 1;
}

const TParameterLayout &ParameterLayout(int d) { return Layouts[Clamp(d, DistributionCount)]; }

TBoundLabels BoundLabels(int d, int r, int fixEnd) {
  if (!IsInverse(d))
    return {CapA, CapB, IsDiscrete(d) ? CapProbabilityDiscrete : CapProbabilityArea};
  if (!HasTwoBounds(r))
    return {CapProbabilityArea, CapB, CapA};
  if (fixEnd == feFixA)
    return {CapProbabilityArea, CapA, CapB};
  return {CapProbabilityArea, CapB, CapA};
}

} // namespace vezaza
