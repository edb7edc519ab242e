// Rules of the calculator engine under any key sequence: both displays hold 1 to 16
// characters; the operands, the memory and the current value are finite; "Error!" is shown
// only with the number being typed and both stacks emptied; only the right bracket passes a
// failure on, only after entering the error state, and only as the failure of an operator:
// "Division by Zero" or one of the three floating-point errors.
#include "fuzzchecks.h"

#include "core/calculator/engine.h"
#include "core/calculator/keys.h"
#include "core/numtext/numtext.h"
#include "core/stats/errors.h"

#include <cmath>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace vezaza::fuzz {

namespace {

// Key codes beyond the keypad's named keys: the window's other calls into the engine.
enum TExtraCall {
  ecDecimals = 10 + 30, // the keypad's 30 named keys follow the ten digits
  ecThousands,
  ecPaste,
  ecPickHistory,
  ecSetMemory,
  ecCallCount
};

class TKeyReader {
public:
  TKeyReader(const std::uint8_t *data, std::size_t size) : data_(data), size_(size) {}
  bool AtEnd() const { return pos_ >= size_; }
  std::uint8_t Byte() { return AtEnd() ? 0 : data_[pos_++]; }
  // A text: when bit 5 of its first byte is set, one of the texts below, which random bytes
  // would hardly ever spell (beyond and below the extended range, subnormal, grouped, a
  // signed zero, empty, too long, as a display shows it, the largest whole power and the
  // first beyond it); else up to 31 bytes, their count first.
  std::string Text() {
    static const char *const chosen[] = {
        "1e4000",   "-1e4932",    "abc",       "1,234.5",
        "1e-4950",  "-0",         "",          "99999999999999999999999",
        "0.000001", "3.0000",     "1.1e4932",  "-1e-4940",
        "0.5",      "2147483647", "2147483648"};
    const std::uint8_t head = Byte();
    if (head & 0x20)
      return chosen[head % std::size(chosen)];
    std::string text;
    for (int n = head % 32; n > 0 && !AtEnd(); --n)
      text += static_cast<char>(Byte());
    return text;
  }
  // A whole number of four bytes, the lowest first.
  std::int32_t Whole() {
    std::uint32_t n = 0;
    for (int shift = 0; shift < 32; shift += 8)
      n |= std::uint32_t{Byte()} << shift;
    return static_cast<std::int32_t>(n);
  }

private:
  const std::uint8_t *data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

std::string CheckDisplays(const TCalcEngine &engine) {
  for (const std::string *display : {&engine.ValueDisplay(), &engine.MemoryDisplay()})
    if (display->empty() || display->size() > static_cast<std::size_t>(DisplayWidth))
      return "a display holds \"" + *display + "\"";
  if (!std::isfinite(engine.Memory()))
    return "the memory is not finite";
  for (long double v : engine.Values())
    if (!std::isfinite(v))
      return "an operand is not finite";
  if (const auto current = engine.CurrentValue(); current && !std::isfinite(*current))
    return "the current value is not finite";
  const bool emptied = engine.Values().empty() && engine.Ops().empty() && engine.Entry().empty();
  if (engine.ValueDisplay() == ErrorDisplayText && !emptied)
    return "\"Error!\" shown with something left on the stacks";
  return {};
}

// Presses the key of one code; the message of a failure the key passed on, if any.
std::optional<std::string> Press(TCalcEngine &engine, int code, TKeyReader &in,
                                 const std::vector<std::string> &names) {
  if (code < 10) {
    engine.Digit(code);
  } else if (code < ecDecimals) {
    try {
      PressKey(engine, names[static_cast<std::size_t>(code - 10)]);
    } catch (const EGeneralError &e) {
      return e.Message();
    }
  } else if (code == ecDecimals) {
    engine.SetDecimals(in.Byte() % 24 - 2);
  } else if (code == ecThousands) {
    engine.ToggleThousandsSep();
  } else if (code == ecPaste) {
    engine.Paste(in.Text());
  } else if (code == ecPickHistory) {
    engine.PickHistory(TextToReal(in.Text())); // a stored entry holds a number
  } else {
    engine.SetMemory(TextToReal(in.Text()));
  }
  return std::nullopt;
}

// The failures an operator can pass on.
bool OperatorFailure(const std::string &message) {
  for (const std::string &known : {std::string(DivisionByZeroText), EOverflow().Message(),
                                   EInvalidOp().Message(), EZeroDivide().Message()})
    if (message == known)
      return true;
  return false;
}

// The last keys pressed, for the failure report.
std::string Tail(const std::string &trail) {
  return trail.size() > 300 ? "..." + trail.substr(trail.size() - 300) : trail;
}

} // namespace

std::string CheckCalcKeys(const std::uint8_t *data, std::size_t size) {
  static const std::vector<std::string> names = KeyNames();
  if (names.size() != ecDecimals - 10)
    return "the keypad's key list changed: update the key codes";
  TKeyReader in(data, size);
  // The first byte picks the separators: bit 0 a decimal comma, bits 1 and 2 the thousands
  // separator (the set's own, a blank, an apostrophe, a no-break space). With bit 3 the
  // window opens on a value: the next four bytes, a whole number of 1024ths.
  TFormatSettings &fs = FormatSettings();
  fs = TFormatSettings{};
  const std::uint8_t first = in.Byte();
  if (first & 1) {
    fs.DecimalSeparator = ',';
    fs.ThousandSeparator = '.';
  }
  constexpr char thousands[] = {' ', '\'', '\xA0'};
  if (const int t = (first >> 1) & 3; t > 0)
    fs.ThousandSeparator = thousands[t - 1];
  TCalcEngine engine;
  std::string trail;
  if (first & 8) {
    const long double opening = in.Whole() / 1024.0L;
    engine.Start(opening);
    trail = "Start(" + std::to_string(static_cast<double>(opening)) + ") ";
    if (std::string failure = CheckDisplays(engine); !failure.empty())
      return failure + " after: " + trail;
  }
  try {
    while (!in.AtEnd()) {
      const int code = in.Byte() % ecCallCount;
      trail += (code < 10           ? std::to_string(code)
                : code < ecDecimals ? names[static_cast<std::size_t>(code - 10)]
                                    : "#" + std::to_string(code)) +
               " ";
      const std::optional<std::string> passedOn = Press(engine, code, in, names);
      if (passedOn && engine.ValueDisplay() != ErrorDisplayText)
        return "a failure passed on without the error state after: " + Tail(trail);
      if (passedOn && !OperatorFailure(*passedOn))
        return "the failure \"" + *passedOn + "\" passed on after: " + Tail(trail);
      if (std::string failure = CheckDisplays(engine); !failure.empty())
        return failure + " after: " + Tail(trail);
    }
  } catch (const std::exception &e) {
    return std::string("exception ") + e.what() + " after: " + Tail(trail);
  }
  return {};
}

} // namespace vezaza::fuzz
