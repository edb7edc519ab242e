// The math label's caption walk: escapes, fonts, positions and where drawing stops.
#include "core/edit/mathwalk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vezaza;

namespace {

// Own-font characters are 10 pixels wide, symbols 12, "W" 20.
int Width(TMathFont font, char32_t c) {
  if (font == TMathFont::Symbol)
    return 12;
  return c == U'W' ? 20 : 10;
}

std::u32string Shown(const std::vector<TDrawnChar> &drawn) {
  std::u32string s;
  for (const TDrawnChar &d : drawn)
    s += d.Shown;
  return s;
}

} // namespace

// A caret escapes the next letter through a table: L gives ≤, G gives ≥, s gives σ and m gives μ.
// "^^" draws one caret, and a trailing lone caret draws nothing.
TEST(MathWalk, CaptionsAsShown) {
  struct Row {
    const char *caption;
    std::u32string shown;
  };
  const Row rows[] = {
      {"P(A ^L X ^L B)", U"P(A \u2264 X \u2264 B)"},
      {"Standard Dev (^s):", U"Standard Dev (\u03C3):"},
      {"Mean (^m):", U"Mean (\u03BC):"},
      {"P(X ^G A)", U"P(X \u2265 A)"},
      {"^^", U"^"},
      {"a^^m", U"a^m"},
      {"ab^", U"ab"},
      {"^x", U"x"}, // an escape not in the table draws the letter itself
      {"", U""},
      {"\xC2\xB5 \xE2\x89\xA4", U"\u00B5 \u2264"}, // UTF-8 captions pass through
  };
  for (const Row &r : rows)
    EXPECT_EQ(Shown(MathCaptionWalk(r.caption, 1000, true, Width)), r.shown) << r.caption;
  // Same escapes, returned as UTF-8 text without widths.
  EXPECT_EQ(MathCaptionText("P(A ^L X ^G B) ^^2"), "P(A \u2264 X \u2265 B) ^2");
}

TEST(MathWalk, FontsAndPositions) {
  const std::vector<TDrawnChar> expected = {
      {TMathFont::Own, U'(', 0},  {TMathFont::Symbol, U'\u03BC', 10}, {TMathFont::Own, U')', 22},
      {TMathFont::Own, U'^', 32}, {TMathFont::Symbol, U'\u2264', 42}, {TMathFont::Own, U'W', 54},
      {TMathFont::Own, U'x', 74},
  };
  // Positions add up the widths: μ is a symbol 12 wide, so ')' starts at 22, and W is 20 wide, so
  // x starts at 74.
  EXPECT_EQ(MathCaptionWalk("(^m)^^^LWx", 1000, true, Width), expected);
}

// A character is drawn if the one before it ends at or inside the edge. At width 39, d ends at 40,
// so e is not drawn; at width 0 the first character is always drawn.
TEST(MathWalk, StopsAfterTheFirstCharacterPassingTheRightEdge) {
  struct Row {
    int width;
    std::u32string shown;
  };
  // "abcde": ends at 10, 20, 30, 40, 50.
  const Row rows[] = {
      {50, U"abcde"}, {45, U"abcde"}, {40, U"abcde"}, {39, U"abcd"},
      {30, U"abcd"},  {5, U"a"},      {0, U"a"},
  };
  for (const Row &r : rows)
    EXPECT_EQ(Shown(MathCaptionWalk("abcde", r.width, true, Width)), r.shown) << r.width;
}

TEST(MathWalk, RightOrCentredLabelsDrawNothing) {
  // Passing false, a label that is not left-aligned, yields no drawn characters.
  EXPECT_TRUE(MathCaptionWalk("P(X ^L A)", 1000, false, Width).empty());
}
