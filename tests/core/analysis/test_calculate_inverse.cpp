// The five inverse distributions, every range type with a bound and both fixed ends: the
// answer, typed into the matching forward distribution as the missing end, gives back the
// probability p within the precision of the inverse. The forward rows are checked against
// Boost.Math elsewhere, so a wrong target, a swapped tail or a wrong parameter order in an
// inverse row fails here.
#include "core/analysis/calculate_fixture.h"

#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/distributions/lognormal.hpp>
#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/students_t.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace vezaza::testing {
namespace {

namespace bm = boost::math;

struct TInverseParams {
  std::string Mean, SDev;         // SDev empty: one parameter
  std::vector<std::string> Fixed; // values for the given end E
};

struct TInverseGrid {
  const char *Name;
  int Inverse, Forward;
  std::vector<TInverseParams> Params;
  std::function<double(double, double, double)> LowerTail; // P(X < x) for the parameters
  // How far the probability of the answer may stray from p, for the parameters.
  std::function<double(double, double)> Precision;
};

// The single tier rounds each LogGamma value to a 32-bit float (relative 6e-8) before the
// incomplete beta or gamma function combines them, so its relative accuracy falls with the
// size of those logarithms; the quantile search itself settles to 3e-7 in the argument.
double SinglePrecision(std::initializer_list<double> gammaArguments) {
  double logs = 0;
  for (double x : gammaArguments)
    logs += std::fabs(std::lgamma(x));
  return 1e-6 + 6e-8 * logs;
}

std::vector<TInverseGrid> Grids() {
  return {
      // InverseNormal: 26.2.23, error below 4.5e-4 in the deviate, so below 4.5e-4 times the
      // largest density 0.3989 in probability.
      {"Inverse Normal",
       dkInverseNormal,
       dkNormal,
       {{"0", "1", {"-1.5", "0", "0.7"}}, {"10", "2.5", {"6", "10", "13.1"}}},
       [](double m, double s, double x) {
         return bm::cdf(bm::normal_distribution<double>(m, s), x);
       },
       [](double, double) { return 1.8e-4 + 3e-7; }},
      // The single-precision inverses: the quantile search settles to 3e-7 in the argument,
      // the distribution functions are good to single precision.
      {"Inverse Student T",
       dkInverseStudentT,
       dkStudentT,
       {{"1", "", {"-1.2", "0", "0.9"}},
        {"4", "", {"-1.2", "0", "0.9"}},
        {"10", "", {"-1.2", "0", "0.9"}},
        {"30", "", {"-1.2", "0", "0.9"}}},
       [](double nu, double, double x) {
         return bm::cdf(bm::students_t_distribution<double>(nu), x);
       },
       [](double nu, double) {
         return SinglePrecision({(nu + 1) / 2, nu / 2, 0.5});
       }},
      {"Inverse Chi-Squared",
       dkInverseChiSquared,
       dkChiSquared,
       {{"1", "", {"0.5", "2.5", "9"}},
        {"3", "", {"0.5", "2.5", "9"}},
        {"10", "", {"2.5", "9", "24"}},
        {"25", "", {"9", "24", "40"}}},
       [](double nu, double, double x) {
         return bm::cdf(bm::chi_squared_distribution<double>(nu), x);
       },
       [](double nu, double) { return SinglePrecision({nu / 2}); }},
      {"Inverse F",
       dkInverseF,
       dkF,
       {{"2", "10", {"0.4", "1", "3"}},
        {"3", "5", {"0.4", "1", "3"}},
        {"7", "9", {"0.4", "1", "3"}},
        {"1", "1", {"0.4", "1", "3"}}},
       [](double m, double n, double x) {
         return bm::cdf(bm::fisher_f_distribution<double>(m, n), x);
       },
       [](double m, double n) {
         return SinglePrecision({(m + n) / 2, m / 2, n / 2});
       }},
      {"Inverse LogNormal",
       dkInverseLogNormal,
       dkLogNormal,
       {{"0", "1", {"0.4", "1", "3.3"}}, {"1.2", "0.5", {"1.5", "3.3", "6"}}},
       [](double m, double s, double x) {
         return bm::cdf(bm::lognormal_distribution<double>(m, s), x);
       },
       [](double, double) { return 1e-6; }},
  };
}

// The lower-tail probability the solved end must have, by the meaning of the range:
// P(X < A) = p, P(X > A) = p, P(E < X < B) = p, P(A < X < E) = p, P(X < E) + P(X > B) = p,
// P(X < A) + P(X > E) = p, with C the lower-tail probability of the given end E.
double SolvedLowerTail(int group, int fix, double p, double C) {
  switch (group) {
  case rgLower:
    return p;
  case rgUpper:
    return 1 - p;
  case rgInside:
    return fix == feFixA ? C + p : C - p;
  default:
    return fix == feFixA ? 1 - (p - C) : p - (1 - C);
  }
}

// The forward problem that has the inverse answer as its missing end.
TInputs ForwardInputs(const TInverseParams &params, int r, int fix, const std::string &fixed,
                      const std::string &answer) {
  TInputs in = RowInputs(params.Mean, params.SDev, answer, std::nullopt);
  if (HasTwoBounds(r)) {
    in.A = fix == feFixA ? fixed : answer;
    in.B = fix == feFixA ? answer : fixed;
  }
  return in;
}

TEST(CalculateInverse, AnswerFedBackGivesTheProbability) {
  const std::vector<std::string> probabilities = {"0.05", "0.3", "0.5", "0.8", "0.975"};
  for (const TInverseGrid &grid : Grids()) {
    std::map<std::pair<int, int>, int> runs; // by range group and fixed end
    double worst = 0;
    for (const TInverseParams &params : grid.Params) {
      const double precision = grid.Precision(Num(params.Mean), Num(params.SDev));
      for (int r = 1; r < RangeTypeCount; ++r)
        for (int fix : {feFixA, feFixB})
          for (const std::string &fixed : params.Fixed)
            for (const std::string &p : probabilities) {
              const double C = grid.LowerTail(Num(params.Mean), Num(params.SDev), Num(fixed));
              const double solved = SolvedLowerTail(RangeGroup(r), fix, Num(p), C);
              if (solved < 0.005 || solved > 0.995)
                continue; // no finite answer, or one deep in a tail
              const TInputs in = RowInputs(params.Mean, params.SDev, p, fixed);
              CalcState inverse;
              const std::string what = Describe(grid.Inverse, r, fix, in);
              const TOutcome answer = inverse.Calculate(grid.Inverse, r, fix, in);
              AnswerOf(answer, what);
              CalcState forward;
              const TInputs back = ForwardInputs(params, r, fix, fixed, answer.Text);
              const double got = static_cast<double>(
                  AnswerOf(forward.Calculate(grid.Forward, r, fix, back), what));
              EXPECT_NEAR(got, Num(p), precision)
                  << grid.Name << ": " << what << " answer " << answer.Text;
              worst = std::max(worst, std::fabs(got - Num(p)));
              ++runs[{RangeGroup(r), HasTwoBounds(r) ? fix : feFixA}];
            }
    }
    int total = 0;
    for (const auto &entry : runs)
      total += entry.second;
    std::printf("%-20s %4d runs, largest difference from p %.3g\n", grid.Name, total, worst);
    // Every range group, and both fixed ends of the two-bound groups, was reached.
    const std::pair<int, int> reached[] = {{rgLower, feFixA},   {rgUpper, feFixA},
                                           {rgInside, feFixA},  {rgInside, feFixB},
                                           {rgOutside, feFixA}, {rgOutside, feFixB}};
    for (const auto &key : reached)
      EXPECT_GE(runs[key], 10) << grid.Name << " group " << key.first << " fix " << key.second;
  }
}

// The answers as the window shows them.
TEST(CalculateInverse, KnownAnswersAsShown) {
  struct Row {
    int d, r;
    TInputs in;
    const char *text;
  } rows[] = {
      // The approximation's own error stays: 1.959964 would be exact.
      {dkInverseNormal, rtLess, {"0", "1", "0.975", {}}, "1.9603949"},
      {dkInverseNormal, rtGreater, {"0", "1", "0.975", {}}, "-1.9603949"},
      {dkInverseF, rtGreater, {"2", "10", "0.05", {}}, "4.1028214"},
      {dkInverseLogNormal, rtLess, {"0", "1", "0.5", {}}, "1.0000000"},
  };
  for (const Row &row : rows) {
    CalcState c(7);
    const TOutcome o = c.Calculate(row.d, row.r, feFixA, row.in);
    EXPECT_FALSE(o.Threw) << o.Error;
    EXPECT_EQ(o.Text, row.text) << Describe(row.d, row.r, feFixA, row.in);
  }
}

// Single-precision answers against the exact quantiles.
TEST(CalculateInverse, SinglePrecisionAnswers) {
  struct Row {
    int d, r;
    TInputs in;
    double exact;
  } rows[] = {
      {dkInverseStudentT, rtLess, {"10", {}, "0.975", {}}, 2.2281388520},
      {dkInverseStudentT, rtGreater, {"10", {}, "0.975", {}}, -2.2281388520},
      {dkInverseChiSquared, rtGreater, {"1", {}, "0.05", {}}, 3.8414588207},
      {dkInverseChiSquared, rtLess, {"3", {}, "0.5", {}}, 2.3659738844},
  };
  for (const Row &row : rows) {
    CalcState c;
    const std::string what = Describe(row.d, row.r, feFixA, row.in);
    EXPECT_NEAR(AnswerOf(c.Calculate(row.d, row.r, feFixA, row.in), what), row.exact, 1e-6) << what;
  }
}

} // namespace
} // namespace vezaza::testing
