/*
 * Holds the display tables of the calculator and answers lookups into them: distribution names,
 * range captions and groups, parameter layouts, per-row hints and bound labels, each indexed by
 * distribution number or range type. Every lookup passes its index through Clamp, so an
 * out-of-range number reads the first or last entry instead of leaving the array.
 * AddedParameterProblem checks the parameters of the families that have no field kinds strict
 * enough for their domain, returning a message or nullptr. BoundLabels decides which field shows a
 * bound, the typed probability or the answer, from the row, the range type and the fixed end.
 */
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
    "Inverse LogNormal Distribution",
    "Uniform Distribution",         "Inverse Uniform Distribution",
    "Gamma Distribution",           "Inverse Gamma Distribution",
    "Beta Distribution",            "Inverse Beta Distribution",
    "Weibull Distribution",         "Inverse Weibull Distribution",
    "Cauchy Distribution",          "Inverse Cauchy Distribution",
    "Logistic Distribution",        "Inverse Logistic Distribution",
    "Geometric Distribution",       "Negative Binomial Distribution",
    "Hypergeometric Distribution"};

// What an added inverse row finds: the quantile of its family, which is not the distribution
// of 1/X that an "inverse gamma" or "inverse Weibull" distribution elsewhere means.
std::string QuantileHint(const std::string &family) {
  // For example, QuantileHint("gamma") reads "Finds the bound for a given probability: the
  // quantile of the gamma distribution" followed by a line break and "(not the distribution of
  // 1/X)".
  return "Finds the bound for a given probability: the quantile of the " + family +
         " distribution\r\n(not the distribution of 1/X)";
}
// Default-constructed, so the rows that use it show no extra hint. It lives at namespace scope,
// which lets DistributionItemHint return it by reference.
const std::string NoItemHint;

// Indexed by range type, in the same order as RangeGroups and the range-type switch in
// DiscreteAnswer.
const std::array<std::string, RangeTypeCount> RangeCaptions = {
    "P(X = A)",          "P(X < A)",           "P(X ^L A)",          "P(X > A)",
    "P(X ^G A)",         "P(A < X < B)",       "P(A < X ^L B)",      "P(A ^L X < B)",
    "P(A ^L X ^L B)",    "P(X < A or X > B)",  "P(X < A or X ^G B)", "P(X ^L A or X > B)",
    "P(X ^L A or X ^G B)"};

// Maps each range type to its group: 1 for equality, 2 for the two lower ranges, 3 for the two
// upper ranges, 4 for the four inside ranges, 5 for the four outside ranges. For example, range
// type 6 is in group 4.
constexpr std::array<int, RangeTypeCount> RangeGroups = {1, 2, 2, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5};

using K = TFieldKind;
const std::string DegreesHint = "The Degrees of Freedom for the Distribution";

// Rows of the parameter layout. Every field of the first and second parameter is named in
// every row, so a row that leaves one out does not compile; the third field is absent unless
// a row names it. A distribution and its inverse share a row.
const TParameterLayout NormalLayout{
    .MeanLabelVisible = true, .SigmaLabelVisible = true, .PLabelVisible = false,
    .NLabelVisible = false, .PLabelCaption = {}, .NLabelCaption = {}, .SDevVisible = true,
    .MeanKind = K::Real, .SDevKind = K::PosReal, .BoundKind = K::Real,
    .MeanHint = "The Mean of the Normal Distribution",
    .SDevHint = "The Standard Deviation of the Normal Distribution"};
// P sits in the Mean field and N in the SDev field, as CalculateDiscrete reads them: s.Mean as p
// and CountOf(s.SDev) as the number of trials.
const TParameterLayout BinomialLayout{
    .MeanLabelVisible = false, .SigmaLabelVisible = false, .PLabelVisible = true,
    .NLabelVisible = true, .PLabelCaption = "P :", .NLabelCaption = "N :", .SDevVisible = true,
    .MeanKind = K::PosReal, .SDevKind = K::Positive, .BoundKind = K::Positive,
    .MeanHint = "The Probability of Success. Must be in [0, 1]",
    .SDevHint = "The Number of Trials. Must be a Positive Integer"};
// The second field is hidden and has no kind. The Poisson rows read only s.Mean as lambda.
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
// Both fields are counts, read through CountOf as the first and second degrees of freedom of
// hp::FDistribution.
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


// The added families name their parameters in the alternative captions: two real parameters,
// one real, or counts.
TParameterLayout TwoParameters(const char *first, const char *second, TFieldKind firstKind,
                               const std::string &firstHint, const std::string &secondHint) {
  // The second parameter is always a positive real, since every family built here has a scale or a
  // shape there. The first is PosReal for shapes and Real for locations. The third field is left
  // unset, so it stays absent.
  return {.MeanLabelVisible = false, .SigmaLabelVisible = false, .PLabelVisible = true,
          .NLabelVisible = true, .PLabelCaption = first, .NLabelCaption = second,
          .SDevVisible = true, .MeanKind = firstKind, .SDevKind = K::PosReal,
          .BoundKind = K::Real, .MeanHint = firstHint, .SDevHint = secondHint};
}
// Both ends are plain reals. Their order is not a field kind; AddedParameterProblem refuses it
// instead.
const TParameterLayout UniformLayout{
    .MeanLabelVisible = false, .SigmaLabelVisible = false, .PLabelVisible = true,
    .NLabelVisible = true, .PLabelCaption = "Lower (a) :", .NLabelCaption = "Upper (b) :",
    .SDevVisible = true, .MeanKind = K::Real, .SDevKind = K::Real, .BoundKind = K::Real,
    .MeanHint = "The Lower End of the Uniform Distribution",
    .SDevHint = "The Upper End of the Uniform Distribution. Must be above the Lower End"};
const TParameterLayout GammaLayout = TwoParameters(
    "Shape (k) :", "Scale (\u03b8) :", K::PosReal, "The Shape of the Gamma Distribution. Must be > 0",
    "The Scale of the Gamma Distribution. Must be > 0");
const TParameterLayout BetaLayout = TwoParameters(
    "Alpha (\u03b1) :", "Beta (\u03b2) :", K::PosReal,
    "The first Shape (Alpha) of the Beta Distribution. Must be > 0",
    "The second Shape (Beta) of the Beta Distribution. Must be > 0");
const TParameterLayout WeibullLayout = TwoParameters(
    "Shape (k) :", "Scale (\u03bb) :", K::PosReal,
    "The Shape of the Weibull Distribution. Must be > 0",
    "The Scale of the Weibull Distribution. Must be > 0");
const TParameterLayout CauchyLayout = TwoParameters(
    "Location (x\u2080) :", "Scale (\u03b3) :", K::Real,
    "The Location (median) of the Cauchy Distribution",
    "The Scale (half the interquartile range) of the Cauchy Distribution. Must be > 0");
const TParameterLayout LogisticLayout = TwoParameters(
    "Location (\u03bc) :", "Scale (s) :", K::Real,
    "The Location (mean) of the Logistic Distribution",
    "The Scale of the Logistic Distribution. Must be > 0");
// Only p is shown. The bounds are Positive counts because X counts failures.
const TParameterLayout GeometricLayout{
    .MeanLabelVisible = false, .SigmaLabelVisible = false, .PLabelVisible = true,
    .NLabelVisible = false, .PLabelCaption = "Probability (p) :", .NLabelCaption = {},
    .SDevVisible = false, .MeanKind = K::PosReal, .SDevKind = {}, .BoundKind = K::Positive,
    .MeanHint = "The Probability of Success in each Trial. Must be in (0, 1].\r\n"
                "X counts the failures before the first success",
    .SDevHint = {}};
// r sits in the SDev field, which AddedDiscrete reads through CountOf(s.SDev) for
// hp::NegativeBinomial.
const TParameterLayout NegativeBinomialLayout{
    .MeanLabelVisible = false, .SigmaLabelVisible = false, .PLabelVisible = true,
    .NLabelVisible = true, .PLabelCaption = "Probability (p) :",
    .NLabelCaption = "Successes (r) :", .SDevVisible = true, .MeanKind = K::PosReal,
    .SDevKind = K::Positive, .BoundKind = K::Positive,
    .MeanHint = "The Probability of Success in each Trial. Must be in (0, 1]",
    .SDevHint = "The Number of Successes to wait for. Must be > 0.\r\n"
                "X counts the failures before the r-th success"};
// The only layout naming the third field. N, K and n sit in Mean, SDev and Third, the order in
// which AddedDiscrete passes them to hp::Hypergeometric.
const TParameterLayout HypergeometricLayout{
    .MeanLabelVisible = false, .SigmaLabelVisible = false, .PLabelVisible = true,
    .NLabelVisible = true, .PLabelCaption = "Population (N) :",
    .NLabelCaption = "Successes (K) :", .SDevVisible = true, .MeanKind = K::Positive,
    .SDevKind = K::Positive, .BoundKind = K::Positive,
    .MeanHint = "The Number of Items in the Population",
    .SDevHint = "The Number of Successes in the Population",
    .ThirdCaption = "Draws (n) :",
    .ThirdHint = "The Number of Items drawn without Replacement.\r\n"
                 "X counts the successes among them"};

// Indexed by distribution.
const std::array<TParameterLayout, DistributionCount> Layouts = {
    NormalLayout,  NormalLayout,  BinomialLayout, PoissonLayout,   ExponentialLayout,
    DegreesLayout, DegreesLayout, DegreesLayout,  DegreesLayout,   FLayout,
    FLayout,       LogNormalLayout, LogNormalLayout,
    UniformLayout, UniformLayout, GammaLayout,    GammaLayout,     BetaLayout,
    BetaLayout,    WeibullLayout, WeibullLayout,  CauchyLayout,    CauchyLayout,
    LogisticLayout, LogisticLayout, GeometricLayout, NegativeBinomialLayout,
    HypergeometricLayout};

// Indexed by distribution.
const std::array<std::string, DistributionCount> ItemHints = {
    NoItemHint, NoItemHint, NoItemHint, NoItemHint, NoItemHint, NoItemHint, NoItemHint,
    NoItemHint, NoItemHint, NoItemHint, NoItemHint, NoItemHint, NoItemHint,
    NoItemHint, QuantileHint("uniform"), NoItemHint, QuantileHint("gamma"),
    NoItemHint, QuantileHint("beta"), NoItemHint, QuantileHint("Weibull"),
    NoItemHint, QuantileHint("Cauchy"), NoItemHint, QuantileHint("logistic"),
    NoItemHint, NoItemHint, NoItemHint};

// For example, with count 13, Clamp(-3, 13) gives 0, Clamp(20, 13) gives 12, and Clamp(5, 13)
// gives 5.
int Clamp(int value, int count) { return value < 0 ? 0 : (value >= count ? count - 1 : value); }

const TCaptionHint CapA{.Caption = "A :", .Hint = "The value of A"};
const TCaptionHint CapB{.Caption = "B :", .Hint = "The value of B"};
const TCaptionHint CapProbabilityArea{
    .Caption = "Probability :", .Hint = "The Probability which is the Area under the Curve"};
const TCaptionHint CapProbabilityDiscrete{.Caption = "Probability :", .Hint = "The Probability"};

// clang-format on
} // namespace

// An unknown range type is clamped, so a negative one reads as group 1.
int RangeGroup(int rangeType) {
  return RangeGroups[Clamp(rangeType, RangeTypeCount)];
}

// Only continuous distributions have inverse rows. Each discrete row, and each forward continuous
// row, answers false.
bool IsInverse(int d) {
  switch (d) {
  case dkInverseNormal:
  case dkInverseStudentT:
  case dkInverseChiSquared:
  case dkInverseF:
  case dkInverseLogNormal:
  case dkInverseUniform:
  case dkInverseGamma:
  case dkInverseBeta:
  case dkInverseWeibull:
  case dkInverseCauchy:
  case dkInverseLogistic:
    return true;
  default:
    return false;
  }
}

// These five rows are the ones DiscreteAnswer serves; every other row is continuous.
bool IsDiscrete(int d) {
  return d == dkBinomial || d == dkPoisson || d == dkGeometric || d == dkNegativeBinomial ||
         d == dkHypergeometric;
}

// Relies on the added families being numbered from ClassicDistributionCount up to the end of the
// list, so a single range test finds them.
bool AlwaysHighPrecision(int d) {
  return d >= ClassicDistributionCount && d < DistributionCount;
}

// True for the inside and outside groups, 4 and 5, whose captions name both A and B.
bool HasTwoBounds(int r) {
  return r >= rtInsideExEx && r <= rtOutsideInIn;
}

const std::string &DistributionText(int d) {
  return DistributionTexts[Clamp(d, DistributionCount)];
}

// Returns the first problem found, or nullptr when there is none. Rows not listed, including every
// classic row, have none here.
const char *AddedParameterProblem(int d, long double first, long double second,
                                  std::int64_t firstCount, std::int64_t secondCount,
                                  std::int64_t thirdCount) {
  switch (d) {
  case dkUniform:
  case dkInverseUniform:
    return first < second ? nullptr : "Lower must be less than Upper";
  case dkGamma:
  case dkInverseGamma:
  case dkWeibull:
  case dkInverseWeibull:
    // The test is !(x > 0) rather than x <= 0, so a NaN is refused too. With shape 0 and scale -1,
    // only the shape message is returned.
    return !(first > 0) ? "Shape must be > 0" : !(second > 0) ? "Scale must be > 0" : nullptr;
  case dkBeta:
  case dkInverseBeta:
    return !(first > 0) ? "Alpha must be > 0" : !(second > 0) ? "Beta must be > 0" : nullptr;
  case dkCauchy:
  case dkInverseCauchy:
  case dkLogistic:
  case dkInverseLogistic:
    // The location of these families may be any real, so only the scale is checked.
    return second > 0 ? nullptr : "Scale must be > 0";
  case dkGeometric:
  case dkNegativeBinomial:
    // p = 0 is refused and p = 1 is accepted. A geometric row ignores the count arguments.
    if (!(first > 0 && first <= 1))
      return "p must be in (0, 1]";
    return d == dkNegativeBinomial && secondCount <= 0 ? "Successes must be > 0" : nullptr;
  case dkHypergeometric:
    // Negative counts are reported before the relations between counts. For example, N = 5, K = 6,
    // n = 7 gives "Successes cannot exceed Population", and never reaches the draws check.
    if (firstCount < 0)
      return "Population must be >= 0";
    if (secondCount < 0)
      return "Successes must be >= 0";
    if (thirdCount < 0)
      return "Draws must be >= 0";
    if (secondCount > firstCount)
      return "Successes cannot exceed Population";
    return thirdCount > firstCount ? "Draws cannot exceed Population" : nullptr;
  default:
    return nullptr;
  }
}

const std::string &DistributionItemHint(int d) {
  return ItemHints[Clamp(d, DistributionCount)];
}

const std::string &RangeCaption(int r) {
  return RangeCaptions[Clamp(r, RangeTypeCount)];
}

// Continuous rows take pictures 0 to 4 by range group; discrete rows take 6 plus the range type,
// so 6 to 18. For example, range type 3 gives picture 2 for a continuous row and picture 9 for a
// discrete one.
int PictureIndexFor(int d, int r) {
  return IsDiscrete(d) ? Clamp(r, RangeTypeCount) + 6 : RangeGroup(r) - 1;
}

const TParameterLayout &ParameterLayout(int d) {
  return Layouts[Clamp(d, DistributionCount)];
}

// For a forward row, the fields hold A and B and the result is a probability.
TBoundLabels BoundLabels(int d, int r, int fixEnd) {
  if (!IsInverse(d))
    return {.LabelA = CapA,
            .LabelB = CapB,
            .ResultLabel = IsDiscrete(d) ? CapProbabilityDiscrete : CapProbabilityArea};
  // An inverse row with one bound takes the probability in the first field and answers A.
  if (!HasTwoBounds(r))
    return {.LabelA = CapProbabilityArea, .LabelB = CapB, .ResultLabel = CapA};
  // With Fix A, the fixed A is typed in the second field, the one HighPrecisionInverse reads as
  // the given end (s.B), and the answer is B.
  if (fixEnd == feFixA)
    return {.LabelA = CapProbabilityArea, .LabelB = CapA, .ResultLabel = CapB};
  // With Fix B, the second field keeps B as the given end and the answer is A.
  return {.LabelA = CapProbabilityArea, .LabelB = CapB, .ResultLabel = CapA};
}

} // namespace vezaza
