// Handing files, programs and internet addresses to the desktop's opener. Results follow the
// shell's convention: a value above 32 is success, 32 or less a refusal (2: not found,
// 31: nothing to open it with). Texts of any length are passed on whole.
#pragma once

#include <functional>
#include <string>

namespace vezaza {

enum TUrlScheme { usFile, usFtp, usGopher, usHttp, usHttps, usMailto, usNews, usTelnet, usWais };

// The normal window-show mode; the desktop opener on Linux has no use for the mode.
inline constexpr int swShowNormal = 1;

// Opens a file (or an address) with its default program, or starts a program with the
// parameters, in the working folder (empty: the current one).
int RunProgram(const std::string &fileName, const std::string &parameters,
               const std::string &folder, int showMode);

// The prefix OpenUrl puts before an address of the scheme: http and https add theirs only
// when the address does not already begin with it (in any letter case).
std::string UrlPrefix(TUrlScheme scheme, const std::string &address);

// False for an empty address (nothing is opened); else RunProgram on prefix + address, true
// when its result is above 32.
bool OpenUrl(TUrlScheme scheme, const std::string &address);

// What stands in for the desktop opener in tests (TTestSeams::DesktopOpener), with
// RunProgram's arguments and result.
using TOpener = std::function<int(const std::string &fileName, const std::string &parameters,
                                  const std::string &folder, int showMode)>;

} // namespace vezaza
