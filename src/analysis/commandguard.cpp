/*
 * Runs a command so that any exception leaving it ends in an error box instead of propagating, and
 * tells whether the command completed.
 */
#include "analysis/commandguard.h"

#include "analysis/errorreport.h"
#include "controls/kvtmessages.h"

#include <stdexcept>

namespace vezaza {

void ReportError(const std::exception &e) {
  ErrorMessage(ErrorReportText(e));
}

bool GuardedCommand(const std::function<void()> &command) {
  try {
    command();
    return true;
  } catch (const std::exception &e) {
    ReportError(e);
  } catch (...) {
    ReportError(std::runtime_error("Unexpected error"));
  }
  return false;
}

} // namespace vezaza
