// vezaza-calc fn NAME ARG...: evaluates one function of the statistics library with its
// arguments in their order and prints the result with 21 significant digits. Numbers are
// read as a field reads them, with the locale's separators; counts are whole numbers (a negative
// count for an unsigned argument wraps to 32 bits, as the program's counts do); Booleans are
// true/false or 1/0. A statistics error prints "EStStatError <code>", any other error its
// message, on standard error with exit status 1.
#include "cli/command.h"
#include "core/numtext/numtext.h"
#include "core/stats/discrete.h"
#include "core/stats/errors.h"
#include "core/stats/fpcheck.h"
#include "core/stats/gammabeta.h"
#include "core/stats/normal.h"
#include "core/stats/tfseries.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <strings.h>
#include <tuple>
#include <utility>
#include <vector>

namespace vezaza::cli {

namespace {

constexpr const char *FnUsage =
    "vezaza-calc fn NAME ARG...\n"
    "  evaluate one statistics-library function\n"
    "  ('vezaza-calc fn' alone lists the functions and their arguments)";

UsageError Unreadable(const std::string &text, const char *what) {
  return UsageError{"cannot read '" + text + "' as " + what};
}

// The conversion module's readers give 0 for text they cannot read, so a 0 is taken only
// from text written as a zero: blanks, a sign, zeros and separators before any exponent.
bool WrittenAsZero(const std::string &text) {
  const TFormatSettings &fs = FormatSettings();
  bool zero = false;
  for (char c : text) {
    if (c == 'e' || c == 'E')
      break;
    if (c == '0')
      zero = true;
    else if (c != ' ' && c != '+' && c != '-' && c != fs.DecimalSeparator &&
             c != fs.ThousandSeparator)
      return false;
  }
  return zero;
}

// A number as the user types it into a field, with the locale's separators.
long double ReadNumber(const std::string &text) {
  const long double value = TextToReal(text);
  if (value == 0 && !WrittenAsZero(text))
    throw Unreadable(text, "a number");
  return value;
}

// A whole number as the user types it into a count field, within [lowest, highest].
int64_t ReadWhole(const std::string &text, int64_t lowest, int64_t highest) {
  const int64_t value = TextToInt64(text);
  if ((value == 0 && !WrittenAsZero(text)) || value < lowest || value > highest)
    throw Unreadable(text, "a 32-bit count");
  return value;
}

template <class T> T ReadArg(const std::string &text);

template <> long double ReadArg<long double>(const std::string &text) {
  return ReadNumber(text);
}
template <> double ReadArg<double>(const std::string &text) {
  return fp::ToDouble(ReadNumber(text));
}
template <> float ReadArg<float>(const std::string &text) {
  return fp::ToSingle(ReadNumber(text));
}
template <> int32_t ReadArg<int32_t>(const std::string &text) {
  return static_cast<int32_t>(ReadWhole(text, INT32_MIN, INT32_MAX));
}
template <> uint32_t ReadArg<uint32_t>(const std::string &text) {
  return static_cast<uint32_t>(ReadWhole(text, INT32_MIN, UINT32_MAX));
}
template <> bool ReadArg<bool>(const std::string &text) {
  if (text == "1" || strcasecmp(text.c_str(), "true") == 0)
    return true;
  if (text == "0" || strcasecmp(text.c_str(), "false") == 0)
    return false;
  throw Unreadable(text, "a Boolean (true, false, 1 or 0)");
}

using Args = std::vector<std::string>;

struct FnEntry {
  const char *name;
  const char *argNames;
  std::size_t arity;
  std::function<long double(const Args &)> call;
};

// Reads the arguments left to right (braced initialisation fixes the order), then calls.
template <class R, class... A, std::size_t... I>
long double Invoke(R (*fn)(A...), const Args &args, std::index_sequence<I...>) {
  const std::tuple<A...> values{ReadArg<A>(args[I])...};
  return static_cast<long double>(std::apply(fn, values));
}

template <class R, class... A>
FnEntry Entry(const char *name, const char *argNames, R (*fn)(A...)) {
  return {name, argNames, sizeof...(A),
          [fn](const Args &args) { return Invoke(fn, args, std::index_sequence_for<A...>{}); }};
}

const std::vector<FnEntry> &Functions() {
  static const std::vector<FnEntry> table = {
      Entry("NormalDensity", "X", &NormalDensity),
      Entry("StandardNormalCumulative", "X", &StandardNormalCumulative),
      Entry("UpperNormalDeviate", "Q", &UpperNormalDeviate),
      Entry("NormalProbability", "Mean StdDev X", &NormalProbability),
      Entry("InverseNormal", "Mean StdDev P LeftTail", &InverseNormal),
      Entry("ExponentialProbability", "Mean X", &ExponentialProbability),
      Entry("ComplementaryError", "X", &ComplementaryError),
      Entry("StandardNormalProbability", "Z", &StandardNormalProbability),
      Entry("InverseStandardNormal", "P", &InverseStandardNormal),
      Entry("LogNormalProbability", "X Mean StdDev", &LogNormalProbability),
      Entry("InverseLogNormal", "P Mean StdDev", &InverseLogNormal),
      Entry("TransferSign", "Magnitude SignSource", &TransferSign),
      Entry("LogGamma", "X", &LogGamma),
      Entry("BetaFraction", "A B X", &BetaFraction),
      Entry("BetaDistribution", "X Alpha Beta Lower Upper", &BetaDistribution),
      Entry("GammaSeries", "A X", &GammaSeries),
      Entry("GammaFraction", "A X", &GammaFraction),
      Entry("IncompleteGamma", "A X", &IncompleteGamma),
      Entry("ChiSquaredUpperTail", "X DegreesOfFreedom", &ChiSquaredUpperTail),
      Entry("InverseChiSquaredUpperTail", "P DegreesOfFreedom", &InverseChiSquaredUpperTail),
      Entry("FUpperTail", "X NumeratorDF DenominatorDF", &FUpperTail),
      Entry("InverseFUpperTail", "P NumeratorDF DenominatorDF", &InverseFUpperTail),
      Entry("StudentTTail", "X DegreesOfFreedom TwoTailed", &StudentTTail),
      Entry("InverseStudentTTwoTailed", "P DegreesOfFreedom", &InverseStudentTTwoTailed),
      Entry("Factorial", "N", &Factorial),
      Entry("Permutations", "N R", &Permutations),
      Entry("BinomialCoefficient", "N K", &BinomialCoefficient),
      Entry("BinomialProbability", "N K P", &BinomialProbability),
      Entry("BinomialProbabilityLess", "N K P", &BinomialProbabilityLess),
      Entry("BinomialProbabilityGreater", "N K P", &BinomialProbabilityGreater),
      Entry("PoissonProbability", "K Lambda", &PoissonProbability),
      Entry("PoissonProbabilityLess", "K Lambda", &PoissonProbabilityLess),
      Entry("PoissonProbabilityGreater", "K Lambda", &PoissonProbabilityGreater),
      Entry("GammaFunction", "X", &GammaFunction),
      Entry("StudentTArea", "DegreesOfFreedom T", &StudentTArea),
      Entry("StudentTProbability", "DegreesOfFreedom T", &StudentTProbability),
      Entry("InverseStudentT", "DegreesOfFreedom P", &InverseStudentT),
      Entry("InverseStudentTUpper", "DegreesOfFreedom P", &InverseStudentTUpper),
      Entry("FProbability", "NumeratorDF DenominatorDF F", &FProbability),
  };
  return table;
}

std::string FunctionList() {
  std::string list = "functions and their arguments:";
  for (const FnEntry &f : Functions())
    list += std::string("\n  ") + f.name + " " + f.argNames;
  return list;
}

const FnEntry &FindFunction(const Args &args) {
  if (args.empty())
    throw UsageError{"no function given\n" + FunctionList()};
  for (const FnEntry &f : Functions()) {
    if (args[0] != f.name)
      continue;
    if (args.size() - 1 != f.arity)
      throw UsageError{std::string(f.name) + " takes " + std::to_string(f.arity) +
                       " argument(s): " + f.argNames};
    return f;
  }
  throw UsageError{"unknown function '" + args[0] + "'\n" + FunctionList()};
}

int RunFn(const Args &args) {
  const FnEntry &f = FindFunction(args);
  try {
    const long double result = f.call(Args(args.begin() + 1, args.end()));
    // A zero is printed as 0, whatever its sign.
    std::printf("%.21Lg\n", result == 0 ? 0.0L : result);
    return exitOk;
  } catch (const EStStatError &e) {
    std::fprintf(stderr, "EStStatError %d\n", e.ErrorCode);
  } catch (const EGeneralError &e) {
    std::fprintf(stderr, "%s\n", e.what());
  }
  return exitError;
}

const CliCommand registration("fn", FnUsage, RunFn);

} // namespace

} // namespace vezaza::cli
