/*
 * Turns an exception into error-box text: statistics errors become fixed messages chosen by their
 * code, other errors use what() with a generic fallback when it is empty, and ErrorReportText then
 * appends a full stop.
 */
#include "core/analysis/errorreport.h"

#include "core/stats/errors.h"

namespace vezaza {

std::string ErrorMessageOf(const std::exception &e) {
  if (const auto *stat = dynamic_cast<const EStStatError *>(&e)) {
    switch (stat->ErrorCode) {
    case seArgument:
      return "Calculation failed (error 171: argument out of range)";
    case seConvergence:
      return "Calculation failed (error 173: no convergence)";
    default:
      return "Calculation failed (error " + std::to_string(stat->ErrorCode) + ")";
    }
  }
  std::string message = e.what();
  if (message.empty())
    message = "Calculation failed";
  return message;
}

std::string WithFullStop(const std::string &text) {
  // The unsigned cast makes bytes above 127 sort high, so they also get a stop; a closing ')'
  // (0x29) sorts below '.' (0x2E) and gets none.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.'))
    return text + ".";
  return text;
}

std::string ErrorReportText(const std::exception &e) {
  return WithFullStop(ErrorMessageOf(e));
}

} // namespace vezaza
