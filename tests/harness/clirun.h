// Running vezaza-calc (and the few other programs the tests read its files with) from a
// test: started directly, without a shell, in the C locale, with standard output and
// standard error kept apart and the exit status.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace vezaza::test {

struct TToolRun {
  bool Started = false;
  int Status = -1; // the exit status; -1 when the program did not end normally
  std::string Out, Err;
};

namespace clirun_detail {

inline std::string TakeFile(const std::filesystem::path &path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  in.close();
  std::filesystem::remove(path);
  return text.str();
}

} // namespace clirun_detail

// Runs `program` (a path, or a name looked up on PATH) with `args`. Standard output and
// standard error go to temporary files that are read back and removed.
inline TToolRun RunProgram(const std::string &program, const std::vector<std::string> &args) {
  static int runs = 0;
  const std::string stem =
      (std::filesystem::temp_directory_path() /
       ("vezaza_run_" + std::to_string(::getpid()) + "_" + std::to_string(++runs)))
          .string();
  const std::string out = stem + ".out", err = stem + ".err";
  std::vector<char *> argv = {const_cast<char *>(program.c_str())};
  for (const std::string &a : args)
    argv.push_back(const_cast<char *>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<std::string> environment = {"LC_ALL=C"};
  for (char **e = environ; *e != nullptr; ++e)
    if (std::string(*e).rfind("LC_ALL=", 0) != 0)
      environment.emplace_back(*e);
  std::vector<char *> envp;
  for (std::string &e : environment)
    envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  TToolRun run;
  pid_t pid = 0;
  run.Started =
      posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0;
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  if (run.Started && waitpid(pid, &status, 0) == pid && WIFEXITED(status))
    run.Status = WEXITSTATUS(status);
  run.Out = clirun_detail::TakeFile(out);
  run.Err = clirun_detail::TakeFile(err);
  return run;
}

// The vezaza-calc binary in the folder VEZAZA_BIN_DIR names (the test registration sets it),
// else next to the test program.
inline std::string ToolPath() {
  namespace fs = std::filesystem;
  const char *dir = std::getenv("VEZAZA_BIN_DIR");
  const fs::path bin = dir ? fs::path(dir) : fs::read_symlink("/proc/self/exe").parent_path();
  return (bin / "vezaza-calc").string();
}

inline TToolRun RunTool(const std::vector<std::string> &args) {
  const std::string program = ToolPath();
  TToolRun run = RunProgram(program, args);
  EXPECT_TRUE(run.Started) << program;
  return run;
}

// The words of a text separated by blanks, as arguments.
inline std::vector<std::string> Words(const std::string &text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;)
    words.push_back(word);
  return words;
}

} // namespace vezaza::test
