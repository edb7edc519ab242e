#pragma once

namespace vezaza::cli {

// Takes the decimal and thousands separators from the C library's view of the system
// locale (LANG / LC_ALL) into the conversion module's settings. With LC_ALL=C they are "."
// and ",".
void ApplySystemSeparators();

} // namespace vezaza::cli
