// Text helpers, integer readers and writers, amounts, dates and times, in both separator sets.
#include "core/numtext/numtext.h"
#include "harness/separators.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

using namespace vezaza;
using namespace vezaza::test;

// Counts at or below zero give empty text and counts past the length give the whole text.
// PadLeftText only pads and never cuts a longer text.
TEST(NumText, TextHelpers) {
  TScopedSeparators sep(PointComma);
  EXPECT_EQ(LeftText("abcdef", 3), "abc");
  EXPECT_EQ(LeftText("abc", 10), "abc");
  EXPECT_EQ(LeftText("abc", 0), "");
  EXPECT_EQ(LeftText("abc", -2), "");
  EXPECT_EQ(RightText("abcdef", 2), "ef");
  EXPECT_EQ(RightText("abc", 7), "abc");
  EXPECT_EQ(RightText("abc", 0), "");
  EXPECT_EQ(ReplaceChar("a-b-c", '-', '/'), "a/b/c");
  EXPECT_EQ(ReplaceChar("a-b", '-', '-'), "a-b");
  EXPECT_EQ(RepeatChar('x', 3), "xxx");
  EXPECT_EQ(RepeatChar('x', -1), "");
  EXPECT_EQ(PadLeftText("7", '0', 3), "007");
  EXPECT_EQ(PadLeftText("12345", '0', 3), "12345");
  EXPECT_EQ(StripChar("1,2,3", ','), "123");
  // Only the thousand separator of the set in force is removed, so the decimal separator survives.
  EXPECT_EQ(StripThousandSeparators("1,234,567"), "1234567");
  // From here CommaPoint is in force: the point is now the thousand separator and is stripped,
  // while the comma stays as the decimal separator.
  TScopedSeparators comma(CommaPoint);
  EXPECT_EQ(StripThousandSeparators("1.234,5"), "1234,5");
}

TEST(NumText, IntegerReaders) {
  struct Row {
    TSeparatorSet set;
    const char *text;
    std::int64_t value;
  };
  // Leading blanks are allowed, but trailing blanks or any stray character make the text invalid,
  // and invalid text reads as 0. A '$' or "0x" after the optional sign marks hexadecimal.
  // Separators are dropped wherever they sit, so "1,2,3" reads as 123. One past either int64 limit
  // gives 0 instead of clamping.
  const Row rows[] = {
      {PointComma, "", 0},
      {PointComma, "  42", 42},
      {PointComma, "42 ", 0},
      {PointComma, "+17", 17},
      {PointComma, "-17", -17},
      {PointComma, "1,234", 1234},
      {PointComma, "1,2,3", 123},
      {PointComma, "12a", 0},
      {PointComma, "$1F", 31},
      {PointComma, "-$1f", -31},
      {PointComma, "0x7fffffffffffffff", INT64_MAX},
      {PointComma, "0x8000000000000000", 0},
      {PointComma, "$", 0},
      {PointComma, "-", 0},
      {PointComma, "9223372036854775807", INT64_MAX},
      {PointComma, "9223372036854775808", 0},
      {PointComma, "-9223372036854775808", INT64_MIN},
      {PointComma, "-9223372036854775809", 0},
      {PointComma, "1.5", 0},
      {CommaPoint, "1.234", 1234},
      {CommaPoint, "1,234", 0},
      {CommaPoint, "-1.000.000", -1000000},
  };
  for (const Row &r : rows) {
    // Each row sets its own separator set, so PointComma and CommaPoint rows can be mixed in any
    // order.
    TScopedSeparators sep(r.set);
    EXPECT_EQ(TextToInt64(r.text), r.value) << SetName(r.set) << " '" << r.text << "'";
  }
  // TextToInteger clamps text that is valid as an int64 but outside int32. For example,
  // 99999999999 becomes 2147483647.
  TScopedSeparators sep(PointComma);
  EXPECT_EQ(TextToInteger("99999999999"), 2147483647);
  EXPECT_EQ(TextToInteger("-99999999999"), -2147483648);
  EXPECT_EQ(TextToInteger("-2,147,483,648"), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(TextToInteger("99999999999999999999"), 0); // not valid, so not clamped
}

TEST(NumText, IntegerWriters) {
  TScopedSeparators point(PointComma);
  // The most negative values are written in full, so negating them must not overflow.
  EXPECT_EQ(IntegerToText(-2147483647 - 1), "-2147483648");
  EXPECT_EQ(Int64ToText(INT64_MIN), "-9223372036854775808");
  EXPECT_EQ(IntegerToGroupedText(-123456), "-123,456");
  EXPECT_EQ(IntegerToGroupedText(1234567), "1,234,567");
  EXPECT_EQ(IntegerToGroupedText(999), "999");
  EXPECT_EQ(IntegerToGroupedText(-123), "-123");
  EXPECT_EQ(IntegerToGroupedText(-1234), "-1,234");
  EXPECT_EQ(Int64ToGroupedText(INT64_MIN), "-9,223,372,036,854,775,808");
  // Zero text pads to the width and then keeps the leftmost width characters, with the sign
  // counted in the width. For example, -12345 at width 3 gives "-12", and -5 at width 1 gives just
  // "-".
  EXPECT_EQ(IntegerToZeroText(7, 3), "007");
  EXPECT_EQ(IntegerToZeroText(12345, 3), "123");
  EXPECT_EQ(IntegerToZeroText(5, 0), "");
  EXPECT_EQ(IntegerToZeroText(-7, 4), "-007");
  EXPECT_EQ(Int64ToZeroText(-12345, 3), "-12");
  EXPECT_EQ(Int64ToZeroText(-5, 1), "-");
  EXPECT_EQ(IntegerToPaddedText(7, 3), "  7");
  EXPECT_EQ(IntegerToPaddedText(-7, 4), "  -7");
  EXPECT_EQ(IntegerToPaddedText(12345, 3), "123");
  FormatSettings().PadChar = '*';
  EXPECT_EQ(IntegerToPaddedText(42, 5), "***42");
  // Digits are grouped in fours from the right, with the sign before the first group. For example,
  // 123456789 gives "1-2345-6789", and four digits or fewer stay as they are.
  EXPECT_EQ(Int64ToDashedText(12345678), "1234-5678");
  EXPECT_EQ(Int64ToDashedText(123456789), "1-2345-6789");
  EXPECT_EQ(Int64ToDashedText(12345), "1-2345");
  EXPECT_EQ(Int64ToDashedText(1234), "1234");
  EXPECT_EQ(Int64ToDashedText(123), "123");
  EXPECT_EQ(Int64ToDashedText(0), "0");
  EXPECT_EQ(Int64ToDashedText(-12345678), "-1234-5678");
  TScopedSeparators comma(CommaPoint);
  EXPECT_EQ(IntegerToGroupedText(-1234567), "-1.234.567");
  EXPECT_EQ(Int64ToGroupedText(1000), "1.000");
}

TEST(NumText, AmountWriters) {
  struct Row {
    TSeparatorSet set;
    bool brackets;
    std::int32_t cents;
    const char *plain, *grouped, *money, *groupedMoney;
  };
  // Cents are always written with two decimals, so 5 gives "0.05". With brackets on, a negative
  // amount goes in parentheses and a positive one gets a trailing blank so the columns line up.
  // The money prefix comes from the separator set, either "$" or "EUR ".
  const Row rows[] = {
      {PointComma, false, -123456, "-1234.56", "-1,234.56", "-$1234.56", "-$1,234.56"},
      {PointComma, false, 5, "0.05", "0.05", "$0.05", "$0.05"},
      {PointComma, false, 0, "0.00", "0.00", "$0.00", "$0.00"},
      {PointComma, false, -5, "-0.05", "-0.05", "-$0.05", "-$0.05"},
      {PointComma, true, -123456, "(1234.56)", "(1,234.56)", "($1234.56)", "($1,234.56)"},
      {PointComma, true, 123456, "1234.56 ", "1,234.56 ", "$1234.56 ", "$1,234.56 "},
      {PointComma, false, INT32_MIN, "-21474836.48", "-21,474,836.48", "-$21474836.48",
       "-$21,474,836.48"},
      {CommaPoint, false, 123450, "1234,50", "1.234,50", "EUR 1234,50", "EUR 1.234,50"},
  };
  for (const Row &r : rows) {
    TScopedSeparators sep(r.set);
    // The bracket option is a global format setting, so every row sets it explicitly.
    FormatSettings().BracketNegativeAmounts = r.brackets;
    SCOPED_TRACE(r.cents);
    EXPECT_EQ(CentsToText(r.cents), r.plain);
    EXPECT_EQ(CentsToGroupedText(r.cents), r.grouped);
    EXPECT_EQ(CentsToMoneyText(r.cents), r.money);
    EXPECT_EQ(CentsToGroupedMoneyText(r.cents), r.groupedMoney);
  }
}

TEST(NumText, AmountReader) {
  struct Row {
    TSeparatorSet set;
    const char *text;
    std::int32_t cents;
  };
  // Digits after the second decimal are dropped, not rounded, so "12.349" gives 1234. Parentheses
  // or a trailing minus after the whole units make the amount negative. Out-of-range text clamps
  // to the int32 limits. Under CommaPoint, "1.5" reads as 15 units, because the point is a
  // grouping separator there.
  const Row rows[] = {
      {PointComma, "$1,234.5", 123450},
      {PointComma, "(12.34)", -1234},
      {PointComma, "12.349", 1234},
      {PointComma, "-", 0},
      {PointComma, "1.5", 150},
      {PointComma, "  -$3.07  ", -307},
      {PointComma, "12.34-", 1234}, // a sign after the cents no longer counts
      {PointComma, "12-", -1200},
      {PointComma, "", 0},
      {PointComma, "abc", 0},
      {PointComma, "99999999999", INT32_MAX},
      {PointComma, "-99999999999", INT32_MIN},
      {CommaPoint, "EUR 1.234,5", 123450},
      {CommaPoint, "1.5", 1500},
  };
  for (const Row &r : rows) {
    TScopedSeparators sep(r.set);
    EXPECT_EQ(TextToCents(r.text), r.cents) << SetName(r.set) << " '" << r.text << "'";
  }
  TScopedSeparators sep(PointComma);
  // Ten thousand digits still clamp instead of failing or wrapping round.
  EXPECT_EQ(TextToCents(std::string(10000, '9')), INT32_MAX);
}

TEST(NumText, DateAndTimeWriters) {
  TScopedSeparators point(PointComma);
  // Day 1 is 31/12/1899 and the fraction of the day is ignored. Values below 1, or far too large,
  // give empty text. Day 60 is 28/02/1900 and day 61 is 1/03/1900, so the count has no 29 February
  // 1900.
  EXPECT_EQ(DateToText(0.5), "");
  EXPECT_EQ(DateToText(1), "31/12/1899");
  EXPECT_EQ(DateToText(45000.75), "15/03/2023");
  EXPECT_EQ(DateToText(60), "28/02/1900");
  EXPECT_EQ(DateToText(61), "1/03/1900");
  EXPECT_EQ(DateToText(1e300), "");
  // The format letters choose the fields, quoted text is copied literally, and '/' is replaced by
  // DateSeparator.
  FormatSettings().ShortDateFormat = "M/d/yy";
  FormatSettings().DateSeparator = '-';
  EXPECT_EQ(DateToText(45000), "3-15-23");
  FormatSettings().ShortDateFormat = "yyyy'y' MM dd";
  EXPECT_EQ(DateToText(45000), "2023y 03 15");
  // Times are the fraction of a day, truncated to whole minutes, so 23:59.9 gives "23:59". A
  // fraction a hair short of a whole day wraps round to "0:00".
  EXPECT_EQ(TimeToText(0.75), "18:00");
  EXPECT_EQ(TimeToText((9 * 60 + 5) / 1440.0), "9:05");
  EXPECT_EQ(TimeToText(45000 + (23 * 60 + 59.9) / 1440.0), "23:59");
  EXPECT_EQ(TimeToText(0.9999999999), "0:00");
  TScopedSeparators comma(CommaPoint);
  // The time separator is a separate setting from the date separator and from the set.
  FormatSettings().TimeSeparator = '.';
  EXPECT_EQ(DateToText(45000), "15.03.2023");
  EXPECT_EQ(TimeToText(0.75), "18.00");
}

TEST(NumText, DateReader) {
  struct Row {
    TSeparatorSet set;
    const char *format;
    const char *text;
    double days;
  };
  // Any of '/', '-' and '.' separates the fields, whatever the format. Two-digit years read as
  // 2023 and 1970. Impossible days or months, a missing year and trailing text all give 0, while
  // surrounding blanks are allowed.
  const Row rows[] = {
      {PointComma, "d/MM/yyyy", "15/03/2023", 45000},
      {PointComma, "d/MM/yyyy", "15-3-23", 45000},
      {PointComma, "d/MM/yyyy", " 15/3/2023 ", 45000},
      {PointComma, "d/MM/yyyy", "31/12/1899", 1},
      {PointComma, "d/MM/yyyy", "1/1/70", 25569},
      {PointComma, "d/MM/yyyy", "29/02/2024", 45351},
      {PointComma, "d/MM/yyyy", "29/02/2023", 0},
      {PointComma, "d/MM/yyyy", "31/04/2023", 0},
      {PointComma, "d/MM/yyyy", "15/13/2023", 0},
      {PointComma, "d/MM/yyyy", "15/03", 0},
      {PointComma, "d/MM/yyyy", "15/03/2023 x", 0},
      {PointComma, "d/MM/yyyy", "", 0},
      {PointComma, "M/d/yyyy", "3/15/2023", 45000},
      {PointComma, "yyyy-MM-dd", "2023-03-15", 45000},
      {CommaPoint, "dd.MM.yyyy", "15.03.2023", 45000},
      {CommaPoint, "dd.MM.yyyy", "15/03/2023", 45000},
  };
  for (const Row &r : rows) {
    TScopedSeparators sep(r.set);
    // The order of day, month and year is taken from ShortDateFormat.
    FormatSettings().ShortDateFormat = r.format;
    EXPECT_EQ(TextToDate(r.text), r.days) << r.format << " '" << r.text << "'";
  }
}

TEST(NumText, TimeReader) {
  struct Row {
    char separator;
    const char *text;
    double minutes;
  };
  // Either ':' or '.' works, whatever the separator setting. AM/PM is accepted with or without a
  // space and in either case. 12 AM is midnight, and 13 PM is rejected. Seconds may follow the
  // minutes, but a fourth field, a lone hour or an hour or minute out of range gives 0.
  const Row rows[] = {
      {':', "18:30", 18 * 60 + 30},
      {':', "18.30", 18 * 60 + 30},
      {':', "6:30 PM", 18 * 60 + 30},
      {':', "6:30pm", 18 * 60 + 30},
      {':', "12:00 AM", 0},
      {':', "12:15 PM", 12 * 60 + 15},
      {':', "0:00:30", 0.5},
      {':', "9:05", 9 * 60 + 5},
      {':', "25:00", 0},
      {':', "13:00 PM", 0},
      {':', "9:60", 0},
      {':', "9", 0},
      {':', "abc", 0},
      {':', "9:05:07:01", 0},
      {'.', "18:30", 18 * 60 + 30},
      {'.', "18.30", 18 * 60 + 30},
  };
  for (const Row &r : rows) {
    TScopedSeparators sep(PointComma);
    FormatSettings().TimeSeparator = r.separator;
    // The result is a day fraction, so minutes are divided by 1440 before comparing.
    EXPECT_NEAR(TextToTime(r.text), r.minutes / 1440.0, 1e-12) << "'" << r.text << "'";
  }
}

// SameReal's tolerance lies between 1e-11 and 2e-10. RealIsZero rejects 1e-10 itself but accepts
// -9e-11. MaxReal keeps its first argument on a tie, which shows in the sign of zero.
TEST(NumText, SharedComparisons) {
  EXPECT_TRUE(SameReal(1, 1 + 1e-11L));
  EXPECT_FALSE(SameReal(1, 1 + 2e-10L));
  EXPECT_FALSE(RealIsZero(1e-10L));
  EXPECT_TRUE(RealIsZero(-9e-11L));
  EXPECT_EQ(MaxReal(2, 3), 3);
  EXPECT_EQ(MaxReal(3, 2), 3);
  EXPECT_TRUE(std::signbit(MaxReal(-0.0L, 0.0L))); // a when equal
}
