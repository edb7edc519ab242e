// The critical t table's values, computed on several threads at once: every row complete, in
// its place, and the text of the two-tailed quantile at twice each probability, whatever the
// number of threads and the order the rows are asked for; a table dropped part-way stops its
// threads. scripts/test also runs these cases under ThreadSanitizer (build-tsan/).
#include "core/reports/criticaltvalues.h"

#include "core/numtext/numtext.h"
#include "core/stats/gammabeta.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace vezaza {
namespace {

// The cells of every row computed one after the other on this thread.
const std::vector<std::vector<std::string>> &SerialTable() {
  static const std::vector<std::vector<std::string>> table = [] {
    std::vector<std::vector<std::string>> rows;
    for (int df = 1; df <= CriticalTRows; ++df) {
      std::vector<std::string> &cells = rows.emplace_back();
      for (const long double p : CriticalTProbabilities)
        cells.push_back(
            RealToFixedText(InverseStudentTTwoTailed(static_cast<float>(2 * p), df), 5));
    }
    return rows;
  }();
  return table;
}

void ExpectRow(TCriticalTValues &values, int df) {
  const TCriticalTRow &row = values.Row(df);
  EXPECT_FALSE(row.Error) << "df " << df;
  ASSERT_EQ(row.Count, std::size(CriticalTProbabilities)) << "df " << df;
  for (std::size_t j = 0; j < row.Count; ++j)
    ASSERT_EQ(row.Cells[j], SerialTable()[df - 1][j]) << "df " << df << ", column " << j + 1;
}

struct TThreadsCase {
  unsigned Threads;
  bool Backwards; // the last row asked for first
};

class CriticalTValues : public testing::TestWithParam<TThreadsCase> {};

TEST_P(CriticalTValues, EveryRowMatchesTheSerialSearch) {
  SerialTable();
  TCriticalTValues values(GetParam().Threads);
  for (int i = 1; i <= CriticalTRows; ++i)
    ExpectRow(values, GetParam().Backwards ? CriticalTRows + 1 - i : i);
}

INSTANTIATE_TEST_SUITE_P(Threads, CriticalTValues,
                         testing::Values(TThreadsCase{1, false}, TThreadsCase{2, false},
                                         TThreadsCase{4, false}, TThreadsCase{4, true},
                                         TThreadsCase{0, false}),
                         [](const testing::TestParamInfo<TThreadsCase> &info) {
                           return std::to_string(info.param.Threads) + "Threads" +
                                  (info.param.Backwards ? "LastRowFirst" : "InOrder");
                         });

// A cancelled report drops the table after a few rows while helpers still hold later ones:
// they finish those, take no more, and are joined; a new table starts afresh.
TEST(CriticalTValuesDropped, HelpersStopAndANewTableIsComplete) {
  SerialTable();
  for (int round = 0; round < 20; ++round) {
    TCriticalTValues values(4);
    ExpectRow(values, 1);
    ExpectRow(values, 2);
  }
  TCriticalTValues values(3);
  for (int df = 1; df <= CriticalTRows; ++df)
    ExpectRow(values, df);
}

// With a quantile function given, every cell is its value at the row's degrees of freedom and
// the column's probability, rounded to five decimals, whatever the threads; a function that
// fails ends its row with the cells before the failure and the error.
TEST(CriticalTValuesFromAFunction, EveryCellIsTheFunctionsValueInItsPlace) {
  const TCriticalTQuantile quantile = [](int df, long double p) {
    if (df == 150 && p < 0.01L)
      throw std::domain_error("no quantile");
    return df + p / 7;
  };
  for (const unsigned threads : {1u, 4u}) {
    SCOPED_TRACE(threads);
    TCriticalTValues values(threads, quantile);
    for (int df = CriticalTRows; df >= 1; --df) {
      const TCriticalTRow &row = values.Row(df);
      const std::size_t cells = df == 150 ? 7 : std::size(CriticalTProbabilities);
      ASSERT_EQ(row.Count, cells) << "df " << df;
      EXPECT_EQ(static_cast<bool>(row.Error), df == 150) << "df " << df;
      for (std::size_t j = 0; j < cells; ++j)
        ASSERT_EQ(row.Cells[j], RealToFixedText(df + CriticalTProbabilities[j] / 7, 5))
            << "df " << df << ", column " << j + 1;
    }
  }
}

} // namespace
} // namespace vezaza
