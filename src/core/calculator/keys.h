// The calculator's keys by name, for the command-line tool and for tests that run key
// sequences: "+", "-", "*", "/", "%", "^", "(", ")", "=", "." and the engine's operation
// names ("AllClear", "SqRoot", "MemoryAdd", "Inv", "Rad", ...; any letter case). A number
// such as "12.5" is typed digit by digit, "." or the locale decimal separator pressing the
// point key.
#pragma once

#include "core/calculator/engine.h"

#include <string>
#include <vector>

namespace vezaza {

// Presses one key (or types one number) on the engine. False, with nothing pressed, when
// `key` is neither a key name nor a number. A failure passed on by ")" propagates.
bool PressKey(TCalcEngine &engine, const std::string &key);

// The key names PressKey understands, in the order of the keypad's operations.
std::vector<std::string> KeyNames();

} // namespace vezaza
