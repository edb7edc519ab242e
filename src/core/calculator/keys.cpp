/*
 * Turns a key name or a typed number into calls on a TCalcEngine. PressKey tries a lone
 * decimal-separator character first, then the name table (ignoring letter case), and finally a run
 * of digits and separators, which it feeds to the engine one character at a time. KeyNames lists
 * the table's names in table order.
 */
#include "core/calculator/keys.h"

#include "core/numtext/numtext.h"

#include <algorithm>
#include <cctype>

namespace vezaza {

namespace {

struct TKeyName {
  const char *name;
  void (TCalcEngine::*press)();
};

// Each name maps to a pointer to the engine method it presses; KeyNames returns the names in this
// order, so reordering the table reorders its list.
constexpr TKeyName KeyTable[] = {
    {".", &TCalcEngine::Point},
    {"+", &TCalcEngine::Add},
    {"-", &TCalcEngine::Subtract},
    {"*", &TCalcEngine::Multiply},
    {"/", &TCalcEngine::Divide},
    {"%", &TCalcEngine::Percent},
    {"^", &TCalcEngine::Power},
    {"(", &TCalcEngine::LeftBracket},
    {")", &TCalcEngine::RightBracket},
    {"=", &TCalcEngine::Equals},
    {"AllClear", &TCalcEngine::AllClear},
    {"Clear", &TCalcEngine::Clear},
    {"BackSpace", &TCalcEngine::BackSpace},
    {"ChangeSign", &TCalcEngine::ChangeSign},
    {"Square", &TCalcEngine::Square},
    {"SqRoot", &TCalcEngine::SqRoot},
    {"Inverse", &TCalcEngine::Inverse},
    {"Log", &TCalcEngine::Log},
    {"LN", &TCalcEngine::LN},
    {"Sin", &TCalcEngine::Sin},
    {"Cos", &TCalcEngine::Cos},
    {"Tan", &TCalcEngine::Tan},
    {"Pi", &TCalcEngine::Pi},
    {"E", &TCalcEngine::E},
    {"MemoryClear", &TCalcEngine::MemoryClear},
    {"MemoryAdd", &TCalcEngine::MemoryAdd},
    {"MemorySubtract", &TCalcEngine::MemorySubtract},
    {"MemoryRecall", &TCalcEngine::MemoryRecall},
    {"Inv", &TCalcEngine::Inv},
    {"Rad", &TCalcEngine::Rad},
};

bool SameName(const std::string &a, const char *b) {
  const std::string other(b);
  // The four-iterator std::equal is false when the lengths differ, so "Clear" never matches
  // "AllClear"; letters are compared through tolower on unsigned char values.
  return std::equal(a.begin(), a.end(), other.begin(), other.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

bool IsPointChar(char c) {
  // FormatSettings is read on each call, so the separator in force at the moment of the press
  // counts.
  return c == '.' || c == FormatSettings().DecimalSeparator;
}

// A number is digits with decimal separators among them (at least one digit).
bool IsNumber(const std::string &key) {
  const bool allowed = std::all_of(key.begin(), key.end(), [](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) || IsPointChar(c);
  });
  const bool digit = std::any_of(
      key.begin(), key.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
  return allowed && digit;
}

} // namespace

bool PressKey(TCalcEngine &engine, const std::string &key) {
  // This is checked before the table so that the locale separator alone (for example ",") also
  // presses the point key, which the table's "." entry could not match.
  if (key.size() == 1 && IsPointChar(key[0])) {
    engine.Point();
    return true;
  }
  for (const auto &k : KeyTable) {
    if (SameName(key, k.name)) {
      (engine.*k.press)();
      return true;
    }
  }
  // An empty key fails here because it has no digit; "1.2.3" passes, and its second point reaches
  // Point, where the engine beeps.
  if (!IsNumber(key))
    return false;
  for (char c : key) {
    if (IsPointChar(c))
      engine.Point();
    else
      engine.Digit(c - '0');
  }
  return true;
}

std::vector<std::string> KeyNames() {
  std::vector<std::string> names;
  for (const auto &k : KeyTable)
    names.emplace_back(k.name);
  return names;
}

} // namespace vezaza
