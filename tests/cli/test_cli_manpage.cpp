// The manual page and the shell completion of vezaza-calc against its own --help: every
// command the help lists has its section in the manual page and is completed, and every option
// a command's help names is described in that command's section and completed.
#include "harness/clirun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

using vezaza::test::RunTool;
using vezaza::test::TToolRun;

namespace {

std::string SourceFile(const std::string &relative) {
  const char *dir = std::getenv("VEZAZA_SOURCE_DIR");
  std::ifstream in(std::string(dir ? dir : ".") + "/" + relative);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::set<std::string> Matches(const std::string &text, const std::regex &pattern) {
  std::set<std::string> found;
  for (std::sregex_iterator m(text.begin(), text.end(), pattern), end; m != end; ++m)
    found.insert((*m)[1]);
  return found;
}

// "--high-precision" as roff writes it: "\-\-high\-precision".
std::string Roff(const std::string &option) {
  std::string written;
  for (char c : option)
    written += c == '-' ? std::string("\\-") : std::string(1, c);
  return written;
}

// The section of the manual page about `command`: from ".SS command" to the next heading.
std::string Section(const std::string &page, const std::string &command) {
  const std::string heading = "\n.SS " + command + "\n";
  const std::size_t start = page.find(heading);
  if (start == std::string::npos)
    return {};
  const std::size_t body = start + heading.size() - 1;
  const std::size_t end = std::min(page.find("\n.SS ", body), page.find("\n.SH ", body));
  return page.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

const std::regex CommandLine(R"((?:^|\n)vezaza-calc (\w+))");
const std::regex Option(R"((--[a-z][a-z-]*))");

class ManualAndCompletion : public ::testing::Test {
protected:
  void SetUp() override {
    const TToolRun help = RunTool({"--help"});
    ASSERT_EQ(help.Status, 0);
    helpText = help.Out;
    commands = Matches(helpText, CommandLine);
    ASSERT_GE(commands.size(), 6u) << helpText;
    page = SourceFile("docs/man/vezaza-calc.1.in");
    completion = SourceFile("resources/completion/vezaza-calc");
    ASSERT_FALSE(page.empty());
    ASSERT_FALSE(completion.empty());
  }

  std::string helpText, page, completion;
  std::set<std::string> commands;
};

TEST_F(ManualAndCompletion, EveryCommandHasItsSectionAndIsCompleted) {
  const std::regex word(R"(commands="([^"]*)\")");
  std::smatch listed;
  ASSERT_TRUE(std::regex_search(completion, listed, word));
  std::set<std::string> completed;
  std::istringstream words(listed[1].str());
  for (std::string w; words >> w;)
    completed.insert(w);
  EXPECT_EQ(completed, commands);
  // The manual page describes these commands and no others.
  const std::set<std::string> sections = Matches(page, std::regex(R"(\n\.SS (\w+)\n)"));
  EXPECT_EQ(sections, commands);
}

TEST_F(ManualAndCompletion, EveryOptionOfACommandIsInItsSectionAndCompleted) {
  for (const std::string &command : commands) {
    SCOPED_TRACE(command);
    const TToolRun help = RunTool({command, "--help"});
    ASSERT_EQ(help.Status, 0);
    const std::set<std::string> options = Matches(help.Out, Option);
    const std::string section = Section(page, command);
    for (const std::string &option : options) {
      EXPECT_NE(section.find(Roff(option)), std::string::npos)
          << option << " is not in the manual page's section on " << command;
      EXPECT_NE(completion.find(option + " "), std::string::npos) << option << " is not completed";
    }
  }
  // And the options of the program as a whole.
  for (const std::string &option : Matches(helpText, Option)) {
    EXPECT_NE(page.find(Roff(option)), std::string::npos) << option;
    EXPECT_NE(completion.find(option), std::string::npos) << option;
  }
}

} // namespace
