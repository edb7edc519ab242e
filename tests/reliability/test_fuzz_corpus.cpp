// The fuzz targets' rules on every input of their seed corpora (fuzz/corpus/<target>/), in
// the ordinary test run: every input the fuzzers once broke is kept there as a regression
// case, next to the hand-written seeds.
#include "fuzzchecks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace vezaza::fuzz {
namespace {

using TCheck = std::string (*)(const std::uint8_t *, std::size_t);

void ReplayCorpus(const char *target, TCheck check) {
  const std::filesystem::path folder = std::filesystem::path(VEZAZA_FUZZ_CORPUS) / target;
  ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
  int inputs = 0;
  for (const auto &entry : std::filesystem::directory_iterator(folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in),
                                  std::istreambuf_iterator<char>()};
    EXPECT_EQ(check(reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size()), "")
        << entry.path().filename();
    ++inputs;
  }
  EXPECT_GT(inputs, 10) << "the seed corpus of " << target << " is nearly empty";
}

TEST(FuzzCorpus, ConversionReaders) {
  ReplayCorpus("numtext", CheckNumText);
}
TEST(FuzzCorpus, CalculatorKeys) {
  ReplayCorpus("calckeys", CheckCalcKeys);
}
TEST(FuzzCorpus, Calculate) {
  ReplayCorpus("calculate", CheckCalculate);
}

} // namespace
} // namespace vezaza::fuzz
