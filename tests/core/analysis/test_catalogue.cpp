// The catalogue tables: pictures and the captions of the bound labels.
#include "core/analysis/catalogue.h"

#include <gtest/gtest.h>

using namespace vezaza;

// The same range type rtOutsideExEx gives 15 for Binomial and 4 for Normal, so the picture index
// depends on the distribution as well as on the range type.
TEST(Catalogue, PictureIndexFollowsGroupOrRangeType) {
  EXPECT_EQ(PictureIndexFor(dkBinomial, rtOutsideExEx), 15);
  EXPECT_EQ(PictureIndexFor(dkNormal, rtOutsideExEx), 4);
  EXPECT_EQ(PictureIndexFor(dkPoisson, rtEqual), 6);
  EXPECT_EQ(PictureIndexFor(dkPoisson, rtOutsideInIn), 18);
  EXPECT_EQ(PictureIndexFor(dkInverseF, rtLessEqual), 1);
  EXPECT_EQ(PictureIndexFor(dkChiSquared, rtInsideInIn), 3);
}

TEST(Catalogue, BoundLabelsSayWhichEndIsWhich) {
  struct Row {
    int d, r, fix;
    const char *a, *b, *result;
  };
  // Each row gives the captions of the A field, the B field and the result. For an inverse
  // distribution the first field takes the probability and the result names the bound being
  // solved, and with rtInsideExEx, feFixA and feFixB swap which bound is typed and which one is
  // answered.
  const Row rows[] = {
      {dkNormal, rtLess, feFixA, "A :", "B :", "Probability :"},
      {dkInverseNormal, rtLess, feFixA, "Probability :", "B :", "A :"},
      {dkInverseF, rtInsideExEx, feFixA, "Probability :", "A :", "B :"},
      {dkInverseF, rtInsideExEx, feFixB, "Probability :", "B :", "A :"},
      {dkInverseLogNormal, rtOutsideInIn, feFixB, "Probability :", "B :", "A :"},
  };
  for (const Row &row : rows) {
    const TBoundLabels l = BoundLabels(row.d, row.r, row.fix);
    EXPECT_EQ(l.LabelA.Caption, row.a);
    EXPECT_EQ(l.LabelB.Caption, row.b);
    EXPECT_EQ(l.ResultLabel.Caption, row.result);
  }
  // The result hint differs by distribution: plain for Binomial, and naming the area under the
  // curve for Exponential.
  EXPECT_EQ(BoundLabels(dkBinomial, rtLess, feFixA).ResultLabel.Hint, "The Probability");
  EXPECT_EQ(BoundLabels(dkExponential, rtLess, feFixA).ResultLabel.Hint,
            "The Probability which is the Area under the Curve");
}

TEST(Catalogue, ParameterLayoutTexts) {
  EXPECT_EQ(ParameterLayout(dkStudentT).PLabelCaption, "Degress of Freedom :");
  EXPECT_EQ(ParameterLayout(dkStudentT).MeanHint, "The Degrees of Freedom for the Distribution");
  // Poisson keeps the mean label but hides the SDev field and has no SDev hint at all (an empty
  // optional), and its bounds take the Positive field kind.
  const TParameterLayout &poisson = ParameterLayout(dkPoisson);
  EXPECT_TRUE(poisson.MeanLabelVisible);
  EXPECT_FALSE(poisson.SDevVisible);
  EXPECT_EQ(poisson.BoundKind, TFieldKind::Positive);
  EXPECT_FALSE(poisson.SDevHint.has_value());
  EXPECT_EQ(ParameterLayout(dkBinomial).NLabelCaption, "N :");
  EXPECT_EQ(ParameterLayout(dkF).SDevKind, TFieldKind::Positive);
  EXPECT_EQ(DistributionText(dkInverseChiSquared), "Inverse Chi-Squared Distribution");
  EXPECT_EQ(RangeCaption(rtOutsideInIn), "P(X ^L A or X ^G B)");
}
