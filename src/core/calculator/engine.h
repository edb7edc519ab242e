// The arithmetic model behind the pop-up calculator: every key of the keypad is one public
// method here; the window only maps buttons and keys onto them and keeps the settings.
//
// Expressions are evaluated as they are typed by operator precedence with two stacks:
//   - `Entry` holds the characters of the number being typed; an operator key first pushes
//     that number onto `Values` (the operand stack).
//   - A new operator is compared with the operator on top of `Ops` (the operator stack):
//     while the new one does not bind tighter (BindsTighter, a table of strengths stored as
//     data), the top operator is applied to the two top operands, which it replaces by its
//     result. Then the new operator is pushed. Equal strengths therefore associate to the
//     left: 8 - 3 - 2 is 3, 2 ^ 3 ^ 2 is 64.
//   - A left bracket pushes a marker that every operator binds tighter than; a right
//     bracket applies operators down to the marker and drops it.
//   - Equals applies everything that is left and keeps only the top operand.
//   - Function keys (square, root, logarithms, trigonometry) push their result on top of
//     their operand; Equals later keeps only the top.
// Any arithmetic failure (an explicit error, a missing operand or a result that is not a
// finite number) empties both stacks and shows "Error!"; a right bracket also passes the
// failure on to the window. All arithmetic is done in 80-bit extended precision and checked
// by the statistics library's rules (core/stats/fpcheck.h): not-a-number is an invalid
// operation, an infinity an overflow, and underflow silently gives 0 or a subnormal number.
#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace vezaza {

static_assert(std::numeric_limits<long double>::digits == 64,
              "the calculator works in 80-bit extended precision");

// Codes on the operator stack.
enum TCalcOperator {
  opAdd,
  opSubtract,
  opMultiply,
  opDivide,
  opPercent,
  opPower,
  opRoot,
  opBracket
};

// True when `op` pushed onto a stack whose top is `top` must wait (binds tighter), false
// when `top` is to be applied first.
bool BindsTighter(TCalcOperator op, TCalcOperator top);

// The power rule: exponent 0 gives 1; base 0 with a positive exponent gives 0; a whole
// exponent up to 2147483647 in size by fp::IntPower's repeated squaring (a negative one gives
// the reciprocal, fp::Divide's division by zero for a power that underflowed to 0); any other
// exponent as e raised to (exponent * ln base), where a negative base is an invalid operation.
// Throws the floating-point error of a result that is not finite.
long double CalcPower(long double base, long double exponent);

// Messages of the calculator's own errors.
inline constexpr const char *DivisionByZeroText = "Division by Zero";
inline constexpr const char *SquareRootOfNegativeText = "Square Root of Negative";
inline constexpr const char *InvalidInverseText = "Invalid Inverse";
inline constexpr const char *ErrorDisplayText = "Error!";
// Longest text either display shows.
inline constexpr int DisplayWidth = 16;

class TCalcEngine {
public:
  TCalcEngine();

  // Called when a key cannot do anything (a second decimal separator).
  std::function<void()> OnBeep;

  // Number entry.
  void Digit(int d);
  void Point();
  void BackSpace();
  // Operators and brackets.
  void Add();
  void Subtract();
  void Multiply();
  void Divide();
  void Percent();
  void Power();
  void Equals();
  void LeftBracket();
  // Throws EGeneralError with the failure's message after entering the error state.
  void RightBracket();
  void AllClear();
  void Clear();
  void ChangeSign();
  // Function keys.
  void Square();
  void SqRoot();
  void Inverse();
  void Log();
  void LN();
  void Sin();
  void Cos();
  void Tan();
  void Pi();
  void E();
  // Memory.
  void MemoryClear();
  void MemoryAdd();
  void MemorySubtract();
  void MemoryRecall();
  // Modes.
  void Inv();
  void Rad();
  // Clipboard and history.
  std::string Copy() const { return valueDisplay_; }
  void Paste(const std::string &text);
  // Continues with a result kept in the history (its full value, not its display text).
  void PickHistory(long double value);
  // Display settings.
  void SetDecimals(int n);
  void ToggleThousandsSep();

  // The number being typed, else the top operand, else nothing.
  std::optional<long double> CurrentValue() const;
  // The window's opening step: shows x, pushes it as the first operand, fills the memory
  // display.
  void Start(long double x);

  // The stored settings, handed in when the window opens.
  void SetMemory(long double m);
  void SetRadians(bool on) { radians_ = on; }
  void SetUseThousandsSep(bool on);

  const std::string &ValueDisplay() const { return valueDisplay_; }
  const std::string &MemoryDisplay() const { return memoryDisplay_; }
  long double Memory() const { return memory_; }
  bool InverseMode() const { return inverseMode_; }
  bool Radians() const { return radians_; }
  int Decimals() const { return decimals_; }
  bool UseThousandsSep() const { return useThousandsSep_; }
  const std::string &Entry() const { return entry_; }
  const std::vector<long double> &Values() const { return values_; }
  const std::vector<TCalcOperator> &Ops() const { return ops_; }

  // The display text of x: grouped or plain with `Decimals` places when that fits the 16
  // characters; else with as many decimals as fit (rounded) while the whole part fits; else in
  // scientific notation with as many significant digits as fit (rounded). Never cut.
  std::string FormatDisplay(long double x) const;

private:
  // How a function key treats an empty entry with empty stacks.
  enum TEmptyRule { erZero, erApplyToZero, erInvalidInverse };
  using TFunction = long double (*)(long double x, bool radians);

  void Beep() const;
  void ShowValue(long double x);
  void ShowTop();
  void ShowMemory();
  long double TakeOperand() const;
  void PushResult(long double x);
  void PushEntry();
  void ApplyTopOperator();
  void EnterError();
  void PushOperator(TCalcOperator op);
  void Reduce(bool toBracket);
  bool RunFunction(TFunction f, TEmptyRule rule);
  void RunInvertible(TFunction plain, TFunction inverse, TEmptyRule rule);
  void AddToMemory(long double sign);
  void Redisplay();

  std::string entry_;
  std::vector<long double> values_;
  std::vector<TCalcOperator> ops_;
  long double memory_ = 0;
  bool inverseMode_ = false;
  bool radians_ = true;
  int decimals_ = 4;
  bool useThousandsSep_ = true;
  std::string valueDisplay_ = "0";
  std::string memoryDisplay_;
};

} // namespace vezaza
