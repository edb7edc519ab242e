// vezaza-calc keys: runs the calculator engine from empty stacks on the keys given and
// prints the value display and the memory display on two lines. A failure passed on by a
// right bracket is written to standard error (as the window reports it in an error box) and
// the remaining keys run on from the cleared state, so the exit status stays 0. The displays
// group digits as the calculator's own setting says (on, or off with --no-grouping): with ","
// and a "." decimal point whatever the locale, or the system's separators with --locale.
#include "cli/command.h"
#include "cli/locale.h"
#include "core/calculator/engine.h"
#include "core/calculator/keys.h"
#include "core/numtext/numtext.h"
#include "core/stats/errors.h"

#include <charconv>
#include <iostream>

namespace vezaza::cli {

namespace {

constexpr const char *KeysUsage =
    "vezaza-calc keys [--decimals N] [--radians|--degrees] [--no-grouping] KEY...\n"
    "  KEY: a number (typed digit by digit), . + - * / % ^ ( ) =, or one of AllClear Clear\n"
    "  BackSpace ChangeSign Square SqRoot Inverse Log LN Sin Cos Tan Pi E MemoryClear\n"
    "  MemoryAdd MemorySubtract MemoryRecall Inv Rad";

int ParseDecimals(const std::string &text) {
  int n = -1;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec != std::errc() || end != text.data() + text.size() || n < 0 || n > 18)
    throw UsageError{"--decimals takes a whole number from 0 to 18, not '" + text + "'"};
  return n;
}

// Applies the options in front of the keys to the engine; returns the index of the first
// key.
std::size_t ApplyOptions(TCalcEngine &engine, const std::vector<std::string> &args) {
  std::size_t i = 0;
  for (; i < args.size(); ++i) {
    const std::string &a = args[i];
    if (a == "--decimals") {
      if (i + 1 >= args.size())
        throw UsageError{"--decimals needs a value"};
      engine.SetDecimals(ParseDecimals(args[++i]));
    } else if (a == "--radians") {
      engine.SetRadians(true);
    } else if (a == "--degrees") {
      engine.SetRadians(false);
    } else if (a == "--no-grouping") {
      engine.SetUseThousandsSep(false);
    } else if (a == "--") {
      return i + 1;
    } else {
      break;
    }
  }
  return i;
}

int RunKeys(const std::vector<std::string> &args) {
  // Grouping is the calculator's display setting, not a reading of the locale; the width
  // of a display, and so when it turns to scientific form, depends on it.
  if (!SystemSeparatorsApplied())
    FormatSettings().ThousandSeparator = ',';
  TCalcEngine engine;
  const std::size_t first = ApplyOptions(engine, args);
  if (first >= args.size())
    throw UsageError{"no keys given"};
  engine.SetMemory(0); // as the window hands in its memory: fills the memory display
  for (std::size_t i = first; i < args.size(); ++i) {
    try {
      if (!PressKey(engine, args[i]))
        throw UsageError{"unknown key '" + args[i] + "'"};
    } catch (const EGeneralError &e) {
      std::cerr << e.Message() << "\n";
    }
  }
  std::cout << engine.ValueDisplay() << "\n" << engine.MemoryDisplay() << "\n";
  return exitOk;
}

const CliCommand keysCommand("keys", KeysUsage, RunKeys);

} // namespace

} // namespace vezaza::cli
