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

// clang-format off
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

// Rows of the parameter layout. Every field is named in every row, so a row that leaves one
// out does not compile. A distribution and its inverse share a row.
const TParameterLayout NormalLayout{
    .MeanLabelVisible = true, .SigmaLabelVisible = true, .PLabelVisible = false,
    .NLabelVisible = false, .PLabelCaption = {}, .NLabelCaption = {}, .SDevVisible = true,
    .MeanKind = K::Real, .SDevKind = K::PosReal, .BoundKind = K::Real,
    .MeanHint = "The Mean of the Normal Distribution",
    .SDevHint = "The Standard Deviation of the Normal Distribution"};
const TParameterLayout BinomialLayout{
    .MeanLabelVisible = false, .SigmaLabelVisible = false, .PLabelVisible = true,
    .NLabelVisible = true, .PLabelCaption = "P :", .NLabelCaption = "N :", .SDevVisible = true,
    .MeanKind = K::PosReal, .SDevKind = K::Positive, .BoundKind = K::Positive,
    .MeanHint = "The Probability of Success. Must be in [0, 1]",
    .SDevHint = "The Number of Trials. Must be a Positive Integer"};
const TParameterLayout PoissonLayout{
    .MeanLabelVisible = true, .SigmaLabelVisible = false, .PLabelVisible = false,
    .NLabelVisible = false, .PLabelCaption = {}, .NLabelCaption = {}, .SDevVisible = false,
    .MeanKind = K::PosReal, .SDevKind = {}, .BoundKind = K::Positive,
    .MeanHint = "Average Number of Successes in given Time Period", .SDevHint = {}};
const TParameterLayout ExponentialLayout{
    .MeanLabelVisible = true, .SigmaLabelVisible = false, .PLabelVisible = false,
    .NLabelVisible = false, .PLabelCaption = {}, .NLabelCaption = {}, .SDevVisible = false,
    .MeanKind = K::Real, .SDevKind = {}, .BoundKind = K::Real,
    .MeanHint = "The Mean of the Exponential Distribution",
    .SDevHint = "The Standard Deviation of the Exponential Distribution"};
// Student t and chi-squared: one count of degrees of freedom.
const TParameterLayout DegreesLayout{
    .MeanLabelVisible = false, .SigmaLabelVisible = false, .PLabelVisible = true,
    .NLabelVisible = false, .PLabelCaption = "Degress of Freedom :", .NLabelCaption = {},
    .SDevVisible = false, .MeanKind = K::Positive, .SDevKind = {}, .BoundKind = K::Real,
    .MeanHint = DegreesHint, .SDevHint = {}};
const TParameterLayout FLayout{
    .MeanLabelVisible = false, .SigmaLabelVisible = false, .PLabelVisible = true,
    .NLabelVisible = true, .PLabelCaption = "Degrees of Freedom 1:",
    .NLabelCaption = "Degrees of Freedom 2:", .SDevVisible = true, .MeanKind = K::Positive,
    .SDevKind = K::Positive, .BoundKind = K::Real,
    .MeanHint = "The Horizontal Degrees of Freedom for the Distribution",
    .SDevHint = "The Vertical Degrees of Freedom for the Distribution"};
const TParameterLayout LogNormalLayout{
    .MeanLabelVisible = true, .SigmaLabelVisible = true, .PLabelVisible = false,
    .NLabelVisible = false, .PLabelCaption = {}, .NLabelCaption = {}, .SDevVisible = true,
    .MeanKind = K::Real, .SDevKind = K::PosReal, .BoundKind = K::Real,
    .MeanHint = "The Mean of the LogNormal Distribution",
    .SDevHint = "The Standard Deviation of the LogNormal Distribution"};

// Indexed by distribution.
const std::array<TParameterLayout, DistributionCount> Layouts = {
    NormalLayout,  NormalLayout,  BinomialLayout, PoissonLayout,   ExponentialLayout,
    DegreesLayout, DegreesLayout, DegreesLayout,  DegreesLayout,   FLayout,
    FLayout,       LogNormalLayout, LogNormalLayout};

int Clamp(int value, int count) { return value < 0 ? 0 : (value >= count ? count - 1 : value); }

const TCaptionHint CapA{.Caption = "A :", .Hint = "The value of A"};
const TCaptionHint CapB{.Caption = "B :", .Hint = "The value of B"};
const TCaptionHint CapProbabilityArea{
    .Caption = "Probability :", .Hint = "The Probability which is the Area under the Curve"};
const TCaptionHint CapProbabilityDiscrete{.Caption = "Probability :", .Hint = "The Probability"};

// clang-format on
} // namespace

int RangeGroup(int rangeType) {
  return RangeGroups[Clamp(rangeType, RangeTypeCount)];
}

bool IsInverse(int d) {
  return d == dkInverseNormal || d == dkInverseStudentT || d == dkInverseChiSquared ||
         d == dkInverseF || d == dkInverseLogNormal;
}

bool IsDiscrete(int d) {
  return d == dkBinomial || d == dkPoisson;
}

bool HasTwoBounds(int r) {
  return r >= rtInsideExEx && r <= rtOutsideInIn;
}

const std::string &DistributionText(int d) {
  return DistributionTexts[Clamp(d, DistributionCount)];
}

const std::string &RangeCaption(int r) {
  return RangeCaptions[Clamp(r, RangeTypeCount)];
}

int PictureIndexFor(int d, int r) {
  return IsDiscrete(d) ? Clamp(r, RangeTypeCount) + 6 : RangeGroup(r) - 1;
}

const TParameterLayout &ParameterLayout(int d) {
  return Layouts[Clamp(d, DistributionCount)];
}

TBoundLabels BoundLabels(int d, int r, int fixEnd) {
  if (!IsInverse(d))
    return {.LabelA = CapA,
            .LabelB = CapB,
            .ResultLabel = IsDiscrete(d) ? CapProbabilityDiscrete : CapProbabilityArea};
  if (!HasTwoBounds(r))
    return {.LabelA = CapProbabilityArea, .LabelB = CapB, .ResultLabel = CapA};
  if (fixEnd == feFixA)
    return {.LabelA = CapProbabilityArea, .LabelB = CapA, .ResultLabel = CapB};
  return {.LabelA = CapProbabilityArea, .LabelB = CapB, .ResultLabel = CapA};
}

} // namespace vezaza
