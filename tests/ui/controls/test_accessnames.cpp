// Captions as a screen reader says them.
#include "ui/controls/accessnames.h"

#include <gtest/gtest.h>

using namespace vezaza;

TEST(SpokenCaption, SymbolsAreReadAsWords) {
  // Each pair holds a shown caption and what is spoken: symbols become words, a trailing colon and
  // the spaces before it go, a lone & is dropped while && gives one &, and an empty caption stays
  // empty.
  const std::pair<const char *, const char *> cases[] = {
      {"Mean (\u03bc):", "Mean (mu)"},
      {"Standard Dev (\u03c3):", "Standard Dev (sigma)"},
      {"P(X = A)", "P of X equals A"},
      {"P(A < X \u2264 B)", "P of A less than X less than or equal to B"},
      {"P(X \u2264 A or X \u2265 B)",
       "P of X less than or equal to A or X greater than or equal to B"},
      {"Degrees of Freedom 1:", "Degrees of Freedom 1"},
      {"A :", "A"},
      {"&Calculate!", "Calculate!"},
      {"Save && Close", "Save & Close"},
      {"", ""},
  };
  for (const auto &[shown, spoken] : cases)
    EXPECT_EQ(SpokenCaption(QString::fromUtf8(shown)).toStdString(), spoken) << shown;
}
