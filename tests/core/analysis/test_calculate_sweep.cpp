// Hostile field texts through Calculate for every distribution, range type and fixed end: a
// run ends in an answer whose text is shown and whose value is finite (a probability for a
// forward distribution), in an error whose box has a text, or in the binomial
// "p must be in [0, 1]" box with an emptied answer. An error leaves the previous answer.
#include "core/analysis/calculate_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace vezaza::testing {
namespace {

std::vector<std::string> HostileTexts() {
  return {"0",    "-7",   "1e4000", "-1e-4000", "1547",
          "1548", "3211", "3212",   "abc",      std::string(300, '9')};
}

// The number of terms FProbability sums: about m/2 for an even numerator count m (26.6.4),
// n/2 for an odd m and an even denominator count n (26.6.5), n/2 + m/2 for two odd counts
// (26.6.8). At some 10 ns a term, more than ten million terms take longer than the second a
// command may take; such runs are left out here and reported, not limited. (A negative
// count is refused before the series runs.)
std::uint64_t FSeriesTerms(std::uint32_t m, std::uint32_t n) {
  if (m % 2 == 0)
    return m / 2;
  if (n % 2 == 0)
    return n / 2;
  return std::uint64_t{n} / 2 + m / 2;
}

bool LongFSeries(AnalysisState &s) {
  const bool evaluatesF = (s.Distribution == dkF && s.RangeType != rtEqual) ||
                          (s.Distribution == dkInverseF && HasTwoBounds(s.RangeType));
  if (!evaluatesF || s.Mean.AsInteger() < 0 || s.SDev.AsInteger() < 0)
    return false;
  const auto m = static_cast<std::uint32_t>(s.Mean.AsInteger());
  const auto n = static_cast<std::uint32_t>(s.SDev.AsInteger());
  return FSeriesTerms(m, n) > 10000000u;
}

struct TTally {
  int Answers = 0, Errors = 0, Refusals = 0, Skipped = 0;
};

// Which fields receive the hostile text.
enum TFieldMask { fmMean = 1, fmSDev = 2, fmA = 4, fmB = 8, fmAll = 15 };

// One run: good inputs first, then the hostile text into the chosen fields.
void SweepOne(int d, int r, int fix, int fields, const std::string &text, bool pasted,
              TTally &tally) {
  CalcState c(7);
  c.Select(d, r, fix);
  c.Enter(GoodInputs(d, r));
  const TOutcome before = c.Run();
  ASSERT_FALSE(before.Threw) << before.Error;
  if (fields & fmMean)
    Put(c.s.Mean, text, pasted);
  if (fields & fmSDev)
    Put(c.s.SDev, text, pasted);
  if (fields & fmA)
    Put(c.s.A, text, pasted);
  if (fields & fmB)
    Put(c.s.B, text, pasted);
  if (LongFSeries(c.s)) {
    ++tally.Skipped;
    return;
  }
  const TOutcome o = c.Run();
  const std::string what = "dist " + std::to_string(d) + " range " + std::to_string(r) + " fix " +
                           std::to_string(fix) + " fields " + std::to_string(fields) + " text " +
                           text.substr(0, 12) + (pasted ? " pasted" : " typed");
  if (o.Threw) {
    ++tally.Errors;
    EXPECT_FALSE(o.Error.empty()) << what;
    EXPECT_EQ(o.Text, before.Text) << what;
    EXPECT_EQ(o.Value, before.Value) << what;
  } else if (!o.Messages.empty()) {
    ++tally.Refusals;
    EXPECT_EQ(d, dkBinomial) << what;
    EXPECT_EQ(o.Messages, std::vector<std::string>{"p must be in [0, 1]"}) << what;
    EXPECT_EQ(o.Text, "") << what;
  } else {
    ++tally.Answers;
    EXPECT_FALSE(o.Text.empty()) << what;
    EXPECT_TRUE(std::isfinite(o.Value)) << what;
    if (!IsInverse(d)) {
      EXPECT_GE(o.Value, -1e-6) << what;
      EXPECT_LE(o.Value, 1 + 1e-6) << what;
    }
  }
}

TEST(CalculateSweep, HostileTextsEndInAnAnswerOrAMessage) {
  TTally tally;
  for (int d = 0; d < DistributionCount; ++d)
    for (int r = 0; r < RangeTypeCount; ++r)
      for (int fix : {feFixA, feFixB})
        for (int fields : {fmMean, fmSDev, fmA, fmB, fmAll})
          for (const std::string &text : HostileTexts())
            for (bool pasted : {false, true})
              SweepOne(d, r, fix, fields, text, pasted, tally);
  std::printf("%d answers, %d errors, %d p-checks, %d left out (long F series)\n", tally.Answers,
              tally.Errors, tally.Refusals, tally.Skipped);
  EXPECT_GT(tally.Answers, 0);
  EXPECT_GT(tally.Errors, 0);
  EXPECT_GT(tally.Refusals, 0);
}

} // namespace
} // namespace vezaza::testing
