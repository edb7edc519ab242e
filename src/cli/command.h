// Subcommands of vezaza-calc. Each subcommand lives in its own file and registers itself
// with a static CliCommand object; main() dispatches on the first argument.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vezaza::cli {

// Exit statuses of the tool.
enum : int { exitOk = 0, exitError = 1, exitUsage = 2 };

// Thrown by a subcommand for bad usage: main() prints the message and the usage text and
// exits with status 2.
struct UsageError {
  std::string message;
};

using CommandFn = std::function<int(const std::vector<std::string> &args)>;

struct CliCommand {
  CliCommand(std::string name, std::string usage, CommandFn run);
};

struct CommandEntry {
  std::string name;
  std::string usage;
  CommandFn run;
};

std::vector<CommandEntry> &Commands();

} // namespace vezaza::cli
