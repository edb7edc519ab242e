// Student t and F distributions by finite series: known values, agreement with Boost.Math
// (exact series, so to extended precision where no gamma approximation enters), the tails
// adding to 1, the inverses, the general errors and the limits of the extended range.
#include "core/stats/errors.h"
#include "core/stats/outcome.h"
#include "core/stats/tfseries.h"

#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/distributions/students_t.hpp>
#include <gtest/gtest.h>

#include <cmath>

namespace vezaza {
namespace {

const char *const FactorialLimit = "Factorial Calculation cannot exceed 1547";

TEST(StudentTSeries, KnownValues) {
  test::CheckAll({
      STAT_CASE(StudentTProbability(1, 1), "0.7500000000"),
      STAT_CASE(StudentTProbability(2, 0), "0.5000000000"),
      STAT_CASE(StudentTProbability(3, 1), "0.8044988905"),
      STAT_CASE(StudentTProbability(4, 1), "0.8130495168"),
      STAT_CASE(StudentTProbability(5, -2), "0.0509697394"),
      STAT_CASE(StudentTProbability(10, 2.228139L), "0.97500001"),
      STAT_CASE(StudentTProbability(0, 5), "0.5"),
      STAT_CASE(StudentTProbability(-3, -5), "0.5"),
      STAT_CASE(StudentTArea(0, 2), "0"),
      STAT_CASE(InverseStudentT(10, 0.975L), "2.228139"),
      STAT_CASE(InverseStudentTUpper(10, 0.975L), "-2.228139"),
      STAT_CASE(InverseStudentT(10, 0.025L), "-2.228139"),
      STAT_CASE(InverseStudentTUpper(10, 0.025L), "2.228139"),
      STAT_CASE(InverseStudentT(5, 0.5L), "0"),
      STAT_CASE(InverseStudentT(10, 0), "overflow"),
      STAT_CASE(InverseStudentT(10, 1), "overflow"),
      STAT_CASE(InverseStudentTUpper(10, 1), "overflow"),
      STAT_CASE(InverseStudentT(10, 1.5L), "stat 171"),
      STAT_CASE(InverseStudentT(10, -0.5L), "stat 171"),
      STAT_CASE(InverseStudentT(0, 0.3L), "stat 171"),
  });
}

TEST(StudentTSeries, LimitOfTheExtendedRange) {
  // From 3212 degrees of freedom the product of the even numbers up to 3210 overflows.
  const boost::math::students_t_distribution<long double> t3211(3211);
  EXPECT_NEAR(StudentTProbability(3211, 1), cdf(t3211, 1.0L), 1e-15L);
  EXPECT_THROW(StudentTProbability(3212, 1), EOverflow);
  EXPECT_THROW(StudentTArea(5000, 0.5L), EOverflow);
}

TEST(StudentTSeries, AgreesWithBoostAndTheTailsAddToOne) {
  for (int32_t df : {1, 2, 3, 4, 5, 6, 7, 12, 29, 30, 101, 300}) {
    const boost::math::students_t_distribution<long double> dist(df);
    for (long double t : {-30.0L, -2.5L, -0.4L, 0.0L, 0.05L, 1.0L, 3.3L, 12.0L}) {
      SCOPED_TRACE(testing::Message() << "df " << df << " t " << static_cast<double>(t));
      const long double lower = StudentTProbability(df, t);
      EXPECT_NEAR(lower, cdf(dist, t), 2e-17L);
      EXPECT_NEAR(lower + StudentTProbability(df, -t), 1, 2e-18L);
      EXPECT_EQ(StudentTArea(df, -t), -StudentTArea(df, t));
    }
  }
}

TEST(StudentTSeries, InversesAreSinglePrecisionQuantiles) {
  for (int32_t df : {1, 3, 10, 60}) {
    for (long double p : {0.001L, 0.05L, 0.3L, 0.5L, 0.8L, 0.99L}) {
      SCOPED_TRACE(testing::Message() << "df " << df << " p " << static_cast<double>(p));
      const long double t = InverseStudentT(df, p);
      EXPECT_NEAR(StudentTProbability(df, t), p, 3e-6L);
      EXPECT_EQ(InverseStudentTUpper(df, p), -t);
      // The answer is a float widened to extended.
      EXPECT_EQ(t, static_cast<float>(t));
    }
  }
}

TEST(FSeries, KnownValues) {
  test::CheckAll({
      STAT_CASE(FProbability(1, 1, 1), "0.5000000"),
      STAT_CASE(FProbability(2, 10, 4.102821L), "0.9500000"),
      STAT_CASE(FProbability(3, 5, 1), "0.5351452"),
      STAT_CASE(FProbability(5, 3, 2), "0.6984527"),
      STAT_CASE(FProbability(3, 4, 1), "0.5210508808"),
      STAT_CASE(FProbability(2, 3, 0), "F must be > 0"),
      STAT_CASE(FProbability(2, 3, -1), "F must be > 0"),
      STAT_CASE(FProbability(0, 3, 1), "Degrees of Freedom must be > 0"),
      STAT_CASE(FProbability(3, 0, 1), "Degrees of Freedom must be > 0"),
      STAT_CASE(FProbability(0, 3, 0), "F must be > 0"),
      // Both counts odd and n = 1: the correction term still applies (with Gamma(1/2));
      // without it the value would be the Cauchy area 2/3.
      STAT_CASE(FProbability(3, 1, 1), "0.3910022"),
  });
}

TEST(FSeries, LimitsOfTheFactorialAndTheExtendedRange) {
  test::CheckAll({
      STAT_CASE(FProbability(3, 3095, 1), "0.6082255"),
      STAT_CASE(FProbability(3, 3097, 1), FactorialLimit),
      STAT_CASE(FProbability(5, 5001, 1), FactorialLimit),
      STAT_CASE(FProbability(16400, 16400, 1), "overflow"),
  });
  // With a numerator count of 1 or an even count no factorial is needed.
  for (uint32_t m : {1u, 4u}) {
    const boost::math::fisher_f_distribution<long double> dist(m, 3097);
    EXPECT_NEAR(FProbability(m, 3097, 1), cdf(dist, 1.0L), 1e-15L) << m;
  }
}

TEST(FSeries, AgreesWithBoost) {
  for (uint32_t m : {1u, 2u, 3u, 4u, 7u, 10u, 25u})
    for (uint32_t n : {1u, 2u, 3u, 5u, 8u, 11u, 40u})
      for (long double f : {0.01L, 0.3L, 1.0L, 2.5L, 40.0L}) {
        SCOPED_TRACE(testing::Message() << m << " " << n << " " << static_cast<double>(f));
        const bool bothOdd = m % 2 == 1 && n % 2 == 1;
        const boost::math::fisher_f_distribution<long double> dist(m, n);
        // Both counts odd (m >= 3): the polynomial gamma function's error enters.
        const bool gamma = bothOdd && m >= 3;
        EXPECT_NEAR(FProbability(m, n, f), cdf(dist, f), gamma ? 3e-7L : 1e-15L);
      }
}

} // namespace
} // namespace vezaza
