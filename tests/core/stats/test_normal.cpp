// The normal distribution family: known values, the approximations' error bounds against
// Boost.Math, the identities between the tails and between a function and its inverse, and
// the error endings of the single tier.
#include "core/stats/errors.h"
#include "core/stats/normal.h"
#include "core/stats/outcome.h"

#include <boost/math/distributions/normal.hpp>
#include <gtest/gtest.h>

#include <cmath>

namespace vezaza {
namespace {

// Boost's standard normal in long double is the reference for every cumulative and quantile that
// the extended-tier tests compare against.
const boost::math::normal_distribution<long double> StandardNormal;

// The extended tier's results carry the approximations' error. The cumulative at 0 gives
// 0.5000000005, not 0.5, and the median for mean 10 and deviation 2 comes out at 9.9999998. With
// the flag false, the probability is read as the upper tail, so 0.975 gives the negated point.
TEST(NormalExtendedTier, KnownValues) {
  test::CheckAll({
      STAT_CASE(NormalDensity(0), "0.3989422804"),
      STAT_CASE(StandardNormalCumulative(0), "0.5000000005"),
      STAT_CASE(StandardNormalCumulative(1.96L), "0.97500217"),
      STAT_CASE(NormalProbability(0, 1, 0), "0.5000000005"),
      STAT_CASE(NormalProbability(5, 0, 7), "0"),
      STAT_CASE(NormalProbability(0, 1, -1.96L), "0.02499783"),
      STAT_CASE(InverseNormal(0, 1, 0.975L, true), "1.9603949"),
      STAT_CASE(InverseNormal(0, 1, 0.975L, false), "-1.9603949"),
      STAT_CASE(InverseNormal(10, 2, 0.5L, true), "9.9999998"),
      STAT_CASE(ExponentialProbability(2, 1), "0.3934693403"),
  });
}

// Instead of raising errors, this tier returns 0 for several bad inputs. These are a deviation as
// small as 5e-11 of either sign, an inverse probability of 0, 1 or below 0, a zero deviation, and
// a non-positive X or rate for the exponential.
TEST(NormalExtendedTier, NeutralResultsForBadArguments) {
  test::CheckAll({
      STAT_CASE(NormalProbability(5, 5e-11L, 7), "0"),
      STAT_CASE(NormalProbability(5, -5e-11L, 7), "0"),
      STAT_CASE(InverseNormal(0, 1, 0, true), "0"),
      STAT_CASE(InverseNormal(0, 1, 1, false), "0"),
      STAT_CASE(InverseNormal(0, 1, -0.5L, true), "0"),
      STAT_CASE(InverseNormal(3, 0, 0.3L, true), "0"),
      STAT_CASE(ExponentialProbability(0, 1), "0"),
      STAT_CASE(ExponentialProbability(-2, 1), "0"),
      STAT_CASE(ExponentialProbability(2, -1), "0"),
      STAT_CASE(ExponentialProbability(2, 0), "0"),
      // The rate times X overflows: the failed exponential gives -1, not an error.
      STAT_CASE(ExponentialProbability(1e-4000L, 1e4000L), "-1"),
  });
}

// The check runs over 801 points 0.01 apart from 0 to 8, on the non-negative side only. The
// negative side follows from the mirror identity tested next.
TEST(NormalExtendedTier, CumulativeWithinItsApproximationError) {
  for (long double z = 0; z <= 8; z += 0.01L)
    EXPECT_NEAR(StandardNormalCumulative(z), cdf(StandardNormal, z), 7.5e-8L) << z;
}

// With mean 1.5, the points x and 3 - x lie the same distance from the mean. For example, -3 pairs
// with 6, both 4.5 away. Their lower tails must therefore add to 1, to within long double
// rounding.
TEST(NormalExtendedTier, BelowTheMeanIsTheMirroredUpperTail) {
  for (long double x : {-40.0L, -3.0L, -0.7L, 0.2L, 1.4L, 1.6L, 9.0L}) {
    SCOPED_TRACE(static_cast<double>(x));
    const long double lower = NormalProbability(1.5L, 2.5L, x);
    EXPECT_LE(std::fabs(lower + NormalProbability(1.5L, 2.5L, 3 - x) - 1), 1e-18L);
    // A negative standard deviation is not rejected: it only mirrors z.
    EXPECT_LE(std::fabs(NormalProbability(1.5L, -2.5L, x) + lower - 1), 1e-18L);
  }
}

// Here q falls by a factor of 0.8 from 0.5 until it drops below 1e-12, about 120 steps.
// UpperNormalDeviate gives the point with upper tail q, so it is compared against Boost's lower
// quantile negated.
TEST(NormalExtendedTier, DeviateWithinItsApproximationError) {
  for (long double q = 0.5L; q > 1e-12L; q *= 0.8L)
    EXPECT_NEAR(UpperNormalDeviate(q), -quantile(StandardNormal, q), 4.5e-4L) << q;
}

// Scaling by deviation 15 widens the deviate's 4.5e-4 bound to 6.75e-3 on the result.
TEST(NormalExtendedTier, InverseNormalTailsAndScale) {
  for (long double p : {0.001L, 0.05L, 0.3L, 0.5L, 0.7L, 0.975L, 0.9999L}) {
    SCOPED_TRACE(static_cast<double>(p));
    const long double x = InverseNormal(100, 15, p, true);
    EXPECT_NEAR(x, 100 + 15 * quantile(StandardNormal, p), 15 * 4.5e-4L);
    // The upper tail at 1 - p is the same point.
    EXPECT_NEAR(InverseNormal(100, 15, 1 - p, false), x, 1e-12);
  }
}

// In float, the 0.975 quantile comes out as 1.959965, nearer the exact value than the extended
// tier's 1.9603949. The log normal's median for mean 0 is exp(0) = 1.
TEST(NormalSingleTier, KnownValues) {
  test::CheckAll({
      STAT_CASE(ComplementaryError(0), "1.0000000"),
      STAT_CASE(StandardNormalProbability(1.96f), "0.9750021"),
      STAT_CASE(InverseStandardNormal(0.5f), "0"),
      STAT_CASE(InverseStandardNormal(0.975f), "1.959965"),
      STAT_CASE(LogNormalProbability(1, 0, 1), "0.5000000"),
      STAT_CASE(InverseLogNormal(0.5f, 0, 1), "1.000000"),
  });
}

// Unlike the extended tier, bad arguments here end in error 171. The log normal needs both X and
// the deviation above 0. For mean 100 the median is exp(100), about 2.7e43, which exceeds the
// largest float, about 3.4e38.
TEST(NormalSingleTier, ArgumentErrorsAndOverflowEndings) {
  test::CheckAll({
      STAT_CASE(InverseStandardNormal(1.5f), "stat 171"),
      STAT_CASE(InverseStandardNormal(-0.01f), "stat 171"),
      STAT_CASE(LogNormalProbability(0, 0, 1), "stat 171"),
      STAT_CASE(LogNormalProbability(-1, 0, 1), "stat 171"),
      STAT_CASE(LogNormalProbability(1, 0, 0), "stat 171"),
      STAT_CASE(LogNormalProbability(1, 0, -1), "stat 171"),
      STAT_CASE(InverseLogNormal(-0.1f, 0, 1), "stat 171"),
      STAT_CASE(InverseLogNormal(1.1f, 0, 1), "stat 171"),
      STAT_CASE(InverseLogNormal(0.5f, 0, 0), "stat 171"),
      // Probabilities of exactly 0 or 1: the search widens until its trial point no longer
      // fits a float.
      STAT_CASE(InverseStandardNormal(0), "overflow"),
      STAT_CASE(InverseStandardNormal(1), "overflow"),
      STAT_CASE(InverseLogNormal(0, 0, 1), "overflow"),
      STAT_CASE(InverseLogNormal(1, 0, 1), "overflow"),
      // A result too large for a float.
      STAT_CASE(InverseLogNormal(0.5f, 100, 1), "overflow"),
  });
}

// The 65 points are 0.125 apart, and every one is exact in float. The reflection is held to
// 2.4e-7, one float step at 2.
TEST(NormalSingleTier, ComplementaryErrorWithinItsFitAndReflected) {
  for (float x = -4; x <= 4; x += 0.125f) {
    SCOPED_TRACE(x);
    const float r = ComplementaryError(x);
    EXPECT_NEAR(r, std::erfc(x), 2e-7 * std::erfc(x));
    EXPECT_NEAR(ComplementaryError(-x), 2.0 - r, 2.4e-7);
  }
}

// In float the probability becomes exactly 0 somewhere between -5.3 and -5.5, and exactly 1
// somewhere between 5.0 and 5.5.
TEST(NormalSingleTier, ProbabilityIsExactlyZeroOrOneFarOut) {
  EXPECT_EQ(StandardNormalProbability(-5.5f), 0.0f);
  EXPECT_EQ(StandardNormalProbability(5.5f), 1.0f);
  EXPECT_GT(StandardNormalProbability(-5.3f), 0.0f);
  EXPECT_LT(StandardNormalProbability(5.0f), 1.0f);
}

TEST(NormalSingleTier, InverseUndoesTheProbability) {
  // StandardNormalProbability moves in float steps of about 6e-8 (below the mean through
  // ComplementaryError near 2), which limits how well the point is determined.
  const double step = 6e-8;
  for (float z = -3; z <= 3; z += 0.25f) {
    SCOPED_TRACE(z);
    const float p = StandardNormalProbability(z);
    // The density converts a probability error into a point error. At z = 3 the density is
    // 0.00443, so two steps allow 1.2e-7 / 0.00443, about 2.7e-5, plus 3e-7.
    const double slope = std::exp(-z * z / 2.0) / std::sqrt(2 * M_PI);
    EXPECT_NEAR(InverseStandardNormal(p), z, 3e-7 + 2 * step / slope);
    EXPECT_NEAR(StandardNormalProbability(InverseStandardNormal(p)), p, 2 * step);
  }
}

// Since x = exp(0.5 + 2z), log(x) standardises to z for mean 0.5 and deviation 2. The values of x
// run from exp(-4.5), about 0.011, up to 245, so the inverse is checked relative to x.
TEST(NormalSingleTier, LogNormalIsTheNormalOfTheLogarithm) {
  for (float z = -2.5f; z <= 2.5f; z += 0.5f) {
    SCOPED_TRACE(z);
    const float x = std::exp(0.5f + 2 * z);
    const float p = LogNormalProbability(x, 0.5f, 2);
    EXPECT_NEAR(p, cdf(StandardNormal, z), 3e-7);
    EXPECT_NEAR(InverseLogNormal(p, 0.5f, 2), x, 2e-5 * x);
  }
}

// The result takes the magnitude of the first argument and the sign of the second. A second
// argument of zero counts as positive, giving 3.
TEST(NormalSingleTier, TransferSign) {
  EXPECT_EQ(TransferSign(-3, 2), 3);
  EXPECT_EQ(TransferSign(3, -2), -3);
  EXPECT_EQ(TransferSign(-3, -2), -3);
  EXPECT_EQ(TransferSign(-3, 0), 3);
}

} // namespace
} // namespace vezaza
