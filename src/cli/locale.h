// How vezaza-calc reads and writes numbers. By default "." is the decimal point and no digits
// are grouped, whatever the locale, so that a script gives the same answers on every desktop.
// The option --locale asks for the system's separators instead; the window's rules then apply.
#pragma once

namespace vezaza::cli {

// The script separators: "." for the decimal point and no thousands separator, so that a
// grouping character is never stripped from a number text (a text holding one cannot be read).
void ApplyScriptSeparators();

// Takes the decimal and thousands separators from the C library's view of the system
// locale (LANG / LC_ALL) into the conversion module's settings. With LC_ALL=C they are "."
// and ",".
void ApplySystemSeparators();

// True after ApplySystemSeparators: numbers follow the window's rules.
bool SystemSeparatorsApplied();

} // namespace vezaza::cli
