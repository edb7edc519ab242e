// The text of the default error report: the message of an error that a command did not
// catch, with a full stop added when its last character sorts after ".". A statistics error
// carries only its code; its box reads "Calculation failed (error 171: argument out of
// range)" or "(error 173: no convergence)" so that no error box is ever empty.
#pragma once

#include <exception>
#include <string>

namespace vezaza {

// The message an error box shows for e (before the full-stop rule).
std::string ErrorMessageOf(const std::exception &e);

// The full-stop rule: text plus "." when its last character sorts after ".".
std::string WithFullStop(const std::string &text);

// Both together: what the application's error box shows.
std::string ErrorReportText(const std::exception &e);

} // namespace vezaza
