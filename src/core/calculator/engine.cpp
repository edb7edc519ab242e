#include "core/calculator/engine.h"

#include "core/numtext/numtext.h"
#include "core/stats/errors.h"
#include "core/stats/fpcheck.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>

namespace vezaza {

namespace {

// Strength of every operator code: + and - low, * and / middle, %, ^ and root high. The
// bracket marker has none: every operator binds tighter than an open bracket.
struct TOperatorStrength {
  TCalcOperator code;
  int strength;
};
constexpr TOperatorStrength OperatorTable[] = {
    {opAdd, 1},     {opSubtract, 1}, {opMultiply, 2}, {opDivide, 2},
    {opPercent, 3}, {opPower, 3},    {opRoot, 3},     {opBracket, 0},
};

constexpr int Strength(TCalcOperator op) {
  for (const auto &row : OperatorTable)
    if (row.code == op)
      return row.strength;
  return 0;
}

// The 80-bit constants: pi rounded to 64 significant bits (mantissa C90FDAA22168C235) and
// e computed in extended precision.
constexpr long double PiValue = std::numbers::pi_v<long double>;
const long double EValue = std::exp(1.0L);

long double ToRadians(long double x, bool radians) {
  return radians ? x : x * PiValue / 180;
}
long double FromRadians(long double y, bool radians) {
  return radians ? y : y * 180 / PiValue;
}

// The function keys' computations: x is the operand, radians the angle mode.
long double SquareOf(long double x, bool) {
  return x * x;
}
long double SquareRootOf(long double x, bool) {
  if (x < 0)
    throw EGeneralError(SquareRootOfNegativeText);
  return std::sqrt(x);
}
long double Reciprocal(long double x, bool) {
  if (x == 0)
    throw EGeneralError(DivisionByZeroText);
  return 1 / x;
}
long double CommonLog(long double x, bool) {
  return fp::Log10(x);
}
long double TenToThe(long double x, bool) {
  return CalcPower(10, x);
}
long double LogE(long double x, bool) {
  return fp::Ln(x);
}
// Unchecked, unlike fp::Exp: e to the power minus infinity is 0. RunFunction checks the result.
long double ExpOf(long double x, bool) {
  return std::exp(x);
}
long double SineOf(long double x, bool radians) {
  return std::sin(ToRadians(x, radians));
}
long double CosineOf(long double x, bool radians) {
  return std::cos(ToRadians(x, radians));
}
long double TangentOf(long double x, bool radians) {
  return std::tan(ToRadians(x, radians));
}
// Arcsine and arccosine by the two-argument arctangent of x and sqrt(1 - x*x), so that
// |x| > 1 takes the root of a negative number and fails as an invalid operation.
long double ArcSineOf(long double x, bool radians) {
  return FromRadians(fp::Checked(std::atan2(x, std::sqrt(1 - x * x))), radians);
}
long double ArcCosineOf(long double x, bool radians) {
  return FromRadians(fp::Checked(std::atan2(std::sqrt(1 - x * x), x)), radians);
}
long double ArcTangentOf(long double x, bool radians) {
  return FromRadians(std::atan(x), radians);
}

// a op b for an arithmetic operator code.
long double Operate(TCalcOperator op, long double a, long double b) {
  switch (op) {
  case opAdd:
    return a + b;
  case opSubtract:
    return a - b;
  case opMultiply:
    return a * b;
  case opDivide:
    if (b == 0)
      throw EGeneralError(DivisionByZeroText);
    return a / b;
  case opPercent:
    return a * b / 100;
  case opPower:
    return CalcPower(a, b);
  case opRoot:
    if (b == 0)
      throw EZeroDivide();
    // 1/b unchecked: the root by an infinite b is the power 0, by a subnormal one an
    // infinite power.
    return CalcPower(a, 1 / b);
  case opBracket:
    break;
  }
  throw EInvalidOp();
}

} // namespace

bool BindsTighter(TCalcOperator op, TCalcOperator top) {
  return top == opBracket || Strength(op) > Strength(top);
}

long double CalcPower(long double base, long double exponent) {
  if (exponent == 0)
    return 1;
  if (base == 0 && exponent > 0)
    return 0;
  if (exponent == std::trunc(exponent) && std::fabs(exponent) <= 2147483647.0L) {
    const long double power = fp::IntPower(base, static_cast<std::uint64_t>(std::fabs(exponent)));
    return exponent > 0 ? power : fp::Divide(1, power);
  }
  // A negative base, minus infinity included, has no logarithm: an invalid operation (fp::Ln
  // checks for infinities first and would report minus infinity as an overflow).
  if (base < 0)
    throw EInvalidOp();
  return fp::Exp(fp::Checked(exponent * fp::Ln(base)));
}

TCalcEngine::TCalcEngine() {
  values_.reserve(10);
  ops_.reserve(10);
  ShowMemory();
}

void TCalcEngine::Beep() const {
  if (OnBeep)
    OnBeep();
}

namespace {

// The display text of x in scientific notation with as many significant digits as fit in
// `width` characters (at most the 18 every number is written with), rounded halves away from
// zero, without trailing zeros: "1.23456789012E13", "-1.5E300".
std::string ScientificDisplay(long double x, int width) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(x),
                                    std::chars_format::scientific, 17);
  const std::string text(buffer, result.ptr);
  const std::size_t e = text.find('e');
  const std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
  const int exponent = std::atoi(text.c_str() + e + 1);
  std::string shown;
  for (std::size_t count = digits.size(); count >= 1; --count) {
    std::string kept = digits.substr(0, count);
    int power = exponent;
    if (count < digits.size() && digits[count] >= '5') {
      std::size_t i = count;
      while (i > 0 && kept[i - 1] == '9')
        kept[--i] = '0';
      if (i == 0) {
        kept.insert(kept.begin(), '1');
        ++power;
      } else {
        ++kept[i - 1];
      }
    }
    const std::size_t last = kept.find_last_not_of('0');
    kept.erase(last == std::string::npos ? 1 : last + 1);
    shown = std::signbit(x) ? "-" : "";
    shown += kept[0];
    if (kept.size() > 1)
      shown += FormatSettings().DecimalSeparator + kept.substr(1);
    shown += "E" + std::to_string(power);
    if (static_cast<int>(shown.size()) <= width)
      break;
  }
  return shown;
}

} // namespace

// The display holds 16 characters and never shows a cut number. A value whose text is
// longer shows with fewer decimals, rounded, as long as its whole part fits and some digit of
// the value is left; otherwise in scientific notation with as many digits as fit.
std::string TCalcEngine::FormatDisplay(long double x) const {
  for (int decimals = decimals_; decimals >= 0; --decimals) {
    const std::string text =
        useThousandsSep_ ? RealToGroupedText(x, decimals) : RealToFixedText(x, decimals);
    if (text.find('E') != std::string::npos && static_cast<int>(text.size()) > DisplayWidth)
      break; // already scientific: the decimals change nothing
    if (static_cast<int>(text.size()) > DisplayWidth)
      continue;
    const bool lostTheValue =
        decimals < decimals_ && x != 0 && text.find_first_of("123456789") == std::string::npos;
    if (lostTheValue)
      break;
    return text; // the empty text of a value that is not a number included
  }
  return ScientificDisplay(x, DisplayWidth);
}

void TCalcEngine::ShowValue(long double x) {
  valueDisplay_ = FormatDisplay(x);
}

void TCalcEngine::ShowTop() {
  if (values_.empty())
    valueDisplay_ = "0";
  else
    ShowValue(values_.back());
}

void TCalcEngine::ShowMemory() {
  memoryDisplay_ = FormatDisplay(memory_);
}

long double TCalcEngine::TakeOperand() const {
  if (!entry_.empty())
    return TextToReal(entry_);
  return values_.empty() ? 0 : values_.back();
}

void TCalcEngine::PushResult(long double x) {
  ShowValue(x);
  entry_.clear();
  values_.push_back(x);
}

void TCalcEngine::PushEntry() {
  if (entry_.empty())
    return;
  values_.push_back(TextToReal(entry_));
  entry_.clear();
}

// Pops the top operator and replaces the two top operands by its result. An operator
// short of operands is an invalid operation (as a stack underflow is on the coprocessor).
void TCalcEngine::ApplyTopOperator() {
  const TCalcOperator op = ops_.back();
  ops_.pop_back();
  if (op == opBracket)
    return;
  if (values_.size() < 2)
    throw EInvalidOp();
  const long double b = values_.back();
  values_.pop_back();
  values_.back() = fp::Checked(Operate(op, values_.back(), b));
}

void TCalcEngine::EnterError() {
  AllClear();
  valueDisplay_ = ErrorDisplayText;
}

void TCalcEngine::Digit(int d) {
  if (d >= 0 && d <= 9) {
    entry_ += static_cast<char>('0' + d);
    ShowValue(TextToReal(entry_));
  }
  inverseMode_ = false;
}

void TCalcEngine::Point() {
  const char separator = FormatSettings().DecimalSeparator;
  if (entry_.find(separator) != std::string::npos)
    Beep();
  else
    entry_ += separator;
  ShowValue(TextToReal(entry_));
  inverseMode_ = false;
}

void TCalcEngine::BackSpace() {
  if (!entry_.empty()) {
    entry_.pop_back();
    ShowValue(TextToReal(entry_));
  }
  inverseMode_ = false;
}

void TCalcEngine::PushOperator(TCalcOperator op) {
  try {
    PushEntry();
    while (!ops_.empty() && !BindsTighter(op, ops_.back()))
      ApplyTopOperator();
    ops_.push_back(op);
    ShowTop();
  } catch (const EGeneralError &) {
    EnterError();
  }
  inverseMode_ = false;
}

void TCalcEngine::Add() {
  PushOperator(opAdd);
}
void TCalcEngine::Subtract() {
  PushOperator(opSubtract);
}
void TCalcEngine::Multiply() {
  PushOperator(opMultiply);
}
void TCalcEngine::Divide() {
  PushOperator(opDivide);
}
void TCalcEngine::Percent() {
  PushOperator(opPercent);
}
void TCalcEngine::Power() {
  PushOperator(inverseMode_ ? opRoot : opPower);
}

void TCalcEngine::Equals() {
  try {
    PushEntry();
    while (!ops_.empty())
      ApplyTopOperator();
    if (values_.size() > 1)
      values_.erase(values_.begin(), values_.end() - 1);
    ShowTop();
    inverseMode_ = false;
  } catch (const EGeneralError &) {
    EnterError();
  }
}

void TCalcEngine::LeftBracket() {
  entry_.clear();
  ops_.push_back(opBracket);
  ShowTop();
}

void TCalcEngine::RightBracket() {
  try {
    PushEntry();
    while (!ops_.empty() && ops_.back() != opBracket)
      ApplyTopOperator();
  } catch (const EGeneralError &) {
    EnterError();
    throw;
  }
  if (!ops_.empty())
    ops_.pop_back();
  ShowTop();
}

void TCalcEngine::AllClear() {
  values_.clear();
  ops_.clear();
  entry_.clear();
  valueDisplay_ = "0";
}

void TCalcEngine::Clear() {
  entry_.clear();
  valueDisplay_ = "0";
}

void TCalcEngine::ChangeSign() {
  PushResult(-TakeOperand());
}

// Runs one function key: y = f(x) for the operand x, pushed on top of the operand. False
// (and the error state) when the computation fails.
bool TCalcEngine::RunFunction(TFunction f, TEmptyRule rule) {
  try {
    long double y = 0;
    const bool nothing = entry_.empty() && values_.empty();
    if (!nothing || rule == erApplyToZero)
      y = fp::Checked(f(TakeOperand(), radians_));
    else if (rule == erInvalidInverse)
      throw EGeneralError(InvalidInverseText);
    PushResult(y);
    return true;
  } catch (const EGeneralError &) {
    EnterError();
    return false;
  }
}

// A function key whose inverse mode gives the inverse function; inverse mode ends only
// after a success.
void TCalcEngine::RunInvertible(TFunction plain, TFunction inverse, TEmptyRule rule) {
  if (RunFunction(inverseMode_ ? inverse : plain, rule))
    inverseMode_ = false;
}

void TCalcEngine::Square() {
  const bool inverse = inverseMode_;
  inverseMode_ = false;
  RunFunction(inverse ? SquareRootOf : SquareOf, erZero);
}

void TCalcEngine::SqRoot() {
  const bool inverse = inverseMode_;
  inverseMode_ = false;
  RunFunction(inverse ? SquareOf : SquareRootOf, erZero);
}

void TCalcEngine::Inverse() {
  inverseMode_ = false;
  RunFunction(Reciprocal, erInvalidInverse);
}

void TCalcEngine::Log() {
  RunInvertible(CommonLog, TenToThe, erZero);
}
void TCalcEngine::LN() {
  RunInvertible(LogE, ExpOf, erZero);
}
void TCalcEngine::Sin() {
  RunInvertible(SineOf, ArcSineOf, erApplyToZero);
}
void TCalcEngine::Cos() {
  RunInvertible(CosineOf, ArcCosineOf, erApplyToZero);
}
void TCalcEngine::Tan() {
  RunInvertible(TangentOf, ArcTangentOf, erApplyToZero);
}
void TCalcEngine::Pi() {
  PushResult(PiValue);
}
void TCalcEngine::E() {
  PushResult(EValue);
}

void TCalcEngine::MemoryClear() {
  memory_ = 0;
  ShowMemory();
  inverseMode_ = false;
}

// Adds the number being typed (which stays in place) or else the top operand to the
// memory. A sum beyond the 80-bit range leaves the memory as it was and enters the error
// state like any other arithmetic failure.
void TCalcEngine::AddToMemory(long double sign) {
  if (!entry_.empty() || !values_.empty()) {
    const long double sum = memory_ + sign * TakeOperand();
    if (std::isfinite(sum))
      memory_ = sum;
    else
      EnterError();
  }
  ShowMemory();
  inverseMode_ = false;
}

void TCalcEngine::MemoryAdd() {
  AddToMemory(1);
}
void TCalcEngine::MemorySubtract() {
  AddToMemory(-1);
}

void TCalcEngine::MemoryRecall() {
  PushResult(memory_);
  inverseMode_ = false;
}

void TCalcEngine::Inv() {
  inverseMode_ = !inverseMode_;
}
void TCalcEngine::Rad() {
  radians_ = !radians_;
}

void TCalcEngine::Paste(const std::string &text) {
  PushResult(TextToReal(text));
}

void TCalcEngine::PickHistory(long double value) {
  PushResult(value);
  inverseMode_ = false;
}

void TCalcEngine::Redisplay() {
  if (!entry_.empty())
    ShowValue(TextToReal(entry_));
  else
    ShowTop();
}

void TCalcEngine::SetDecimals(int n) {
  decimals_ = std::clamp(n, 0, 18);
  Redisplay();
}

void TCalcEngine::ToggleThousandsSep() {
  useThousandsSep_ = !useThousandsSep_;
  ShowMemory();
  inverseMode_ = false;
}

std::optional<long double> TCalcEngine::CurrentValue() const {
  if (!entry_.empty())
    return TextToReal(entry_);
  if (!values_.empty())
    return values_.back();
  return std::nullopt;
}

void TCalcEngine::Start(long double x) {
  ShowValue(x);
  values_.push_back(x);
  ShowMemory();
}

void TCalcEngine::SetMemory(long double m) {
  if (std::isfinite(m))
    memory_ = m;
  ShowMemory();
}

void TCalcEngine::SetUseThousandsSep(bool on) {
  useThousandsSep_ = on;
  ShowMemory();
}

} // namespace vezaza
