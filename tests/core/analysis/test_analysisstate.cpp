// The analysis state's layout rules: what a change of distribution, range type or fixed end
// does to the fields, captions, hints, picture and answer.
#include "core/analysis/analysisstate.h"

#include <gtest/gtest.h>

using namespace vezaza;

namespace {

// Each test drives AnalysisState only through its selection and setting calls, then reads back the
// fields, captions, hints, picture index and answer that those calls lay out. The fixture gives
// every test a fresh, started state, so each test begins from the normal distribution with range
// type rtEqual. Later selections are checked against the layout left by earlier ones, so the order
// of calls inside a test is part of what it checks.
class AnalysisStateTest : public ::testing::Test {
protected:
  // Start runs before every test body, so the defaults checked in the first test hold at the start
  // of each test.
  void SetUp() override { s.Start(); }
  AnalysisState s;
};

TEST_F(AnalysisStateTest, StartShowsNormalWithRangeZero) {
  EXPECT_EQ(s.Distribution, dkNormal);
  EXPECT_EQ(s.RangeType, rtEqual);
  EXPECT_EQ(s.LabelA.Caption, "A :");
  EXPECT_EQ(s.ResultLabel.Caption, "Probability :");
  EXPECT_FALSE(s.BField.Visible);
  EXPECT_FALSE(s.FixType.Visible);
  EXPECT_EQ(s.PictureIndex(), 0);
  EXPECT_EQ(s.Answer.Text(), "");
  // Mean starts at zero, shown with seven decimals, the same width the answer has in later tests.
  EXPECT_EQ(s.Mean.Text(), "0.0000000");
  EXPECT_EQ(s.SDev.EditType(), etPosReal);
  EXPECT_TRUE(s.Answer.ReadOnly());
  EXPECT_EQ(s.Answer.Alignment(), taRightJustify);
}

TEST_F(AnalysisStateTest, DistributionRowsSetKindsCaptionsAndHints) {
  // Poisson takes only a mean, so the sigma row is hidden while the mean row stays.
  s.SelectDistribution(dkPoisson);
  EXPECT_TRUE(s.MeanLabel.Visible);
  EXPECT_FALSE(s.SigmaLabel.Visible);
  EXPECT_FALSE(s.SDevField.Visible);
  EXPECT_EQ(s.A.EditType(), etPositive);
  EXPECT_EQ(s.B.EditType(), etPositive);
  EXPECT_EQ(s.MeanHint, "Average Number of Successes in given Time Period");
  s.SelectDistribution(dkExponential);
  EXPECT_EQ(s.A.EditType(), etReal);
  // Chi-squared shows the P row, and its mean hint and positive kind describe degrees of freedom.
  s.SelectDistribution(dkChiSquared);
  EXPECT_TRUE(s.PLabel.Visible);
  EXPECT_EQ(s.PLabel.Caption, "Degress of Freedom :");
  EXPECT_EQ(s.MeanHint, "The Degrees of Freedom for the Distribution");
  EXPECT_EQ(s.Mean.EditType(), etPositive);
  // Binomial uses both the P and N rows, and SDev holds the number of trials as a positive integer
  // kind.
  s.SelectDistribution(dkBinomial);
  EXPECT_EQ(s.PLabel.Caption, "P :");
  EXPECT_EQ(s.NLabel.Caption, "N :");
  EXPECT_EQ(s.SDev.EditType(), etPositive);
  EXPECT_EQ(s.SDevHint, "The Number of Trials. Must be a Positive Integer");
}

TEST_F(AnalysisStateTest, KindChangeCarriesTheValue) {
  s.Mean.SetText("2.5");
  s.SelectDistribution(dkStudentT); // etReal -> etPositive: 2.5 rounds half to even
  EXPECT_EQ(s.Mean.Text(), "2");
  // Going back to a real kind shows the carried value 2 with seven decimals, so the value survives
  // both kind changes.
  s.SelectDistribution(dkNormal);
  EXPECT_EQ(s.Mean.Text(), "2.0000000");
}

TEST_F(AnalysisStateTest, InverseCaptionsFollowRangeAndFixedEnd) {
  // For an inverse distribution the probability is the input, so A's caption and the result
  // caption swap.
  s.SelectDistribution(dkInverseNormal);
  s.SelectRangeType(rtGreater);
  EXPECT_EQ(s.LabelA.Caption, "Probability :");
  EXPECT_EQ(s.ResultLabel.Caption, "A :");
  EXPECT_FALSE(s.FixType.Visible);
  // A two-ended range shows the fixed-end choice: the B field carries the known end and the result
  // names the other, and these swap when feFixB is chosen.
  s.SelectRangeType(rtInsideExIn);
  EXPECT_TRUE(s.FixType.Visible);
  EXPECT_EQ(s.LabelB.Caption, "A :");
  EXPECT_EQ(s.ResultLabel.Caption, "B :");
  s.SelectFixEnd(feFixB);
  EXPECT_EQ(s.LabelB.Caption, "B :");
  EXPECT_EQ(s.ResultLabel.Caption, "A :");
}

TEST_F(AnalysisStateTest, HidingBKeepsItsValue) {
  s.SelectRangeType(rtInsideInIn);
  s.B.SetText("3.25");
  // ParseText turns the typed text into the stored value that AsFloat reads back later.
  s.B.ParseText();
  // rtLess has one end, so B is hidden, yet 3.25 must still be there when a two-ended range shows
  // B again.
  s.SelectRangeType(rtLess);
  EXPECT_FALSE(s.BField.Visible);
  s.SelectRangeType(rtOutsideExEx);
  EXPECT_TRUE(s.BField.Visible);
  EXPECT_EQ(s.B.AsFloat(), 3.25L);
}

TEST_F(AnalysisStateTest, SelectionChangesClearTheAnswerButCaptionClickOnSelectedDoesNot) {
  s.SelectRangeType(rtLess);
  s.Answer.SetAsFloat(0.5L);
  ASSERT_EQ(s.Answer.Text(), "0.5000000");
  // CaptionClick reports whether the selection changed; clicking the range already selected
  // returns false and keeps the answer.
  EXPECT_FALSE(s.CaptionClick(rtLess));
  EXPECT_EQ(s.Answer.Text(), "0.5000000");
  EXPECT_TRUE(s.CaptionClick(rtGreater));
  EXPECT_EQ(s.RangeType, rtGreater);
  EXPECT_EQ(s.Answer.Text(), "");
  s.Answer.SetAsFloat(0.25L);
  // Changing only the fixed end also clears the answer.
  s.SelectFixEnd(feFixB);
  EXPECT_EQ(s.Answer.Text(), "");
}

TEST_F(AnalysisStateTest, DecimalsRedisplayEveryRealFieldIncludingTheAnswer) {
  s.SelectRangeType(rtLess);
  // SetDecimals(3) then shows 0.123456789 as 0.123 and the zero mean as 0.000.
  s.Answer.SetAsFloat(0.123456789L);
  s.SetDecimals(3);
  EXPECT_EQ(s.Answer.Text(), "0.123");
  EXPECT_EQ(s.Mean.Text(), "0.000");
  s.ClearAnswer();
  s.SetDecimals(2);
  EXPECT_EQ(s.Answer.Text(), ""); // an emptied answer is not shown as 0
  EXPECT_EQ(s.Mean.Text(), "0.00");
  s.SelectDistribution(dkBinomial);
  s.SDev.SetText("12");
  s.SetDecimals(5);
  EXPECT_EQ(s.SDev.Text(), "12"); // integer kinds show no decimals
}

TEST_F(AnalysisStateTest, ViewIsToldOfEveryChange) {
  int calls = 0;
  // Each of the four calls below should raise the callback exactly once.
  s.OnLayoutChanged = [&] { ++calls; };
  s.SelectDistribution(dkF);
  s.SelectRangeType(rtLess);
  s.SelectFixEnd(feFixB);
  s.SetDecimals(4);
  EXPECT_EQ(calls, 4);
  // F with range rtLess gives picture 1, where the started state gave 0.
  EXPECT_EQ(s.PictureIndex(), 1);
}

} // namespace
