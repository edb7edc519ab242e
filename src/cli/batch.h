// Answers a file of problems: CSV rows with the columns dist, range, fix, mean, sdev, a, b
// (in any order, the header naming them) and optionally third, each laid out and calculated
// as `vezaza-calc calc` does. Every input row gives one output row, CSV or a JSON object a
// line, with the input columns plus the answer and a message (empty on success). A row that
// cannot be answered gets its message and the next row goes on. The input is read and the
// output written one row at a time.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

namespace vezaza::cli {

struct TBatchOptions {
  std::optional<int> Decimals;
  bool HighPrecision = false;
  bool Json = false; // one JSON object a line instead of CSV
};

struct TBatchResult {
  // Rows read, and the rows among them that got no answer.
  long Rows = 0;
  long Unanswered = 0;
  // Why the input could not be taken as problems (no header, a column missing or named
  // twice, a read error) or the output could not be written; empty when all went through.
  std::string Failure;
};

TBatchResult RunBatch(std::FILE *in, std::FILE *out, const TBatchOptions &options);

} // namespace vezaza::cli
