// The calculator engine key by key: precedence, brackets, function keys, memory, the error
// state and the two displays, as tables of key sequences.
#include "core/calculator/engine.h"
#include "core/calculator/history.h"
#include "core/calculator/keyrunner.h"
#include "core/numtext/numtext.h"
#include "core/stats/errors.h"
#include "harness/separators.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

using namespace vezaza;
using namespace vezaza::test;

namespace {

// One row of a key-sequence table. The fields after the memory display have defaults, so most rows
// give only four values. A row that changes the separators, grouping or decimals must still give
// passedOn and beeps in order before them, as LongNumberUngroupedFewerDecimals does with "", 0,
// PointComma, false.
struct TKeysCase {
  const char *name;
  const char *keys;
  const char *value;  // value display afterwards
  const char *memory; // memory display afterwards
  // An empty text means no failure may be passed on; only the first message caught by RunKeys is
  // compared with it.
  const char *passedOn = "";
  int beeps = 0;
  // PointComma shows "1,234.5000" (point for decimals, comma for groups); CommaPoint shows
  // "1.234,5000".
  TSeparatorSet separators = PointComma;
  bool grouping = true;
  // Four decimals is why most rows expect texts such as "7.0000" and a memory display of "0.0000".
  int decimals = 4;
};

// GoogleTest finds this overload by argument lookup and uses it to print the parameter of a failed
// case, so the report shows the row's name and keys instead of the struct's raw bytes.
void PrintTo(const TKeysCase &c, std::ostream *os) {
  *os << c.name << ": " << c.keys;
}

// Four tables are run through this one fixture, each as its own instantiation.
class KeySequence : public ::testing::TestWithParam<TKeysCase> {};

TEST_P(KeySequence, ShowsTheExpectedDisplays) {
  const TKeysCase &c = GetParam();
  // Sets the case's separators for the whole test and brings the earlier ones back when the test
  // ends.
  TScopedSeparators separators(c.separators);
  TCalcEngine engine;
  engine.SetUseThousandsSep(c.grouping);
  engine.SetDecimals(c.decimals);
  // Writing the memory through the setter refreshes the memory display with the case's settings:
  // at 18 decimals it reads "0." followed by 14 zeros, exactly 16 characters.
  engine.SetMemory(0); // the stored memory comes last and fills the memory display
  // Exceptions a key lets out are caught inside RunKeys, so a failing ")" does not end the test
  // early.
  const TKeyRun run = RunKeys(engine, c.keys);
  EXPECT_EQ(engine.ValueDisplay(), c.value);
  EXPECT_EQ(engine.MemoryDisplay(), c.memory);
  EXPECT_EQ(run.beeps, c.beeps);
  // Only the first passed-on message is compared with the row; the next check makes sure there was
  // no second one.
  const std::string passedOn = run.passedOn.empty() ? "" : run.passedOn.front();
  EXPECT_EQ(passedOn, c.passedOn);
  EXPECT_LE(run.passedOn.size(), 1u);
}

// Worked rows: "2 ^ 3 ^ 2 =" is (2^3)^2 = 64 because equal levels go left to right; in "2 + 50 %
// 20 * 3 =" the % binds like ^, so 50 % 20 = 10, times 3 is 30, plus 2 is 32; in "10 - 8 Inv ^ 3
// =" the cube root of 8 is 2 and 10 - 2 = 8. A display of "0" without decimals marks an engine
// holding no value, as after "=" alone.
const TKeysCase PrecedenceCases[] = {
    {"MultiplyBeforeAdd", "1 + 2 * 3 =", "7.0000", "0.0000"},
    {"BracketsFirst", "( 1 + 2 ) * 3 =", "9.0000", "0.0000"},
    {"LowerOperatorShowsPendingResult", "2 * 3 +", "6.0000", "0.0000"},
    {"LowerOperatorThenEquals", "2 * 3 + 4 =", "10.0000", "0.0000"},
    {"SubtractionLeftToRight", "8 - 3 - 2 =", "3.0000", "0.0000"},
    {"DivisionLeftToRight", "100 / 4 / 5 =", "5.0000", "0.0000"},
    {"PowerLeftToRight", "2 ^ 3 ^ 2 =", "64.0000", "0.0000"},
    {"RootInInverseMode", "27 Inv ^ 3 =", "3.0000", "0.0000"},
    {"PercentOf", "50 % 20 =", "10.0000", "0.0000"},
    {"PercentBindsLikePower", "2 + 50 % 20 * 3 =", "32.0000", "0.0000"},
    {"DivideBeforeSubtract", "10 - 6 / 2 =", "7.0000", "0.0000"},
    {"PowerBeforeAdd", "1 + 2 ^ 3 =", "9.0000", "0.0000"},
    {"RootBeforeSubtract", "10 - 8 Inv ^ 3 =", "8.0000", "0.0000"},
    {"PowerBeforeMultiply", "2 * 3 ^ 2 =", "18.0000", "0.0000"},
    {"RootBeforeDivide", "18 / 9 Inv ^ 2 =", "6.0000", "0.0000"},
    {"MultiplyAfterPower", "2 ^ 3 * 2 =", "16.0000", "0.0000"},
    {"PercentThenPowerLeftToRight", "50 % 20 ^ 2 =", "100.0000", "0.0000"},
    {"RootThenPercentLeftToRight", "64 Inv ^ 2 % 50 =", "4.0000", "0.0000"},
    {"NestedBrackets", "2 * ( ( 3 + 4 ) * 2 ) =", "28.0000", "0.0000"},
    {"UnclosedBracketDroppedByEquals", "2 * ( 3 + 4 =", "14.0000", "0.0000"},
    {"RightBracketWithoutLeft", "( 2 + 3 ) ) =", "5.0000", "0.0000"},
    {"RightBracketShowsInnerResult", "2 * ( 3 + 4 )", "7.0000", "0.0000"},
    {"LeftBracketDropsTypedNumber", "9 ( =", "0", "0.0000"},
    {"EqualsTwice", "1 + 2 = =", "3.0000", "0.0000"},
    {"NewNumberAfterEqualsWins", "2 + 3 = 4 =", "4.0000", "0.0000"},
    {"ResultContinues", "2 + 3 = * 2 =", "10.0000", "0.0000"},
    {"EqualsOnNothing", "=", "0", "0.0000"},
};
// The generator turns each row's name into the test's name, so names must be unique within the
// table and contain only letters, digits or underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Precedence, KeySequence, ::testing::ValuesIn(PrecedenceCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Only a failure reached through ")" is passed on to the caller; a failure at "=" or at a function
// key just shows "Error!". Division by zero through "/" carries its own message ("Division by
// Zero"), unlike the zeroth root's "Floating point division by zero". After an error the next keys
// start a new calculation, so "5 / 0 = 2 + 3 =" ends at 5.
const TKeysCase ErrorCases[] = {
    {"DivisionByZeroKeepsMemory", "7 MemoryAdd Clear 5 / 0 =", "Error!", "7.0000"},
    {"DivisionByZeroInBrackets", "( 5 / 0 )", "Error!", "0.0000", "Division by Zero"},
    {"ContinueAfterError", "5 / 0 = 2 + 3 =", "5.0000", "0.0000"},
    {"OperatorWithOneOperand", "5 + =", "Error!", "0.0000"},
    {"OperatorFirst", "+ 5 =", "Error!", "0.0000"},
    {"ClearedSecondOperand", "2 + 3 Clear =", "Error!", "0.0000"},
    {"MissingOperandInBrackets", "( 2 + )", "Error!", "0.0000", "Invalid floating point operation"},
    {"OverflowInBrackets", "( 10 ^ 5000 )", "Error!", "0.0000", "Floating point overflow"},
    {"OverflowOfProduct", "10 ^ 4000 * 10 ^ 4000 =", "Error!", "0.0000"},
    {"RootOfNegative", "( 2 ChangeSign Inv ^ 2 )", "Error!", "0.0000",
     "Invalid floating point operation"},
    {"ZerothRoot", "( 4 Inv ^ 0 )", "Error!", "0.0000", "Floating point division by zero"},
    {"ZeroToNegativePower", "0 ^ 1 ChangeSign =", "Error!", "0.0000"},
    {"NegativeBaseFractionalPower", "2 ChangeSign ^ 0.5 =", "Error!", "0.0000"},
    {"SquareRootOfNegative", "4 ChangeSign SqRoot", "Error!", "0.0000"},
    {"LogOfZero", "0 Log", "Error!", "0.0000"},
    {"NaturalLogOfNegative", "2 ChangeSign LN", "Error!", "0.0000"},
    {"InverseOfZero", "0 Inverse", "Error!", "0.0000"},
    {"InverseOfNothing", "AllClear Inverse", "Error!", "0.0000"},
    {"ArcsineBeyondOne", "2 Inv Sin", "Error!", "0.0000"},
    {"ArccosineBeyondMinusOne", "1.5 ChangeSign Inv Cos", "Error!", "0.0000"},
    {"TenToHugePower", "5000 Inv Log", "Error!", "0.0000"},
    {"FunctionErrorNotPassedOn", "( 0 LN )", "0", "0.0000"},
    // A negative whole power is the reciprocal of the positive one: an overflow stays an
    // overflow, and a power that underflowed to 0 has no reciprocal.
    {"NegativePowerOfOverflow", "( 10 ^ 5000 ChangeSign )", "Error!", "0.0000",
     "Floating point overflow"},
    {"NegativePowerOfUnderflow", "( 0.1 ^ 5000 ChangeSign )", "Error!", "0.0000",
     "Floating point division by zero"},
    {"NegativePowerOfSubnormal", "( 0.1 ^ 4940 ChangeSign )", "Error!", "0.0000",
     "Floating point overflow"},
    {"QuotientBeyondTheRange", "( 1 / ( 0.1 ^ 4940 ) )", "Error!", "0.0000",
     "Floating point overflow"},
    // A root by a subnormal number raises to an infinite exponent.
    {"RootOfOneBySubnormal", "( 1 Inv ^ ( 0.1 ^ 4940 ) )", "Error!", "0.0000",
     "Invalid floating point operation"},
    {"RootOfTwoBySubnormal", "( 2 Inv ^ ( 0.1 ^ 4940 ) )", "Error!", "0.0000",
     "Floating point overflow"},
    {"RootOfHalfBySubnormal", "( 0.5 Inv ^ ( 0.1 ^ 4940 ) )", "Error!", "0.0000",
     "Floating point overflow"},
    {"RootOfNegativeBySubnormal", "( 2 ChangeSign Inv ^ ( 0.1 ^ 4940 ) )", "Error!", "0.0000",
     "Invalid floating point operation"},
    {"RootOfZeroByNegativeSubnormal", "( 0 Inv ^ ( 0 - 0.1 ^ 4939 ) )", "Error!", "0.0000",
     "Floating point division by zero"},
    {"LogOfNegative", "2 ChangeSign Log", "Error!", "0.0000"},
};
// Same naming rule as the precedence table.
INSTANTIATE_TEST_SUITE_P(Errors, KeySequence, ::testing::ValuesIn(ErrorCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Worked rows: "2 + 9 SqRoot =" takes the root of the second operand only, giving 2 + 3 = 5. After
// "Rad" the trigonometric keys work in degrees, so "Rad Inv 1 Tan" gives tan(1°) = 0.0175: the
// digit ended inverse mode before Tan was pressed. 2147483647 is the largest 32-bit int; one more
// and the negative base -1 fails.
const TKeysCase FunctionCases[] = {
    {"SquareRoot", "9 SqRoot", "3.0000", "0.0000"},
    {"SquareRootThenEquals", "9 SqRoot =", "3.0000", "0.0000"},
    {"FunctionResultIsTheOperand", "2 + 7 = SqRoot * 2 =", "6.0000", "0.0000"},
    {"FunctionOnSecondOperand", "2 + 9 SqRoot =", "5.0000", "0.0000"},
    {"CosineOfNothing", "AllClear Cos", "1.0000", "0.0000"},
    {"LogOfNothing", "AllClear Log", "0.0000", "0.0000"},
    {"TenToTheNothingIsZero", "Inv Log", "0.0000", "0.0000"},
    {"ArccosineOfNothing", "Inv Cos", "1.5708", "0.0000"},
    {"ArccosineOfNothingInDegrees", "Rad Inv Cos", "90.0000", "0.0000"},
    {"SineInDegrees", "Rad 30 Sin", "0.5000", "0.0000"},
    {"ArctangentInDegrees", "Rad 1 Inv Tan", "45.0000", "0.0000"},
    {"DigitEndsInverseMode", "Rad Inv 1 Tan", "0.0175", "0.0000"},
    {"ArcsineInRadians", "1 Inv Sin", "1.5708", "0.0000"},
    {"CosineOfPi", "Pi Cos", "-1.0000", "0.0000"},
    {"InverseSquareIsRoot", "16 Inv Square", "4.0000", "0.0000"},
    {"InverseRootIsSquare", "4 Inv SqRoot", "16.0000", "0.0000"},
    {"Reciprocal", "4 Inverse", "0.2500", "0.0000"},
    {"CommonLog", "100 Log", "2.0000", "0.0000"},
    {"TenToThe", "3 Inv Log", "1,000.0000", "0.0000"},
    {"NaturalLogOfE", "E LN", "1.0000", "0.0000"},
    {"ExpOfOne", "1 Inv LN", "2.7183", "0.0000"},
    {"Pi", "Pi", "3.1416", "0.0000"},
    {"ChangeSignOfEntry", "5 ChangeSign", "-5.0000", "0.0000"},
    {"ChangeSignOfResult", "2 + 3 = ChangeSign", "-5.0000", "0.0000"},
    {"WholePowerOfNegative", "2 ChangeSign ^ 3 =", "-8.0000", "0.0000"},
    {"NegativeWholePower", "2 ^ 2 ChangeSign =", "0.2500", "0.0000"},
    {"FractionalPower", "2 ^ 0.5 =", "1.4142", "0.0000"},
    {"ZeroToZero", "0 ^ 0 =", "1.0000", "0.0000"},
    {"UnderflowIsSilent", "0.1 ^ 5000 =", "0.0000", "0.0000"},
    {"SubnormalPowerKeepsItsValue", "0.1 ^ 4940 * 10 ^ 4932 * 10 ^ 8 =", "1.0000", "0.0000"},
    {"RootOfZeroBySubnormal", "0 Inv ^ ( 0.1 ^ 4940 ) =", "0.0000", "0.0000"},
    {"LargestWholePower", "1 ChangeSign ^ 2147483647 =", "-1.0000", "0.0000"},
    {"BeyondTheWholePowers", "( 1 ChangeSign ^ 2147483648 )", "Error!", "0.0000",
     "Invalid floating point operation"},
    {"ExpOfLargeNegative", "20000 ChangeSign Inv LN", "0.0000", "0.0000"},
    {"ExpBeyondTheRange", "20000 Inv LN", "Error!", "0.0000"},
    {"LogOfSubnormal", "( 0.1 ^ 4940 ) Log", "-4,940.0000", "0.0000"},
};
// Same naming rule as the precedence table.
INSTANTIATE_TEST_SUITE_P(Functions, KeySequence, ::testing::ValuesIn(FunctionCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Worked row: the 14 digits grouped read "12,345,678,901,234", 18 characters, more than the 16 of
// the display, so the value goes to scientific notation, "1.23456789012E13". Without grouping the
// whole part takes 14 characters and one decimal still fits: "12345678901234.0".
const TKeysCase EntryAndMemoryCases[] = {
    // A text longer than the display is never cut. While the whole part fits, the value shows
    // with as many of its decimals as fit, rounded; beyond that in scientific notation with as
    // many significant digits as fit, rounded.
    {"LongNumberInScientific", "12345678901234", "1.23456789012E13", "0.0000"},
    {"LongNumberUngroupedFewerDecimals", "12345678901234", "12345678901234.0", "0.0000", "", 0,
     PointComma, false},
    {"ProductBeyondTheDisplay", "123456789 * 1000000 =", "1.23456789E14", "0.0000"},
    {"NegativeLongNumber", "12345678901234 ChangeSign", "-1.2345678901E13", "0.0000"},
    {"ScientificKeepsExponent", "123456789 * 1000000000000 =", "1.23456789E20", "0.0000"},
    {"LongScientificRounded", "2 ^ 100 =", "1.26765060023E30", "0.0000"},
    {"RoundingCarriesIntoTheExponent", "99999999999999999 =", "1E17", "0.0000"},
    {"LongNumberDecimalComma", "12345678901234", "1,23456789012E13", "0,0000", "", 0, CommaPoint},
    {"FractionRoundedToFit", "1234567890.123456", "1,234,567,890.12", "0.0000"},
    {"FractionCarriesIntoTheWholePart", "9999999999.999", "10,000,000,000.0", "0.0000"},
    {"TinyValueAtEighteenDecimals", "0.000000000012345", "0.00000000001235", "0.00000000000000", "",
     0, PointComma, true, 18},
    {"TinierValueInScientific", "0.00000000000000001", "1E-17", "0.00000000000000", "", 0,
     PointComma, true, 18},
    {"TinyValueAtFourDecimals", "0.00001", "0.0000", "0.0000"},
    {"MemoryBeyondTheDisplay", "123456789 * 1000000 = MemoryAdd", "1.23456789E14", "1.23456789E14"},
    {"SecondPointBeeps", "1 . . 5", "1.5000", "0.0000", "", 1},
    {"SecondCommaBeeps", "1 , , 5", "1,5000", "0,0000", "", 1, CommaPoint},
    {"DecimalCommaArithmetic", "1,5 * 2 =", "3,0000", "0,0000", "", 0, CommaPoint},
    {"GroupedValue", "1234.5", "1,234.5000", "0.0000"},
    {"UngroupedValue", "1234.5", "1234.5000", "0.0000", "", 0, PointComma, false},
    {"GroupedDecimalComma", "1234,5", "1.234,5000", "0,0000", "", 0, CommaPoint},
    {"LeadingZeros", "007", "7.0000", "0.0000"},
    {"LonePoint", ".", "0.0000", "0.0000"},
    {"BackSpace", "123 BackSpace", "12.0000", "0.0000"},
    {"BackSpaceToEmpty", "1 BackSpace", "0.0000", "0.0000"},
    {"BackSpaceOnNothing", "BackSpace", "0", "0.0000"},
    {"BackSpaceAfterResultDoesNothing", "2 + 3 = BackSpace", "5.0000", "0.0000"},
    {"MemoryAddLeavesEntry", "7 MemoryAdd 3", "73.0000", "7.0000"},
    {"MemoryAddTwice", "7 MemoryAdd 3 MemoryAdd", "73.0000", "80.0000"},
    {"MemoryAddsResult", "2 + 3 = MemoryAdd", "5.0000", "5.0000"},
    {"MemoryAddOnNothing", "MemoryAdd", "0", "0.0000"},
    {"MemorySubtractAndRecall", "5 MemorySubtract MemorySubtract MemoryRecall", "-10.0000",
     "-10.0000"},
    {"MemoryRecallIsOperand", "4 MemoryAdd * MemoryRecall =", "16.0000", "4.0000"},
    {"MemoryClear", "4 MemoryAdd MemoryClear", "4.0000", "0.0000"},
    {"MemoryGroupedFewerDecimals", "123456789012 MemoryAdd", "123,456,789,012", "123,456,789,012"},
    {"NoDecimals", "2 / 3 =", "1", "0", "", 0, PointComma, true, 0},
    {"EighteenDecimalsRounded", "2 / 3 =", "0.66666666666667", "0.00000000000000", "", 0,
     PointComma, true, 18},
};
// Same naming rule as the precedence table.
INSTANTIATE_TEST_SUITE_P(EntryAndMemory, KeySequence, ::testing::ValuesIn(EntryAndMemoryCases),
                         [](const auto &info) { return std::string(info.param.name); });

// An error leaves the engine with no pending values, operators, entry or current value, while
// memory, angle unit, decimals and grouping stay as they were.
TEST(CalcEngine, ErrorEmptiesStacksAndKeepsSettings) {
  TScopedSeparators separators(PointComma);
  TCalcEngine engine;
  engine.SetDecimals(2);
  // The division by zero sits two brackets deep; "=" meets it with operands and operators still
  // pending on both stacks.
  RunKeys(engine, "Rad 7 MemoryAdd ( 1 + 2 * ( 5 / 0 =");
  EXPECT_EQ(engine.ValueDisplay(), "Error!");
  EXPECT_TRUE(engine.Values().empty());
  EXPECT_TRUE(engine.Ops().empty());
  EXPECT_TRUE(engine.Entry().empty());
  EXPECT_FALSE(engine.CurrentValue().has_value());
  // The 7 was stored before the error, and the failed "=" leaves it in place.
  EXPECT_EQ(engine.Memory(), 7);
  EXPECT_FALSE(engine.Radians());
  EXPECT_EQ(engine.Decimals(), 2);
  EXPECT_TRUE(engine.UseThousandsSep());
}

// Each row runs on a fresh engine and gives whether inverse mode is still on afterwards. A digit,
// the point, an operator, "=" that succeeds, a successful function key, MemoryRecall, Square and
// SqRoot end the mode; "(", ")", ChangeSign, Pi, Rad and AllClear leave it on.
TEST(CalcEngine, InverseModeLifetime) {
  TScopedSeparators separators(PointComma);
  struct Row {
    const char *keys;
    bool inverseAfter;
  } rows[] = {
      {"Inv", true},
      {"Inv Inv", false},
      {"Inv 1", false},
      {"Inv .", false},
      {"Inv ( 2", false},
      {"2 Inv (", true},
      {"( 2 Inv )", true},
      {"2 Inv +", false},
      {"2 Inv =", false},
      {"5 / 0 Inv =", true},              // a failed Equals leaves the mode as it was
      {"2 Inv Sin", true},                // a failed function key too
      {"0.5 Inv Sin", false},             // a successful one ends it
      {"4 ChangeSign Inv Square", false}, // square and root end it even on failure
      {"0 Inv Inverse", false},
      {"2 Inv ChangeSign", true},
      {"Inv Pi", true},
      {"Inv MemoryRecall", false},
      {"Inv Rad", true},
      {"Inv AllClear", true},
  };
  // A new engine for each row keeps a mode left by one row from reaching the next; the separators
  // are set once for the whole loop.
  for (const Row &r : rows) {
    TCalcEngine engine;
    RunKeys(engine, r.keys);
    EXPECT_EQ(engine.InverseMode(), r.inverseAfter) << r.keys;
  }
}

// CurrentValue gives the number being typed when there is one, otherwise the last result, and no
// value once the engine is cleared. Worked: Start at 2.5, then "* 4" gives 4, and "=" gives 2.5 ×
// 4 = 10.
TEST(CalcEngine, StartAndCurrentValue) {
  TScopedSeparators separators(PointComma);
  TCalcEngine engine;
  engine.SetMemory(1234.5L);
  engine.Start(2.5L);
  EXPECT_EQ(engine.ValueDisplay(), "2.5000");
  EXPECT_EQ(engine.MemoryDisplay(), "1,234.5000");
  EXPECT_EQ(engine.CurrentValue(), 2.5L);
  // Start also fills the memory display, which is why it already shows the 1,234.5 set before it.
  RunKeys(engine, "* 4");
  EXPECT_EQ(engine.CurrentValue(), 4.0L); // the number being typed comes first
  RunKeys(engine, "=");
  EXPECT_EQ(engine.CurrentValue(), 10.0L);
  RunKeys(engine, "AllClear");
  EXPECT_FALSE(engine.CurrentValue().has_value());
}

// Paste reads text with grouping separators; text it cannot read becomes 0. Copy gives the value
// display's text, so a long value copies in its rounded scientific form.
TEST(CalcEngine, ClipboardAndHistoryTexts) {
  TScopedSeparators separators(PointComma);
  TCalcEngine engine;
  // The grouping comma must be read for this text to give 1234.5.
  engine.Paste("1,234.5");
  EXPECT_EQ(engine.CurrentValue(), 1234.5L);
  EXPECT_EQ(engine.Copy(), "1,234.5000"); // exactly as shown, separators included
  engine.Inv();
  // A failed paste gives 0 and leaves inverse mode on; picking a history value below ends it.
  engine.Paste("not a number");
  EXPECT_EQ(engine.CurrentValue(), 0.0L);
  EXPECT_TRUE(engine.InverseMode());
  engine.PickHistory(3.0L);
  EXPECT_EQ(engine.Copy(), "3.0000");
  EXPECT_FALSE(engine.InverseMode());
  RunKeys(engine, "+ 1 =");
  EXPECT_EQ(engine.Copy(), "4.0000");
  RunKeys(engine, "12345678901234");
  EXPECT_EQ(engine.Copy(), "1.23456789012E13");
  // A history entry brings back the full value, not the digits its text shows.
  engine.PickHistory(12345678901234.0L);
  // The copy is still the shown text, while the next check shows that the full 14-digit value was
  // kept.
  EXPECT_EQ(engine.Copy(), "1.23456789012E13");
  EXPECT_EQ(engine.CurrentValue(), 12345678901234.0L);
}

// The value as the text shows it: the number the text reads as, and the unit of its last
// digit.
struct TShownNumber {
  // The number the whole text reads as, exponent included.
  long double Value;
  // The place value of the last digit, 10^(exponent - decimals). Worked: "1.23456789012E13" has 11
  // decimals and exponent 13, so 10^2 = 100; "1,234.5000" gives 10^-4; "1E17" gives 10^17.
  long double LastDigit;
};
// Reads back a display text under the separators now in force.
TShownNumber ReadShown(const std::string &text) {
  // With no 'E' this is npos, and substr(0, npos) keeps the whole text as the mantissa.
  const std::size_t e = text.find('E');
  const std::string mantissa = text.substr(0, e);
  // Only the characters after the decimal separator are counted, so grouping separators in the
  // whole part do not change the count.
  const std::size_t point = mantissa.find(FormatSettings().DecimalSeparator);
  const int decimals =
      point == std::string::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
  // stoi also reads a signed exponent, as in "1E-17".
  const int exponent = e == std::string::npos ? 0 : std::stoi(text.substr(e + 1));
  // pow on long double keeps the unit in the 80-bit range for exponents beyond what double can
  // hold, such as 10^3936.
  return {TextToReal(text), std::pow(10.0L, exponent - decimals)};
}

// Every value in both displays, at every number of decimals, grouped or not, under either
// decimal separator: the text fits the 16 characters, reads as the value rounded to its last
// digit (so no digit of the whole part is lost), and pasting it back shows the same text.
TEST(CalcEngine, DisplayFitsAndNeverCuts) {
  // Values with many significant digits; 9.99999999999999999 makes the rounding carry into the
  // next digit, and the exponent loop below turns that into a carry into the scientific exponent.
  const long double mantissas[] = {
      1, 1.5L, 2.0L / 3, 3.14159265358979323846L, 9.99999999999999999L, 1.23456789012345678L};
  // Both settings are checked because the decimal and grouping characters swap places.
  const TSeparatorSet separatorSets[] = {PointComma, CommaPoint};
  for (TSeparatorSet set : separatorSets) {
    TScopedSeparators separators(set);
    // Decimals run from 0 to 18, the largest that SetDecimals keeps.
    for (bool grouped : {true, false})
      for (int decimals : {0, 2, 4, 10, 15, 18}) {
        TCalcEngine engine;
        engine.SetUseThousandsSep(grouped);
        engine.SetDecimals(decimals);
        // The exponent grows by 1 up to 40 and then by 487: -25 to 40, then 527, 1014, 1501, 1988,
        // 2475, 2962, 3449 and 3936, after which 4423 passes 4000 and ends the loop.
        for (long double mantissa : mantissas)
          for (int exponent = -25; exponent <= 4000; exponent += exponent < 40 ? 1 : 487)
            for (long double sign : {1.0L, -1.0L}) {
              // Only x is checked against the text, so any rounding in pow here does not affect
              // the check.
              const long double x = sign * mantissa * std::pow(10.0L, exponent);
              const std::string shown = engine.FormatDisplay(x);
              const std::string trace = shown + " for " + std::to_string(static_cast<double>(x)) +
                                        " at " + std::to_string(decimals) + " decimals";
              ASSERT_FALSE(shown.empty()) << trace;
              // DisplayWidth is the 16 characters of the display.
              EXPECT_LE(shown.size(), static_cast<std::size_t>(DisplayWidth)) << trace;
              const TShownNumber read = ReadShown(shown);
              // The read value may differ from x by at most half a unit of the last digit, so for
              // "1.5000" by 0.00005. The small extra factor leaves room for rounding while the
              // text is read back.
              EXPECT_LE(std::fabs(read.Value - x), read.LastDigit * 0.5000001L) << trace;
              // Formatting the value read from the text must give the same text, which is what
              // pasting the shown text back relies on.
              EXPECT_EQ(engine.FormatDisplay(read.Value), shown) << trace;
            }
      }
  }
}

// Changing the number of decimals formats the value display again at once. Worked: 1.23456 at 3
// decimals shows "1.235".
TEST(CalcEngine, SetDecimalsRedisplays) {
  TScopedSeparators separators(PointComma);
  TCalcEngine engine;
  RunKeys(engine, "1 + 2 =");
  // 3 is the result of the earlier "1 + 2 =".
  engine.SetDecimals(2);
  EXPECT_EQ(engine.ValueDisplay(), "3.00");
  EXPECT_EQ(engine.MemoryDisplay(), "0.0000"); // the memory display waits for its next update
  RunKeys(engine, "1.23456");
  engine.SetDecimals(3);
  EXPECT_EQ(engine.ValueDisplay(), "1.235");
  // Out-of-range counts are clamped to 0 through 18, as the next checks show.
  engine.SetDecimals(40);
  EXPECT_EQ(engine.Decimals(), 18);
  engine.SetDecimals(-1);
  EXPECT_EQ(engine.Decimals(), 0);
}

// Turning grouping off formats the memory display again at once but leaves the value display until
// the next key changes it.
TEST(CalcEngine, ToggleThousandsSepRegroupsMemoryAtOnce) {
  TScopedSeparators separators(PointComma);
  TCalcEngine engine;
  RunKeys(engine, "1234567 MemoryAdd");
  engine.Inv();
  // The toggle also ends inverse mode, as the next checks show.
  engine.ToggleThousandsSep();
  EXPECT_FALSE(engine.UseThousandsSep());
  EXPECT_FALSE(engine.InverseMode());
  EXPECT_EQ(engine.MemoryDisplay(), "1234567.0000");
  EXPECT_EQ(engine.ValueDisplay(), "1,234,567.0000");
  // The digit goes onto the entry 1234567, and the new display comes out ungrouped:
  // "12345678.0000".
  RunKeys(engine, "8");
  EXPECT_EQ(engine.ValueDisplay(), "12345678.0000");
}

// 10^4932 is near the top of the 80-bit range, so twice that overflows while the difference of two
// is 0.
TEST(CalcEngine, MemoryOverflowEntersErrorAndKeepsMemory) {
  TScopedSeparators separators(PointComma);
  TCalcEngine engine;
  // Computing the power with CalcPower gives the same value the keys "10 ^ 4932 =" produce, so
  // subtracting it leaves exactly 0.
  const long double big = CalcPower(10, 4932);
  engine.SetMemory(big);
  RunKeys(engine, "10 ^ 4932 = MemorySubtract");
  EXPECT_EQ(engine.Memory(), 0);
  engine.SetMemory(big);
  // The overflowing sum shows "Error!" and memory keeps its old value, checked next.
  RunKeys(engine, "MemoryAdd");
  EXPECT_EQ(engine.ValueDisplay(), "Error!");
  EXPECT_EQ(engine.Memory(), big);
}

// A window opened on a value that is not a finite number: the value is an operand like any
// other, and every failure it leads to has the kind (and the message) of the 80-bit result.
TEST(CalcEngine, NonFiniteOpeningValues) {
  // Each row opens a fresh engine on an infinite or NaN value and gives the display afterwards and
  // the message, if any, passed on by ")". Function keys never pass a failure on, so their rows
  // expect an empty message.
  TScopedSeparators separators(PointComma);
  constexpr long double Inf = std::numeric_limits<long double>::infinity();
  constexpr long double NaN = std::numeric_limits<long double>::quiet_NaN();
  struct Row {
    long double opening;
    const char *keys;
    const char *value;
    const char *passedOn;
  } rows[] = {
      {Inf, "^ 2 )", "Error!", "Floating point overflow"},
      {Inf, "^ 0.5 )", "Error!", "Floating point overflow"},
      {Inf, "Inv ^ 2 )", "Error!", "Floating point overflow"},
      {Inf, "^ ChangeSign )", "Error!", "Floating point overflow"},
      {-Inf, "^ 3 )", "Error!", "Floating point overflow"},
      {-Inf, "^ 0.5 )", "Error!", "Invalid floating point operation"},
      {-Inf, "^ ChangeSign )", "Error!", "Invalid floating point operation"},
      {NaN, "^ 2 )", "Error!", "Invalid floating point operation"},
      {NaN, "^ 0.5 )", "Error!", "Invalid floating point operation"},
      {NaN, "^ ChangeSign )", "Error!", "Invalid floating point operation"},
      {NaN, "Inv ^ 0 )", "Error!", "Floating point division by zero"},
      {Inf, "^ 0 )", "1.0000", ""},
      {NaN, "^ 0 )", "1.0000", ""},
      // The root by an infinite number raises to the power 1/infinity = 0.
      {Inf, "Inv ^ ChangeSign )", "1.0000", ""},
      {Inf, "+ 1 )", "Error!", "Floating point overflow"},
      {Inf, "* 0 )", "Error!", "Invalid floating point operation"},
      {Inf, "/ ChangeSign )", "Error!", "Invalid floating point operation"},
      {Inf, "/ 0 )", "Error!", "Division by Zero"},
      {Inf, "% 2 )", "Error!", "Floating point overflow"},
      {Inf, "Inverse", "0.0000", ""},
      {-Inf, "Inv LN", "0.0000", ""},
      {Inf, "Inv LN", "Error!", ""},
      {Inf, "LN", "Error!", ""},
      {-Inf, "LN", "Error!", ""},
      {NaN, "LN", "Error!", ""},
      {-Inf, "Log", "Error!", ""},
      {Inf, "Inv Log", "Error!", ""},
      {-Inf, "Inv Log", "Error!", ""},
      {NaN, "SqRoot", "Error!", ""},
      {Inf, "Sin", "Error!", ""},
      {-Inf, "Inv Sin", "Error!", ""},
      {Inf, "Inv Tan", "1.5708", ""},
      {Inf, "MemoryAdd", "Error!", ""},
  };
  // A fresh engine for each row, so one row's error state cannot reach the next.
  for (const Row &r : rows) {
    TCalcEngine engine;
    engine.Start(r.opening);
    // Exceptions from ")" are caught and recorded by RunKeys; the row's message is compared with
    // the first one.
    const TKeyRun run = RunKeys(engine, r.keys);
    const std::string trace = std::to_string(static_cast<double>(r.opening)) + " " + r.keys;
    EXPECT_EQ(engine.ValueDisplay(), r.value) << trace;
    EXPECT_EQ(run.passedOn.empty() ? "" : run.passedOn.front(), r.passedOn) << trace;
    // Every row keeps memory at 0, even MemoryAdd on an infinite value.
    EXPECT_EQ(engine.Memory(), 0) << trace;
  }
}

// Pi and E must be the long double values, not double ones.
TEST(CalcEngine, ConstantsAreTheExtendedValues) {
  TCalcEngine engine;
  engine.Pi();
  int exponent = 0;
  // frexp puts pi as a mantissa in [0.5, 1) times 2^2, so the exponent must be 2.
  const long double mantissa = std::frexp(*engine.CurrentValue(), &exponent);
  EXPECT_EQ(exponent, 2);
  // Scaling the mantissa by 2^64 turns all 64 significand bits of the 80-bit value into one
  // integer, which must equal the expected bit pattern.
  EXPECT_EQ(static_cast<std::uint64_t>(std::ldexp(mantissa, 64)), 0xC90FDAA22168C235u);
  engine.E();
  // A tolerance of 1e-18 is below what a double can tell apart near 2.718, so a double-precision e
  // would fail.
  EXPECT_NEAR(static_cast<double>(*engine.CurrentValue() - 2.71828182845904523536L), 0, 1e-18);
}

// History keeps texts newest first, without repeats, and at most ten entries, each text with a
// value.
TEST(CalcHistory, NewestFirstWithoutRepeatsAtMostTen) {
  TCalcHistory history;
  // A blank text is not added.
  history.Add("  ", 1);
  EXPECT_TRUE(history.Items().empty());
  for (int i = 1; i <= 12; ++i)
    history.Add(std::to_string(i), i);
  // Of the twelve texts 1 and 2 fell off the end; "5" leaves its old place between 6 and 4 and
  // goes to the top with the value 5.25.
  history.Add("5", 5.25L); // the text moves to the top and keeps the newest value
  const std::vector<std::string> expected = {"5", "12", "11", "10", "9", "8", "7", "6", "4", "3"};
  EXPECT_EQ(history.Items(), expected);
  EXPECT_EQ(history.Entries().front().Value, 5.25L);
  EXPECT_EQ(history.Entries().back().Value, 3);
  // Assign keeps the first of repeated texts ("a" with value 1), drops the empty text and keeps
  // the order given.
  history.Assign({{"a", 1}, {"b", 2}, {"a", 3}, {"", 4}, {"c", 5}});
  EXPECT_EQ(history.Items(), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(history.Entries().front().Value, 1);
}

// Each row must match exactly. 3^40 = 12157665459056928801 lies below 2^64, so it fits the 64-bit
// significand without rounding.
TEST(CalcPower, FollowsThePowerRule) {
  struct Row {
    long double base, exponent, expected;
  } rows[] = {
      {2, 10, 1024},
      {2, -2, 0.25L},
      {0, 0, 1},
      {-5, 0, 1},
      {0, 3, 0},
      {0, 0.5L, 0},
      {-2, 3, -8},
      {-2, -3, -0.125L},
      {1, 2147483647, 1},
      {-1, 2147483647, -1},
      {3, 40, 12157665459056928801.0L},
  };
  for (const Row &r : rows)
    EXPECT_EQ(CalcPower(r.base, r.exponent), r.expected) << r.base << " ^ " << r.exponent;
  // A fractional exponent cannot be checked exactly, so it is compared with the double square
  // root.
  EXPECT_NEAR(static_cast<double>(CalcPower(2, 0.5L)), std::sqrt(2.0), 1e-15);
  // Beyond the whole-exponent range the exponential form is used: a negative base fails.
  EXPECT_THROW(CalcPower(-1, 2147483648.0L), EInvalidOp);
  // A negative base with a fractional exponent fails, as in "2 ChangeSign ^ 0.5 =" in the key
  // tables.
  EXPECT_THROW(CalcPower(-8, 1.0L / 3), EInvalidOp);
  EXPECT_THROW(CalcPower(0, -1), EZeroDivide);
  EXPECT_THROW(CalcPower(0, -0.5L), EZeroDivide);
  EXPECT_THROW(CalcPower(10, 5000), EOverflow);
  EXPECT_THROW(CalcPower(10, 5000.5L), EOverflow);
  // Half a unit above 5000 still overflows, and the negative exponent gives 0 without any error.
  EXPECT_EQ(CalcPower(10, -5000.5L), 0); // underflow is silent
}

// Exponents and bases at the ends of the 80-bit range and beyond it: an infinite exponent comes
// from a root by a subnormal number, an infinite or NaN base from a window opened on one. Each
// row gives the value or the message of the failure.
TEST(CalcPower, ExtremeOperands) {
  // An infinite exponent comes from a root by a subnormal number; an infinite or NaN base comes
  // from Start.
  constexpr long double Inf = std::numeric_limits<long double>::infinity();
  constexpr long double NaN = std::numeric_limits<long double>::quiet_NaN();
  // Messages are taken from the exception types, so the rows do not repeat their texts.
  const std::string overflow = EOverflow().Message(), invalid = EInvalidOp().Message(),
                    zeroDivide = EZeroDivide().Message();
  struct Row {
    long double base, exponent, value;
    // A reference to one of the strings above, which outlive the loop; an empty one means the
    // power must succeed with the row's value.
    const std::string &failure;
  };
  // The row's value is only compared when the failure is empty.
  const std::string none;
  const Row rows[] = {
      {0, Inf, 0, none},
      {1, Inf, 0, invalid},
      {2, Inf, 0, overflow},
      {0.5L, Inf, 0, overflow},
      {-2, Inf, 0, invalid},
      {0, -Inf, 0, zeroDivide},
      {2, -Inf, 0, overflow},
      {0.5L, -Inf, 0, overflow},
      {Inf, 0, 1, none},
      {NaN, 0, 1, none},
      {Inf, 2, 0, overflow},
      {Inf, -1, 0, overflow},
      {Inf, 0.5L, 0, overflow},
      {Inf, Inf, 0, overflow},
      {Inf, -Inf, 0, overflow},
      {-Inf, 3, 0, overflow},
      {-Inf, 0.5L, 0, invalid},
      {-Inf, Inf, 0, invalid},
      {NaN, 2, 0, invalid},
      {NaN, 0.5L, 0, invalid},
      {NaN, NaN, 0, invalid},
      {2, NaN, 0, invalid},
      {-2, NaN, 0, invalid},
      {0, NaN, 0, zeroDivide},
      // Whole negative powers: the reciprocal of a power that overflowed, underflowed to 0
      // or is subnormal.
      {10, -5000, 0, overflow},
      {0.1L, -5000, 0, zeroDivide},
      {0.1L, -4940, 0, overflow},
      {-0.0L, -1, 0, zeroDivide},
      {-0.0L, 0.5L, 0, none},
      {2, -16445, 0, overflow},
      {0.5L, 17000, 0, none},
  };
  // A row expecting a value fails in the catch if CalcPower throws, since the empty text cannot
  // equal the message; a row expecting a failure fails on the first check if nothing is thrown.
  for (const Row &r : rows) {
    const std::string trace = std::to_string(static_cast<double>(r.base)) + " ^ " +
                              std::to_string(static_cast<double>(r.exponent));
    try {
      const long double value = CalcPower(r.base, r.exponent);
      EXPECT_EQ(r.failure, "") << trace;
      EXPECT_EQ(value, r.value) << trace;
    } catch (const EFloatError &e) {
      // The catch expects each failure as an EFloatError.
      EXPECT_EQ(e.Message(), r.failure) << trace;
    }
  }
  // A subnormal power keeps its value: 2^-16440 is a subnormal number and exact.
  EXPECT_EQ(CalcPower(0.5L, 16440), std::ldexp(1.0L, -16440));
}

} // namespace
