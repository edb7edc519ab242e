// The distribution catalogue and the range types: which fields each distribution shows,
// under which captions and hints and with which numeric kind, and how the range types group.
// Pure data and predicates; AnalysisState applies them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace vezaza {

// clang-format off
enum TDistributionKind : int {
  dkNormal, dkInverseNormal, dkBinomial, dkPoisson, dkExponential, dkStudentT,
  dkInverseStudentT, dkChiSquared, dkInverseChiSquared, dkF, dkInverseF, dkLogNormal,
  dkInverseLogNormal,
  // The families added after the first thirteen; every one is calculated with Boost.Math in
  // long double, whichever tier is selected.
  dkUniform, dkInverseUniform, dkGamma, dkInverseGamma, dkBeta, dkInverseBeta, dkWeibull,
  dkInverseWeibull, dkCauchy, dkInverseCauchy, dkLogistic, dkInverseLogistic, dkGeometric,
  dkNegativeBinomial, dkHypergeometric
};
inline constexpr int DistributionCount = 28;
// The first thirteen rows, which have a classic tier of their own.
inline constexpr int ClassicDistributionCount = 13;

enum TRangeType : int {
  rtEqual, rtLess, rtLessEqual, rtGreater, rtGreaterEqual, rtInsideExEx, rtInsideExIn,
  rtInsideInEx, rtInsideInIn, rtOutsideExEx, rtOutsideExIn, rtOutsideInEx, rtOutsideInIn
};
// clang-format on
inline constexpr int RangeTypeCount = 13;

enum TFixEnd : int { feFixA, feFixB };

// Range groups: 1 point, 2 lower, 3 upper, 4 inside, 5 outside.
enum TRangeGroup : int { rgPoint = 1, rgLower, rgUpper, rgInside, rgOutside };

int RangeGroup(int rangeType);
bool IsInverse(int distribution);
bool IsDiscrete(int distribution);
bool HasTwoBounds(int rangeType);
// The rows calculated in high precision whichever tier is selected (the added families).
bool AlwaysHighPrecision(int distribution);

// Why the parameters of an added family describe no distribution, in the words Calculate
// refuses them with ("Shape must be > 0"), or nullptr when they describe one. first and
// second are the values of the first two fields, the counts those of the count fields (the
// hypergeometric N, K and n; the negative binomial r is secondCount). The graph gives the same
// reasons.
const char *AddedParameterProblem(int distribution, long double first, long double second,
                                  std::int64_t firstCount, std::int64_t secondCount,
                                  std::int64_t thirdCount);

// The list text of distribution d ("Normal Distribution", ...).
const std::string &DistributionText(int distribution);
// The hint of distribution d's item in the list: what an added inverse row finds. Empty for
// the other rows.
const std::string &DistributionItemHint(int distribution);
// The math caption of range type r ("P(X ^L A)", ...), escapes as the math label draws them.
const std::string &RangeCaption(int rangeType);
// Picture of the range: 0..4 for continuous distributions, 6..18 for discrete ones.
int PictureIndexFor(int distribution, int rangeType);

// Numeric kinds used by the main window's fields (the values of TEditType that matter here).
enum class TFieldKind { Positive, Integer, PosReal, Real };

// One row of the parameter layout: a dash in the table is an empty optional.
struct TParameterLayout {
  bool MeanLabelVisible;
  bool SigmaLabelVisible;
  bool PLabelVisible;
  bool NLabelVisible;
  std::optional<std::string> PLabelCaption;
  std::optional<std::string> NLabelCaption;
  bool SDevVisible; // also StdDevCalcBtn
  TFieldKind MeanKind;
  std::optional<TFieldKind> SDevKind;
  TFieldKind BoundKind; // A and B
  std::string MeanHint;
  std::optional<std::string> SDevHint;
  // The third parameter field, with its label and calculator button: only the hypergeometric
  // row shows it.
  std::optional<std::string> ThirdCaption = {};
  std::optional<std::string> ThirdHint = {};
};

const TParameterLayout &ParameterLayout(int distribution);

// Captions and hints of LabelA, LabelB and ResultLabel for the current selection.
struct TCaptionHint {
  std::string Caption;
  std::string Hint;
};
struct TBoundLabels {
  TCaptionHint LabelA;
  TCaptionHint LabelB;
  TCaptionHint ResultLabel;
};
TBoundLabels BoundLabels(int distribution, int rangeType, int fixEnd);

// Fixed captions and hints of the panel.
namespace captions {
inline constexpr const char *ChooseDistribution = "Choose Distribution";
inline constexpr const char *DistributionHint = "Available Distributions";
inline constexpr const char *MeanLabel = "Mean (^m):";
inline constexpr const char *SigmaLabel = "Standard Dev (^s):";
inline constexpr const char *FixEndCaption = " Fix End ";
inline constexpr const char *FixA = "Fix A";
inline constexpr const char *FixB = "Fix B";
inline constexpr const char *DecimalPlaces = "Decimal Places";
inline constexpr const char *AccuracyHint = "Number of Decimal Places displayed";
inline constexpr const char *CalcButton = "&Calculate!";
inline constexpr const char *CalcHint = "Calculate the Answer";
inline constexpr const char *ImageHint =
    "Picture of the current PDF and area being calculated. This is not to scale.";
extern const char *const AnswerHint;
extern const char *const RangeHint;
extern const char *const FixTypeHint;
} // namespace captions

} // namespace vezaza
