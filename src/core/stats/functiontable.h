// The public functions of the statistics library as one table: each function's name, the names
// of its arguments in their order, and the function. The command-line tool (vezaza-calc fn),
// the benchmarks and the tests go through this table, so that all three cover the same
// functions.
//
// StatFunctionTable keeps every function with its own signature, for callers that call the
// functions directly (the benchmarks, which iterate it with ForEachStatFunction).
// StatFunctions() is the same table for callers that hand the arguments in at run time: its
// Call reads the arguments one by one, from the first, each converted to its parameter's type
// by the program's rules, so a failure to read or convert an argument arises before any later
// argument is read.
#pragma once

#include "core/stats/discrete.h"
#include "core/stats/gammabeta.h"
#include "core/stats/normal.h"
#include "core/stats/tfseries.h"

#include <cstddef>
#include <cstdint>
#include <tuple>
#include <vector>

namespace vezaza {

// One function of the table with its own signature.
template <class R, class... A> struct TStatFunctionOf {
  const char *Name;
  const char *ArgNames; // separated by blanks
  R (*Function)(A...);
};
template <class R, class... A>
TStatFunctionOf(const char *, const char *, R (*)(A...)) -> TStatFunctionOf<R, A...>;

// The table, in the order in which vezaza-calc fn lists it.
inline constexpr std::tuple StatFunctionTable{
    TStatFunctionOf{"NormalDensity", "X", &NormalDensity},
    TStatFunctionOf{"StandardNormalCumulative", "X", &StandardNormalCumulative},
    TStatFunctionOf{"UpperNormalDeviate", "Q", &UpperNormalDeviate},
    TStatFunctionOf{"NormalProbability", "Mean StdDev X", &NormalProbability},
    TStatFunctionOf{"InverseNormal", "Mean StdDev P LeftTail", &InverseNormal},
    TStatFunctionOf{"ExponentialProbability", "Mean X", &ExponentialProbability},
    TStatFunctionOf{"ComplementaryError", "X", &ComplementaryError},
    TStatFunctionOf{"StandardNormalProbability", "Z", &StandardNormalProbability},
    TStatFunctionOf{"InverseStandardNormal", "P", &InverseStandardNormal},
    TStatFunctionOf{"LogNormalProbability", "X Mean StdDev", &LogNormalProbability},
    TStatFunctionOf{"InverseLogNormal", "P Mean StdDev", &InverseLogNormal},
    TStatFunctionOf{"TransferSign", "Magnitude SignSource", &TransferSign},
    TStatFunctionOf{"LogGamma", "X", &LogGamma},
    TStatFunctionOf{"BetaFraction", "A B X", &BetaFraction},
    TStatFunctionOf{"BetaDistribution", "X Alpha Beta Lower Upper", &BetaDistribution},
    TStatFunctionOf{"GammaSeries", "A X", &GammaSeries},
    TStatFunctionOf{"GammaFraction", "A X", &GammaFraction},
    TStatFunctionOf{"IncompleteGamma", "A X", &IncompleteGamma},
    TStatFunctionOf{"ChiSquaredUpperTail", "X DegreesOfFreedom", &ChiSquaredUpperTail},
    TStatFunctionOf{"InverseChiSquaredUpperTail", "P DegreesOfFreedom",
                    &InverseChiSquaredUpperTail},
    TStatFunctionOf{"FUpperTail", "X NumeratorDF DenominatorDF", &FUpperTail},
    TStatFunctionOf{"InverseFUpperTail", "P NumeratorDF DenominatorDF", &InverseFUpperTail},
    TStatFunctionOf{"StudentTTail", "X DegreesOfFreedom TwoTailed", &StudentTTail},
    TStatFunctionOf{"InverseStudentTTwoTailed", "P DegreesOfFreedom", &InverseStudentTTwoTailed},
    TStatFunctionOf{"Factorial", "N", &Factorial},
    TStatFunctionOf{"Permutations", "N R", &Permutations},
    TStatFunctionOf{"BinomialCoefficient", "N K", &BinomialCoefficient},
    TStatFunctionOf{"BinomialProbability", "N K P", &BinomialProbability},
    TStatFunctionOf{"BinomialProbabilityLess", "N K P", &BinomialProbabilityLess},
    TStatFunctionOf{"BinomialProbabilityGreater", "N K P", &BinomialProbabilityGreater},
    TStatFunctionOf{"PoissonProbability", "K Lambda", &PoissonProbability},
    TStatFunctionOf{"PoissonProbabilityLess", "K Lambda", &PoissonProbabilityLess},
    TStatFunctionOf{"PoissonProbabilityGreater", "K Lambda", &PoissonProbabilityGreater},
    TStatFunctionOf{"GammaFunction", "X", &GammaFunction},
    TStatFunctionOf{"StudentTArea", "DegreesOfFreedom T", &StudentTArea},
    TStatFunctionOf{"StudentTProbability", "DegreesOfFreedom T", &StudentTProbability},
    TStatFunctionOf{"InverseStudentT", "DegreesOfFreedom P", &InverseStudentT},
    TStatFunctionOf{"InverseStudentTUpper", "DegreesOfFreedom P", &InverseStudentTUpper},
    TStatFunctionOf{"FProbability", "NumeratorDF DenominatorDF F", &FProbability},
};

// Calls visit(entry) for every entry of StatFunctionTable, in order.
template <class Visit> void ForEachStatFunction(Visit &&visit) {
  std::apply([&](const auto &...entry) { (visit(entry), ...); }, StatFunctionTable);
}

// Where the arguments of a call come from. Each argument is asked for once, in order, in the
// form its parameter takes.
class TStatArguments {
public:
  virtual ~TStatArguments() = default;
  // A real argument. A float or double parameter takes it rounded by fp::ToSingle or
  // fp::ToDouble: a value too large for the parameter is the floating-point overflow error.
  virtual long double Real(std::size_t index) const = 0;
  // A whole-number argument within [lowest, highest]. A signed count takes the 32-bit range;
  // an unsigned count takes [-2^31, 2^32 - 1] and wraps a negative value to 32 bits, as the
  // program's counts do.
  virtual std::int64_t Whole(std::size_t index, std::int64_t lowest,
                             std::int64_t highest) const = 0;
  virtual bool Boolean(std::size_t index) const = 0;
};

// A function of the table called with arguments handed in at run time.
struct TStatFunction {
  const char *Name;
  const char *ArgNames;
  std::size_t Arity;
  // Reads the arguments, calls the function and returns its result widened to long double.
  long double (*Call)(const TStatArguments &args);
};

// StatFunctionTable, entry by entry.
const std::vector<TStatFunction> &StatFunctions();

} // namespace vezaza
