// Calculate for the seven forward continuous distributions, every range type and both fixed
// ends, against Boost.Math in double precision on a grid of parameters and bounds. The
// expected value is the probability of the range itself (P(X < A), P(X > A), P(A < X < B) and
// its complement, 0 for an empty range), so a swapped tail, a wrong target or a wrong
// parameter order fails. Each distribution is allowed the documented accuracy of the library
// function behind it, once per evaluation, plus half a unit of the tenth decimal shown.
#include "core/analysis/calculate_fixture.h"

#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/exponential.hpp>
#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/distributions/lognormal.hpp>
#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/students_t.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace vezaza::testing {
namespace {

namespace bm = boost::math;

// The lower and upper tail of a reference distribution.
struct TTails {
  std::function<double(double)> Lower, Upper;
};

template <class Dist> TTails TailsOf(const Dist &dist) {
  return {[dist](double x) { return bm::cdf(dist, x); },
          [dist](double x) { return bm::cdf(bm::complement(dist, x)); }};
}

// P(X in range r) by the range's definition; < and <= coincide for a continuous distribution.
double RangeProbability(int r, double a, double b, const TTails &t) {
  switch (RangeGroup(r)) {
  case rgPoint:
    return 0;
  case rgLower:
    return t.Lower(a);
  case rgUpper:
    return t.Upper(a);
  case rgInside:
    return b > a ? t.Lower(b) - t.Lower(a) : 0;
  default:
    return b > a ? t.Lower(a) + t.Upper(b) : 1;
  }
}

// Half a unit of the tenth decimal: the answer holds the value it shows.
constexpr double Shown = 5e-11;

struct TParams {
  std::string Mean, SDev; // SDev empty: the distribution has one parameter
};

struct TForwardGrid {
  const char *Name;
  int Distribution;
  std::vector<TParams> Params;
  std::vector<std::string> Bounds;
  std::function<TTails(double, double)> Reference;
  // The library function's accuracy for one evaluation with these parameters.
  std::function<double(double, double)> Accuracy;
};

std::vector<TForwardGrid> Grids() {
  return {
      // NormalProbability: Abramowitz and Stegun 26.2.17, absolute error below 7.5e-8.
      {"Normal",
       dkNormal,
       {{"0", "1"}, {"-3.5", "0.25"}, {"10", "7"}},
       {"-5", "-3.75", "-3.3", "-1.2", "0", "0.4", "2.5", "10", "21"},
       [](double m, double s) { return TailsOf(bm::normal_distribution<double>(m, s)); },
       [](double, double) { return 1e-7; }},
      // ExponentialProbability: 1 - exp(-X/Mean) in extended precision.
      {"Exponential",
       dkExponential,
       {{"0.5", ""}, {"2", ""}, {"100", ""}},
       {"-1", "0", "0.1", "1", "3.7", "250"},
       [](double m, double) {
         const TTails t = TailsOf(bm::exponential_distribution<double>(1 / m));
         return TTails{[t](double x) { return x < 0 ? 0.0 : t.Lower(x); },
                       [t](double x) { return x < 0 ? 1.0 : t.Upper(x); }};
       },
       [](double, double) { return 1e-15; }},
      // LogNormalProbability: single precision (erfc with fractional error below 1.2e-7,
      // arguments and result rounded to 32-bit floats).
      {"LogNormal",
       dkLogNormal,
       {{"0", "1"}, {"1.2", "0.5"}, {"-0.5", "2"}},
       {"0.05", "0.7", "1", "3.3", "20"},
       [](double m, double s) { return TailsOf(bm::lognormal_distribution<double>(m, s)); },
       [](double, double) { return 1e-6; }},
      // StudentTProbability: the exact finite series 26.7.3/26.7.4 in extended precision.
      {"Student T",
       dkStudentT,
       {{"1", ""}, {"2", ""}, {"3", ""}, {"7", ""}, {"10", ""}, {"30", ""}},
       {"-4", "-1.5", "0", "0.7", "2.228", "6"},
       [](double nu, double) { return TailsOf(bm::students_t_distribution<double>(nu)); },
       [](double, double) { return 1e-14; }},
      // 1 - ChiSquaredUpperTail: single precision; the 32-bit LogGamma of nu/2 sets the
      // relative accuracy of the incomplete gamma function.
      {"Chi-Squared",
       dkChiSquared,
       {{"1", ""}, {"2", ""}, {"5", ""}, {"12", ""}, {"30", ""}},
       {"0", "0.3", "2", "3.841459", "11", "40"},
       [](double nu, double) { return TailsOf(bm::chi_squared_distribution<double>(nu)); },
       [](double, double) { return 1e-6; }},
      // FProbability: the exact finite series 26.6.4/26.6.5/26.6.8; with both counts odd and
      // 3 or more its correction term carries the error of GammaFunction (6.1.36, 3e-7).
      {"F",
       dkF,
       {{"1", "1"},
        {"2", "10"},
        {"3", "5"},
        {"5", "3"},
        {"3", "4"},
        {"4", "7"},
        {"7", "9"},
        {"10", "2"},
        {"1", "6"},
        {"6", "1"}},
       {"0.1", "0.5", "1", "2.3", "4.102821", "15"},
       [](double m, double n) { return TailsOf(bm::fisher_f_distribution<double>(m, n)); },
       [](double m, double n) {
         const bool bothOdd = std::fmod(m, 2) == 1 && std::fmod(n, 2) == 1;
         return bothOdd && m >= 3 && n >= 3 ? 4e-7 : 1e-14;
       }},
  };
}

// Every range type and both fixed ends (the fixed end must not matter to a forward
// distribution) over every parameter set and every pair of bounds, B below A included.
TEST(CalculateForward, EveryRangeTypeMatchesBoost) {
  for (const TForwardGrid &grid : Grids()) {
    int runs = 0;
    double worst = 0;
    for (const TParams &params : grid.Params) {
      const TTails ref = grid.Reference(Num(params.Mean), Num(params.SDev));
      const double accuracy = grid.Accuracy(Num(params.Mean), Num(params.SDev));
      for (int r = 0; r < RangeTypeCount; ++r)
        for (int fix : {feFixA, feFixB})
          for (const std::string &a : grid.Bounds)
            for (const std::string &b : grid.Bounds) {
              if (!HasTwoBounds(r) && b != grid.Bounds.front())
                continue; // B is not read by a one-bound range
              const TInputs in = RowInputs(params.Mean, params.SDev, a, b);
              CalcState c;
              const std::string what = Describe(grid.Distribution, r, fix, in);
              const double got =
                  static_cast<double>(AnswerOf(c.Calculate(grid.Distribution, r, fix, in), what));
              const double want = RangeProbability(r, Num(a), Num(b), ref);
              const int evaluations = HasTwoBounds(r) ? 2 : 1;
              EXPECT_NEAR(got, want, evaluations * accuracy + Shown) << grid.Name << ": " << what;
              worst = std::max(worst, std::fabs(got - want));
              ++runs;
            }
    }
    RecordProperty(std::string(grid.Name) + " worst", std::to_string(worst));
    std::printf("%-12s %5d runs, largest difference from Boost %.3g\n", grid.Name, runs, worst);
  }
}

// The answers as the window shows them, with seven decimals.
TEST(CalculateForward, KnownAnswersAsShown) {
  struct Row {
    int d, r;
    TInputs in;
    const char *text;
  } rows[] = {
      {dkNormal, rtLess, {"0", "1", "0", {}}, "0.5000000"},
      {dkNormal, rtLessEqual, {"0", "1", "0", {}}, "0.5000000"},
      {dkNormal, rtGreater, {"100", "15", "130", {}}, "0.0227501"},
      {dkExponential, rtLess, {"2", {}, "1", {}}, "0.3934693"},
      {dkStudentT, rtGreater, {"10", {}, "2.228", {}}, "0.0250059"},
      {dkChiSquared, rtGreater, {"1", {}, "3.841459", {}}, "0.0500000"},
      {dkChiSquared, rtLess, {"1", {}, "3.841459", {}}, "0.9500000"},
      {dkF, rtLess, {"2", "10", "4.102821", {}}, "0.9500000"},
      {dkLogNormal, rtLess, {"0", "1", "1", {}}, "0.5000000"},
  };
  for (const Row &row : rows) {
    CalcState c(7);
    const TOutcome o = c.Calculate(row.d, row.r, feFixA, row.in);
    EXPECT_FALSE(o.Threw) << o.Error;
    EXPECT_EQ(o.Text, row.text) << Describe(row.d, row.r, feFixA, row.in);
  }
}

} // namespace
} // namespace vezaza::testing
