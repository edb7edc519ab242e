// Reading and writing real numbers: the locale separators, 18 significant digits, halves
// away from zero, the scientific form and the failures.
#include "core/numtext/numtext.h"
#include "harness/separators.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace vezaza;
using namespace vezaza::test;

TEST(NumTextReal, Reader) {
  struct Row {
    TSeparatorSet set;
    const char *text;
    long double value;
  };
  const Row rows[] = {
      {PointComma, "1,234.5", 1234.5L},
      {PointComma, ".5", 0.5L},
      {PointComma, "1e3", 1000},
      {PointComma, "1.2.3", 0},
      {PointComma, "  -2.5E-2  ", -0.025L},
      {PointComma, "+7.", 7},
      {PointComma, ".", 0},
      {PointComma, "-.", 0},
      {PointComma, "-", 0},
      {PointComma, "", 0},
      {PointComma, "e5", 0},
      {PointComma, "1e", 0},
      {PointComma, "1e+", 0},
      {PointComma, "1.5x", 0},
      {PointComma, "1 5", 0},
      {PointComma, "1e5000", 0},
      {PointComma, "-1e5000", 0},
      {PointComma, "1e-5000", 0},
      {PointComma, "inf", 0},
      {PointComma, "nan", 0},
      {PointComma, "0x10", 0},
      {PointComma, "1,5", 15}, // with a decimal point, "," is a thousands separator
      {PointComma, "0.1", 0.1L},
      {PointComma, "1.18e4932", 1.18e4932L},
      {CommaPoint, "1.234,5", 1234.5L},
      {CommaPoint, ",5", 0.5L},
      {CommaPoint, "1,2,3", 0},
      {CommaPoint, "-3,25e1", -32.5L},
      {CommaPoint, "1.5", 15}, // "." is the thousands separator here
  };
  for (const Row &r : rows) {
    TScopedSeparators sep(r.set);
    EXPECT_EQ(TextToReal(r.text), r.value) << SetName(r.set) << " '" << r.text << "'";
  }
  TScopedSeparators sep(PointComma);
  EXPECT_EQ(TextToReal(std::string("1\0"
                                   "5",
                                   3)),
            0);
  EXPECT_EQ(TextToReal(std::string(10000, '1')), 0);       // overflows
  EXPECT_EQ(TextToReal("0." + std::string(9998, '0')), 0); // a long but valid zero
  EXPECT_EQ(TextToReal(std::string(4000, '0') + "12.5"), 12.5L);
}

TEST(NumTextReal, FixedText) {
  struct Row {
    long double value;
    int decimals;
    const char *text;
  };
  const Row rows[] = {
      {2.5L, 0, "3"},
      {-2.5L, 0, "-3"},
      {1.0L / 3, 4, "0.3333"},
      {2.0L / 3, 18, "0.666666666666666667"},
      {0.1L, 18, "0.100000000000000000"},
      {0.125L, 2, "0.13"}, // an exact half goes away from zero
      {-0.125L, 2, "-0.13"},
      {1.0005L, 3, "1.001"}, // rounded on its 18 significant digits
      {0.5L, 0, "1"},
      {0.49L, 0, "0"},
      {-1e-5L, 2, "0.00"}, // rounds to zero: no sign
      {-0.0L, 1, "0.0"},
      {0, 0, "0"},
      {1e-30L, 18, "0.000000000000000000"},
      {5e-19L, 18, "0.000000000000000001"},
      {99.995L, 2, "100.00"},
      {9.5L, 0, "10"},
      {123456789.123456789123L, 18, "123456789.123456789000000000"},
      {2432902008176640000.0L, 0, "2432902008176640000"},
      {9223372036854775808.0L, 2, "9223372036854775810.00"},
      {999999999999999999.5L, 1, "1000000000000000000.0"},
      {51090942171709440000.0L, 0, "5.109094217170944E19"},
      {-1e25L, 3, "-1E25"},
      {1234567.891L, 2, "1234567.89"},
      // 1234567890123456.125 has 19 significant digits ending in 5: an exact tie.
      {1234567890123456.125L, 2, "1234567890123456.13"},
      {1234567890123456.125L, 3, "1234567890123456.130"},
  };
  TScopedSeparators sep(PointComma);
  for (const Row &r : rows)
    EXPECT_EQ(RealToFixedText(r.value, r.decimals), r.text) << static_cast<double>(r.value);
  // The neighbour just below that tie has a 19th digit of 4.
  const long double below = std::nextafter(1234567890123456.125L, 0.0L);
  EXPECT_EQ(RealToFixedText(below, 2), "1234567890123456.12");
  const long double max = std::numeric_limits<long double>::max();
  EXPECT_EQ(RealToFixedText(max, 2), "1.18973149535723177E4932");
}

// Values a double holds exactly are written from their double, which must give the digits of
// the extended conversion: both are correctly rounded (halves to even) digits of one value.
TEST(NumTextReal, DoubleDigitsAreTheExtendedDigits) {
  std::mt19937_64 random(20261213);
  std::uniform_real_distribution<double> exponent(-20, 300);
  std::vector<double> values = {
      1, 0.1, 6.31375, 1234567890123456.125, 0x1p-66, 0x1.fffffffffffffp+52};
  for (int i = 0; i < 20000; ++i) {
    const double x = std::pow(10.0, exponent(random)) * (1 + i % 7);
    values.push_back(x);
    values.push_back(static_cast<float>(x));
    // A 53-bit value of 31 significant digits whose 31st is 5: a tie at 30 digits.
    values.push_back(std::ldexp(static_cast<double>(random() >> 11), -60));
  }
  const auto text = [](auto x, std::chars_format format, int precision) {
    std::string buffer(5200, '\0');
    const auto r =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), x, format, precision);
    return std::string(buffer.data(), r.ptr);
  };
  for (const double x : values) {
    ASSERT_EQ(text(x, std::chars_format::scientific, 29),
              text(static_cast<long double>(x), std::chars_format::scientific, 29))
        << x;
    int e = 0;
    std::frexp(x, &e);
    const int exact = e < 64 ? 64 - e : 0;
    ASSERT_EQ(text(x, std::chars_format::fixed, exact),
              text(static_cast<long double>(x), std::chars_format::fixed, exact))
        << x;
  }
}

TEST(NumTextReal, FixedTextFailures) {
  TScopedSeparators sep(PointComma);
  EXPECT_EQ(RealToFixedText(std::numeric_limits<long double>::quiet_NaN(), 2), "");
  EXPECT_EQ(RealToFixedText(std::numeric_limits<long double>::infinity(), 2), "");
  EXPECT_EQ(RealToGroupedText(-std::numeric_limits<long double>::infinity(), 2), "");
  EXPECT_EQ(RealToFixedText(1, 19), "");
  EXPECT_EQ(RealToFixedText(1, -1), "");
  EXPECT_EQ(RealToFixedText(1, 18), "1.000000000000000000");
}

TEST(NumTextReal, GroupedAndCommaSeparators) {
  struct Row {
    TSeparatorSet set;
    bool grouped;
    long double value;
    int decimals;
    const char *text;
  };
  const Row rows[] = {
      {PointComma, true, 1234567.891L, 2, "1,234,567.89"},
      {PointComma, true, -1234.5L, 1, "-1,234.5"},
      {PointComma, true, 999.5L, 0, "1,000"},
      {PointComma, true, 0.25L, 1, "0.3"},
      {PointComma, true, 51090942171709440000.0L, 0, "5.109094217170944E19"},
      {CommaPoint, true, 1234567.891L, 2, "1.234.567,89"},
      {CommaPoint, false, 1234567.891L, 2, "1234567,89"},
      {CommaPoint, false, -0.5L, 3, "-0,500"},
      {CommaPoint, false, 1.5e20L, 0, "1,5E20"},
  };
  for (const Row &r : rows) {
    TScopedSeparators sep(r.set);
    const std::string text =
        r.grouped ? RealToGroupedText(r.value, r.decimals) : RealToFixedText(r.value, r.decimals);
    EXPECT_EQ(text, r.text) << SetName(r.set);
  }
}

// Whatever the C library's locale says about the decimal point, only our separators count.
// The test builds a German locale (decimal comma) into a private folder for the purpose.
TEST(NumTextReal, IgnoresProcessLocale) {
  char folder[] = "/tmp/vezaza-locale-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string command =
      std::string("localedef -i de_DE -f UTF-8 ") + folder + "/de_DE.UTF-8 >/dev/null 2>&1";
  const bool built = std::system(command.c_str()) == 0;
  setenv("LOCPATH", folder, 1);
  const bool german = built && std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
  if (!german) {
    unsetenv("LOCPATH");
    GTEST_SKIP() << "no German locale could be built here (localedef)";
  }
  EXPECT_EQ(std::localeconv()->decimal_point, std::string(","));
  {
    TScopedSeparators sep(PointComma);
    EXPECT_EQ(TextToReal("1.5"), 1.5L);
    EXPECT_EQ(TextToReal("1,5"), 15);
    EXPECT_EQ(RealToFixedText(1.5L, 2), "1.50");
    EXPECT_EQ(RealToFixedText(5.109094217170944e19L, 0), "5.109094217170944E19");
  }
  std::setlocale(LC_ALL, "C");
  unsetenv("LOCPATH");
  std::system((std::string("rm -rf ") + folder).c_str());
}

// Writing with d decimals and reading back lands within half a unit of the last place (plus
// the 18-digit reduction), in both separator sets, over many magnitudes.
TEST(NumTextReal, WriteThenReadRoundTrips) {
  std::mt19937_64 rng(12345);
  std::uniform_real_distribution<double> mantissa(-10, 10);
  std::uniform_int_distribution<int> exponent(-12, 17);
  std::uniform_int_distribution<int> places(0, 18);
  for (TSeparatorSet set : {PointComma, CommaPoint}) {
    TScopedSeparators sep(set);
    for (int i = 0; i < 20000; ++i) {
      const long double x = mantissa(rng) * std::pow(10.0L, exponent(rng));
      const int d = places(rng);
      for (bool grouped : {false, true}) {
        const std::string text = grouped ? RealToGroupedText(x, d) : RealToFixedText(x, d);
        const long double back = TextToReal(text);
        const long double bound = 0.5L * std::pow(10.0L, -d) + std::fabs(x) * 1e-17L;
        ASSERT_LE(std::fabs(back - x), bound) << text << " from " << static_cast<double>(x);
      }
    }
  }
}
