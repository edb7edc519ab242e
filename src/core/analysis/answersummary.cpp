#include "core/analysis/answersummary.h"

#include "core/edit/mathwalk.h"
#include "core/numtext/numtext.h"

#include <array>

namespace vezaza {

namespace {

struct TParameterNames {
  const char *First;
  const char *Second;          // nullptr where the distribution has one parameter
  const char *Third = nullptr; // the hypergeometric draws
};

// The parameters' symbols, in the order of the Mean, SDev and third fields.
// clang-format off
constexpr std::array<TParameterNames, DistributionCount> ParameterNames{{
    {"\u03bc", "\u03c3"}, {"\u03bc", "\u03c3"}, // normal
    {"P", "N"},                                // binomial
    {"\u03bc", nullptr},                       // Poisson
    {"\u03bc", nullptr},                       // exponential
    {"df", nullptr}, {"df", nullptr},          // Student t
    {"df", nullptr}, {"df", nullptr},          // chi-squared
    {"df1", "df2"}, {"df1", "df2"},            // F
    {"\u03bc", "\u03c3"}, {"\u03bc", "\u03c3"}, // lognormal
    {"a", "b"}, {"a", "b"},                    // uniform
    {"k", "\u03b8"}, {"k", "\u03b8"},          // gamma
    {"\u03b1", "\u03b2"}, {"\u03b1", "\u03b2"}, // beta
    {"k", "\u03bb"}, {"k", "\u03bb"},          // Weibull
    {"x\u2080", "\u03b3"}, {"x\u2080", "\u03b3"}, // Cauchy
    {"\u03bc", "s"}, {"\u03bc", "s"},          // logistic
    {"p", nullptr},                            // geometric
    {"p", "r"},                                // negative binomial
    {"N", "K", "n"},                           // hypergeometric
}};
// clang-format on

// The list text without its " Distribution" (or "-Distribution") ending.
std::string ShortName(int distribution) {
  std::string name = DistributionText(distribution);
  for (const char *ending : {" Distribution", "-Distribution"}) {
    const std::string e(ending);
    if (name.size() > e.size() && name.compare(name.size() - e.size(), e.size(), e) == 0) {
      name.erase(name.size() - e.size());
      break;
    }
  }
  return name;
}

// The text a field shows.
std::string Shown(const TKVTEdit3Model &field) {
  return field.Platform().ControlText();
}

// A field's text without the trailing zeros of its decimals: "1.9600000" reads "1.96".
std::string Trimmed(const TKVTEdit3Model &field) {
  const std::string text = Shown(field);
  const char point = FormatSettings().DecimalSeparator;
  if (text.find(point) == std::string::npos)
    return text;
  std::string trimmed = text;
  while (!trimmed.empty() && trimmed.back() == '0')
    trimmed.pop_back();
  if (!trimmed.empty() && trimmed.back() == point)
    trimmed.pop_back();
  return trimmed;
}

// The range caption as it reads, with the bounds given in `a` and `b` put in (an empty text
// leaves its letter).
std::string RangeInWords(int rangeType, const std::string &a, const std::string &b) {
  std::string words;
  for (const char c : MathCaptionText(RangeCaption(rangeType))) {
    if (c == 'A' && !a.empty())
      words += a;
    else if (c == 'B' && !b.empty())
      words += b;
    else
      words += c;
  }
  return words;
}

} // namespace

std::string AnswerSummary(const AnalysisState &s) {
  const std::string answer = Shown(s.Answer);
  if (answer.empty())
    return {};
  const TParameterNames &names = ParameterNames[static_cast<std::size_t>(s.Distribution)];
  std::string line = ShortName(s.Distribution) + "(" + names.First + " = " + Trimmed(s.Mean);
  if (names.Second)
    line += std::string(", ") + names.Second + " = " + Trimmed(s.SDev);
  if (names.Third)
    line += std::string(", ") + names.Third + " = " + Trimmed(s.Third);
  line += "): ";
  if (!IsInverse(s.Distribution))
    return line + RangeInWords(s.RangeType, Trimmed(s.A), Trimmed(s.B)) + " = " + answer;
  // An inverse problem: the A field holds the probability, the B field the fixed end of a
  // two-bound range, and the answer is the other end.
  const bool twoBounds = HasTwoBounds(s.RangeType);
  const bool fixA = twoBounds && s.FixEnd == feFixA;
  const bool fixB = twoBounds && s.FixEnd == feFixB;
  const std::string fixed = Trimmed(s.B);
  line += RangeInWords(s.RangeType, fixA ? fixed : std::string(), fixB ? fixed : std::string());
  return line + " = " + Trimmed(s.A) + ", " + (fixA ? "B" : "A") + " = " + answer;
}

} // namespace vezaza
