// Facts about this machine and this program that windows and reports show: the user's name
// for report footers, the program's folder and where its documents are, memory, processor and
// system version for the about box. Pure C++ (POSIX on Linux).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vezaza {

// The program file's folder with its trailing separator; ".\" style "./" until set.
const std::string &ProgramFolder();
void SetProgramFolder(const std::string &folder);

// The program's documents (Readme.Txt, License.Txt, PDFNew.Txt) are looked for beside the
// program first, where a build folder keeps them, then in the data folder of the tree the
// program is installed in: share/vezaza beside its bin folder. Both are found from the
// program's own folder, so an installed tree still works when it is moved or unpacked
// anywhere else.
inline constexpr const char *InstalledDocumentFolder = "../share/vezaza/";

// The full name of `file` in the first of those folders that holds it, the second one written
// without its "..". When neither holds it, its name beside the program: opening that reports
// the file as not found.
std::string FindDocument(const std::string &programFolder, const std::string &file);
// FindDocument in ProgramFolder().
std::string DocumentPath(const std::string &file);

// The name printed after "Printed by " in report footers. On Linux: the full name from the
// password database (the first comma-separated field of GECOS), else the login name, else
// "(Unknown)". Read once at start-up by the main window; tests may set it.
const std::string &OwnerName();
void SetOwnerName(const std::string &name);
std::string ReadOwnerName();

// The registered organisation: on Linux there is no such notion; "(Unknown)".
std::string ReadOrganisationName();

struct TMemoryStatus {
  std::uint64_t TotalBytes = 0;
  std::uint64_t AvailableBytes = 0;
};
// From /proc/meminfo (MemTotal, MemAvailable); nothing when it cannot be read.
std::optional<TMemoryStatus> ReadMemoryStatus();

// The processor's model name (/proc/cpuinfo "model name"), else the machine type from uname.
std::string ReadProcessorName();

// Kernel major and minor version from uname ("6.1"), else nothing.
std::optional<std::pair<int, int>> ReadSystemVersion();

} // namespace vezaza
