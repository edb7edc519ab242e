// vezaza-calc: the command-line front end over the program's models. It loads no settings
// and shows no windows. Exit status 0 on success, 1 on a reported error (the error text on
// standard error), 2 on bad usage. Numbers are read and written with "." as the decimal point
// and no grouping unless --locale (before or after the command's name) asks for the system's
// separators.
#include "cli/command.h"
#include "cli/locale.h"

#include <algorithm>
#include <iostream>

namespace vezaza::cli {

std::vector<CommandEntry> &Commands() {
  static std::vector<CommandEntry> commands;
  return commands;
}

CliCommand::CliCommand(std::string name, std::string usage, CommandFn run) {
  Commands().push_back({std::move(name), std::move(usage), std::move(run)});
}

static void PrintUsage(std::ostream &out) {
  auto commands = Commands();
  std::sort(commands.begin(), commands.end(),
            [](const CommandEntry &a, const CommandEntry &b) { return a.name < b.name; });
  out << "usage: vezaza-calc [--locale] COMMAND ARG...\n\n";
  for (const auto &c : commands)
    out << c.usage << "\n";
  out << "\nNumbers are read and written with \".\" as the decimal point and no grouping,\n"
         "whatever the locale. --locale takes the system's separators instead, as the\n"
         "window does. 'vezaza-calc COMMAND --help' describes one command.\n";
}

// Takes every "--locale" out of the arguments; true when there was one.
static bool TakeLocaleOption(std::vector<std::string> &args) {
  const auto end = std::remove(args.begin(), args.end(), std::string("--locale"));
  const bool found = end != args.end();
  args.erase(end, args.end());
  return found;
}

} // namespace vezaza::cli

int main(int argc, char **argv) {
  using namespace vezaza::cli;
  std::vector<std::string> args(argv + 1, argv + argc);
  if (TakeLocaleOption(args))
    ApplySystemSeparators();
  else
    ApplyScriptSeparators();
  if (args.empty()) {
    PrintUsage(std::cerr);
    return exitUsage;
  }
  if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    PrintUsage(std::cout);
    return exitOk;
  }
  for (const auto &c : Commands()) {
    if (c.name != args[0])
      continue;
    if (args.size() == 2 && (args[1] == "--help" || args[1] == "-h")) {
      std::cout << c.usage << "\n";
      return exitOk;
    }
    try {
      return c.run(std::vector<std::string>(args.begin() + 1, args.end()));
    } catch (const UsageError &e) {
      std::cerr << "vezaza-calc: " << e.message << "\n\n" << c.usage << "\n";
      return exitUsage;
    }
  }
  std::cerr << "vezaza-calc: unknown command '" << args[0] << "'\n\n";
  PrintUsage(std::cerr);
  return exitUsage;
}
