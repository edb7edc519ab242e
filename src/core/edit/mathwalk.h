// The caption walk of the math label: which characters a left-aligned caption draws, in
// which font and where, with "^" escapes turned into symbols:
//   ^m  mu (U+03BC)    ^s  sigma (U+03C3)    ^L  less-or-equal (U+2264)
//   ^G  greater-or-equal (U+2265)    ^^  a caret in the label's own font
// An escape with any other character draws that character itself in the label's own font
// (so "^x" shows "x"); a caption ending in "^" draws nothing for the caret.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vezaza {

// Where a drawn character comes from: the label's own font or the symbol font (which a
// Unicode platform may draw in the label's own font).
enum class TMathFont { Own, Symbol };

struct TDrawnChar {
  TMathFont Font;
  char32_t Shown; // the Unicode character seen
  int X;          // left edge, from the client area's left
  bool operator==(const TDrawnChar &) const = default;
};

// Width of one character drawn in the given font.
using TCharWidthFn = std::function<int(TMathFont font, char32_t shown)>;

// The characters drawn for a caption (UTF-8) in a left-aligned label of the given client
// width. Drawing stops after the first character whose right end passes the client width.
// Labels aligned right or centred draw nothing: pass leftAligned false.
std::vector<TDrawnChar> MathCaptionWalk(const std::string &caption, int clientWidth,
                                        bool leftAligned, const TCharWidthFn &width);

// The caption as it reads on screen (escapes resolved, nothing cut), in UTF-8.
std::string MathCaptionText(const std::string &caption);

} // namespace vezaza
