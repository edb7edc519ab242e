// vezaza-calc fn NAME ARG...: evaluates one function of the statistics library with its
// arguments in their order and prints the result with 21 significant digits. Numbers are
// read as a field reads them ("." as the decimal point, or the system's separators with
// --locale); counts are whole numbers (a negative count for an unsigned argument wraps to 32
// bits, as the program's counts do); Booleans are
// true/false or 1/0. A statistics error prints "EStStatError <code>", any other error its
// message, on standard error with exit status 1.
#include "cli/calcoptions.h"
#include "cli/command.h"
#include "core/numtext/numtext.h"
#include "core/stats/errors.h"
#include "core/stats/functiontable.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <strings.h>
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

using Args = std::vector<std::string>;

// The arguments of a call as the user typed them.
class TTextArguments : public TStatArguments {
public:
  explicit TTextArguments(const Args &texts) : texts_(texts) {}
  long double Real(std::size_t index) const override { return ReadNumber(texts_[index]); }
  int64_t Whole(std::size_t index, int64_t lowest, int64_t highest) const override {
    return ReadWhole(texts_[index], lowest, highest);
  }
  bool Boolean(std::size_t index) const override {
    const std::string &text = texts_[index];
    if (text == "1" || strcasecmp(text.c_str(), "true") == 0)
      return true;
    if (text == "0" || strcasecmp(text.c_str(), "false") == 0)
      return false;
    throw Unreadable(text, "a Boolean (true, false, 1 or 0)");
  }

private:
  const Args &texts_;
};

std::string FunctionList() {
  std::string list = "functions and their arguments:";
  for (const TStatFunction &f : StatFunctions())
    list += std::string("\n  ") + f.Name + " " + f.ArgNames;
  return list;
}

const TStatFunction &FindFunction(const Args &args) {
  if (args.empty())
    throw UsageError{"no function given\n" + FunctionList()};
  for (const TStatFunction &f : StatFunctions()) {
    if (args[0] != f.Name)
      continue;
    if (args.size() - 1 != f.Arity)
      throw UsageError{std::string(f.Name) + " takes " + std::to_string(f.Arity) +
                       " argument(s): " + f.ArgNames};
    return f;
  }
  throw UsageError{"unknown function '" + args[0] + "'\n" + FunctionList()};
}

int RunFn(const Args &args) {
  const TStatFunction &f = FindFunction(args);
  try {
    const Args texts(args.begin() + 1, args.end());
    const long double result = f.Call(TTextArguments(texts));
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
