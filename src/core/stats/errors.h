// The program's error types. Every command error is an exception; the application's default
// error report shows its message (see the application object).
//
//   EGeneralError      an error with a message text
//   +- EStException    errors of the statistics library
//   |  +- EStStatError single-tier statistics error: ErrorCode 171 (argument outside the
//   |                  domain) or 173 (no convergence); its message is empty
//   +- EFloatError     floating-point faults with the fixed messages below
//   +- ESeriesTooLong  a series of the extended tier that would need too many terms
#pragma once

#include <stdexcept>
#include <string>

namespace vezaza {

class EGeneralError : public std::runtime_error {
public:
  explicit EGeneralError(const std::string &message) : std::runtime_error(message) {}
  const std::string Message() const { return what(); }
};

class EStException : public EGeneralError {
public:
  using EGeneralError::EGeneralError;
};

enum StatErrorCode : int { seArgument = 171, seConvergence = 173 };

class EStStatError : public EStException {
public:
  explicit EStStatError(StatErrorCode code) : EStException(std::string()), ErrorCode(code) {}
  StatErrorCode ErrorCode;
};

class EFloatError : public EGeneralError {
public:
  using EGeneralError::EGeneralError;
};

class EOverflow : public EFloatError {
public:
  EOverflow() : EFloatError("Floating point overflow") {}
};

class EInvalidOp : public EFloatError {
public:
  EInvalidOp() : EFloatError("Invalid floating point operation") {}
};

class EZeroDivide : public EFloatError {
public:
  EZeroDivide() : EFloatError("Floating point division by zero") {}
};

// A series that would need more terms than the extended tier adds (MaxSeriesTerms): the
// Calculate command answers such a row with the high-precision tier instead.
class ESeriesTooLong : public EGeneralError {
public:
  ESeriesTooLong() : EGeneralError("The classic series is too long here") {}
};

// Raises EStStatError carrying Code; never returns.
[[noreturn]] void RaiseStatError(StatErrorCode Code);

} // namespace vezaza
