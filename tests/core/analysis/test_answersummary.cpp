// The one-line summary of an answer that Copy Answer puts on the clipboard.
#include "core/analysis/answersummary.h"

#include <gtest/gtest.h>

using namespace vezaza;

namespace {

// Each row holds the selections, the field texts and the expected summary; third defaults to
// empty, and only the hypergeometric row fills it, with the sample size n.
struct Problem {
  int distribution, range, fix;
  const char *mean, *sdev, *a, *b;
  const char *summary;
  const char *third = "";
};

// clang-format off
const Problem Problems[] = {
    {dkNormal, rtLess, feFixA, "0", "1", "1.96", "", "Normal(μ = 0, σ = 1): P(X < 1.96) = 0.9750022"},
    {dkBinomial, rtLessEqual, feFixA, "0.5", "10", "3", "",
     "Binomial(P = 0.5, N = 10): P(X ≤ 3) = 0.1718750"},
    {dkPoisson, rtOutsideExEx, feFixA, "4", "", "2", "6",
     "Poisson(μ = 4): P(X < 2 or X > 6) = 0.2022522"},
    {dkInverseNormal, rtLess, feFixA, "0", "1", "0.975", "",
     "Inverse Normal(μ = 0, σ = 1): P(X < A) = 0.975, A = 1.9603949"},
    {dkInverseStudentT, rtInsideExEx, feFixB, "10", "", "0.5", "2.5",
     "Inverse Student T(df = 10): P(A < X < 2.5) = 0.5, A = -0.0404191"},
    {dkHypergeometric, rtEqual, feFixA, "50", "5", "1", "",
     "Hypergeometric(N = 50, K = 5, n = 10): P(X = 1) = 0.4313372", "10"},
    {dkInverseGamma, rtLess, feFixA, "2", "3", "0.5", "",
     "Inverse Gamma(k = 2, θ = 3): P(X < A) = 0.5, A = 5.0350410"},
};
// clang-format on

TEST(AnswerSummary, NamesDistributionParametersRangeAndAnswer) {
  // Each row gets its own started state, and the selections come before the texts, because a
  // distribution change can convert field values.
  for (const Problem &p : Problems) {
    AnalysisState s;
    s.Start();
    s.SelectDistribution(p.distribution);
    s.SelectRangeType(p.range);
    s.SelectFixEnd(p.fix);
    s.Mean.SetText(p.mean);
    s.SDev.SetText(p.sdev);
    s.A.SetText(p.a);
    s.B.SetText(p.b);
    s.Third.SetText(p.third);
    // The expected summary is streamed on failure so the failing row can be told apart.
    ASSERT_TRUE(s.Calculate()) << p.summary;
    EXPECT_EQ(AnswerSummary(s), p.summary);
  }
}

TEST(AnswerSummary, FixedLowerEndOfAnInverseNamesTheUpperEnd) {
  AnalysisState s;
  s.Start();
  s.SelectDistribution(dkInverseNormal);
  s.SelectRangeType(rtInsideExIn);
  // With the exclusive-inclusive range and A fixed, the B field holds the known lower end -1, so
  // the summary names B as the unknown upper end and closes it with ≤.
  s.SelectFixEnd(feFixA);
  s.Mean.SetText("0");
  s.SDev.SetText("1");
  s.A.SetText("0.5");
  s.B.SetText("-1");
  ASSERT_TRUE(s.Calculate());
  // The expected text is built from the answer's own text, so only the wording is checked, not the
  // number.
  EXPECT_EQ(AnswerSummary(s),
            "Inverse Normal(μ = 0, σ = 1): P(-1 < X ≤ B) = 0.5, B = " + s.Answer.Text());
}

TEST(AnswerSummary, NothingBeforeAnAnswerNorAfterItIsCleared) {
  AnalysisState s;
  s.Start();
  EXPECT_EQ(AnswerSummary(s), "");
  s.SelectRangeType(rtLess);
  // The mean stays at 0 from Start and sigma is 1, which is enough for Calculate to succeed.
  s.SDev.SetText("1");
  ASSERT_TRUE(s.Calculate());
  EXPECT_NE(AnswerSummary(s), "");
  // A distribution change clears the answer, so the summary becomes empty again.
  s.SelectDistribution(dkPoisson);
  EXPECT_EQ(AnswerSummary(s), "");
}

} // namespace
