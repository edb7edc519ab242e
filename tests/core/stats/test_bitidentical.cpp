// The library shares work between the terms of a sum, the points of a quantile search and
// the rows of a table; these tests hold it to the straightforward implementations in
// test_bitidentical_reference.cpp over large grids, to the last bit of every value (the ten
// significant bytes of a long double, the four of a float) and to the type, message and code
// of every error.
#include "test_bitidentical_reference.h"

#include "core/stats/discrete.h"
#include "core/stats/errors.h"
#include "core/stats/fpcheck.h"
#include "core/stats/gammabeta.h"
#include "core/stats/tfseries.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

using namespace vezaza;

// How one call ended: the bytes of its value, or its error.
struct TOutcome {
  std::string Error; // dynamic type name, code and message; empty for a value
  std::array<unsigned char, 10> Bytes{};
  std::string Shown;
  bool operator==(const TOutcome &o) const { return Error == o.Error && Bytes == o.Bytes; }
};

void PrintTo(const TOutcome &o, std::ostream *out) {
  *out << (o.Error.empty() ? o.Shown : o.Error);
}

template <class Fn> TOutcome Run(Fn f) {
  TOutcome o;
  try {
    const auto value = f();
    static_assert(sizeof value >= 4);
    std::memcpy(o.Bytes.data(), &value, std::min<std::size_t>(sizeof value, 10));
    char text[48];
    std::snprintf(text, sizeof text, "%.21Lg", static_cast<long double>(value));
    o.Shown = text;
  } catch (const EStStatError &e) {
    o.Error = "EStStatError " + std::to_string(e.ErrorCode) + " '" + e.what() + "'";
  } catch (const EGeneralError &e) {
    o.Error = std::string(typeid(e).name()) + " '" + e.what() + "'";
  }
  return o;
}

// Compares the library's call with the reference's; counts the cases that ended in an error
// so each grid can show it reached the error paths too.
struct TTally {
  int Cases = 0;
  int Errors = 0;
};

template <class Ours, class Theirs>
void Same(TTally &tally, const std::string &what, Ours ours, Theirs theirs) {
  const TOutcome a = Run(ours), b = Run(theirs);
  ++tally.Cases;
  if (!b.Error.empty())
    ++tally.Errors;
  EXPECT_EQ(a, b) << what;
}

constexpr long double Inf = std::numeric_limits<long double>::infinity();
constexpr long double NaN = std::numeric_limits<long double>::quiet_NaN();

std::string Args(long double a, long double b, long double c = 0) {
  char text[96];
  std::snprintf(text, sizeof text, "(%.10Lg, %.10Lg, %.10Lg)", a, b, c);
  return text;
}

TEST(BitIdentical, PowersOfOneBaseMatchIntPowerAndItsOverflows) {
  const std::vector<long double> bases = {
      0,      -0.0L,   1,       -1,       0.5L,    -0.5L,    2,   -2,  1.0000001L, 10,
      1e100L, 1e-100L, 1e2000L, 1e-3000L, 0.9999L, 3e-4950L, NaN, Inf, -Inf};
  std::vector<uint64_t> exponents;
  for (uint64_t e = 0; e <= 70; ++e)
    exponents.push_back(e);
  // Large exponents first and last, so squares formed late, and an overflow met early, are
  // both covered by one object.
  for (uint64_t e : {1547ull, 65535ull, 1ull << 20, (1ull << 32) + 1, 1ull << 63, 3ull, 2047ull})
    exponents.insert(exponents.begin(), e), exponents.push_back(e);
  TTally tally;
  for (const long double base : bases) {
    fp::TPowers powers(base);
    for (const uint64_t e : exponents)
      Same(
          tally, Args(base, e), [&] { return powers(e); }, [&] { return fp::IntPower(base, e); });
  }
  EXPECT_GT(tally.Errors, 100);
}

const std::vector<long double> Probabilities = {
    0, 1, 0.5L, 0.3L, 0.001L, 0.999L, 1e-30L, 1 - 1e-15L, -0.5L, 1.5L, 2, NaN, Inf};

// Both binomial sums against their straightforward forms.
void SameBinomialSums(TTally &tally, int32_t n, int32_t k, long double p) {
  Same(
      tally, "Less" + Args(n, k, p), [=] { return BinomialProbabilityLess(n, k, p); },
      [=] { return reference::BinomialProbabilityLess(n, k, p); });
  Same(
      tally, "Greater" + Args(n, k, p), [=] { return BinomialProbabilityGreater(n, k, p); },
      [=] { return reference::BinomialProbabilityGreater(n, k, p); });
}

TEST(BitIdentical, BinomialSumsOverEveryBoundForSmallTrials) {
  TTally tally;
  for (int32_t n = -3; n <= 45; ++n)
    for (int32_t k = -2; k <= std::max(n, 0) + 2; ++k)
      for (const long double p : Probabilities) {
        SameBinomialSums(tally, n, k, p);
      }
  EXPECT_GT(tally.Errors, 1000);
}

TEST(BitIdentical, BinomialSumsAtManyTrialsAndBeyondTheFactorialLimit) {
  TTally tally;
  const std::vector<int32_t> trials = {101, 1546, 1547, 1548, 5000, 2147483647};
  for (const int32_t n : trials)
    for (const int32_t k : {INT32_MIN, -1, 0, 1, n / 3, n / 2 + 1, n, INT32_MAX})
      for (const long double p : {0.5L, 1e-30L, 2.0L, -0.5L, NaN}) {
        if (n > 1547 && p == 2 && k < n / 2)
          continue; // billions of zero terms before the powers overflow
        SameBinomialSums(tally, n, k, p);
      }
  EXPECT_GT(tally.Errors, 50);
}

TEST(BitIdentical, PoissonSumsUpToAndPastTheFactorialLimit) {
  TTally tally;
  const std::vector<long double> means = {0,  1e-300L, 0.5L,     3,   20.5L, 1000, 1e4L,
                                          -3, -20000,  3e-4950L, NaN, Inf,   1e-5L};
  const std::vector<uint32_t> counts = {
      0, 1, 2, 3, 10, 50, 170, 171, 500, 1547, 1548, 1549, 0x7fffffffu, 0x80000000u, UINT32_MAX};
  for (const long double lambda : means)
    for (const uint32_t k : counts) {
      Same(
          tally, "Less" + Args(k, lambda), [=] { return PoissonProbabilityLess(k, lambda); },
          [=] { return reference::PoissonProbabilityLess(k, lambda); });
      Same(
          tally, "Greater" + Args(k, lambda), [=] { return PoissonProbabilityGreater(k, lambda); },
          [=] { return reference::PoissonProbabilityGreater(k, lambda); });
    }
  EXPECT_GT(tally.Errors, 60);
}

TEST(BitIdentical, StudentTSeriesAgainstProductsFormedAfreshForEveryK) {
  TTally tally;
  const std::vector<long double> points = {0,         -0.0L, 1e-30L, 0.5L, -0.5L,  1,   -1,
                                           2.228139L, 10,    -10,    1e6L, 1e300L, Inf, NaN};
  for (int32_t nu = -1; nu <= 41; ++nu)
    for (const long double t : points)
      Same(
          tally, "Area" + Args(nu, t), [=] { return StudentTArea(nu, t); },
          [=] { return reference::StudentTArea(nu, t); });
  for (const int32_t nu : {100, 101, 299, 300, 1000, 1001, 3210, 3211, 3212})
    for (const long double t : {-1.0L, 0.5L, 1.0L})
      Same(
          tally, "Probability" + Args(nu, t), [=] { return StudentTProbability(nu, t); },
          [=] { return reference::StudentTProbability(nu, t); });
  EXPECT_GT(tally.Errors, 40);
}

TEST(BitIdentical, FSeriesForEveryParityOfTheCounts) {
  TTally tally;
  const std::vector<long double> points = {1e-30L, 0.1L, 0.5L, 1, 2.5L, 10, 1e6L, 0, -1, NaN, Inf};
  std::vector<uint32_t> counts;
  for (uint32_t c = 0; c <= 24; ++c)
    counts.push_back(c);
  for (const uint32_t c : {99u, 100u, 1000u, 1001u})
    counts.push_back(c);
  for (const uint32_t m : counts)
    for (const uint32_t n : counts)
      for (const long double f : points)
        Same(
            tally, "F" + Args(m, n, f), [=] { return FProbability(m, n, f); },
            [=] { return reference::FProbability(m, n, f); });
  EXPECT_GT(tally.Errors, 2000);
}

// The F series stop where the rest of their terms cannot change a bit of the sum, and raise at
// once the overflow their growing coefficients would have met further on. Counts whose full
// series the reference sums in about a second at most (up to about 2 * 10^6), and counts up to
// 2^32 - 1 where the full series ends early in an overflow (both odd: only a numerator that
// large, as the area over the denominator's terms comes first); for each series, small and large
// F, so some stop after a few terms and others run to their end. Among them, rows whose
// largest coefficient lies within the log-gamma estimate's margin of the overflow threshold,
// on both sides of it, which only the coefficients formed to the end decide.
TEST(BitIdentical, FSeriesThatStopEarlyAtLargeCounts) {
  struct TCase {
    uint32_t M, N;
    long double F;
  };
  constexpr uint32_t Max = 4294967295u, MaxSigned = 2147483647u;
  const std::vector<TCase> cases = {
      // Even numerator: the series in 1 - x, as long as half the numerator count.
      {2000000, 1, 1e-6L},
      {2000000, 7, 1e-3L},
      {2000000, 1000, 1e-3L},
      {2000000, 2000001, 0.999L},
      {400000, 4000, 1},
      {400000, 9, 1e6L},
      {Max - 1, Max, 1},
      {Max - 1, MaxSigned, 1e6L},
      // Odd numerator, even denominator: the series in x, as long as half the denominator.
      {1, 2000000, 1e6L},
      {7, 2000000, 1},
      {1001, 2000000, 1e3L},
      {5, 2000000, 1e30L},
      {999, 400000, 2},
      {4001, Max - 1, 1e30L},
      {4001, MaxSigned - 1, 1e6L},
      {3031, 1997098, 1e6L},
      {3033, 1988560, 1e6L},
      {3039, 1963238, 1e6L},
      // Both odd: the area over the denominator's terms, the correction over the numerator's.
      {3, 2000001, 1e-3L},
      {1, 1999999, 1e6L},
      {2000001, 1, 1},
      {1999999, 5, 1e-6L},
      {1999999, 3001, 1e6L},
      {Max, 3001, 1e-6L},
      {MaxSigned, 4001, 1e-6L}};
  TTally tally;
  for (const TCase &c : cases)
    Same(
        tally, "F" + Args(c.M, c.N, c.F), [=] { return FProbability(c.M, c.N, c.F); },
        [=] { return reference::FProbability(c.M, c.N, c.F); });
  EXPECT_GT(tally.Errors, 4);
  EXPECT_LT(tally.Errors, tally.Cases - 10);
}

const std::vector<float> SinglePoints = {0,    1e-30f, 0.01f,      0.3f,      0.5f,  0.999f,
                                         1,    1.5f,   3.3f,       10,        50.5f, 300,
                                         1e4f, -1,     float(NaN), float(Inf)};
const std::vector<float> Shapes = {0.5f, 1, 2.5f, 7, 50, 1e5f, 0, -1, float(NaN), float(Inf)};

TEST(BitIdentical, IncompleteBetaAndGammaWithTheirLogGammaTermsFormedOnce) {
  TTally tally;
  for (const float a : Shapes)
    for (const float b : Shapes)
      for (const float x : {0.0f, 1e-6f, 0.2f, 0.5f, 0.77f, 1.0f, -0.5f, 2.5f})
        for (const auto &[lower, upper] : {std::pair{0.0f, 1.0f}, {-2.0f, 3.0f}, {1.0f, 1.0f}})
          Same(
              tally, "Beta" + Args(x, a, b) + Args(lower, upper),
              [=] { return BetaDistribution(x, a, b, lower, upper); },
              [=] { return reference::BetaDistribution(x, a, b, lower, upper); });
  for (const float a : Shapes)
    for (const float x : SinglePoints) {
      Same(
          tally, "Series" + Args(a, x), [=] { return GammaSeries(a, x); },
          [=] { return reference::GammaSeries(a, x); });
      Same(
          tally, "Fraction" + Args(a, x), [=] { return GammaFraction(a, x); },
          [=] { return reference::GammaFraction(a, x); });
      Same(
          tally, "Incomplete" + Args(a, x), [=] { return IncompleteGamma(a, x); },
          [=] { return reference::IncompleteGamma(a, x); });
    }
  EXPECT_GT(tally.Errors, 1000);
}

const std::vector<int32_t> Counts = {-1, 0, 1, 2, 3, 4, 5, 10, 12, 30, 100, 1000, 100000};

TEST(BitIdentical, ChiSquaredFAndTTails) {
  TTally tally;
  for (const int32_t nu : Counts)
    for (const float x : SinglePoints) {
      Same(
          tally, "ChiSquared" + Args(x, nu), [=] { return ChiSquaredUpperTail(x, nu); },
          [=] { return reference::ChiSquaredUpperTail(x, nu); });
      for (const bool two : {true, false})
        Same(
            tally, "T" + Args(x, nu, two), [=] { return StudentTTail(x, nu, two); },
            [=] { return reference::StudentTTail(x, nu, two); });
      for (const int32_t m : {0, 1, 2, 5, 12, 100})
        Same(
            tally, "F" + Args(x, m, nu), [=] { return FUpperTail(x, m, nu); },
            [=] { return reference::FUpperTail(x, m, nu); });
    }
  EXPECT_GT(tally.Errors, 300);
}

const std::vector<float> SearchProbabilities = {-0.1f,     0,     1e-6f, 0.001f,    0.01f, 0.05f,
                                                0.1f,      0.25f, 0.5f,  0.75f,     0.9f,  0.99f,
                                                0.999999f, 1,     1.1f,  float(NaN)};

TEST(BitIdentical, QuantileSearchesWithFixedLogGammaTerms) {
  TTally tally;
  for (const int32_t nu : Counts)
    for (const float p : SearchProbabilities) {
      Same(
          tally, "ChiSquared" + Args(p, nu), [=] { return InverseChiSquaredUpperTail(p, nu); },
          [=] { return reference::InverseChiSquaredUpperTail(p, nu); });
      Same(
          tally, "T" + Args(p, nu), [=] { return InverseStudentTTwoTailed(p, nu); },
          [=] { return reference::InverseStudentTTwoTailed(p, nu); });
      for (const int32_t m : {0, 1, 3, 12})
        Same(
            tally, "F" + Args(p, m, nu), [=] { return InverseFUpperTail(p, m, nu); },
            [=] { return reference::InverseFUpperTail(p, m, nu); });
    }
  EXPECT_GT(tally.Errors, 200);
}

// Every value of the critical t table, row by row with the values shared within a row, and
// rows whose probabilities end in errors part-way.
TEST(BitIdentical, CriticalTTableRowsShareTheirSearchPoints) {
  TTally tally;
  for (int32_t nu = 1; nu <= 300; ++nu) {
    TStudentTQuantiles row(nu);
    for (const long double area : CriticalTProbabilities) {
      const auto p = static_cast<float>(2 * area);
      Same(
          tally, "row" + Args(p, nu), [&] { return row.TwoTailed(p); },
          [=] { return reference::InverseStudentTTwoTailed(p, nu); });
    }
  }
  for (const int32_t nu : {-1, 0, 1, 7, 3211}) {
    TStudentTQuantiles row(nu);
    for (const float p : SearchProbabilities)
      Same(
          tally, "row" + Args(p, nu), [&] { return row.TwoTailed(p); },
          [=] { return reference::InverseStudentTTwoTailed(p, nu); });
  }
  EXPECT_GT(tally.Errors, 30);
}

} // namespace
