#include "cli/batch.h"

#include "cli/calcoptions.h"
#include "cli/csv.h"
#include "core/analysis/errorreport.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <exception>
#include <vector>

namespace vezaza::cli {

namespace {

// The columns of a problem, in the order of the calc options.
enum TColumn { colDist, colRange, colFix, colMean, colSDev, colA, colB, colThird, ColumnCount };
constexpr std::array<const char *, ColumnCount> ColumnNames = {"dist", "range", "fix", "mean",
                                                               "sdev", "a",     "b",   "third"};

std::string Trimmed(const std::string &text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos)
    return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string Lower(std::string text) {
  for (char &c : text)
    if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// The header: where each known column is (-1 when absent), and the input columns echoed in
// the output (all but an earlier run's "answer" and "message", which are written anew).
struct THeader {
  std::array<int, ColumnCount> Index{};
  std::vector<std::string> Names;
  std::vector<std::size_t> Echoed;
  std::vector<std::string> JsonKeys;
};

// Reads the header row; the failure's text when it does not name the problem's columns.
std::string ReadHeader(const std::vector<std::string> &fields, THeader &header) {
  header.Index.fill(-1);
  header.Names = fields;
  std::vector<std::string> seen;
  std::string missing;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::string name = Lower(Trimmed(fields[i]));
    for (const std::string &other : seen)
      if (!name.empty() && other == name)
        return "the column '" + name + "' appears twice in the header";
    seen.push_back(name);
    if (name == "answer" || name == "message")
      continue;
    header.Echoed.push_back(i);
    header.JsonKeys.push_back(fields[i]);
    for (int c = 0; c < ColumnCount; ++c)
      if (name == ColumnNames[c]) {
        header.Index[c] = static_cast<int>(i);
        header.JsonKeys.back() = name;
      }
  }
  for (int c = 0; c < colThird; ++c)
    if (header.Index[c] < 0)
      missing += std::string(missing.empty() ? "" : ", ") + ColumnNames[c];
  if (!missing.empty())
    return "the header lacks the column(s) " + missing +
           " (expected dist,range,fix,mean,sdev,a,b and optionally third)";
  return {};
}

// A selection's index from its cell: a whole number from 0 to highest.
std::optional<int> ReadIndex(const std::string &cell, int highest) {
  const std::string text = Trimmed(cell);
  int value = -1;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < 0 ||
      value > highest)
    return std::nullopt;
  return value;
}

// The calc options a row describes, or the message saying why it describes none.
std::optional<std::string> ReadProblem(const std::vector<std::string> &row, const THeader &header,
                                       TCalcOptions &options) {
  const auto cell = [&](TColumn c) -> const std::string & {
    return row[static_cast<std::size_t>(header.Index[c])];
  };
  const std::optional<int> dist = ReadIndex(cell(colDist), DistributionCount - 1);
  if (!dist)
    return "dist must be a whole number from 0 to " + std::to_string(DistributionCount - 1);
  const std::optional<int> range = ReadIndex(cell(colRange), RangeTypeCount - 1);
  if (!range)
    return "range must be a whole number from 0 to " + std::to_string(RangeTypeCount - 1);
  const std::string fix = Trimmed(cell(colFix));
  if (fix != "" && fix != "A" && fix != "B")
    return std::string("fix must be A, B or empty");
  options.Distribution = static_cast<TDistributionKind>(*dist);
  options.RangeType = static_cast<TRangeType>(*range);
  options.FixEnd = fix == "B" ? feFixB : feFixA;
  // An empty cell types nothing, as calc without the option.
  const auto text = [&](TColumn c) -> std::optional<std::string> {
    const std::string &t = cell(c);
    return t.empty() ? std::nullopt : std::optional<std::string>(t);
  };
  options.Mean = text(colMean);
  options.SDev = text(colSDev);
  options.A = text(colA);
  options.B = text(colB);
  if (header.Index[colThird] >= 0)
    options.Third = text(colThird);
  return std::nullopt;
}

// The answer's text, or the message saying why there is none.
struct TRowResult {
  std::string Answer;
  std::string Message;
};

// The analysis state the rows are answered in. One serves every row (making a new one for
// each costs about a fifth of the time): before a row, its five input fields get back the
// texts of a new state, so that a cell left empty leaves its field as a new window shows it,
// whatever the row before typed. The layout then sets everything else, as for a new state.
class TRowState {
public:
  TRowState() {
    for (std::size_t i = 0; i < fresh_.size(); ++i)
      fresh_[i] = Fields()[i]->Text();
  }
  AnalysisState &Renewed() {
    for (std::size_t i = 0; i < fresh_.size(); ++i)
      Fields()[i]->SetText(fresh_[i]);
    return state_;
  }

private:
  std::array<TKVTEdit3Model *, 5> Fields() {
    return {&state_.Mean, &state_.SDev, &state_.A, &state_.B, &state_.Third};
  }
  AnalysisState state_;
  std::array<std::string, 5> fresh_;
};

TRowResult Answer(const std::vector<std::string> &row, const THeader &header,
                  const TBatchOptions &batch, TRowState &rowState) {
  if (row.size() != header.Names.size())
    return {{},
            "the row has " + std::to_string(row.size()) + " field(s), the header " +
                std::to_string(header.Names.size())};
  TCalcOptions options;
  options.Decimals = batch.Decimals;
  options.HighPrecision = batch.HighPrecision;
  if (std::optional<std::string> wrong = ReadProblem(row, header, options))
    return {{}, std::move(*wrong)};
  try {
    AnalysisState &state = rowState.Renewed();
    if (const std::optional<TUnreadableText> bad = LayOutAndType(state, options))
      return {{}, bad->Field + ": " + bad->Complaint};
    if (std::optional<std::string> failed = CalculateMessage(state))
      return {{}, std::move(*failed)};
    return {state.Answer.Text(), {}};
  } catch (const std::exception &e) {
    return {{}, ErrorMessageOf(e)};
  }
}

// One output line: the echoed cells (missing ones empty), then the answer and the message.
void WriteRow(std::string &line, const std::vector<std::string> &cells, const THeader &header,
              const std::string &answer, const std::string &message, bool json) {
  static const std::string none;
  const auto at = [&](std::size_t i) -> const std::string & {
    return i < cells.size() ? cells[i] : none;
  };
  line.clear();
  if (json) {
    line += '{';
    for (std::size_t k = 0; k < header.Echoed.size(); ++k) {
      AppendJsonString(line, header.JsonKeys[k]);
      line += ':';
      AppendJsonString(line, at(header.Echoed[k]));
      line += ',';
    }
    line += "\"answer\":";
    AppendJsonString(line, answer);
    line += ",\"message\":";
    AppendJsonString(line, message);
    line += "}\n";
    return;
  }
  for (std::size_t i : header.Echoed) {
    AppendCsvField(line, at(i));
    line += ',';
  }
  AppendCsvField(line, answer);
  line += ',';
  AppendCsvField(line, message);
  line += '\n';
}

bool Write(std::FILE *out, const std::string &line) {
  return std::fwrite(line.data(), 1, line.size(), out) == line.size();
}

std::string WriteFailure() {
  return std::string("cannot write the answers: ") + std::strerror(errno);
}

} // namespace

TBatchResult RunBatch(std::FILE *in, std::FILE *out, const TBatchOptions &options) {
  TBatchResult result;
  TCsvReader reader(in);
  std::vector<std::string> fields;
  std::string line;
  THeader header;
  TRowState rowState;
  // The header: the first line that is not empty.
  bool found = false;
  while ((found = reader.Next(fields)) && reader.Blank()) {
  }
  if (!found) {
    result.Failure = reader.Failed()
                         ? std::string("cannot read the problems: ") + std::strerror(errno)
                         : "no header row (expected dist,range,fix,mean,sdev,a,b)";
    return result;
  }
  if ((result.Failure = ReadHeader(fields, header)) != "")
    return result;
  if (!options.Json) {
    line.clear();
    for (std::size_t i : header.Echoed) {
      AppendCsvField(line, header.Names[i]);
      line += ',';
    }
    line += "answer,message\n";
    if (!Write(out, line)) {
      result.Failure = WriteFailure();
      return result;
    }
  }
  while (reader.Next(fields)) {
    if (reader.Blank())
      continue;
    ++result.Rows;
    const TRowResult row = reader.Unterminated()
                               ? TRowResult{{}, "a quoted field has no closing quote"}
                               : Answer(fields, header, options, rowState);
    if (!row.Message.empty())
      ++result.Unanswered;
    WriteRow(line, fields, header, row.Answer, row.Message, options.Json);
    if (!Write(out, line)) {
      result.Failure = WriteFailure();
      return result;
    }
  }
  if (reader.Failed()) {
    result.Failure = std::string("cannot read the problems: ") + std::strerror(errno);
    return result;
  }
  if (std::fflush(out) != 0 || std::ferror(out))
    result.Failure = WriteFailure();
  return result;
}

} // namespace vezaza::cli
