// vezaza-calc list: the rows "i|value" of the binomial coefficients C(N, i), the factorials
// i! or the permutations P(N, i) for i = 0 .. N, one a line, as the list window shows them.
#include "cli/calcoptions.h"
#include "cli/command.h"
#include "core/reports/statlistrows.h"

#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace vezaza::cli {

namespace {

constexpr const char *ListUsage =
    "vezaza-calc list binomial|factorials|permutations N\n"
    "  print the rows i|value of the list for i = 0 .. N (N from 0 to 1547)";

int RunList(const std::vector<std::string> &args) {
  if (args.size() != 2)
    throw UsageError{"list takes a kind and N"};
  const TListKind kind = ListKindFromName(args[0]);
  const std::optional<int> n = ReadListN(args[1]);
  if (!n)
    return exitError;
  for (const std::string &row : BuildStatList(kind, *n))
    std::cout << row << '\n';
  return exitOk;
}

const CliCommand registration("list", ListUsage, RunList);

} // namespace
} // namespace vezaza::cli
