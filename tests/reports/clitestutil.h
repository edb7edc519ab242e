// Running vezaza-calc from the report tests.
#pragma once

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace vezaza::test {

struct TRun {
  int status = -1;
  std::string out;
};

// Runs a shell command; its standard output and exit status (standard error is dropped).
inline TRun RunShell(const std::string &command) {
  TRun run;
  FILE *pipe = popen((command + " 2>/dev/null").c_str(), "r");
  if (!pipe)
    return run;
  std::array<char, 4096> buffer;
  while (std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
    run.out.append(buffer.data(), n);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// The vezaza-calc binary next to the tests (or where VEZAZA_BIN_DIR says).
inline std::string Calc() {
  namespace fs = std::filesystem;
  const char *dir = std::getenv("VEZAZA_BIN_DIR");
  const fs::path bin = dir ? fs::path(dir) : fs::read_symlink("/proc/self/exe").parent_path();
  return (bin / "vezaza-calc").string();
}

} // namespace vezaza::test
