// Rows whose classic F series would need more than a million terms: Calculate answers them with
// the high-precision tier, says so (SeriesTooLong), and the answers are right against the
// 50-digit truth. Rows of the same distribution that the classic series can sum, with counts in
// the millions among them, stay classic and keep the classic accuracy.
#include "core/analysis/calculate_fixture.h"
#include "core/analysis/test_highprecision_truth.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vezaza::testing {
namespace {

using truth::Big;

struct TRow {
  int D, R, Fix;
  std::string Mean, SDev, A, B;
};

// P(the row's range) at the answer x of an inverse F row, the given end being E, from the truth.
Big RangeProbability(const truth::TBigContinuous &d, int r, int fix, const Big &x, const Big &e) {
  switch (RangeGroup(r)) {
  case rgLower:
    return d.Lower(x);
  case rgUpper:
    return d.Upper(x);
  case rgInside:
    return fix == feFixA ? d.Upper(e) - d.Upper(x) : d.Lower(e) - d.Lower(x);
  default:
    return fix == feFixA ? d.Lower(e) + d.Upper(x) : d.Lower(x) + d.Upper(e);
  }
}

constexpr int A = feFixA, B = feFixB;

TEST(CalculateLongSeries, RowsBeyondAMillionTermsAnswerWithHighPrecision) {
  const std::vector<TRow> rows = {
      // The counts at the top of the fields' range with a small F: every term still counts.
      {dkF, rtLess, A, "1", "2147483646", "1", ""},
      {dkF, rtGreater, A, "975", "2147483646", "1", ""},
      {dkF, rtLess, A, "2147483647", "7", "1", ""},
      {dkF, rtLess, A, "2147483646", "2", "1", ""},
      {dkF, rtInsideExEx, A, "975", "2147483646", "1000", "1548"},
      {dkF, rtOutsideInIn, A, "1", "2147483646", "0.5", "2"},
      // Inverse F: the given end's probability is the long series.
      {dkInverseF, rtInsideExEx, A, "2147483647", "7", "0.2", "1"},
      {dkInverseF, rtInsideExEx, B, "2147483647", "7", "0.2", "1"},
      {dkInverseF, rtOutsideExEx, A, "2147483647", "7", "0.9", "1"},
      {dkInverseF, rtOutsideExEx, B, "2147483647", "7", "0.9", "1"},
      {dkInverseF, rtInsideInIn, A, "1", "2147483646", "0.3", "0.5"},
  };
  for (const TRow &row : rows) {
    const TInputs in{row.Mean, row.SDev, row.A, row.B.empty() ? "1" : row.B};
    const std::string what = Describe(row.D, row.R, row.Fix, in);
    CalcState classic(10);
    const TOutcome o = classic.Calculate(row.D, row.R, row.Fix, in);
    const long double got = AnswerOf(o, what);
    EXPECT_TRUE(classic.s.SeriesTooLong) << what;
    EXPECT_FALSE(classic.s.HighPrecision) << what; // the preference is left as it was
    // The same row in the high-precision tier gives the same answer to the last bit.
    THighPrecision hp;
    const TOutcome h = hp.Calculate(row.D, row.R, row.Fix, in);
    EXPECT_EQ(AnswerOf(h, what), got) << what;
    EXPECT_FALSE(hp.s.SeriesTooLong) << what;
    const truth::TBigContinuous d = truth::BigContinuous(classic.s);
    const Big e(classic.s.B.AsFloat());
    if (IsInverse(row.D)) {
      const Big p(classic.s.A.AsFloat());
      const Big reached = RangeProbability(d, row.R, row.Fix, Big(classic.s.AnswerValue), e);
      EXPECT_NEAR(static_cast<double>(reached), static_cast<double>(p), 1e-12) << what;
    } else {
      const Big truth = truth::ForwardTruth(d, row.R, Big(classic.s.A.AsFloat()), e);
      truth::ExpectProbability(classic.s.AnswerValue, o.Text, truth, what);
    }
  }
}

TEST(CalculateLongSeries, SeriesThatEndInTimeStayClassic) {
  // Counts in the millions whose terms fall below the sum's last bit within a million terms,
  // and ordinary counts; the classic F series are exact to the rounding of long double.
  const std::vector<TRow> rows = {
      {dkF, rtLess, A, "4", "12", "0.5", ""},
      // The row that once summed about 10^9 terms: its terms fall below the sum's last bit
      // long before.
      {dkF, rtLessEqual, A, "975", "2147483646", "1548", ""},
      {dkF, rtGreater, A, "975", "2147483646", "1548", ""},
      {dkF, rtLess, A, "2147483646", "2", "0.000000001", ""},
      {dkF, rtGreater, A, "5", "2147483646", "1000000000", ""},
      {dkF, rtLess, A, "3001", "1999998", "1000000", ""},
      {dkF, rtInsideExEx, A, "2000000", "7", "0.001", "0.01"},
  };
  for (const TRow &row : rows) {
    const TInputs in{row.Mean, row.SDev, row.A, row.B.empty() ? "1" : row.B};
    const std::string what = Describe(row.D, row.R, row.Fix, in);
    CalcState c(10);
    const TOutcome o = c.Calculate(row.D, row.R, row.Fix, in);
    AnswerOf(o, what);
    const long double got = c.s.AnswerValue;
    EXPECT_FALSE(c.s.SeriesTooLong) << what;
    const truth::TBigContinuous d = truth::BigContinuous(c.s);
    const Big truth = truth::ForwardTruth(d, row.R, Big(c.s.A.AsFloat()), Big(c.s.B.AsFloat()));
    EXPECT_NEAR(static_cast<double>(got), static_cast<double>(truth), 2e-14) << what;
  }
}

// The note belongs to the answer it came with: a classic answer, or a cleared one, drops it.
TEST(CalculateLongSeries, TheNoteFollowsTheAnswer) {
  CalcState c(10);
  c.Calculate(dkF, rtLess, A, {"1", "2147483646", "1", {}});
  ASSERT_TRUE(c.s.SeriesTooLong);
  c.Enter({"1", "20", {}, {}});
  ASSERT_FALSE(c.Run().Threw);
  EXPECT_FALSE(c.s.SeriesTooLong);
  c.Enter({"1", "2147483646", {}, {}});
  ASSERT_FALSE(c.Run().Threw);
  ASSERT_TRUE(c.s.SeriesTooLong);
  c.Enter({"0", "2147483646", {}, {}}); // refused: the answer, and its note, stay
  EXPECT_TRUE(c.Run().Threw);
  EXPECT_TRUE(c.s.SeriesTooLong);
  c.s.SelectDistribution(dkNormal); // a new layout clears the answer
  EXPECT_FALSE(c.s.SeriesTooLong);
}

} // namespace
} // namespace vezaza::testing
