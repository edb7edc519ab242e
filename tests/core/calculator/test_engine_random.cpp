// Randomised key sequences: random byte strings run through the calculator fuzz target's
// rules (the displays, the finite values, the error state); and random bracketed expressions
// give exactly what a recursive-descent evaluation of the same expression gives.
#include "core/calculator/engine.h"
#include "core/calculator/keys.h"
#include "core/numtext/numtext.h"
#include "core/stats/errors.h"
#include "fuzzchecks.h"
#include "harness/separators.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

using namespace vezaza;
using namespace vezaza::test;

namespace {

// 12000 sequences of 1 to 40 keys and calls after the byte that picks the separators and
// the opening value.
TEST(CalcEngineRandom, ManyKeySequencesKeepTheEngineRules) {
  TScopedSeparators separators(PointComma); // brings the settings back after the checks' own
  std::mt19937 rng(20260613u);
  for (int sequence = 0; sequence < 12000; ++sequence) {
    std::vector<std::uint8_t> bytes(std::uniform_int_distribution<std::size_t>(2, 41)(rng));
    for (std::uint8_t &b : bytes)
      b = static_cast<std::uint8_t>(rng());
    ASSERT_EQ(fuzz::CheckCalcKeys(bytes.data(), bytes.size()), "")
        << "sequence " << sequence << ": " << ::testing::PrintToString(bytes);
  }
}

// Recursive descent over the same tokens: + - below * / below % ^ root, each level left to
// right; every step fails like the engine's (explicit errors and non-finite results).
class TReference {
public:
  explicit TReference(const std::vector<std::string> &tokens) : t_(tokens) {}
  long double Evaluate() { return Sum(); }

private:
  static long double Finite(long double y) {
    if (!std::isfinite(y))
      throw EOverflow();
    return y;
  }
  bool At(const char *token) const { return i_ < t_.size() && t_[i_] == token; }
  long double Sum() {
    long double v = Product();
    while (At("+") || At("-")) {
      const bool add = t_[i_++] == "+";
      const long double r = Product();
      v = Finite(add ? v + r : v - r);
    }
    return v;
  }
  long double Product() {
    long double v = Power();
    while (At("*") || At("/")) {
      const bool multiply = t_[i_++] == "*";
      const long double r = Power();
      if (!multiply && r == 0)
        throw EGeneralError(DivisionByZeroText);
      v = Finite(multiply ? v * r : v / r);
    }
    return v;
  }
  long double Power() {
    long double v = Primary();
    while (At("%") || At("^") || At("root")) {
      const std::string op = t_[i_++];
      const long double r = Primary();
      if (op == "root" && r == 0)
        throw EZeroDivide();
      v = Finite(op == "%" ? v * r / 100 : CalcPower(v, op == "^" ? r : 1 / r));
    }
    return v;
  }
  long double Primary() {
    if (At("(")) {
      ++i_;
      const long double v = Sum();
      ++i_; // ")"
      return v;
    }
    return TextToReal(t_[i_++]);
  }
  const std::vector<std::string> &t_;
  std::size_t i_ = 0;
};

void GenerateExpression(std::mt19937 &rng, int depth, std::vector<std::string> &out) {
  static const char *ops[] = {"+", "-", "*", "/", "%", "^", "root"};
  static const char *numbers[] = {"0", "1", "2", "3", "7", "10", "0.5", "2.25", "1000", "12"};
  const int terms = std::uniform_int_distribution<int>(1, 4)(rng);
  for (int k = 0; k < terms; ++k) {
    if (k > 0)
      out.push_back(ops[std::uniform_int_distribution<int>(0, 6)(rng)]);
    if (depth > 0 && std::uniform_int_distribution<int>(0, 3)(rng) == 0) {
      out.push_back("(");
      GenerateExpression(rng, depth - 1, out);
      out.push_back(")");
    } else {
      out.push_back(numbers[std::uniform_int_distribution<int>(0, 9)(rng)]);
    }
  }
}

TEST(CalcEngineRandom, ExpressionsMatchRecursiveDescent) {
  TScopedSeparators separators(PointComma);
  std::mt19937 rng(4242u);
  int failures = 0;
  for (int n = 0; n < 5000; ++n) {
    std::vector<std::string> tokens;
    GenerateExpression(rng, 3, tokens);
    std::string text;
    TCalcEngine engine;
    bool sawError = false; // keys after an error run on from the cleared state
    for (const std::string &token : tokens) {
      text += token + " ";
      try {
        if (token == "root") {
          engine.Inv();
          engine.Power();
        } else {
          PressKey(engine, token);
        }
      } catch (const EGeneralError &) {
      }
      sawError = sawError || engine.ValueDisplay() == ErrorDisplayText;
    }
    engine.Equals();
    sawError = sawError || engine.ValueDisplay() == ErrorDisplayText;
    try {
      const long double expected = TReference(tokens).Evaluate();
      ASSERT_FALSE(sawError) << text;
      ASSERT_TRUE(engine.CurrentValue().has_value()) << text;
      ASSERT_EQ(*engine.CurrentValue(), expected) << text;
      ASSERT_EQ(engine.ValueDisplay(), engine.FormatDisplay(expected)) << text;
    } catch (const EGeneralError &) {
      ++failures;
      ASSERT_TRUE(sawError) << text;
    }
  }
  // Both outcomes must have been exercised in quantity.
  EXPECT_GT(failures, 100);
  EXPECT_LT(failures, 4000);
}

} // namespace
