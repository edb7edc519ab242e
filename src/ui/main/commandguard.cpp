/*
 * Runs a command inside try/catch and shows any escaping exception as an error message. A
 * non-standard exception is reported as "Unexpected error".
 */
#include "ui/main/commandguard.h"

#include "core/analysis/errorreport.h"
#include "ui/controls/kvtmessages.h"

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
