// Running vezaza-calc under a German locale (decimal comma, "." for grouping). The machine
// need not have one installed: it is generated once per test program with localedef into a
// private folder that LOCPATH points to.
#pragma once

#include "harness/clirun.h"
#include "harness/needs.h"

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace vezaza::test {

inline constexpr const char *GermanLocale = "de_DE.UTF-8";

// The folder holding the generated locale; empty when it could not be made.
inline std::string GermanLocaleFolder() {
  static const std::string folder = [] {
    namespace fs = std::filesystem;
    const fs::path dir =
        fs::temp_directory_path() / ("vezaza_locale_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const TToolRun made =
        RunProgram("localedef", {"-i", "de_DE", "-f", "UTF-8", (dir / GermanLocale).string()});
    return made.Status == 0 ? dir.string() : std::string();
  }();
  return folder;
}

// Removes the generated locale when the test program ends.
class TGermanLocaleCleanup : public ::testing::Environment {
public:
  void TearDown() override {
    std::error_code ignored;
    if (!GermanLocaleFolder().empty())
      std::filesystem::remove_all(GermanLocaleFolder(), ignored);
  }
};

// vezaza-calc run with LC_ALL set to the German locale (through env, which replaces the C
// locale the harness sets).
inline TToolRun RunToolInGerman(const std::vector<std::string> &args) {
  std::vector<std::string> line = {"LOCPATH=" + GermanLocaleFolder(),
                                   std::string("LC_ALL=") + GermanLocale, ToolPath()};
  line.insert(line.end(), args.begin(), args.end());
  TToolRun run = RunProgram("env", line);
  EXPECT_TRUE(run.Started);
  return run;
}

} // namespace vezaza::test
