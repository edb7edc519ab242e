/*
 * Turns a UTF-8 caption into the glyphs it shows and feeds each one, in order, to a callback. A
 * "^" makes the next character an escape that draws as a symbol-font glyph. MathCaptionWalk gives
 * each glyph an x position from running widths. MathCaptionText puts the glyphs back into UTF-8
 * text.
 */
#include "core/edit/mathwalk.h"

namespace vezaza {

namespace {

// Decodes one UTF-8 character at pos; a byte that starts no valid sequence is taken as the
// Latin-1 character of that code.
char32_t NextChar(const std::string &s, std::size_t &pos) {
  const auto lead = static_cast<unsigned char>(s[pos++]);
  int extra = 0;
  if (lead >= 0xC2 && lead < 0xE0)
    extra = 1;
  else if (lead >= 0xE0 && lead < 0xF0)
    extra = 2;
  else if (lead >= 0xF0 && lead < 0xF5)
    extra = 3;
  // Bytes 0x80–0xC1 and 0xF5–0xFF leave extra at 0, and a sequence cut off by the end of the
  // string also fails here; both give the lead byte as its Latin-1 code.
  if (lead < 0x80 || extra == 0 || pos + static_cast<std::size_t>(extra) > s.size())
    return lead;
  // Keeps the lead's payload bits: for 0xCE (extra 1) the mask is 0x1F, so 0xCE 0xBC gives (0x0E
  // << 6) | 0x3C = 0x3BC.
  char32_t code = lead & (0x3Fu >> extra);
  for (int i = 0; i < extra; ++i) {
    const auto next = static_cast<unsigned char>(s[pos + static_cast<std::size_t>(i)]);
    // pos has not moved past the bad byte yet, so the bytes after the lead are decoded again as
    // characters of their own.
    if ((next & 0xC0) != 0x80)
      return lead;
    code = (code << 6) | (next & 0x3Fu);
  }
  pos += static_cast<std::size_t>(extra);
  return code;
}

void AppendUtf8(std::string &out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

struct TGlyph {
  TMathFont Font;
  char32_t Shown;
};

TGlyph Escape(char32_t c) {
  switch (c) {
  case U'm':
    return {TMathFont::Symbol, U'\u03BC'};
  case U's':
    return {TMathFont::Symbol, U'\u03C3'};
  case U'L':
    return {TMathFont::Symbol, U'\u2264'};
  case U'G':
    return {TMathFont::Symbol, U'\u2265'};
  default: // "^^" and escapes not in the table draw the character itself
    return {TMathFont::Own, c};
  }
}

// Calls draw for every character the caption shows, in order; stops when draw says so.
template <typename Draw> void WalkCaption(const std::string &caption, Draw draw) {
  bool escape = false;
  for (std::size_t pos = 0; pos < caption.size();) {
    const char32_t c = NextChar(caption, pos);
    // In "^^" the second caret arrives with escape set and falls to Escape's default. A trailing
    // "^" only sets the flag, so nothing is drawn for it.
    if (!escape && c == U'^') {
      escape = true;
      continue;
    }
    const TGlyph glyph = escape ? Escape(c) : TGlyph{TMathFont::Own, c};
    escape = false;
    if (!draw(glyph))
      return;
  }
}

} // namespace

std::vector<TDrawnChar> MathCaptionWalk(const std::string &caption, int clientWidth,
                                        bool leftAligned, const TCharWidthFn &width) {
  std::vector<TDrawnChar> drawn;
  if (!leftAligned)
    return drawn;
  int left = 0;
  WalkCaption(caption, [&](const TGlyph &g) {
    drawn.push_back({g.Font, g.Shown, left});
    left += width(g.Font, g.Shown);
    // The glyph is pushed before the check, so the one that crosses the edge is kept. With width
    // 10 and glyphs 6 wide, x = 0 and x = 6 are drawn, and then the walk stops.
    return left <= clientWidth;
  });
  return drawn;
}

std::string MathCaptionText(const std::string &caption) {
  std::string text;
  WalkCaption(caption, [&](const TGlyph &g) {
    AppendUtf8(text, g.Shown);
    return true;
  });
  return text;
}

} // namespace vezaza
