// The program's version and product strings, compiled in from the build.
#pragma once

#include <string>

namespace vezaza {

// The program's fixed version as four numbers joined by ".", for example "1.3.0.1".
std::string GetProgramVersion();

// Version-resource fields shown in the about box.
std::string ProductName();
std::string LegalCopyright();
std::string ProgramComments();

} // namespace vezaza
