// Gamma and beta functions and the chi-squared, F and Student t distributions of the single
// tier: known values, argument and convergence errors, overflow endings, the float steps,
// agreement with Boost.Math within the tier's precision, and inverse against forward.
#include "core/stats/errors.h"
#include "core/stats/gammabeta.h"
#include "core/stats/outcome.h"

#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/distributions/students_t.hpp>
#include <gtest/gtest.h>

#include <cmath>

namespace vezaza {
namespace {

TEST(GammaBeta, KnownValues) {
  test::CheckAll({
      STAT_CASE(LogGamma(0.5f), "0.5723649"),
      STAT_CASE(LogGamma(10), "12.801827"),
      STAT_CASE(BetaDistribution(0.5f, 2, 3, 0, 1), "0.6875000"),
      STAT_CASE(BetaDistribution(2, 2, 3, 2, 7), "0"),
      STAT_CASE(BetaDistribution(7, 2, 3, 2, 7), "1"),
      STAT_CASE(IncompleteGamma(1, 1), "0.6321205"),
      STAT_CASE(IncompleteGamma(2, 0), "0"),
      STAT_CASE(ChiSquaredUpperTail(0, 1), "1"),
      STAT_CASE(ChiSquaredUpperTail(2, 2), "0.3678795"),
      STAT_CASE(ChiSquaredUpperTail(3.841459f, 1), "0.05000001"),
      STAT_CASE(ChiSquaredUpperTail(30, 1), "5.96e-8"),
      STAT_CASE(ChiSquaredUpperTail(33, 1), "0"),
      STAT_CASE(ChiSquaredUpperTail(700, 700), "0.4929082"),
      STAT_CASE(FUpperTail(0, 2, 3), "1"),
      STAT_CASE(FUpperTail(1, 1, 1), "0.5000000"),
      STAT_CASE(StudentTTail(0, 5, true), "1"),
      STAT_CASE(StudentTTail(0, 5, false), "0.5000000"),
      STAT_CASE(StudentTTail(1, 1, true), "0.5000000"),
      STAT_CASE(StudentTTail(-1, 1, false), "0.2500000"),
  });
  EXPECT_LT(std::fabs(LogGamma(1)), 1e-7);
  EXPECT_LT(std::fabs(LogGamma(2)), 1e-7);
}

TEST(GammaBeta, InversesKnownValues) {
  test::CheckAll({
      STAT_CASE(InverseChiSquaredUpperTail(0.05f, 1), "3.841459"),
      STAT_CASE(InverseChiSquaredUpperTail(0.5f, 3), "2.365974"),
      STAT_CASE(InverseFUpperTail(0.05f, 2, 10), "4.102821"),
      STAT_CASE(InverseStudentTTwoTailed(0.05f, 10), "2.228139"),
      STAT_CASE(InverseStudentTTwoTailed(0.1f, 1), "6.313752"),
      STAT_CASE(InverseStudentTTwoTailed(0.5f, 1), "1.000000"),
      // The single-precision LogGamma values set the accuracy here (exact: 1.96790, 1.96234).
      STAT_CASE(InverseStudentTTwoTailed(0.05f, 300), "1.96792"),
      STAT_CASE(InverseStudentTTwoTailed(0.05f, 1000), "1.96229"),
  });
  EXPECT_EQ(InverseStudentTTwoTailed(0.05f, 10), 2.22813868522644042969f);
}

TEST(GammaBeta, ProbabilityOneIsAShortcutToZero) {
  for (int n : {1, 2, 7, 1000, 100000}) {
    SCOPED_TRACE(n);
    EXPECT_EQ(InverseChiSquaredUpperTail(1, n), 0.0f);
    EXPECT_EQ(InverseFUpperTail(1, n, 3), 0.0f);
    EXPECT_EQ(InverseStudentTTwoTailed(1, n), 0.0f);
  }
}

TEST(GammaBeta, ArgumentErrors) {
  test::CheckAll({
      STAT_CASE(LogGamma(0), "stat 171"),
      STAT_CASE(LogGamma(-2.5f), "stat 171"),
      STAT_CASE(BetaDistribution(-0.1f, 2, 3, 0, 1), "stat 171"),
      STAT_CASE(BetaDistribution(1.1f, 2, 3, 0, 1), "stat 171"),
      STAT_CASE(BetaDistribution(1, 2, 3, 1, 1), "stat 171"),
      STAT_CASE(BetaDistribution(0.5f, 0, 3, 0, 1), "stat 171"),
      STAT_CASE(BetaDistribution(0.5f, 2, 0, 0, 1), "stat 171"),
      STAT_CASE(IncompleteGamma(0, 1), "stat 171"),
      STAT_CASE(IncompleteGamma(1, -1), "stat 171"),
      STAT_CASE(ChiSquaredUpperTail(1, 0), "stat 171"),
      STAT_CASE(ChiSquaredUpperTail(-0.5f, 3), "stat 171"),
      STAT_CASE(InverseChiSquaredUpperTail(-0.1f, 3), "stat 171"),
      STAT_CASE(InverseChiSquaredUpperTail(1.1f, 3), "stat 171"),
      STAT_CASE(InverseChiSquaredUpperTail(0.5f, 0), "stat 171"),
      STAT_CASE(FUpperTail(-1, 2, 3), "stat 171"),
      STAT_CASE(FUpperTail(1, 0, 3), "stat 171"),
      STAT_CASE(FUpperTail(1, 2, -3), "stat 171"),
      STAT_CASE(InverseFUpperTail(1.5f, 2, 3), "stat 171"),
      STAT_CASE(InverseFUpperTail(0.5f, 2, 0), "stat 171"),
      STAT_CASE(StudentTTail(1, 0, true), "stat 171"),
      STAT_CASE(InverseStudentTTwoTailed(-0.5f, 5), "stat 171"),
      STAT_CASE(InverseStudentTTwoTailed(0.5f, 0), "stat 171"),
  });
}

TEST(GammaBeta, ConvergenceErrorsAndOverflowEndings) {
  test::CheckAll({
      // The gamma series needs more than 100 terms for large A with X near A + 1.
      STAT_CASE(GammaSeries(1000, 1000), "stat 173"),
      STAT_CASE(ChiSquaredUpperTail(1000, 1000), "stat 173"),
      STAT_CASE(ChiSquaredUpperTail(975, 1000), "stat 173"),
      STAT_CASE(ChiSquaredUpperTail(1001, 1000), "stat 173"),
      STAT_CASE(InverseChiSquaredUpperTail(0.5f, 1000), "stat 173"),
      STAT_CASE(GammaFraction(1e6f, 1e6f + 1), "stat 173"),
      STAT_CASE(BetaFraction(1e5f, 1e5f, 0.5f), "stat 173"),
      // A target of 0 has no finite answer: the bracket widens until it leaves the floats.
      STAT_CASE(InverseChiSquaredUpperTail(0, 1), "overflow"),
      STAT_CASE(InverseChiSquaredUpperTail(0, 50), "overflow"),
      STAT_CASE(InverseFUpperTail(0, 2, 3), "overflow"),
      STAT_CASE(InverseStudentTTwoTailed(0, 5), "overflow"),
  });
}

TEST(GammaBeta, ChiSquaredConvergesJustOutsideTheBand) {
  // For 1000 degrees of freedom the series fails from X = 975 to 1001; on either side the
  // value is good to the float rounding of LogGamma(500), about 2600 (a float step there is
  // 2.4e-4).
  const boost::math::chi_squared_distribution<double> chi(1000);
  for (float x : {974.0f, 1002.0f})
    EXPECT_NEAR(ChiSquaredUpperTail(x, 1000), cdf(complement(chi, x)), 1.2e-4) << x;
}

TEST(GammaBeta, ChiSquaredUpperTailComesInFloatSteps) {
  // The lower probability is rounded to a float before it is subtracted from 1, so every
  // upper tail below one half is a whole multiple of 2^-24.
  for (int df : {1, 4, 9}) {
    for (float x = df + 1.0f; x < 60; x *= 1.1f) {
      SCOPED_TRACE(testing::Message() << "df " << df << " x " << x);
      const double steps = std::ldexp(ChiSquaredUpperTail(x, df), 24);
      ASSERT_LT(steps, 1 << 23);
      EXPECT_EQ(steps, std::floor(steps));
    }
  }
}

TEST(GammaBeta, LogGammaAgainstTheLibrary) {
  for (float x = 0.05f; x < 500; x *= 1.3f)
    EXPECT_NEAR(LogGamma(x), std::lgamma(double(x)), 3e-7 * std::max(1.0, std::lgamma(double(x))))
        << x;
}

TEST(GammaBeta, BetaIsSymmetricInItsTails) {
  for (float a : {0.5f, 2.0f, 7.5f})
    for (float b : {1.0f, 3.0f, 12.0f})
      for (float x : {0.05f, 0.3f, 0.5f, 0.8f}) {
        SCOPED_TRACE(testing::Message() << a << " " << b << " " << x);
        EXPECT_NEAR(BetaDistribution(x, a, b, 0, 1) + BetaDistribution(1 - x, b, a, 0, 1), 1, 1e-6);
        // On [Lower, Upper] the same value at the scaled point.
        EXPECT_NEAR(BetaDistribution(3 + 4 * x, a, b, 3, 7), BetaDistribution(x, a, b, 0, 1), 1e-6);
      }
}

TEST(GammaBeta, DistributionsAgreeWithBoostWithinTheTier) {
  using namespace boost::math;
  for (int df : {1, 2, 3, 5, 10, 30}) {
    SCOPED_TRACE(df);
    for (float x = 0.05f; x < 4 * df + 40; x *= 1.15f) {
      EXPECT_NEAR(ChiSquaredUpperTail(x, df), cdf(complement(chi_squared(df), x)), 1.2e-7) << x;
      EXPECT_NEAR(StudentTTail(x, df, true), 2 * cdf(complement(students_t(df), x)), 3e-5) << x;
      EXPECT_NEAR(FUpperTail(x, df, 7), cdf(complement(fisher_f(df, 7), x)), 1e-5) << x;
    }
  }
}

TEST(GammaBeta, InversesUndoTheirDistributions) {
  for (float p : {0.001f, 0.01f, 0.05f, 0.1f, 0.3f, 0.5f}) {
    for (int n : {1, 2, 5, 10, 30}) {
      SCOPED_TRACE(testing::Message() << "p " << p << " n " << n);
      EXPECT_NEAR(ChiSquaredUpperTail(InverseChiSquaredUpperTail(p, n), n), p, 1.5e-7);
      EXPECT_NEAR(FUpperTail(InverseFUpperTail(p, n, 12), n, 12), p, 3e-7);
      EXPECT_NEAR(FUpperTail(InverseFUpperTail(p, 3, n), 3, n), p, 3e-7);
      EXPECT_NEAR(StudentTTail(InverseStudentTTwoTailed(p, 10 * n), 10 * n, true), p, 3e-6);
    }
  }
}

TEST(GammaBeta, StudentTTailIsEvenAndHalvesOneTail) {
  for (float t : {0.3f, 1.0f, 2.5f})
    for (int df : {1, 4, 25}) {
      EXPECT_EQ(StudentTTail(-t, df, true), StudentTTail(t, df, true));
      EXPECT_EQ(StudentTTail(-t, df, false), 0.5f * StudentTTail(t, df, true));
    }
}

} // namespace
} // namespace vezaza
