// The far-tail note: the value of an answer that shows as 0, as the high-precision tier
// calculates it, whichever tier gave the answer. The classic tier's value of such an answer
// has lost its digits (P(X > 9) of the standard normal distribution comes out as 2^-63, and
// differences of probabilities near 1 can come out negative), so a classic answer is
// calculated once more in high precision from the inputs it was calculated from.
#include "core/analysis/analysisstate.h"
#include "core/analysis/highprecision.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <string>

namespace vezaza {

namespace {

struct TFieldValue {
  long double Real;
  std::int64_t Count;
};

TFieldValue ValueOf(const TKVTEdit3Model &field) {
  return {field.RealValue(), field.IntValue()};
}

void Restore(TKVTEdit3Model &field, const TFieldValue &v) {
  if (field.EditType() == etInteger || field.EditType() == etPositive) {
    const std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
    const std::int64_t highest = std::numeric_limits<std::int32_t>::max();
    field.SetAsInteger(static_cast<std::int32_t>(std::clamp(v.Count, lowest, highest)));
  } else {
    field.SetAsFloat(v.Real);
  }
}

} // namespace

std::function<long double()> HighPrecisionRecalculation(const AnalysisState &s) {
  const TDistributionKind d = s.Distribution;
  const TRangeType r = s.RangeType;
  const TFixEnd f = s.FixEnd;
  const TFieldValue mean = ValueOf(s.Mean), sdev = ValueOf(s.SDev), a = ValueOf(s.A),
                    b = ValueOf(s.B), third = ValueOf(s.Third);
  return [=]() -> long double {
    AnalysisState h;
    h.SelectDistribution(d);
    h.SelectRangeType(r);
    h.SelectFixEnd(f);
    Restore(h.Mean, mean);
    Restore(h.SDev, sdev);
    Restore(h.A, a);
    Restore(h.B, b);
    Restore(h.Third, third);
    h.HighPrecision = true;
    if (!h.Calculate())
      return 0;
    return h.AnswerValue;
  };
}

std::string FalseZeroNote(const AnalysisState &s) {
  const std::string &shown = s.Answer.StoredText();
  if (shown.empty() || shown.find_first_of("123456789") != std::string::npos)
    return {};
  long double value = s.AnswerValue;
  if (!s.InHighPrecision()) {
    if (!s.PreciseAnswer)
      return {};
    try {
      value = s.PreciseAnswer();
    } catch (const std::exception &) {
      return {}; // the high-precision tier refuses these inputs: it vouches for nothing
    }
  }
  // A value below the smallest normal long double has lost digits of its own; a probability
  // is never negative.
  if (!std::isfinite(value) || !(std::fabs(value) >= std::numeric_limits<long double>::min()))
    return {};
  if (!IsInverse(s.Distribution) && value < 0)
    return {};
  return "Answer \u2248 " + ScientificText(value);
}

} // namespace vezaza
