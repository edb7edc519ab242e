// vezaza-calc batch on a file of 100,000 problems: reading the CSV rows, laying out and
// calculating each as calc does, and writing the answer rows (to /dev/null). The rows cycle
// through every distribution and range type with typical inputs, in both output formats and
// both tiers; one row in 50 is a problem the program refuses, so the messages are timed too.
#include "benchmain.h"
#include "cli/batch.h"
#include "core/analysis/catalogue.h"

#include <array>
#include <cstdio>
#include <string>

namespace {

using namespace vezaza;
using vezaza::bench::Add;
using vezaza::cli::RunBatch;
using vezaza::cli::TBatchOptions;
using vezaza::cli::TBatchResult;

constexpr int RowCount = 100000;

// Field texts of one distribution: mean, sdev (empty when it has none), a and b. The inverse
// rows take probabilities (0.9 for an outside range, see Problems).
struct TTexts {
  const char *Mean, *SDev, *A, *B;
};
const std::array<TTexts, DistributionCount> Texts = {{
    {"0", "1", "-0.5", "1.5"},
    {"0", "1", "0.2", "0"},
    {"0.3", "20", "4", "9"},
    {"3", "", "2", "5"},
    {"2", "", "1", "3"},
    {"10", "", "-0.5", "1.5"},
    {"10", "", "0.2", "0"},
    {"5", "", "1", "4"},
    {"5", "", "0.2", "4"},
    {"4", "12", "0.5", "2"},
    {"4", "12", "0.2", "1"},
    {"0", "1", "0.5", "2"},
    {"0", "1", "0.2", "1"},
}};

// The CSV file of RowCount problems.
std::string Problems() {
  std::string csv = "dist,range,fix,mean,sdev,a,b\n";
  for (int i = 0; i < RowCount; ++i) {
    const int d = i % DistributionCount;
    const int r = (i / DistributionCount) % RangeTypeCount;
    const TTexts &t = Texts[d];
    const bool inverseOutside = IsInverse(d) && RangeGroup(r) == rgOutside;
    const char *sdev = i % 50 == 49 && t.SDev[0] ? "0" : t.SDev; // refused: SDev must be > 0
    csv += std::to_string(d) + "," + std::to_string(r) + "," + (i % 2 ? "B" : "A") + "," + t.Mean +
           "," + sdev + "," + (inverseOutside ? "0.9" : t.A) + "," + t.B + "\n";
  }
  return csv;
}

void Time(benchmark::State &state, const TBatchOptions &options) {
  static const std::string csv = Problems();
  std::FILE *out = std::fopen("/dev/null", "w");
  if (!out) {
    state.SkipWithError("cannot open /dev/null");
    return;
  }
  for (auto _ : state) {
    std::FILE *in = fmemopen(const_cast<char *>(csv.data()), csv.size(), "r");
    const TBatchResult result = RunBatch(in, out, options);
    std::fclose(in);
    if (!result.Failure.empty() || result.Rows != RowCount) {
      state.SkipWithError(("batch failed: " + result.Failure).c_str());
      break;
    }
  }
  std::fclose(out);
}

[[maybe_unused]] const bool registered = [] {
  struct TVariant {
    const char *Name;
    TBatchOptions Options;
  };
  const std::array<TVariant, 3> variants = {{
      {"Batch100k/csv", {}},
      {"Batch100k/json", {std::nullopt, false, true}},
      {"Batch100k/csv-high-precision", {std::nullopt, true, false}},
  }};
  for (const TVariant &v : variants)
    Add(v.Name, [options = v.Options](benchmark::State &state) {
      Time(state, options);
    })->Unit(benchmark::kMillisecond); // one run of a file outlasts the minimum time

  return true;
}();

} // namespace

int main(int argc, char **argv) {
  return vezaza::bench::RunAll(argc, argv);
}
