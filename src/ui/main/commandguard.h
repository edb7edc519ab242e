// Runs a command so that an error it does not catch ends the command and is shown in the
// default error report (the error box with the application title), and the window stays
// usable with its previous state. Every command handler of the program's windows runs
// through it; the application object catches anything that slips past as a last resort.
#pragma once

#include <exception>
#include <functional>

namespace vezaza {

// Shows the default error report for e.
void ReportError(const std::exception &e);

// Runs command; true when it ended without an error.
bool GuardedCommand(const std::function<void()> &command);

} // namespace vezaza
