// The Calculate command for every distribution and range group at typical inputs, and at the
// documented worst cases: Student t at 3211 degrees of freedom (the largest its series
// takes), Poisson sums reaching 1547 terms, the binomial with 1547 trials, and the F rows
// with the longest series. Each benchmark
// lays the state out once, as a user would, and then times Calculate alone (reading the
// fields, the library calls and the redisplay of the answer). The same rows run in the
// high-precision tier, with its own hard cases, and the far-tail note of a classic answer.
// The added families (uniform to hypergeometric, high precision in both tiers) run with
// typical inputs and with their own hard cases.
#include "benchmain.h"
#include "core/analysis/analysisstate.h"
#include "core/analysis/highprecision.h"

#include <array>
#include <string>

namespace {

using namespace vezaza;
using vezaza::bench::Add;

struct TCase {
  int Distribution;
  const char *Name;
  // Field texts; nullptr leaves a field as the layout set it. Third is the hypergeometric
  // draws.
  const char *Mean, *SDev, *A, *B, *Third = nullptr;
};

// Typical inputs. The inverse rows take p = 0.2 for the one- and inside ranges and p = 0.9
// outside (see Probability below), with the given end near the median.
const std::array<TCase, ClassicDistributionCount> Typical = {{
    {dkNormal, "Normal", "0", "1", "-0.5", "1.5"},
    {dkInverseNormal, "InverseNormal", "0", "1", "0.2", "0"},
    {dkBinomial, "Binomial(20)", "0.3", "20", "4", "9"},
    {dkPoisson, "Poisson(3)", "3", nullptr, "2", "5"},
    {dkExponential, "Exponential", "2", nullptr, "1", "3"},
    {dkStudentT, "StudentT(10)", "10", nullptr, "-0.5", "1.5"},
    {dkInverseStudentT, "InverseStudentT(10)", "10", nullptr, "0.2", "0"},
    {dkChiSquared, "ChiSquared(5)", "5", nullptr, "1", "4"},
    {dkInverseChiSquared, "InverseChiSquared(5)", "5", nullptr, "0.2", "4"},
    {dkF, "F(4,12)", "4", "12", "0.5", "2"},
    {dkInverseF, "InverseF(4,12)", "4", "12", "0.2", "1"},
    {dkLogNormal, "LogNormal", "0", "1", "0.5", "2"},
    {dkInverseLogNormal, "InverseLogNormal", "0", "1", "0.2", "1"},
}};

// One range type for each range group.
struct TGroup {
  int RangeType;
  const char *Name;
};
constexpr std::array<TGroup, 5> Groups = {{{rtEqual, "point"},
                                           {rtLess, "lower"},
                                           {rtGreater, "upper"},
                                           {rtInsideExEx, "inside"},
                                           {rtOutsideExEx, "outside"}}};

void Type(TKVTEdit3Model &field, const char *text) {
  if (!text)
    return;
  field.SetText(text);
  field.FocusLost();
}

void Lay(AnalysisState &s, const TCase &c, int rangeType) {
  s.Start();
  s.SelectDistribution(c.Distribution);
  s.SelectRangeType(rangeType);
  s.SelectFixEnd(feFixA);
  Type(s.Mean, c.Mean);
  Type(s.SDev, c.SDev);
  Type(s.A, c.A);
  Type(s.B, c.B);
  Type(s.Third, c.Third);
  if (IsInverse(c.Distribution) && RangeGroup(rangeType) == rgOutside)
    Type(s.A, "0.9");
}

// pasted: the hard cases' texts are pasted and calculated without leaving the field, so a
// probability far below the decimals shown (1e-300) is read as it stands.
void Time(benchmark::State &state, const TCase &c, int rangeType, bool highPrecision = false,
          int fixEnd = feFixA, bool pasted = false) {
  AnalysisState s;
  s.HighPrecision = highPrecision;
  if (fixEnd == feFixA && !pasted) {
    Lay(s, c, rangeType);
  } else { // the hard cases: their own texts, typed with ten decimals
    const auto put = [pasted](TKVTEdit3Model &field, const char *text) {
      if (pasted && text)
        field.SetText(text);
      else
        Type(field, text);
    };
    s.Start();
    s.SetDecimals(10);
    s.SelectDistribution(c.Distribution);
    s.SelectRangeType(rangeType);
    s.SelectFixEnd(fixEnd);
    put(s.Mean, c.Mean);
    put(s.SDev, c.SDev);
    put(s.A, c.A);
    put(s.B, c.B);
    put(s.Third, c.Third);
  }
  try {
    if (!s.Calculate()) {
      state.SkipWithError("Calculate refused the inputs");
      return;
    }
  } catch (const std::exception &e) {
    state.SkipWithError(e.what());
    return;
  }
  for (auto _ : state)
    benchmark::DoNotOptimize(s.Calculate());
}

void Register(const std::string &prefix, const TCase &c, int rangeType, const char *group,
              bool highPrecision = false, int fixEnd = feFixA, bool pasted = false) {
  Add(prefix + "/" + c.Name + "/" + group, [c, rangeType, highPrecision, fixEnd,
                                            pasted](benchmark::State &state) {
    Time(state, c, rangeType, highPrecision, fixEnd, pasted);
  })->Unit(benchmark::kMicrosecond);
}

// The worst cases with the range types that need the longest sums: two series or sums of
// about 1547 terms each for the two-bound ranges.
struct TWorst {
  TCase Case;
  TGroup Group;
};
const std::array<TWorst, 11> Worst = {{
    {{dkStudentT, "StudentT(3211)", "3211", nullptr, "1", "1"}, {rtLess, "lower"}},
    {{dkStudentT, "StudentT(3211)", "3211", nullptr, "-0.5", "1.5"}, {rtInsideExEx, "inside"}},
    {{dkInverseStudentT, "InverseStudentT(3211)", "3211", nullptr, "0.2", "0"},
     {rtInsideExEx, "inside"}},
    {{dkPoisson, "Poisson(1000)", "1000", nullptr, "1547", nullptr}, {rtLess, "lower"}},
    {{dkPoisson, "Poisson(1000)", "1000", nullptr, "1546", nullptr}, {rtGreater, "upper"}},
    {{dkPoisson, "Poisson(1000)", "1000", nullptr, "1545", "1547"}, {rtInsideExEx, "inside"}},
    {{dkPoisson, "Poisson(1000)", "1000", nullptr, "1546", "1546"}, {rtOutsideExEx, "outside"}},
    {{dkBinomial, "Binomial(1547)", "0.5", "1547", "1547", nullptr}, {rtLess, "lower"}},
    {{dkBinomial, "Binomial(1547)", "0.5", "1547", "0", nullptr}, {rtGreater, "upper"}},
    {{dkBinomial, "Binomial(1547)", "0.5", "1547", "1545", "1547"}, {rtInsideExEx, "inside"}},
    {{dkBinomial, "Binomial(1547)", "0.5", "1547", "773", "774"}, {rtOutsideExEx, "outside"}},
}};

// Not a documented worst case: the F series grow linearly with the degrees of freedom (above
// about 20000 degrees of freedom each they overflow).
const TCase LargeF = {dkF, "F(10000,10000)", "10000", "10000", "0.5", "2"};

// The longest classic rows over the whole range of the fields (degrees of freedom up to
// 2^31 - 1): F rows whose series end where their terms stop mattering, rows whose series use
// about 10^6 terms each, and rows whose series would need more, answered by the
// high-precision library after the classic series gives up at 10^6 terms.
const std::array<TWorst, 9> Longest = {{
    {{dkF, "F(975,2^31-2)", "975", "2147483646", "1548", nullptr}, {rtLessEqual, "lower"}},
    {{dkF, "F(1,2000000)", "1", "2000000", "1", nullptr}, {rtLess, "lower"}},
    {{dkF, "F(1,2000000)", "1", "2000000", "0.5", "2"}, {rtInsideExEx, "inside"}},
    {{dkF, "F(1,2^31-2)", "1", "2147483646", "1", nullptr}, {rtLess, "lower"}},
    {{dkF, "F(2^31-1,7)", "2147483647", "7", "1", nullptr}, {rtGreater, "upper"}},
    {{dkF, "F(975,2^31-2)", "975", "2147483646", "1000", "1548"}, {rtInsideExEx, "inside"}},
    {{dkF, "F(1,2^31-2)", "1", "2147483646", "0.5", "2"}, {rtOutsideExEx, "outside"}},
    {{dkInverseF, "InverseF(2^31-1,7)", "2147483647", "7", "0.2", "1"}, {rtInsideExEx, "inside"}},
    {{dkInverseF, "InverseF(1,2^31-2)", "1", "2147483646", "0.2", "1"}, {rtOutsideExEx, "outside"}},
}};

// The high-precision tier's own hard cases: two-bound inverses whose targets cancel (each
// reads its given end and typed probability back as decimals at 50 digits), and counts
// beyond the classic library's limits.
struct THighPrecisionCase {
  TCase Case;
  TGroup Group;
  int FixEnd;
};
const std::array<THighPrecisionCase, 7> HighPrecisionHard = {{
    {{dkInverseStudentT, "InverseStudentT(1)-cancelling", "1", nullptr, "0.5", "0.0000000001"},
     {rtInsideExEx, "inside"},
     feFixB},
    {{dkInverseLogNormal, "InverseLogNormal-cancelling", "3", "0.5", "0.5", "20.0855369232"},
     {rtInsideExEx, "inside"},
     feFixB},
    {{dkInverseStudentT, "InverseStudentT(10)-cancelling", "10", nullptr, "0.0000000001", "-25"},
     {rtInsideExEx, "inside"},
     feFixB},
    {{dkInverseF, "InverseF(1000,1000000)", "1000", "1000000", "0.2", "1"},
     {rtInsideExEx, "inside"},
     feFixA},
    {{dkBinomial, "Binomial(1000000)", "0.5", "1000000", "499000", "501000"},
     {rtInsideExEx, "inside"},
     feFixA},
    {{dkChiSquared, "ChiSquared(1000000)", "1000000", nullptr, "999000", "1001000"},
     {rtOutsideExEx, "outside"},
     feFixA},
    {{dkStudentT, "StudentT(1000000)", "1000000", nullptr, "-0.5", "1.5"},
     {rtInsideExEx, "inside"},
     feFixA},
}};

// The added families (always in high precision) at typical inputs: the first field, the
// second, A, B and for the hypergeometric row the draws.
const std::array<TCase, DistributionCount - ClassicDistributionCount> AddedTypical = {{
    {dkUniform, "Uniform(2,5)", "2", "5", "2.5", "4"},
    {dkInverseUniform, "InverseUniform(2,5)", "2", "5", "0.2", "3.5"},
    {dkGamma, "Gamma(2,3)", "2", "3", "4", "9"},
    {dkInverseGamma, "InverseGamma(2,3)", "2", "3", "0.2", "5"},
    {dkBeta, "Beta(2,3)", "2", "3", "0.2", "0.6"},
    {dkInverseBeta, "InverseBeta(2,3)", "2", "3", "0.2", "0.4"},
    {dkWeibull, "Weibull(1.5,2)", "1.5", "2", "1", "3"},
    {dkInverseWeibull, "InverseWeibull(1.5,2)", "1.5", "2", "0.2", "1.5"},
    {dkCauchy, "Cauchy(0,1)", "0", "1", "-0.5", "1.5"},
    {dkInverseCauchy, "InverseCauchy(0,1)", "0", "1", "0.2", "0"},
    {dkLogistic, "Logistic(0,1)", "0", "1", "-0.5", "1.5"},
    {dkInverseLogistic, "InverseLogistic(0,1)", "0", "1", "0.2", "0"},
    {dkGeometric, "Geometric(0.2)", "0.2", nullptr, "2", "6"},
    {dkNegativeBinomial, "NegativeBinomial(0.5,3)", "0.5", "3", "2", "5"},
    {dkHypergeometric, "Hypergeometric(50,5,10)", "50", "5", "1", "3", "10"},
}};

// Their hard cases: far tails down to the smallest long double, large shapes and counts (a
// hypergeometric population near 2^31 with K and n near half of it, a negative binomial
// waiting for 2^31 - 1 successes), and two-bound inverses whose targets cancel or lie far out.
const std::array<THighPrecisionCase, 30> AddedHard = {{
    {{dkUniform, "Uniform-far", "-1e300", "1e300", "-1e300", "1e299"},
     {rtOutsideExEx, "outside"},
     feFixA},
    {{dkInverseUniform, "InverseUniform-cancelling", "2", "5", "0.9999999999", "2.0000000003"},
     {rtOutsideExEx, "outside"},
     feFixB},
    {{dkGamma, "Gamma(1e9)", "1000000000", "1", "999990000", "1000010000"},
     {rtInsideExEx, "inside"},
     feFixA},
    {{dkGamma, "Gamma(1e9)-far-lower", "1000000000", "1", "400000000", nullptr},
     {rtLess, "lower"},
     feFixA},
    {{dkGamma, "Gamma(1e9)-far-upper", "1000000000", "1", "1100000000", nullptr},
     {rtGreater, "upper"},
     feFixA},
    {{dkGamma, "Gamma(0.001)-far-upper", "0.001", "1", "600", nullptr},
     {rtGreater, "upper"},
     feFixA},
    {{dkInverseGamma, "InverseGamma(1e6)-far", "1000000", "1", "1e-300", nullptr},
     {rtLess, "lower"},
     feFixA},
    {{dkInverseGamma, "InverseGamma(1e6)-cancelling", "1000000", "1", "0.0000000001", "999000"},
     {rtInsideExEx, "inside"},
     feFixB},
    {{dkBeta, "Beta(1e6,1e6)", "1000000", "1000000", "0.499", "0.5005"},
     {rtOutsideExEx, "outside"},
     feFixA},
    {{dkBeta, "Beta(0.5,1e6)-far-upper", "0.5", "1000000", "0.001", nullptr},
     {rtGreater, "upper"},
     feFixA},
    {{dkInverseBeta, "InverseBeta(1e6,1e6)-far", "1000000", "1000000", "1e-300", nullptr},
     {rtGreater, "upper"},
     feFixA},
    {{dkInverseBeta, "InverseBeta(2,3)-cancelling", "2", "3", "0.9999999999", "0.9999"},
     {rtOutsideExEx, "outside"},
     feFixB},
    {{dkWeibull, "Weibull(0.1,1)-far-upper", "0.1", "1", "1e300", nullptr},
     {rtGreater, "upper"},
     feFixA},
    {{dkInverseWeibull, "InverseWeibull(50,1)-far", "50", "1", "1e-4000", nullptr},
     {rtLess, "lower"},
     feFixA},
    {{dkInverseWeibull, "InverseWeibull-cancelling", "1.5", "2", "0.0000000001", "1.5"},
     {rtInsideExEx, "inside"},
     feFixB},
    {{dkCauchy, "Cauchy-far", "0", "1", "-1e300", "1e300"}, {rtOutsideExEx, "outside"}, feFixA},
    {{dkInverseCauchy, "InverseCauchy-far", "0", "1", "1e-300", nullptr},
     {rtGreater, "upper"},
     feFixA},
    {{dkInverseCauchy, "InverseCauchy-cancelling", "0", "1", "0.4999999999", "0.0000000001"},
     {rtInsideExEx, "inside"},
     feFixB},
    {{dkLogistic, "Logistic-far", "0", "1", "-11000", "11000"}, {rtOutsideExEx, "outside"}, feFixA},
    {{dkInverseLogistic, "InverseLogistic-far", "0", "1", "1e-4000", nullptr},
     {rtLess, "lower"},
     feFixA},
    {{dkInverseLogistic, "InverseLogistic-cancelling", "0", "1", "0.4999999999", "25"},
     {rtOutsideExEx, "outside"},
     feFixB},
    {{dkGeometric, "Geometric(1e-9)", "0.000000001", nullptr, "1000000000", "2000000000"},
     {rtInsideInIn, "inside"},
     feFixA},
    {{dkGeometric, "Geometric(0.5)-far", "0.5", nullptr, "16000", nullptr},
     {rtGreater, "upper"},
     feFixA},
    {{dkNegativeBinomial, "NegativeBinomial(0.5,2^31-1)", "0.5", "2147483647", "2147400000",
      "2147483647"},
     {rtInsideExEx, "inside"},
     feFixA},
    {{dkNegativeBinomial, "NegativeBinomial(0.5,2^31-1)-far", "0.5", "2147483647", "2000000000",
      "2147483647"},
     {rtOutsideExEx, "outside"},
     feFixA},
    {{dkNegativeBinomial, "NegativeBinomial(1e-9,1000)", "0.000000001", "1000", "0", "2147483647"},
     {rtInsideInIn, "inside"},
     feFixA},
    {{dkHypergeometric, "Hypergeometric(2^31-1)", "2147483647", "1073741823", "536800000",
      "536900000", "1073741823"},
     {rtInsideExEx, "inside"},
     feFixA},
    {{dkHypergeometric, "Hypergeometric(2^31-1)-outside", "2147483647", "1073741823", "536860000",
      "536880000", "1073741823"},
     {rtOutsideExEx, "outside"},
     feFixA},
    {{dkHypergeometric, "Hypergeometric(2^31-1)-far", "2147483647", "1073741823", "536000000",
      nullptr, "1073741823"},
     {rtLessEqual, "lower"},
     feFixA},
    {{dkHypergeometric, "Hypergeometric(2^31-1)-point", "2147483647", "1073741823", "536870911",
      nullptr, "1073741823"},
     {rtEqual, "point"},
     feFixA},
}};

// The far-tail note of a classic answer: Calculate again in high precision from the inputs.
void TimeNote(benchmark::State &state) {
  AnalysisState s;
  Lay(s, {dkNormal, "Normal", "0", "1", "9", nullptr}, rtGreater);
  s.Calculate();
  if (FalseZeroNote(s).empty()) {
    state.SkipWithError("no note");
    return;
  }
  for (auto _ : state)
    benchmark::DoNotOptimize(FalseZeroNote(s));
}

[[maybe_unused]] const bool registered = [] {
  for (const TCase &c : Typical)
    for (const TGroup &g : Groups)
      Register("Calculate", c, g.RangeType, g.Name);
  for (const TWorst &w : Worst)
    Register("CalculateWorst", w.Case, w.Group.RangeType, w.Group.Name);
  Register("CalculateLarge", LargeF, rtInsideExEx, "inside");
  for (const TWorst &w : Longest)
    Register("CalculateLongest", w.Case, w.Group.RangeType, w.Group.Name);
  for (const TCase &c : Typical)
    for (const TGroup &g : Groups)
      Register("CalculateHP", c, g.RangeType, g.Name, true);
  for (const TWorst &w : Worst)
    Register("CalculateHPWorst", w.Case, w.Group.RangeType, w.Group.Name, true);
  for (const THighPrecisionCase &h : HighPrecisionHard)
    Register("CalculateHPWorst", h.Case, h.Group.RangeType, h.Group.Name, true, h.FixEnd);
  for (const TCase &c : AddedTypical)
    for (const TGroup &g : Groups)
      Register("CalculateAdded", c, g.RangeType, g.Name);
  for (const THighPrecisionCase &h : AddedHard)
    Register("CalculateAddedWorst", h.Case, h.Group.RangeType, h.Group.Name, false, h.FixEnd, true);
  Add("FarTailNote/classic answer", TimeNote)->Unit(benchmark::kMicrosecond);
  return true;
}();

} // namespace

int main(int argc, char **argv) {
  return vezaza::bench::RunAll(argc, argv);
}
