// Table-driven checks for the statistics library: each case runs one call and compares its
// outcome with an expected text, which is either
//   a number, matched to the digits written ("0.9750021" means within 5e-8, "5.96e-8"
//   within 5e-11; write trailing zeros for more), or exactly when it is a whole number
//   written without a point or exponent ("24", "0", "-1"),
//   "stat 171" / "stat 173" for EStStatError with that code (and an empty message),
//   "overflow" for EOverflow, or the message of any other general error.
#pragma once

#include "core/stats/errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace vezaza::test {

struct Case {
  const char *call;
  std::function<long double()> run;
  const char *expected;
};

// A case whose label is the call as written.
#define STAT_CASE(call, expected)                                                                  \
  vezaza::test::Case {                                                                             \
#call, [] { return static_cast<long double>(call); }, expected                                 \
  }

// Half a unit in the last digit written in a decimal text such as "0.0509697394" or
// "5.96e-8"; 0 for a whole number, which must match exactly.
inline long double HalfLastDigit(const std::string &text) {
  if (text.find_first_of(".eE") == std::string::npos)
    return 0;
  const auto e = text.find_first_of("eE");
  const std::string mantissa = text.substr(0, e);
  const int exponent = e == std::string::npos ? 0 : std::atoi(text.c_str() + e + 1);
  const auto dot = mantissa.find('.');
  const int places = dot == std::string::npos ? 0 : int(mantissa.size() - dot - 1);
  return 0.5L * std::pow(10.0L, exponent - places);
}

inline bool IsNumberText(const std::string &text) {
  char *end = nullptr;
  std::strtold(text.c_str(), &end);
  return !text.empty() && *end == '\0';
}

// Runs a case and describes its outcome in the notation above (numbers in full).
inline std::string Outcome(const Case &c, long double &value) {
  try {
    value = c.run();
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.21Lg", value);
    return buffer;
  } catch (const EStStatError &e) {
    EXPECT_EQ(std::string(e.what()), "") << "the statistics error carries only its code";
    return "stat " + std::to_string(e.ErrorCode);
  } catch (const EOverflow &) {
    return "overflow";
  } catch (const EGeneralError &e) {
    return e.what();
  }
}

inline void Check(const Case &c) {
  SCOPED_TRACE(c.call);
  long double value = 0;
  const std::string outcome = Outcome(c, value);
  const std::string expected = c.expected;
  if (!IsNumberText(expected) || !IsNumberText(outcome)) {
    EXPECT_EQ(outcome, expected);
    return;
  }
  const long double want = std::strtold(expected.c_str(), nullptr);
  // The slack of 1e-12 relative covers the decimal text's own rounding.
  EXPECT_LE(std::fabs(value - want), HalfLastDigit(expected) * (1 + 1e-12L))
      << "got " << outcome << ", want " << expected;
}

inline void CheckAll(const std::vector<Case> &cases) {
  for (const Case &c : cases)
    Check(c);
}

} // namespace vezaza::test
