// The statistics library against Boost.Math's double-precision equivalents. Each pair
// evaluates the same quantity at the same points; Boost's figures are for orientation (its
// algorithms aim at full double precision, ours reproduce the program's single and extended
// tiers).
#include "stats/discrete.h"
#include "stats/gammabeta.h"
#include "stats/normal.h"
#include "stats/tfseries.h"

#include <benchmark/benchmark.h>
#include <boost/math/distributions/binomial.hpp>
#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/poisson.hpp>
#include <boost/math/distributions/students_t.hpp>

#include <array>
#include <cstddef>

namespace {

using namespace boost::math;

// Sixteen points spread over the body and the tails, cycled through by every benchmark.
constexpr std::array<double, 16> Points = {0.05, 0.2, 0.4, 0.6, 0.8, 1.0, 1.3, 1.6,
                                           1.9,  2.2, 2.6, 3.0, 3.5, 4.0, 5.0, 6.5};
constexpr std::array<double, 16> Probabilities = {0.001, 0.005, 0.01, 0.025, 0.05, 0.1, 0.2,  0.3,
                                                  0.4,   0.5,   0.6,  0.7,   0.8,  0.9, 0.95, 0.99};

template <class Fn> void Cycle(benchmark::State &state, const std::array<double, 16> &at, Fn f) {
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(f(at[i]));
    i = (i + 1) % at.size();
  }
}

// Normal distribution.
void NormalCdf_Ours(benchmark::State &s) {
  Cycle(s, Points, [](double z) { return vezaza::StandardNormalProbability(float(z - 3)); });
}
void NormalCdfExtended_Ours(benchmark::State &s) {
  Cycle(s, Points, [](double z) { return vezaza::NormalProbability(0, 1, z - 3); });
}
void NormalCdf_Boost(benchmark::State &s) {
  Cycle(s, Points, [](double z) { return cdf(normal_distribution<double>(), z - 3); });
}
void NormalQuantile_Ours(benchmark::State &s) {
  Cycle(s, Probabilities, [](double p) { return vezaza::InverseStandardNormal(float(p)); });
}
void NormalQuantileExtended_Ours(benchmark::State &s) {
  Cycle(s, Probabilities, [](double p) { return vezaza::InverseNormal(0, 1, p, true); });
}
void NormalQuantile_Boost(benchmark::State &s) {
  Cycle(s, Probabilities, [](double p) { return quantile(normal_distribution<double>(), p); });
}

// Chi-squared with 10 degrees of freedom.
void ChiSquaredUpper_Ours(benchmark::State &s) {
  Cycle(s, Points, [](double x) { return vezaza::ChiSquaredUpperTail(float(4 * x), 10); });
}
void ChiSquaredUpper_Boost(benchmark::State &s) {
  Cycle(s, Points,
        [](double x) { return cdf(complement(chi_squared_distribution<double>(10), 4 * x)); });
}
void ChiSquaredQuantile_Ours(benchmark::State &s) {
  Cycle(s, Probabilities,
        [](double p) { return vezaza::InverseChiSquaredUpperTail(float(p), 10); });
}
void ChiSquaredQuantile_Boost(benchmark::State &s) {
  Cycle(s, Probabilities,
        [](double p) { return quantile(complement(chi_squared_distribution<double>(10), p)); });
}

// F with 5 and 12 degrees of freedom (an odd and an even count) and with 5 and 11 (both odd).
void FCdfSeries_Ours(benchmark::State &s) {
  Cycle(s, Points, [](double x) { return vezaza::FProbability(5, 12, x); });
}
void FCdfSeriesBothOdd_Ours(benchmark::State &s) {
  Cycle(s, Points, [](double x) { return vezaza::FProbability(5, 11, x); });
}
void FCdf_Boost(benchmark::State &s) {
  Cycle(s, Points, [](double x) { return cdf(fisher_f_distribution<double>(5, 12), x); });
}
void FUpper_Ours(benchmark::State &s) {
  Cycle(s, Points, [](double x) { return vezaza::FUpperTail(float(x), 5, 12); });
}
void FUpper_Boost(benchmark::State &s) {
  Cycle(s, Points,
        [](double x) { return cdf(complement(fisher_f_distribution<double>(5, 12), x)); });
}
void FQuantile_Ours(benchmark::State &s) {
  Cycle(s, Probabilities, [](double p) { return vezaza::InverseFUpperTail(float(p), 5, 12); });
}
void FQuantile_Boost(benchmark::State &s) {
  Cycle(s, Probabilities,
        [](double p) { return quantile(complement(fisher_f_distribution<double>(5, 12), p)); });
}

// Student t lower tail by its finite series at the given degrees of freedom.
void StudentTCdf_Ours(benchmark::State &s) {
  const auto df = static_cast<int32_t>(s.range(0));
  Cycle(s, Points, [df](double t) { return vezaza::StudentTProbability(df, t - 3); });
}
void StudentTCdf_Boost(benchmark::State &s) {
  const students_t_distribution<double> dist(static_cast<double>(s.range(0)));
  Cycle(s, Points, [&dist](double t) { return cdf(dist, t - 3); });
}

// Two-tailed t quantile with 10 degrees of freedom.
void StudentTTwoTailedQuantile_Ours(benchmark::State &s) {
  Cycle(s, Probabilities, [](double p) { return vezaza::InverseStudentTTwoTailed(float(p), 10); });
}
void StudentTTwoTailedQuantile_Boost(benchmark::State &s) {
  Cycle(s, Probabilities,
        [](double p) { return quantile(complement(students_t_distribution<double>(10), p / 2)); });
}

// Cumulative sums over 1547 trials or terms.
void BinomialCumulative1547_Ours(benchmark::State &s) {
  for (auto _ : s)
    benchmark::DoNotOptimize(vezaza::BinomialProbabilityLess(1547, 774, 0.5L));
}
void BinomialCumulative1547_Boost(benchmark::State &s) {
  for (auto _ : s)
    benchmark::DoNotOptimize(cdf(binomial_distribution<double>(1547, 0.5), 773));
}
void PoissonCumulative1547_Ours(benchmark::State &s) {
  for (auto _ : s)
    benchmark::DoNotOptimize(vezaza::PoissonProbabilityLess(1547, 1000));
}
void PoissonCumulative1547_Boost(benchmark::State &s) {
  for (auto _ : s)
    benchmark::DoNotOptimize(cdf(poisson_distribution<double>(1000), 1546));
}

// The printed critical t table: 300 degrees of freedom times ten upper-tail areas, each
// handed over as the float 2p.
constexpr std::array<double, 10> TableAreas = {0.2,  0.15, 0.1,   0.05,  0.025,
                                               0.02, 0.01, 0.005, 0.002, 0.001};

void CriticalTTable_Ours(benchmark::State &s) {
  for (auto _ : s)
    for (int32_t df = 1; df <= 300; ++df)
      for (double p : TableAreas)
        benchmark::DoNotOptimize(vezaza::InverseStudentTTwoTailed(float(2 * p), df));
}
void CriticalTTable_Boost(benchmark::State &s) {
  for (auto _ : s)
    for (int df = 1; df <= 300; ++df)
      for (double p : TableAreas)
        benchmark::DoNotOptimize(quantile(complement(students_t_distribution<double>(df), p)));
}

BENCHMARK(NormalCdf_Ours);
BENCHMARK(NormalCdfExtended_Ours);
BENCHMARK(NormalCdf_Boost);
BENCHMARK(NormalQuantile_Ours);
BENCHMARK(NormalQuantileExtended_Ours);
BENCHMARK(NormalQuantile_Boost);
BENCHMARK(ChiSquaredUpper_Ours);
BENCHMARK(ChiSquaredUpper_Boost);
BENCHMARK(ChiSquaredQuantile_Ours);
BENCHMARK(ChiSquaredQuantile_Boost);
BENCHMARK(FCdfSeries_Ours);
BENCHMARK(FCdfSeriesBothOdd_Ours);
BENCHMARK(FCdf_Boost);
BENCHMARK(FUpper_Ours);
BENCHMARK(FUpper_Boost);
BENCHMARK(FQuantile_Ours);
BENCHMARK(FQuantile_Boost);
BENCHMARK(StudentTCdf_Ours)->Arg(1)->Arg(10)->Arg(300)->Arg(3211);
BENCHMARK(StudentTCdf_Boost)->Arg(1)->Arg(10)->Arg(300)->Arg(3211);
BENCHMARK(StudentTTwoTailedQuantile_Ours);
BENCHMARK(StudentTTwoTailedQuantile_Boost);
BENCHMARK(BinomialCumulative1547_Ours);
BENCHMARK(BinomialCumulative1547_Boost);
BENCHMARK(PoissonCumulative1547_Ours);
BENCHMARK(PoissonCumulative1547_Boost);
BENCHMARK(CriticalTTable_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(CriticalTTable_Boost)->Unit(benchmark::kMillisecond);

} // namespace
