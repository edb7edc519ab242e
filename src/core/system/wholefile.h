// Writing a whole file so that a failure never costs the file it was to replace.
#pragma once

#include <string>
#include <string_view>

namespace vezaza {

// Writes `bytes` as the file at `path` (the name's bytes as the system takes them, whatever
// the locale). The bytes go to a temporary file in the same folder, which is synced and then
// renamed over the old file; a full disk, a failed write or any other failure removes the
// temporary file and leaves the old file as it was. A file that is replaced keeps its
// permissions; a new one gets the usual ones (0666 less the umask). A path naming a device
// or a pipe (/dev/stdout, say) is written into directly. False on any failure, with the
// system's reason in `why` when given.
bool WriteWholeFile(const std::string &path, std::string_view bytes, std::string *why = nullptr);

} // namespace vezaza
