// vezaza-calc batch: answers a file of problems, one a CSV row, as calc answers one (see
// cli/batch.h). Exit status 0 when every row got an answer, 1 when a row did not or the input
// could not be read as problems (the reason then on standard error), 2 on bad usage.
#include "cli/batch.h"
#include "cli/command.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace vezaza::cli {

namespace {

// Also the text a manual page of the command is made from.
constexpr const char *BatchUsage =
    "vezaza-calc batch [--decimals N] [--high-precision] [--json] [FILE]\n"
    "  answer one problem per CSV row, read from FILE or standard input (FILE - or none).\n"
    "  The header row names the columns dist,range,fix,mean,sdev,a,b (any order) and\n"
    "  optionally third; other columns are passed through. dist and range are numbers as\n"
    "  calc takes them, fix is A, B or empty, the others are the texts typed into the\n"
    "  fields (an empty cell types nothing). Fields holding a comma, a quote or a line\n"
    "  break are written in double quotes, a quote doubled (RFC 4180).\n"
    "  Writes CSV to standard output: the input columns plus answer and message (empty\n"
    "  on success). A row that cannot be answered gets the reason in message and the\n"
    "  next row goes on. --json writes one JSON object a line instead, every value a\n"
    "  string. --decimals N (0..10) and --high-precision apply to every row.\n"
    "  Exit status 0 when every row was answered, 1 otherwise.";

int ReadDecimals(const std::string &text) {
  int value = -1;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < 0 ||
      value > 10)
    throw UsageError{"--decimals takes a whole number from 0 to 10"};
  return value;
}

int RunBatchCommand(const std::vector<std::string> &args) {
  TBatchOptions options;
  std::optional<std::string> file;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string &a = args[i];
    if (a == "--decimals") {
      if (i + 1 >= args.size())
        throw UsageError{"missing value after --decimals"};
      options.Decimals = ReadDecimals(args[++i]);
    } else if (a == "--high-precision") {
      options.HighPrecision = true;
    } else if (a == "--json") {
      options.Json = true;
    } else if (a.size() > 1 && a[0] == '-') {
      throw UsageError{"unknown option " + a};
    } else if (file) {
      throw UsageError{"batch takes one FILE"};
    } else {
      file = a;
    }
  }
  std::FILE *in = stdin;
  if (file && *file != "-") {
    in = std::fopen(file->c_str(), "rb");
    if (!in) {
      std::cerr << "vezaza-calc batch: cannot open " << *file << ": " << std::strerror(errno)
                << "\n";
      return exitError;
    }
  }
  const TBatchResult result = RunBatch(in, stdout, options);
  if (in != stdin)
    std::fclose(in);
  if (!result.Failure.empty()) {
    std::cerr << "vezaza-calc batch: " << result.Failure << "\n";
    return exitError;
  }
  return result.Unanswered == 0 ? exitOk : exitError;
}

const CliCommand registration("batch", BatchUsage, RunBatchCommand);

} // namespace

} // namespace vezaza::cli
