/*
 * Implements WriteWholeFile with POSIX calls. An existing target that is not a regular file is
 * written in place. Any other path is written to a mkstemp file in the same folder, which then
 * gets its permissions, is synced and closed, and is renamed over the target. Fail turns errno
 * into the reason, so each failing branch restores errno first.
 */
#include "core/system/wholefile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vezaza {

namespace {

bool Fail(std::string *why) {
  if (why)
    *why = std::strerror(errno);
  return false;
}

// Every byte, through short writes and interruptions.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    // An interrupted write is retried. A write of zero bytes counts as a failure, so the loop
    // cannot spin.
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// The folder part of a path ("." for a bare name), with its last slash.
std::string FolderOf(const std::string &path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

mode_t NewFileMode() {
  // umask can only be read by setting it, so it is set to 0 and put straight back; a mask of 022
  // gives 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

} // namespace

bool WriteWholeFile(const std::string &path, std::string_view bytes, std::string *why) {
  struct stat old {};
  const bool exists = ::stat(path.c_str(), &old) == 0;
  if (exists && !S_ISREG(old.st_mode)) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
      return Fail(why);
    const bool written = WriteAll(fd, bytes);
    const int saved = errno;
    ::close(fd);
    errno = saved;
    return written || Fail(why);
  }
  // Keeping the temporary file in the target's folder keeps the rename within one file system.
  std::string temporary = FolderOf(path) + ".vezaza-XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0)
    return Fail(why);
  const bool written = WriteAll(fd, bytes) &&
                       ::fchmod(fd, exists ? (old.st_mode & 07777) : NewFileMode()) == 0 &&
                       ::fsync(fd) == 0;
  const int saved = errno;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || ::rename(temporary.c_str(), path.c_str()) != 0) {
    // A failed write, chmod or sync reports the errno saved above; a failed close or rename
    // reports the errno it left.
    const int reason = !written ? saved : errno;
    ::unlink(temporary.c_str());
    errno = reason;
    return Fail(why);
  }
  return true;
}

} // namespace vezaza
