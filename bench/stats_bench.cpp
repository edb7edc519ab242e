// The statistics library against Boost.Math's double-precision equivalents, with Boost's
// default policy (double arithmetic promoted to long double inside) and with
// promote_double<false>. Each comparison evaluates the same quantity at the same sixteen
// points, cycled through; Boost's algorithms aim at full double precision, ours reproduce the
// program's single and extended tiers.
#include "benchmain.h"
#include "core/stats/discrete.h"
#include "core/stats/gammabeta.h"
#include "core/stats/normal.h"
#include "core/stats/tfseries.h"

#include <boost/math/distributions/binomial.hpp>
#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/exponential.hpp>
#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/distributions/lognormal.hpp>
#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/poisson.hpp>
#include <boost/math/distributions/students_t.hpp>
#include <boost/math/special_functions/binomial.hpp>
#include <boost/math/special_functions/erf.hpp>
#include <boost/math/special_functions/factorials.hpp>
#include <boost/math/special_functions/gamma.hpp>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

using namespace boost::math;
using vezaza::bench::Add;
using Default = policies::policy<>;
using NoPromote = policies::policy<policies::promote_double<false>>;
using Inputs = std::array<double, 16>;

// Sixteen points spread over the body and the tails, and sixteen probabilities.
constexpr Inputs Points = {0.05, 0.2, 0.4, 0.6, 0.8, 1.0, 1.3, 1.6,
                           1.9,  2.2, 2.6, 3.0, 3.5, 4.0, 5.0, 6.5};
constexpr Inputs Probabilities = {0.001, 0.005, 0.01, 0.025, 0.05, 0.1, 0.2,  0.3,
                                  0.4,   0.5,   0.6,  0.7,   0.8,  0.9, 0.95, 0.99};

// Whole numbers first, first + step, ...
constexpr Inputs Counts(double first, double step) {
  Inputs at{};
  for (std::size_t i = 0; i < at.size(); ++i)
    at[i] = first + step * static_cast<double>(i);
  return at;
}

template <class Fn> void Cycle(benchmark::State &state, const Inputs &at, Fn f) {
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(f(at[i]));
    if (++i == at.size())
      i = 0;
  }
}

// Registers ours and Boost's under both policies; theirs(policy, x) takes the policy object.
template <class Ours, class Theirs>
void Pair(const std::string &name, const Inputs &at, Ours ours, Theirs theirs) {
  Add(name + "/ours", [=](benchmark::State &s) { Cycle(s, at, ours); });
  Add(name + "/boost",
      [=](benchmark::State &s) { Cycle(s, at, [&](double x) { return theirs(Default(), x); }); });
  Add(name + "/boost-np",
      [=](benchmark::State &s) { Cycle(s, at, [&](double x) { return theirs(NoPromote(), x); }); });
}

template <class P> using Normal = normal_distribution<double, P>;
template <class P> using StudentT = students_t_distribution<double, P>;
template <class P> using ChiSquared = chi_squared_distribution<double, P>;
template <class P> using FisherF = fisher_f_distribution<double, P>;
template <class P> using Binomial = binomial_distribution<double, P>;
template <class P> using Poisson = poisson_distribution<double, P>;

void NormalFamily() {
  Pair(
      "NormalDensity", Points, [](double x) { return vezaza::NormalDensity(x - 3); },
      [](auto p, double x) { return pdf(Normal<decltype(p)>(), x - 3); });
  Pair(
      "StandardNormalCumulative", Points,
      [](double x) { return vezaza::StandardNormalCumulative(x); },
      [](auto p, double x) { return cdf(Normal<decltype(p)>(), x); });
  Pair(
      "UpperNormalDeviate", Probabilities,
      [](double q) { return vezaza::UpperNormalDeviate(q / 2); },
      [](auto p, double q) { return quantile(complement(Normal<decltype(p)>(), q / 2)); });
  Pair(
      "NormalProbability", Points, [](double x) { return vezaza::NormalProbability(0, 1, x - 3); },
      [](auto p, double x) { return cdf(Normal<decltype(p)>(), x - 3); });
  Pair(
      "InverseNormal", Probabilities, [](double q) { return vezaza::InverseNormal(0, 1, q, true); },
      [](auto p, double q) { return quantile(Normal<decltype(p)>(), q); });
  Pair(
      "ExponentialProbability", Points,
      [](double x) { return vezaza::ExponentialProbability(2, x); },
      [](auto p, double x) { return cdf(exponential_distribution<double, decltype(p)>(0.5), x); });
  Pair(
      "ComplementaryError", Points,
      [](double x) { return vezaza::ComplementaryError(float(x - 3)); },
      [](auto p, double x) { return erfc(x - 3, p); });
  Pair(
      "StandardNormalProbability", Points,
      [](double x) { return vezaza::StandardNormalProbability(float(x - 3)); },
      [](auto p, double x) { return cdf(Normal<decltype(p)>(), x - 3); });
  Pair(
      "InverseStandardNormal", Probabilities,
      [](double q) { return vezaza::InverseStandardNormal(float(q)); },
      [](auto p, double q) { return quantile(Normal<decltype(p)>(), q); });
  Pair(
      "LogNormalProbability", Points,
      [](double x) { return vezaza::LogNormalProbability(float(x), 0, 1); },
      [](auto p, double x) { return cdf(lognormal_distribution<double, decltype(p)>(), x); });
  Pair(
      "InverseLogNormal", Probabilities,
      [](double q) { return vezaza::InverseLogNormal(float(q), 0, 1); },
      [](auto p, double q) { return quantile(lognormal_distribution<double, decltype(p)>(), q); });
}

// Gamma and beta functions; BetaFraction is set against the incomplete beta it serves.
void GammaBeta() {
  Pair(
      "LogGamma", Points, [](double x) { return vezaza::LogGamma(float(2 * x)); },
      [](auto p, double x) { return lgamma(2 * x, p); });
  Pair(
      "BetaFraction", Points, [](double x) { return vezaza::BetaFraction(2.5f, 4, float(x / 16)); },
      [](auto p, double x) { return ibeta(2.5, 4.0, x / 16, p); });
  Pair(
      "BetaDistribution", Points,
      [](double x) { return vezaza::BetaDistribution(float(x / 7), 2.5f, 4, 0, 1); },
      [](auto p, double x) { return ibeta(2.5, 4.0, x / 7, p); });
  Pair(
      "GammaSeries", Points, [](double x) { return vezaza::GammaSeries(5, float(0.9 * x)); },
      [](auto p, double x) { return gamma_p(5.0, 0.9 * x, p); });
  Pair(
      "GammaFraction", Points, [](double x) { return vezaza::GammaFraction(5, float(x + 6)); },
      [](auto p, double x) { return gamma_q(5.0, x + 6, p); });
  Pair(
      "IncompleteGamma", Points, [](double x) { return vezaza::IncompleteGamma(5, float(2 * x)); },
      [](auto p, double x) { return gamma_p(5.0, 2 * x, p); });
}

// Chi-squared with 10 degrees of freedom, F with 5 and 12, Student t with 10.
void ChiSquaredFT() {
  Pair(
      "ChiSquaredUpperTail", Points,
      [](double x) { return vezaza::ChiSquaredUpperTail(float(4 * x), 10); },
      [](auto p, double x) { return cdf(complement(ChiSquared<decltype(p)>(10), 4 * x)); });
  Pair(
      "InverseChiSquaredUpperTail", Probabilities,
      [](double q) { return vezaza::InverseChiSquaredUpperTail(float(q), 10); },
      [](auto p, double q) { return quantile(complement(ChiSquared<decltype(p)>(10), q)); });
  Pair(
      "FUpperTail", Points, [](double x) { return vezaza::FUpperTail(float(x), 5, 12); },
      [](auto p, double x) { return cdf(complement(FisherF<decltype(p)>(5, 12), x)); });
  Pair(
      "InverseFUpperTail", Probabilities,
      [](double q) { return vezaza::InverseFUpperTail(float(q), 5, 12); },
      [](auto p, double q) { return quantile(complement(FisherF<decltype(p)>(5, 12), q)); });
  Pair(
      "StudentTTail", Points, [](double x) { return vezaza::StudentTTail(float(x - 3), 10, true); },
      [](auto p, double x) {
        return 2 * cdf(complement(StudentT<decltype(p)>(10), std::fabs(x - 3)));
      });
  Pair(
      "InverseStudentTTwoTailed", Probabilities,
      [](double q) { return vezaza::InverseStudentTTwoTailed(float(q), 10); },
      [](auto p, double q) { return quantile(complement(StudentT<decltype(p)>(10), q / 2)); });
}

// The counting functions, the binomial and Poisson distributions and the gamma function.
void Discrete() {
  Pair(
      "Factorial", Counts(100, 4), [](double n) { return vezaza::Factorial(uint32_t(n)); },
      [](auto p, double n) { return factorial<double>(unsigned(n), p); });
  Add("Factorial(1547)/ours", [](benchmark::State &s) {
    Cycle(s, Counts(1547, 0), [](double n) { return vezaza::Factorial(uint32_t(n)); });
  });
  Pair(
      "Permutations", Counts(5, 5), [](double k) { return vezaza::Permutations(200, uint32_t(k)); },
      [](auto p, double k) { return falling_factorial(200.0, unsigned(k), p); });
  Pair(
      "BinomialCoefficient", Counts(10, 10),
      [](double k) { return vezaza::BinomialCoefficient(1000, uint32_t(k)); },
      [](auto p, double k) { return binomial_coefficient<double>(1000, unsigned(k), p); });
  Pair(
      "BinomialProbability", Counts(250, 6),
      [](double k) { return vezaza::BinomialProbability(1000, uint32_t(k), 0.3L); },
      [](auto p, double k) { return pdf(Binomial<decltype(p)>(1000, 0.3), k); });
  Pair(
      "BinomialProbabilityLess(1000)", Counts(250, 6),
      [](double k) { return vezaza::BinomialProbabilityLess(1000, int32_t(k), 0.3L); },
      [](auto p, double k) { return cdf(Binomial<decltype(p)>(1000, 0.3), k - 1); });
  Pair(
      "BinomialProbabilityGreater(1000)", Counts(250, 6),
      [](double k) { return vezaza::BinomialProbabilityGreater(1000, int32_t(k), 0.3L); },
      [](auto p, double k) { return cdf(complement(Binomial<decltype(p)>(1000, 0.3), k)); });
  Pair(
      "BinomialProbabilityLess(1547)", Counts(774, 0),
      [](double k) { return vezaza::BinomialProbabilityLess(1547, int32_t(k), 0.5L); },
      [](auto p, double k) { return cdf(Binomial<decltype(p)>(1547, 0.5), k - 1); });
  Pair(
      "PoissonProbability", Counts(5, 2),
      [](double k) { return vezaza::PoissonProbability(int32_t(k), 20); },
      [](auto p, double k) { return pdf(Poisson<decltype(p)>(20), k); });
  Pair(
      "PoissonProbabilityLess", Counts(5, 2),
      [](double k) { return vezaza::PoissonProbabilityLess(uint32_t(k), 20); },
      [](auto p, double k) { return cdf(Poisson<decltype(p)>(20), k - 1); });
  Pair(
      "PoissonProbabilityGreater", Counts(5, 2),
      [](double k) { return vezaza::PoissonProbabilityGreater(uint32_t(k), 20); },
      [](auto p, double k) { return cdf(complement(Poisson<decltype(p)>(20), k)); });
  Pair(
      "PoissonProbabilityLess(1547)", Counts(1547, 0),
      [](double k) { return vezaza::PoissonProbabilityLess(uint32_t(k), 1000); },
      [](auto p, double k) { return cdf(Poisson<decltype(p)>(1000), k - 1); });
  Pair(
      "GammaFunction", Points, [](double x) { return vezaza::GammaFunction(x + 0.37); },
      [](auto p, double x) { return tgamma(x + 0.37, p); });
}

// The extended-tier t and F series; the t series at growing degrees of freedom.
void Series() {
  for (const int df : {1, 10, 300, 3211}) {
    const std::string at = "(" + std::to_string(df) + ")";
    Pair(
        "StudentTArea" + at, Points, [df](double t) { return vezaza::StudentTArea(df, t - 3); },
        [df](auto p, double t) {
          const double a = 1 - 2 * cdf(complement(StudentT<decltype(p)>(df), std::fabs(t - 3)));
          return t < 3 ? -a : a;
        });
    Pair(
        "StudentTProbability" + at, Points,
        [df](double t) { return vezaza::StudentTProbability(df, t - 3); },
        [df](auto p, double t) { return cdf(StudentT<decltype(p)>(df), t - 3); });
  }
  Pair(
      "InverseStudentT", Probabilities, [](double q) { return vezaza::InverseStudentT(10, q); },
      [](auto p, double q) { return quantile(StudentT<decltype(p)>(10), q); });
  Pair(
      "InverseStudentTUpper", Probabilities,
      [](double q) { return vezaza::InverseStudentTUpper(10, q); },
      [](auto p, double q) { return quantile(complement(StudentT<decltype(p)>(10), q)); });
  for (const auto &[m, n] : {std::pair{5u, 12u}, std::pair{6u, 12u}, std::pair{5u, 11u}}) {
    const std::string at = "(" + std::to_string(m) + "," + std::to_string(n) + ")";
    Pair(
        "FProbability" + at, Points, [m, n](double x) { return vezaza::FProbability(m, n, x); },
        [m, n](auto p, double x) { return cdf(FisherF<decltype(p)>(m, n), x); });
  }
}

// The printed critical t table's 3000 quantiles, one after another: 300 degrees of freedom
// times the ten upper-tail areas of CriticalTProbabilities, each handed over as the float 2p.
template <class P> void CriticalTBoost(benchmark::State &s) {
  for (auto _ : s)
    for (int df = 1; df <= 300; ++df)
      for (long double p : vezaza::CriticalTProbabilities)
        benchmark::DoNotOptimize(quantile(complement(StudentT<P>(df), static_cast<double>(p))));
}

void CriticalTTable() {
  Add("CriticalTTable3000/ours", [](benchmark::State &s) {
    for (auto _ : s)
      for (int32_t df = 1; df <= 300; ++df)
        for (long double p : vezaza::CriticalTProbabilities)
          benchmark::DoNotOptimize(vezaza::InverseStudentTTwoTailed(float(2 * p), df));
  })->Unit(benchmark::kMillisecond);
  // Row by row, the searches of a row sharing their common points, as the printed table does
  // (there the rows are also spread over the cores).
  Add("CriticalTTable3000(rows)/ours", [](benchmark::State &s) {
    for (auto _ : s)
      for (int32_t df = 1; df <= 300; ++df) {
        vezaza::TStudentTQuantiles row(df);
        for (long double p : vezaza::CriticalTProbabilities)
          benchmark::DoNotOptimize(row.TwoTailed(float(2 * p)));
      }
  })->Unit(benchmark::kMillisecond);
  Add("CriticalTTable3000/boost", CriticalTBoost<Default>)->Unit(benchmark::kMillisecond);
  Add("CriticalTTable3000/boost-np", CriticalTBoost<NoPromote>)->Unit(benchmark::kMillisecond);
}

[[maybe_unused]] const bool registered = [] {
  NormalFamily();
  GammaBeta();
  ChiSquaredFT();
  Discrete();
  Series();
  CriticalTTable();
  return true;
}();

} // namespace

int main(int argc, char **argv) {
  return vezaza::bench::RunAll(argc, argv);
}
