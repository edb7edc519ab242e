// Random texts through every reader and random bit patterns through the real writers: no
// crash, no exception, and the results stay inside what each function can return.
#include "core/numtext/numtext.h"
#include "harness/separators.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

using namespace vezaza;
using namespace vezaza::test;

namespace {

// Either any bytes at all, or bytes from the characters the readers care about, so that the
// random texts also get deep into the number grammar.
std::string RandomText(std::mt19937_64 &rng) {
  static const char numberish[] = "0123456789+-.,eE$xX ()/:aApP\t";
  std::uniform_int_distribution<int> length(0, 24);
  std::uniform_int_distribution<int> anyByte(0, 255);
  std::uniform_int_distribution<std::size_t> pick(0, sizeof numberish - 2);
  const bool bytes = rng() % 2 == 0;
  std::string s;
  for (int n = length(rng); n > 0; --n)
    s += bytes ? static_cast<char>(anyByte(rng)) : numberish[pick(rng)];
  if (rng() % 500 == 0)
    s += std::string(10000, numberish[pick(rng)]);
  return s;
}

void CheckReaders(const std::string &s) {
  const std::int64_t i64 = TextToInt64(s);
  const std::int32_t i32 = TextToInteger(s);
  const std::int64_t clamped =
      std::min<std::int64_t>(std::max<std::int64_t>(i64, INT32_MIN), INT32_MAX);
  ASSERT_EQ(i32, clamped) << s;
  ASSERT_TRUE(std::isfinite(TextToReal(s))) << s;
  const double date = TextToDate(s);
  ASSERT_TRUE(date == std::floor(date) && date >= -693594 && date < 2958466) << s;
  const double time = TextToTime(s);
  ASSERT_TRUE(time >= 0 && time < 1) << s;
  TextToCents(s);
}

} // namespace

TEST(NumTextFuzz, ReadersTakeAnyText) {
  std::mt19937_64 rng(20260101);
  for (TSeparatorSet set : {PointComma, CommaPoint}) {
    TScopedSeparators sep(set);
    for (int i = 0; i < 40000; ++i)
      ASSERT_NO_THROW(CheckReaders(RandomText(rng)));
  }
}

TEST(NumTextFuzz, WritersTakeAnyValue) {
  std::mt19937_64 rng(77);
  std::uniform_int_distribution<int> places(-2, 20);
  TScopedSeparators sep(PointComma);
  for (int i = 0; i < 20000; ++i) {
    long double x = 0;
    const std::uint64_t bits[2] = {rng(), rng()};
    std::memcpy(&x, bits, 10); // any 80-bit pattern, invalid encodings included
    const int d = places(rng);
    std::string fixed;
    ASSERT_NO_THROW(fixed = RealToFixedText(x, d));
    ASSERT_NO_THROW(RealToGroupedText(x, d));
    const bool formattable = std::isfinite(x) && d >= 0 && d <= 18;
    ASSERT_EQ(fixed.empty(), !formattable) << static_cast<double>(x) << " " << d;
    if (formattable && std::fabs(x) < 1e18L) {
      const long double back = TextToReal(fixed);
      ASSERT_LE(std::fabs(back - x), 0.5L * std::pow(10.0L, -d) + std::fabs(x) * 1e-17L) << fixed;
    } else if (formattable) {
      ASSERT_NEAR(static_cast<double>(TextToReal(fixed) / x), 1.0, 1e-16) << fixed;
    }
  }
}
