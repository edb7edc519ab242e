/*
 * Answers questions about the machine and the program. Two function-local statics hold the program
 * folder and the owner name: they are set once and then read through const references. The Read
 * functions query the password database, /proc and uname afresh on each call. When a fact cannot
 * be found they give "(Unknown)" or an empty optional, never an error.
 */
#include "core/system/sysinfo.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <pwd.h>
#include <sstream>
#include <sys/utsname.h>
#include <unistd.h>

namespace vezaza {

namespace {

// A function-local static, so the "./" default exists before any SetProgramFolder call, whatever
// order static objects start in.
std::string &ProgramFolderValue() {
  static std::string folder = "./";
  return folder;
}

std::string &OwnerNameValue() {
  static std::string name;
  return name;
}

std::string Trim(const std::string &s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string::npos)
    return {};
  // Trims only spaces and tabs: " Full Name \t" gives "Full Name", and an all-blank string gives
  // an empty one.
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

} // namespace

const std::string &ProgramFolder() {
  return ProgramFolderValue();
}

void SetProgramFolder(const std::string &folder) {
  ProgramFolderValue() = folder;
  if (folder.empty() || folder.back() != '/')
    ProgramFolderValue() += '/';
}

std::string FindDocument(const std::string &programFolder, const std::string &file) {
  namespace fs = std::filesystem;
  std::string folder = programFolder;
  if (folder.empty() || folder.back() != '/')
    folder += '/';
  const std::string beside = folder + file;
  // With the error_code overloads, is_regular_file and canonical do not throw; an error counts as
  // not found.
  std::error_code error;
  if (fs::is_regular_file(beside, error))
    return beside;
  // The kernel follows ".." from where a symbolic link leads; so does canonical().
  const fs::path installed = fs::path(folder + InstalledDocumentFolder + file);
  if (fs::is_regular_file(installed, error)) {
    const fs::path real = fs::canonical(installed, error);
    return error ? installed.string() : real.string();
  }
  return beside;
}

std::string DocumentPath(const std::string &file) {
  return FindDocument(ProgramFolder(), file);
}

const std::string &OwnerName() {
  return OwnerNameValue();
}

void SetOwnerName(const std::string &name) {
  OwnerNameValue() = name;
}

std::string ReadOwnerName() {
  const passwd *pw = getpwuid(getuid());
  if (!pw)
    return "(Unknown)";
  if (pw->pw_gecos) {
    std::string full = pw->pw_gecos;
    // Keeps the GECOS text before its first comma, trimmed: "Full Name,Room,," gives "Full Name".
    // With no comma, find gives npos and substr keeps the whole text.
    full = Trim(full.substr(0, full.find(',')));
    if (!full.empty())
      return full;
  }
  if (pw->pw_name && *pw->pw_name)
    return pw->pw_name;
  return "(Unknown)";
}

std::string ReadOrganisationName() {
  return "(Unknown)";
}

std::optional<TMemoryStatus> ReadMemoryStatus() {
  std::ifstream in("/proc/meminfo");
  if (!in)
    return std::nullopt;
  TMemoryStatus status;
  bool total = false, available = false;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string key;
    std::uint64_t kilobytes = 0;
    // Each line reads as a key and a number, as in "MemTotal: 16318412 kB"; the unit is ignored
    // and lines that do not parse are skipped.
    if (!(fields >> key >> kilobytes))
      continue;
    if (key == "MemTotal:") {
      status.TotalBytes = kilobytes * 1024;
      total = true;
    } else if (key == "MemAvailable:") {
      status.AvailableBytes = kilobytes * 1024;
      available = true;
    }
  }
  // Both keys must appear; with only one of them the result is nothing, not a half-filled status.
  if (!total || !available)
    return std::nullopt;
  return status;
}

std::string ReadProcessorName() {
  std::ifstream in("/proc/cpuinfo");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("model name", 0) == 0) {
      const auto colon = line.find(':');
      if (colon != std::string::npos)
        return Trim(line.substr(colon + 1));
    }
  }
  utsname u{};
  if (uname(&u) == 0)
    return u.machine;
  return "(Unknown)";
}

std::optional<std::pair<int, int>> ReadSystemVersion() {
  utsname u{};
  if (uname(&u) != 0)
    return std::nullopt;
  int major = 0, minor = 0;
  // Both numbers must parse: a release of "6.1.0-13-amd64" gives (6, 1), while "6" alone gives
  // nothing.
  if (std::sscanf(u.release, "%d.%d", &major, &minor) != 2)
    return std::nullopt;
  return std::make_pair(major, minor);
}

} // namespace vezaza
