// The continuous distributions of the high-precision tier against the same distributions at
// 50 digits: both tails far out (down to the smallest long double) and both quantiles for
// tail probabilities from 1e-300 to 1 - 1e-12, for large parameters too. The fields of the
// main window cannot hold such probabilities, so the quantiles are checked here directly.
#include "core/analysis/highprecision.h"
#include "core/analysis/test_highprecision_truth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace vezaza::testing::truth {
namespace {

// One distribution under test: a name for failure messages, a factory for the high-precision
// object, a factory for its 50-digit counterpart, and the bounds x at which both tails are
// compared.
struct TContinuousCase {
  std::string Name;
  std::function<std::unique_ptr<hp::TContinuous>()> Ours;
  std::function<TBigContinuous()> Truth;
  std::vector<long double> Bounds;
};

// Each value is used as a lower-tail and as an upper-tail probability. 0.5 - 1e-12 and 0.5 probe
// the median, and 1 - 1e-12 is the nearest to 1 in the list.
const std::vector<long double> TailProbabilities = {
    1e-300L, 1e-100L, 1e-20L, 1e-5L, 0.025L, 0.3L, 0.5L - 1e-12L, 0.5L, 0.9L, 0.975L, 1 - 1e-12L};

// Bounds reach far into the tails, such as -40 and 40 for the standard normal or 1e20 for F(1, 1).
// Parameters go up to 1e6 for t, chi-squared and F. The factories are lambdas, so every test
// builds fresh objects.
std::vector<TContinuousCase> Cases() {
  return {
      {"Normal(0, 1)",
       [] { return hp::Normal(0, 1); },
       [] { return BigNormal(0, 1); },
       {-40, -38.5L, -20, -8, -1.5L, -1e-10L, 0, 1e-10L, 0.3L, 1.959963984540054L, 6, 37.5L, 40}},
      {"Normal(100, 15)",
       [] { return hp::Normal(100, 15); },
       [] { return BigNormal(100, 15); },
       {-500, 40, 99.999L, 130, 700}},
      {"LogNormal(0, 1)",
       [] { return hp::LogNormal(0, 1); },
       [] { return BigLogNormal(0, 1); },
       {1e-30L, 0.01L, 1, 3, 1e10L, 1e30L}},
      {"LogNormal(2, 0.25)",
       [] { return hp::LogNormal(2, 0.25L); },
       [] { return BigLogNormal(2, Big(0.25)); },
       {1, 7.389L, 20, 100}},
      {"Exponential(1)",
       [] { return hp::Exponential(1); },
       [] { return BigExponential(1); },
       {1e-12L, 0.5L, 1, 10, 700, 11000}},
      {"Exponential(1e5)",
       [] { return hp::Exponential(1e5L); },
       [] { return BigExponential(Big(100000)); },
       {1, 1e5L, 5e6L}},
      {"t(1)",
       [] { return hp::StudentT(1); },
       [] { return BigStudentT(1); },
       {-1e10L, -3, -1e-9L, 0, 2.5L, 1e15L}},
      {"t(2)",
       [] { return hp::StudentT(2); },
       [] { return BigStudentT(2); },
       {-1e6L, -3, -1e-9L, 0.5L, 40}},
      {"t(30)",
       [] { return hp::StudentT(30); },
       [] { return BigStudentT(30); },
       {-40, -2.042L, 1e-9L, 0.5L, 2.75L, 1e4L}},
      {"t(1e6)",
       [] { return hp::StudentT(1e6L); },
       [] { return BigStudentT(Big(1000000)); },
       {-38, -1.96L, 0.1L, 5, 37}},
      {"ChiSquared(1)",
       [] { return hp::ChiSquared(1); },
       [] { return BigChiSquared(1); },
       {1e-300L, 1e-10L, 0.5L, 3.841458820694124L, 100, 10000}},
      {"ChiSquared(7)",
       [] { return hp::ChiSquared(7); },
       [] { return BigChiSquared(7); },
       {1e-6L, 2, 7, 14.067L, 200}},
      {"ChiSquared(1e6)",
       [] { return hp::ChiSquared(1e6L); },
       [] { return BigChiSquared(Big(1000000)); },
       {1e-10L, 5e5L, 990000, 1e6L, 1.001e6L, 1.02e6L, 2e6L}},
      {"F(1, 1)",
       [] { return hp::FDistribution(1, 1); },
       [] { return BigF(1, 1); },
       {1e-20L, 1e-3L, 0.5L, 1, 161.4476L, 1e20L}},
      {"F(2, 2)",
       [] { return hp::FDistribution(2, 2); },
       [] { return BigF(2, 2); },
       {1e-20L, 0.5L, 1, 19, 1e20L}},
      {"F(5, 30)",
       [] { return hp::FDistribution(5, 30); },
       [] { return BigF(5, 30); },
       {1e-10L, 0.3L, 1, 2.53L, 100, 1e6L}},
      {"F(30, 5)",
       [] { return hp::FDistribution(30, 5); },
       [] { return BigF(30, 5); },
       {1e-10L, 0.3L, 1, 4.5L, 1e10L}},
      {"F(1000, 1e6)",
       [] { return hp::FDistribution(1000, 1e6L); },
       [] { return BigF(1000, Big(1000000)); },
       {0.5L, 0.95L, 1, 1.05L, 1.2L, 3}},
  };
}

// At 20 significant digits a long double bound such as 1.959963984540054 prints without rounding
// it together with its neighbours.
std::string Describe(const std::string &name, const char *what, long double v) {
  std::ostringstream out;
  out.precision(20);
  out << name << " " << what << " " << v;
  return out.str();
}

// Lower and Upper are each checked on their own against the 50-digit values, so a far upper tail
// must be accurate by itself and not come out as 1 - Lower. The shown text passed is empty.
TEST(HighPrecisionFunctions, BothTailsAgreeWithFiftyDigits) {
  for (const TContinuousCase &c : Cases()) {
    const auto ours = c.Ours();
    const TBigContinuous truth = c.Truth();
    for (long double x : c.Bounds) {
      ExpectProbability(ours->Lower(x), "", truth.Lower(Big(x)), Describe(c.Name, "P(X <= x)", x));
      ExpectProbability(ours->Upper(x), "", truth.Upper(Big(x)), Describe(c.Name, "P(X > x)", x));
    }
  }
}

// Quantile is compared with the lower-tail 50-digit quantile and UpperQuantile with the upper-tail
// one. Each BigQuantile call also receives the value just computed.
TEST(HighPrecisionFunctions, QuantilesOfBothTailsAgreeWithFiftyDigits) {
  for (const TContinuousCase &c : Cases()) {
    const auto ours = c.Ours();
    const TBigContinuous truth = c.Truth();
    for (long double p : TailProbabilities) {
      const long double lower = ours->Quantile(p);
      ExpectQuantile(lower, BigQuantile(truth, Big(p), false, lower),
                     Describe(c.Name, "lower quantile", p));
      const long double upper = ours->UpperQuantile(p);
      ExpectQuantile(upper, BigQuantile(truth, Big(p), true, upper),
                     Describe(c.Name, "upper quantile", p));
    }
  }
}

// The ends of the quantiles: the support's start, or infinity where the distribution has
// no end.
TEST(HighPrecisionFunctions, QuantilesAtTheEnds) {
  // Every comparison uses EXPECT_EQ, so the ends must come back exactly: the support's start,
  // which is -inf for normal and t and 0 for the rest, and +inf at the open end.
  const long double inf = std::numeric_limits<long double>::infinity();
  struct TEnd {
    const char *Name;
    std::unique_ptr<hp::TContinuous> D;
    long double Start;
  };
  // TEnd holds a unique_ptr, so the array cannot be copied and the loop walks it by const
  // reference.
  TEnd ends[] = {{"normal", hp::Normal(0, 1), -inf},    {"lognormal", hp::LogNormal(0, 1), 0},
                 {"t(1)", hp::StudentT(1), -inf},       {"t(9)", hp::StudentT(9), -inf},
                 {"chi-squared", hp::ChiSquared(4), 0}, {"F", hp::FDistribution(3, 8), 0},
                 {"exponential", hp::Exponential(2), 0}};
  for (const TEnd &e : ends) {
    // A probability of 0 below gives the start, and so does a probability of 1 above. Quantile(1)
    // and UpperQuantile(0) must reach +inf.
    EXPECT_EQ(e.D->Quantile(0), e.Start) << e.Name;
    EXPECT_EQ(e.D->UpperQuantile(1), e.Start) << e.Name;
    EXPECT_EQ(e.D->Quantile(1), inf) << e.Name;
    EXPECT_EQ(e.D->UpperQuantile(0), inf) << e.Name;
  }
}

} // namespace
} // namespace vezaza::testing::truth
