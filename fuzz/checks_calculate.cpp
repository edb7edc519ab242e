// Rules of Calculate for any layout and field texts. A run ends in one of three ways:
//   - an answer: Calculate stored it, its text is shown and its value is finite (and a
//     forward distribution's answer is a probability);
//   - an error of the program's own kind whose report text (the error box) is not empty;
//   - the binomial "p must be in [0, 1]" box, with the answer emptied.
// Anything else (another exception, an answer that is not a number, a silent refusal) breaks
// the rules.
#include "fuzzchecks.h"

#include "core/analysis/analysisstate.h"
#include "core/analysis/errorreport.h"
#include "core/numtext/numtext.h"
#include "core/stats/errors.h"

#include <array>
#include <cmath>
#include <sstream>
#include <vector>

namespace vezaza::fuzz {

namespace {

struct TCalcInput {
  int Distribution = 0;
  int RangeType = 0;
  int FixEnd = feFixA;
  bool Pasted = false;
  int Decimals = 7;
  std::array<std::string, 5> Texts; // Mean, SDev, A, B, the third field
};

TCalcInput ReadInput(const std::uint8_t *data, std::size_t size) {
  TCalcInput in;
  const auto byte = [&](std::size_t i) { return i < size ? data[i] : std::uint8_t{0}; };
  in.Distribution = byte(0) % DistributionCount;
  in.RangeType = byte(1) % RangeTypeCount;
  in.FixEnd = byte(2) & 1 ? feFixB : feFixA;
  in.Pasted = (byte(2) & 2) != 0;
  in.Decimals = byte(3) % 11; // the window's spin box runs from 0 to 10
  std::size_t field = 0;
  for (std::size_t i = 4; i < size && field < in.Texts.size(); ++i) {
    if (data[i] == '\n')
      ++field;
    else
      in.Texts[field] += static_cast<char>(data[i]);
  }
  return in;
}

std::string Describe(const TCalcInput &in) {
  std::ostringstream out;
  out << "dist " << in.Distribution << " range " << in.RangeType << " fix " << in.FixEnd
      << " decimals " << in.Decimals << (in.Pasted ? " pasted" : " typed");
  for (const std::string &t : in.Texts)
    out << " [" << (t.size() > 40 ? t.substr(0, 40) + "..." : t) << "]";
  return out.str();
}

void Put(TKVTEdit3Model &field, const std::string &text, bool pasted) {
  field.SetText(text);
  if (!pasted)
    field.FocusLost(); // typing ends by leaving the field, which reads and rewrites the text
}

// Folds an F count above MaxFuzzedFCount (in size) below it, keeping its sign.
void FoldFCount(TKVTEdit3Model &field) {
  const std::int32_t count = field.AsInteger();
  if (count >= -MaxFuzzedFCount && count <= MaxFuzzedFCount)
    return;
  const std::int64_t folded = std::int64_t{count} % (MaxFuzzedFCount + 1);
  field.SetText(std::to_string(folded));
  field.FocusLost();
}

std::string Outcome(AnalysisState &s, const std::vector<std::string> &boxes, bool stored) {
  if (!stored) {
    if (s.Distribution != dkBinomial || boxes != std::vector<std::string>{"p must be in [0, 1]"})
      return "Calculate refused without the binomial p box";
    if (!s.Answer.Text().empty())
      return "the p box left an answer";
    return {};
  }
  if (!boxes.empty())
    return "an answer came with a message box";
  const long double value = s.Answer.AsFloat();
  if (s.Answer.Text().empty())
    return "an answer with an empty text";
  if (!std::isfinite(value))
    return "an answer that is not finite";
  if (!IsInverse(s.Distribution) && !(value >= -1e-6L && value <= 1 + 1e-6L))
    return "a probability outside [0, 1]: " + s.Answer.Text();
  return {};
}

} // namespace

std::string CheckCalculate(const std::uint8_t *data, std::size_t size) {
  const TCalcInput in = ReadInput(data, size);
  FormatSettings() = TFormatSettings{};
  AnalysisState s;
  std::vector<std::string> boxes;
  s.OnErrorMessage = [&boxes](const std::string &m) { boxes.push_back(m); };
  s.Start();
  s.SetDecimals(in.Decimals);
  s.SelectDistribution(in.Distribution);
  s.SelectRangeType(in.RangeType);
  s.SelectFixEnd(in.FixEnd);
  Put(s.Mean, in.Texts[0], in.Pasted);
  Put(s.SDev, in.Texts[1], in.Pasted);
  Put(s.A, in.Texts[2], in.Pasted);
  Put(s.B, in.Texts[3], in.Pasted);
  Put(s.Third, in.Texts[4], in.Pasted);
  if (in.Distribution == dkF || in.Distribution == dkInverseF) {
    FoldFCount(s.Mean);
    FoldFCount(s.SDev);
  }
  std::string failure;
  try {
    failure = Outcome(s, boxes, s.Calculate());
  } catch (const EGeneralError &e) {
    if (ErrorReportText(e).empty())
      failure = "an error with an empty report text";
  } catch (const std::exception &e) {
    failure = std::string("an exception that is not the program's own: ") + e.what();
  }
  return failure.empty() ? failure : failure + " (" + Describe(in) + ")";
}

} // namespace vezaza::fuzz
