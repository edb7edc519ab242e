// Helpers shared by the number-text source files; not part of the module's interface.
#pragma once

#include <string>

namespace vezaza::numtext_internal {

// The decimal digits of a whole number with the thousand separator of FormatSettings()
// between each group of three, counted from the right.
std::string GroupDigits(const std::string &digits);

} // namespace vezaza::numtext_internal
