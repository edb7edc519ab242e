// The error types and the floating-point checks: messages, codes, and where a value stops
// fitting the single tier.
#include "core/stats/errors.h"
#include "core/stats/fpcheck.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

namespace vezaza {
namespace {

TEST(StatErrors, StatErrorCarriesOnlyItsCode) {
  try {
    RaiseStatError(seConvergence);
    // Reached only if RaiseStatError returns instead of throwing.
    FAIL() << "RaiseStatError returned";
  } catch (const EStException &e) {
    const auto *stat = dynamic_cast<const EStStatError *>(&e);
    ASSERT_NE(stat, nullptr);
    // seConvergence carries code 173 and an empty message.
    EXPECT_EQ(stat->ErrorCode, 173);
    EXPECT_STREQ(e.what(), "");
  }
}

TEST(StatErrors, FloatingPointErrorsAreGeneralErrorsWithFixedMessages) {
  const auto message = [](const EGeneralError &e) { return std::string(e.what()); };
  EXPECT_EQ(message(EOverflow()), "Floating point overflow");
  EXPECT_EQ(message(EInvalidOp()), "Invalid floating point operation");
  EXPECT_EQ(message(EZeroDivide()), "Floating point division by zero");
}

TEST(FloatChecks, SingleTierRoundingOverflowsOnlyPastTheLargestFloat) {
  EXPECT_EQ(fp::ToSingle(FLT_MAX), FLT_MAX);
  // Just below the rounding boundary the value still rounds down to the largest float.
  EXPECT_EQ(fp::ToSingle(std::nextafter(fp::SingleOverflow, 0.0L)), FLT_MAX);
  // SingleOverflow is the first value whose rounding to float overflows; anything just under it
  // rounds to FLT_MAX.
  EXPECT_THROW(fp::ToSingle(fp::SingleOverflow), EOverflow);
  EXPECT_THROW(fp::ToSingle(-1e39L), EOverflow);
  EXPECT_THROW(fp::ToDouble(1e309L), EOverflow);
  EXPECT_EQ(fp::ToDouble(DBL_MAX), DBL_MAX);
  // Underflow is silent.
  EXPECT_EQ(fp::ToSingle(1e-50L), 0.0f);
  EXPECT_EQ(fp::ToDouble(1e-400L), 0.0);
}

TEST(FloatChecks, OperationsRaiseTheConventionsErrors) {
  const long double nan = std::numeric_limits<long double>::quiet_NaN();
  EXPECT_THROW(fp::Checked(nan), EInvalidOp);
  EXPECT_THROW(fp::Checked(HUGE_VALL), EOverflow);
  // 1/0 raises EZeroDivide, while 0/0 raises EInvalidOp.
  EXPECT_THROW(fp::Divide(1, 0), EZeroDivide);
  EXPECT_THROW(fp::Divide(0, 0), EInvalidOp);
  EXPECT_THROW(fp::Ln(0), EZeroDivide);
  EXPECT_THROW(fp::Ln(-1), EInvalidOp);
  EXPECT_THROW(fp::Log10(0), EZeroDivide);
  EXPECT_THROW(fp::Log10(-1), EInvalidOp);
  EXPECT_THROW(fp::Log10(nan), EInvalidOp);
  EXPECT_THROW(fp::Log10(HUGE_VALL), EOverflow);
  // 1e-4000 is still within long double range, so Log10 returns the plain result.
  EXPECT_EQ(fp::Log10(1e-4000L), std::log10(1e-4000L));
  EXPECT_THROW(fp::Sqrt(-1), EInvalidOp);
  EXPECT_THROW(fp::Exp(12000), EOverflow);
  EXPECT_EQ(fp::Exp(-12000), 0);
  EXPECT_THROW(fp::IntPower(10, 5000), EOverflow);
  EXPECT_EQ(fp::IntPower(0.1L, 5000), 0);
}

TEST(FloatChecks, Powers) {
  EXPECT_EQ(fp::IntPower(0, 0), 1);
  EXPECT_EQ(fp::IntPower(-2, 11), -2048);
  // 3^40 is below 2^64 and fits the long double mantissa exactly.
  EXPECT_EQ(fp::IntPower(3, 40), 12157665459056928801.0L);
  EXPECT_EQ(fp::RealPower(0, 1.5L), 0);
  EXPECT_EQ(fp::RealPower(5, 0), 1);
  EXPECT_NEAR(static_cast<double>(fp::RealPower(0.25L, 1.5L)), 0.125, 1e-18);
  // A negative base with a fractional exponent has no real value, so EInvalidOp is raised.
  EXPECT_THROW(fp::RealPower(-2, 0.5L), EInvalidOp);
}

} // namespace
} // namespace vezaza
