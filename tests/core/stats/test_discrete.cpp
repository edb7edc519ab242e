// Counting functions, binomial and Poisson probabilities and the gamma function: known
// values, the empty selections and the certain distributions, the limit of 1547, the
// cumulative sums against the running sums of the point probabilities, and the errors.
#include "core/stats/discrete.h"
#include "core/stats/errors.h"
#include "core/stats/outcome.h"

#include <boost/math/distributions/binomial.hpp>
#include <boost/math/distributions/poisson.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace vezaza {
namespace {

// Expected messages for the factorial limit and the gamma pole, used as case expectations below.
const char *const FactorialLimit = "Factorial Calculation cannot exceed 1547";
const char *const GammaPole = "Gamma of non-positive integer is undefined!";

// 1547 is the largest factorial allowed. Both 1548 and static_cast<uint32_t>(-1) = 4294967295
// exceed it, yet Permutations and BinomialCoefficient at n = 1548 give 0 rather than an error.
TEST(Counting, KnownValues) {
  test::CheckAll({
      STAT_CASE(Factorial(0), "1"),
      STAT_CASE(Factorial(1), "1"),
      STAT_CASE(Factorial(20), "2432902008176640000"),
      STAT_CASE(Factorial(1547), "1.9134198e4264"),
      STAT_CASE(Factorial(1548), FactorialLimit),
      STAT_CASE(Factorial(static_cast<uint32_t>(-1)), FactorialLimit),
      STAT_CASE(Permutations(5, 2), "20"),
      STAT_CASE(Permutations(5, 0), "1"),
      STAT_CASE(Permutations(3, 5), "0"),
      STAT_CASE(Permutations(1548, 1), "0"),
      STAT_CASE(BinomialCoefficient(5, 2), "10"),
      STAT_CASE(BinomialCoefficient(52, 5), "2598960"),
      STAT_CASE(BinomialCoefficient(5, 0), "1"),
      STAT_CASE(BinomialCoefficient(5, 5), "1"),
      STAT_CASE(BinomialCoefficient(1548, 1), "0"),
      STAT_CASE(BinomialCoefficient(1547, 1), "1547"),
  });
}

// Choosing 0 from 0 is one way, and choosing more than exist is none.
TEST(Counting, NothingOutOfNothingIsOneWay) {
  test::CheckAll({
      STAT_CASE(BinomialCoefficient(0, 0), "1"),
      STAT_CASE(Permutations(0, 0), "1"),
      STAT_CASE(BinomialCoefficient(0, 1), "0"),
      STAT_CASE(Permutations(0, 2), "0"),
  });
}

// ASSERT stops at the first failing pair, so one bad row does not flood the output.
TEST(Counting, PascalsRuleHoldsExactly) {
  // Every coefficient up to 60 is a whole number below 2^64 and must come out exact.
  for (uint32_t n = 1; n <= 60; ++n)
    for (uint32_t k = 1; k < n; ++k)
      ASSERT_EQ(BinomialCoefficient(n, k),
                BinomialCoefficient(n - 1, k - 1) + BinomialCoefficient(n - 1, k))
          << n << " " << k;
}

TEST(Counting, SymmetryAndPermutationsUpToTheLimit) {
  for (uint32_t n : {100u, 777u, 1547u})
    for (uint32_t k : {1u, 3u, 50u, 99u}) {
      SCOPED_TRACE(testing::Message() << n << " " << k);
      EXPECT_EQ(BinomialCoefficient(n, k), BinomialCoefficient(n, n - k));
      const long double viaCoefficient = BinomialCoefficient(n, k) * Factorial(k);
      // Compared as a ratio, because the two long double products can differ in their last bits.
      EXPECT_NEAR(Permutations(n, k) / viaCoefficient, 1, 1e-15L);
    }
  for (uint32_t n = 0; n <= 25; ++n)
    EXPECT_EQ(Permutations(n, n), Factorial(n)) << n;
}

// Less(10, 3) = (1+10+45)/1024 = 0.0546875, and Greater(10, 3) = 1 - (1+10+45+120)/1024 =
// 0.828125.
TEST(Binomial, KnownValues) {
  test::CheckAll({
      STAT_CASE(BinomialProbability(10, 3, 0.5L), "0.1171875"),
      STAT_CASE(BinomialProbability(10, 11, 0.5L), "0"),
      STAT_CASE(BinomialProbability(2000, 5, 0.5L), "0"),
      STAT_CASE(BinomialProbabilityLess(10, 3, 0.5L), "0.0546875"),
      STAT_CASE(BinomialProbabilityLess(10, 0, 0.5L), "0"),
      STAT_CASE(BinomialProbabilityLess(10, 20, 0.5L), "1"),
      STAT_CASE(BinomialProbabilityLess(10, -3, 0.5L), "0"),
      STAT_CASE(BinomialProbabilityGreater(10, 3, 0.5L), "0.828125"),
      STAT_CASE(BinomialProbabilityGreater(10, 10, 0.5L), "0"),
      STAT_CASE(BinomialProbabilityGreater(10, -5, 0.5L), "1"),
  });
}

TEST(Binomial, NoTrialsOrNoChanceIsAlwaysZeroSuccesses) {
  // P = 0 or N = 0: X is always 0, whatever N, K or P are otherwise.
  test::CheckAll({
      STAT_CASE(BinomialProbability(10, 0, 0), "1"),
      STAT_CASE(BinomialProbability(10, 3, 0), "0"),
      STAT_CASE(BinomialProbability(2000, 0, 0), "1"),
      STAT_CASE(BinomialProbability(0, 0, 0.3L), "1"),
      STAT_CASE(BinomialProbability(0, 1, 0.3L), "0"),
      STAT_CASE(BinomialProbabilityLess(10, 1, 0), "1"),
      STAT_CASE(BinomialProbabilityLess(10, 7, 0), "1"),
      STAT_CASE(BinomialProbabilityLess(10, 0, 0), "0"),
      STAT_CASE(BinomialProbabilityLess(10, -2, 0), "0"),
      STAT_CASE(BinomialProbabilityLess(0, 1, 0.3L), "1"),
      STAT_CASE(BinomialProbabilityLess(0, 0, 0.3L), "0"),
      STAT_CASE(BinomialProbabilityGreater(10, 0, 0), "0"),
      STAT_CASE(BinomialProbabilityGreater(10, 4, 0), "0"),
      STAT_CASE(BinomialProbabilityGreater(10, -1, 0), "1"),
      STAT_CASE(BinomialProbabilityGreater(-5, -1, 0), "1"),
      STAT_CASE(BinomialProbabilityGreater(0, -1, 0.3L), "1"),
      STAT_CASE(BinomialProbabilityGreater(0, 0, 0.3L), "0"),
  });
}

TEST(Binomial, CumulativeSumsAreRunningSumsOfTheTerms) {
  for (int32_t n : {1, 7, 30, 200, 1547}) {
    for (long double p : {0.013L, 0.5L, 0.87L}) {
      SCOPED_TRACE(testing::Message() << "n " << n << " p " << static_cast<double>(p));
      // Checks about eleven k per n, plus k = n + 1, where Less covers every term.
      const int32_t every = std::max(1, n / 10);
      long double running = 0;
      for (int32_t k = 0; k <= n + 1; ++k) {
        const long double point = BinomialProbability(n, k, p);
        if (k % every == 0 || k == n + 1) {
          // The same terms added in the same order: equal to the last bit.
          ASSERT_EQ(BinomialProbabilityLess(n, k, p), running) << k;
          // The three parts of the distribution must add to 1 within 1e-15.
          EXPECT_NEAR(running + point + BinomialProbabilityGreater(n, k, p), 1, 1e-15L) << k;
        }
        running += point;
      }
    }
  }
}

TEST(Binomial, TermsAgreeWithBoost) {
  for (uint32_t n : {10u, 100u, 1000u})
    for (long double p : {0.1L, 0.5L, 0.77L})
      for (uint32_t k = 0; k <= n; k += n / 10) {
        const boost::math::binomial_distribution<long double> b(n, p);
        // k steps by n/10, giving eleven points per n, each compared as a ratio to the Boost pdf.
        EXPECT_NEAR(BinomialProbability(n, k, p) / pdf(b, k), 1, 1e-13L) << n << " " << k;
      }
}

TEST(Binomial, BeyondTheLimitEveryTermIsZero) {
  // The coefficients above 1547 are 0; so are the sums, however many trials there are.
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(BinomialProbabilityLess(2000000000, 1000, 0.5L), 0);
  EXPECT_EQ(BinomialProbabilityGreater(2000000000, 5, 0.5L), 0);
  EXPECT_EQ(BinomialProbabilityGreater(1548, 5, 0.5L), 0);
  // The one-second bound fails if the sums form their 2e9 terms instead of returning 0 at once.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  // Outside [0, 1] the powers are evaluated as they stand, and may overflow.
  EXPECT_THROW(BinomialProbability(1547, 1547, 1e4L), EOverflow);
  EXPECT_THROW(BinomialProbabilityGreater(1548, 5, -1e4L), EOverflow);
}

// e^-2 = 0.1353352832 and P(3) = 8/6 e^-2. P(X < 3) = 5 e^-2 = 0.6766764162, and Greater(2, 2) is
// its complement.
TEST(Poisson, KnownValues) {
  test::CheckAll({
      STAT_CASE(PoissonProbability(0, 2), "0.1353352832"),
      STAT_CASE(PoissonProbability(3, 2), "0.1804470443"),
      STAT_CASE(PoissonProbability(0, 0), "1"),
      STAT_CASE(PoissonProbability(1548, 2), FactorialLimit),
      STAT_CASE(PoissonProbability(1548, 1e4L), FactorialLimit),
      STAT_CASE(PoissonProbability(-1, 2), FactorialLimit),
      STAT_CASE(PoissonProbabilityLess(0, 2), "0"),
      STAT_CASE(PoissonProbabilityLess(3, 2), "0.6766764162"),
      STAT_CASE(PoissonProbabilityGreater(2, 2), "0.3233235838"),
      STAT_CASE(PoissonProbabilityGreater(1548, 2), FactorialLimit),
      STAT_CASE(PoissonProbabilityLess(static_cast<uint32_t>(-1), 2), "0"),
      STAT_CASE(PoissonProbabilityLess(static_cast<uint32_t>(-3000), 2), "0"),
      STAT_CASE(PoissonProbabilityGreater(static_cast<uint32_t>(-1), 2), "1"),
      STAT_CASE(PoissonProbabilityGreater(static_cast<uint32_t>(-2), 2), "1"),
      // The power overflows before the factorial can bring it down.
      STAT_CASE(PoissonProbability(1547, 2000), "overflow"),
  });
}

TEST(Poisson, CumulativeSumsAreRunningSumsOfTheTerms) {
  for (long double lambda : {0.3L, 2.0L, 40.0L, 700.0L}) {
    SCOPED_TRACE(static_cast<double>(lambda));
    long double running = 0;
    for (uint32_t k = 0; k <= 1547; ++k) {
      if (k % 250 == 0 || k == 1547) {
        ASSERT_EQ(PoissonProbabilityLess(k, lambda), running) << k;
        // Exact equality, since Greater is 1 - Less(k+1) to the last bit.
        EXPECT_EQ(PoissonProbabilityGreater(k, lambda), 1 - PoissonProbabilityLess(k + 1, lambda));
      }
      running += PoissonProbability(static_cast<int32_t>(k), lambda);
    }
    EXPECT_NEAR(running, 1, 1e-15L);
    const boost::math::poisson_distribution<long double> poisson(lambda);
    EXPECT_NEAR(PoissonProbability(3, lambda) / pdf(poisson, 3), 1, 1e-15L);
  }
  // 1548 terms are the most a sum can take.
  EXPECT_NO_THROW(PoissonProbabilityGreater(1547, 2));
}

// GammaFunction(1548) equals Factorial(1547). A large negative half-integer underflows to 0.
TEST(GammaFunction, KnownValues) {
  test::CheckAll({
      STAT_CASE(GammaFunction(5), "24"),
      STAT_CASE(GammaFunction(1), "1"),
      STAT_CASE(GammaFunction(0.5L), "1.77245399"),
      STAT_CASE(GammaFunction(2.5L), "1.32934049"),
      STAT_CASE(GammaFunction(-0.5L), "-3.54490798"),
      STAT_CASE(GammaFunction(-1.3L), "3.32834645"),
      STAT_CASE(GammaFunction(0), GammaPole),
      STAT_CASE(GammaFunction(-2), GammaPole),
      STAT_CASE(GammaFunction(-2.00000000001L), GammaPole),
      // Within 1e-10 of 0 but positive: the factorial of -1 is asked for.
      STAT_CASE(GammaFunction(1e-11L), FactorialLimit),
      STAT_CASE(GammaFunction(1548), "1.9134198e4264"),
      STAT_CASE(GammaFunction(1549), FactorialLimit),
      STAT_CASE(GammaFunction(1e30L), FactorialLimit),
      STAT_CASE(GammaFunction(2000.5L), "overflow"),
      STAT_CASE(GammaFunction(-3000.5L), "0"),
  });
}

TEST(GammaFunction, WithinThePolynomialsErrorOfTheLibrary) {
  for (long double x = -6.95L; x < 40; x += 0.1L) {
    // Skips points near integers because of the poles at 0 and below; the ratio to std::tgamma
    // must stay within 3e-7.
    if (std::fabs(x - std::round(x)) < 1e-6L)
      continue;
    const long double expected = std::tgamma(x);
    EXPECT_NEAR(GammaFunction(x) / expected, 1, 3e-7L) << static_cast<double>(x);
  }
}

} // namespace
} // namespace vezaza
