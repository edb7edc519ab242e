// The statistics library against Boost.Math's double-precision equivalents, with Boost's
// default policy (double arithmetic promoted to long double inside) and with
// promote_double<false>. Each comparison evaluates the same quantity at the same sixteen
// points, cycled through; Boost's algorithms aim at full double precision, ours reproduce the
// program's single and extended tiers. The functions are those of the library's table
// (core/stats/functiontable.h), benchmarked in its order: a function of the table without a
// benchmark here, or a benchmark of a function the table lacks, stops the program before it
// runs anything.
#include "benchmain.h"
#include "core/stats/functiontable.h"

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
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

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

// One argument of a library function as a function of the benchmark's input x:
// Scale * x + Offset, or a constant.
struct TArg {
  constexpr TArg(double constant) : Scale(0), Offset(constant) {}
  constexpr TArg(double scale, double offset) : Scale(scale), Offset(offset) {}
  double At(double x) const { return Scale * x + Offset; }
  double Scale, Offset;
};
constexpr TArg X{1, 0};
constexpr TArg operator+(TArg a, double c) {
  return {a.Scale, a.Offset + c};
}
constexpr TArg operator-(TArg a, double c) {
  return {a.Scale, a.Offset - c};
}
constexpr TArg operator*(double c, TArg a) {
  return {c * a.Scale, c * a.Offset};
}
constexpr TArg operator/(TArg a, double c) {
  return {a.Scale / c, a.Offset / c};
}

// Registers Boost's equivalent of one benchmark under both policies; theirs(policy, x) takes
// the policy object.
using TTheirs = std::function<void(const std::string &name, const Inputs &at)>;
template <class Theirs> TTheirs Boost(Theirs theirs) {
  return [theirs](const std::string &name, const Inputs &at) {
    Add(name + "/boost",
        [=](benchmark::State &s) { Cycle(s, at, [&](double x) { return theirs(Default(), x); }); });
    Add(name + "/boost-np", [=](benchmark::State &s) {
      Cycle(s, at, [&](double x) { return theirs(NoPromote(), x); });
    });
  };
}

// One benchmark of a function of the library's table: the suffix of its name, the inputs it
// cycles through, the function's arguments at an input, and Boost's equivalent (if any).
struct TCase {
  std::string suffix;
  Inputs at;
  std::vector<TArg> args;
  TTheirs theirs;
};

template <class P> using Normal = normal_distribution<double, P>;
template <class P> using StudentT = students_t_distribution<double, P>;
template <class P> using ChiSquared = chi_squared_distribution<double, P>;
template <class P> using FisherF = fisher_f_distribution<double, P>;
template <class P> using Binomial = binomial_distribution<double, P>;
template <class P> using Poisson = poisson_distribution<double, P>;

using TCases = std::map<std::string, std::vector<TCase>>;

void NormalFamily(TCases &cases) {
  cases["NormalDensity"] = {{"", Points, {X - 3}, Boost([](auto p, double x) {
                               return pdf(Normal<decltype(p)>(), x - 3);
                             })}};
  cases["StandardNormalCumulative"] = {
      {"", Points, {X}, Boost([](auto p, double x) { return cdf(Normal<decltype(p)>(), x); })}};
  cases["UpperNormalDeviate"] = {{"", Probabilities, {X / 2}, Boost([](auto p, double q) {
                                    return quantile(complement(Normal<decltype(p)>(), q / 2));
                                  })}};
  cases["NormalProbability"] = {{"", Points, {0, 1, X - 3}, Boost([](auto p, double x) {
                                   return cdf(Normal<decltype(p)>(), x - 3);
                                 })}};
  cases["InverseNormal"] = {{"", Probabilities, {0, 1, X, true}, Boost([](auto p, double q) {
                               return quantile(Normal<decltype(p)>(), q);
                             })}};
  cases["ExponentialProbability"] = {{"", Points, {2, X}, Boost([](auto p, double x) {
                                        return cdf(
                                            exponential_distribution<double, decltype(p)>(0.5), x);
                                      })}};
  cases["ComplementaryError"] = {
      {"", Points, {X - 3}, Boost([](auto p, double x) { return erfc(x - 3, p); })}};
  cases["StandardNormalProbability"] = {{"", Points, {X - 3}, Boost([](auto p, double x) {
                                           return cdf(Normal<decltype(p)>(), x - 3);
                                         })}};
  cases["InverseStandardNormal"] = {{"", Probabilities, {X}, Boost([](auto p, double q) {
                                       return quantile(Normal<decltype(p)>(), q);
                                     })}};
  cases["LogNormalProbability"] = {{"", Points, {X, 0, 1}, Boost([](auto p, double x) {
                                      return cdf(lognormal_distribution<double, decltype(p)>(), x);
                                    })}};
  cases["InverseLogNormal"] = {{"", Probabilities, {X, 0, 1}, Boost([](auto p, double q) {
                                  return quantile(lognormal_distribution<double, decltype(p)>(), q);
                                })}};
  cases["TransferSign"] = {{"", Points, {X - 3, -1}, nullptr}};
}

// Gamma and beta functions; BetaFraction is set against the incomplete beta it serves.
void GammaBeta(TCases &cases) {
  cases["LogGamma"] = {
      {"", Points, {2 * X}, Boost([](auto p, double x) { return lgamma(2 * x, p); })}};
  cases["BetaFraction"] = {{"", Points, {2.5, 4, X / 16}, Boost([](auto p, double x) {
                              return ibeta(2.5, 4.0, x / 16, p);
                            })}};
  cases["BetaDistribution"] = {{"", Points, {X / 7, 2.5, 4, 0, 1}, Boost([](auto p, double x) {
                                  return ibeta(2.5, 4.0, x / 7, p);
                                })}};
  cases["GammaSeries"] = {
      {"", Points, {5, 0.9 * X}, Boost([](auto p, double x) { return gamma_p(5.0, 0.9 * x, p); })}};
  cases["GammaFraction"] = {
      {"", Points, {5, X + 6}, Boost([](auto p, double x) { return gamma_q(5.0, x + 6, p); })}};
  cases["IncompleteGamma"] = {
      {"", Points, {5, 2 * X}, Boost([](auto p, double x) { return gamma_p(5.0, 2 * x, p); })}};
}

// Chi-squared with 10 degrees of freedom, F with 5 and 12, Student t with 10.
void ChiSquaredFT(TCases &cases) {
  cases["ChiSquaredUpperTail"] = {{"", Points, {4 * X, 10}, Boost([](auto p, double x) {
                                     return cdf(complement(ChiSquared<decltype(p)>(10), 4 * x));
                                   })}};
  cases["InverseChiSquaredUpperTail"] = {{"", Probabilities, {X, 10}, Boost([](auto p, double q) {
                                            return quantile(
                                                complement(ChiSquared<decltype(p)>(10), q));
                                          })}};
  cases["FUpperTail"] = {{"", Points, {X, 5, 12}, Boost([](auto p, double x) {
                            return cdf(complement(FisherF<decltype(p)>(5, 12), x));
                          })}};
  cases["InverseFUpperTail"] = {{"", Probabilities, {X, 5, 12}, Boost([](auto p, double q) {
                                   return quantile(complement(FisherF<decltype(p)>(5, 12), q));
                                 })}};
  cases["StudentTTail"] = {{"", Points, {X - 3, 10, true}, Boost([](auto p, double x) {
                              return 2 *
                                     cdf(complement(StudentT<decltype(p)>(10), std::fabs(x - 3)));
                            })}};
  cases["InverseStudentTTwoTailed"] = {{"", Probabilities, {X, 10}, Boost([](auto p, double q) {
                                          return quantile(
                                              complement(StudentT<decltype(p)>(10), q / 2));
                                        })}};
}

// The counting functions, the binomial and Poisson distributions and the gamma function.
void Discrete(TCases &cases) {
  cases["Factorial"] = {{"", Counts(100, 4), {X}, Boost([](auto p, double n) {
                           return factorial<double>(unsigned(n), p);
                         })},
                        {"(1547)", Counts(1547, 0), {X}, nullptr}};
  cases["Permutations"] = {{"", Counts(5, 5), {200, X}, Boost([](auto p, double k) {
                              return falling_factorial(200.0, unsigned(k), p);
                            })}};
  cases["BinomialCoefficient"] = {{"", Counts(10, 10), {1000, X}, Boost([](auto p, double k) {
                                     return binomial_coefficient<double>(1000, unsigned(k), p);
                                   })}};
  cases["BinomialProbability"] = {{"", Counts(250, 6), {1000, X, 0.3}, Boost([](auto p, double k) {
                                     return pdf(Binomial<decltype(p)>(1000, 0.3), k);
                                   })}};
  cases["BinomialProbabilityLess"] = {
      {"(1000)", Counts(250, 6), {1000, X, 0.3}, Boost([](auto p, double k) {
         return cdf(Binomial<decltype(p)>(1000, 0.3), k - 1);
       })},
      {"(1547)", Counts(774, 0), {1547, X, 0.5}, Boost([](auto p, double k) {
         return cdf(Binomial<decltype(p)>(1547, 0.5), k - 1);
       })}};
  cases["BinomialProbabilityGreater"] = {
      {"(1000)", Counts(250, 6), {1000, X, 0.3}, Boost([](auto p, double k) {
         return cdf(complement(Binomial<decltype(p)>(1000, 0.3), k));
       })}};
  cases["PoissonProbability"] = {{"", Counts(5, 2), {X, 20}, Boost([](auto p, double k) {
                                    return pdf(Poisson<decltype(p)>(20), k);
                                  })}};
  cases["PoissonProbabilityLess"] = {
      {"", Counts(5, 2), {X, 20}, Boost([](auto p, double k) {
         return cdf(Poisson<decltype(p)>(20), k - 1);
       })},
      {"(1547)", Counts(1547, 0), {X, 1000}, Boost([](auto p, double k) {
         return cdf(Poisson<decltype(p)>(1000), k - 1);
       })}};
  cases["PoissonProbabilityGreater"] = {{"", Counts(5, 2), {X, 20}, Boost([](auto p, double k) {
                                           return cdf(complement(Poisson<decltype(p)>(20), k));
                                         })}};
  cases["GammaFunction"] = {
      {"", Points, {X + 0.37}, Boost([](auto p, double x) { return tgamma(x + 0.37, p); })}};
}

// The extended-tier t and F series; the t series at growing degrees of freedom.
void Series(TCases &cases) {
  for (const int df : {1, 10, 300, 3211}) {
    const std::string at = "(" + std::to_string(df) + ")";
    cases["StudentTArea"].push_back(
        {at, Points, {double(df), X - 3}, Boost([df](auto p, double t) {
           const double a = 1 - 2 * cdf(complement(StudentT<decltype(p)>(df), std::fabs(t - 3)));
           return t < 3 ? -a : a;
         })});
    cases["StudentTProbability"].push_back(
        {at, Points, {double(df), X - 3}, Boost([df](auto p, double t) {
           return cdf(StudentT<decltype(p)>(df), t - 3);
         })});
  }
  cases["InverseStudentT"] = {{"", Probabilities, {10, X}, Boost([](auto p, double q) {
                                 return quantile(StudentT<decltype(p)>(10), q);
                               })}};
  cases["InverseStudentTUpper"] = {{"", Probabilities, {10, X}, Boost([](auto p, double q) {
                                      return quantile(complement(StudentT<decltype(p)>(10), q));
                                    })}};
  for (const auto &[m, n] : {std::pair{5u, 12u}, std::pair{6u, 12u}, std::pair{5u, 11u}}) {
    const std::string at = "(" + std::to_string(m) + "," + std::to_string(n) + ")";
    cases["FProbability"].push_back(
        {at, Points, {double(m), double(n), X}, Boost([m, n](auto p, double x) {
           return cdf(FisherF<decltype(p)>(m, n), x);
         })});
  }
}

template <class R, class... A> constexpr std::size_t ArityOf(R (*)(A...)) {
  return sizeof...(A);
}

// Calls the function with each argument at x, converted to its parameter's type.
template <class R, class... A, std::size_t... I>
R CallAt(R (*function)(A...), const std::vector<TArg> &args, double x, std::index_sequence<I...>) {
  return function(static_cast<A>(args[I].At(x))...);
}
template <class R, class... A>
R CallAt(R (*function)(A...), const std::vector<TArg> &args, double x) {
  return CallAt(function, args, x, std::index_sequence_for<A...>{});
}

// What keeps the benchmarks from running: a function of the table without a benchmark, a
// benchmark of a function the table lacks, a count of arguments that does not match.
std::vector<std::string> &Problems() {
  static std::vector<std::string> problems;
  return problems;
}

// Registers the benchmarks of every function of the library's table, in the table's order:
// ours calls the function itself, Boost's equivalent beside it.
void TableFunctions() {
  TCases cases;
  NormalFamily(cases);
  GammaBeta(cases);
  ChiSquaredFT(cases);
  Discrete(cases);
  Series(cases);
  vezaza::ForEachStatFunction([&](const auto &f) {
    const auto found = cases.find(f.Name);
    if (found == cases.end()) {
      Problems().push_back(std::string("no benchmark of ") + f.Name);
      return;
    }
    for (const TCase &c : found->second) {
      const std::string name = f.Name + c.suffix;
      if (c.args.size() != ArityOf(f.Function)) {
        Problems().push_back(name + ": the arguments do not match the function's");
        continue;
      }
      Add(name + "/ours", [function = f.Function, c](benchmark::State &s) {
        Cycle(s, c.at, [&](double x) { return CallAt(function, c.args, x); });
      });
      if (c.theirs)
        c.theirs(name, c.at);
    }
    cases.erase(found);
  });
  for (const auto &left : cases)
    Problems().push_back("a benchmark of " + left.first + ", which the table lacks");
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
  TableFunctions();
  CriticalTTable();
  return true;
}();

} // namespace

int main(int argc, char **argv) {
  if (!Problems().empty()) {
    for (const std::string &problem : Problems())
      std::fprintf(stderr, "stats_bench: %s\n", problem.c_str());
    return 1;
  }
  return vezaza::bench::RunAll(argc, argv);
}
