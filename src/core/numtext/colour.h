// The program's colour value: either an RGB colour laid out 0x00BBGGRR, or a system colour
// written 0x80000000 plus the system colour index. Stored as the decimal text of the signed
// 32-bit value, so system colours read back as negative numbers.
#pragma once

#include <cstdint>

namespace vezaza {

using TColor = std::uint32_t;

constexpr TColor RGBColour(unsigned r, unsigned g, unsigned b) {
  return (r & 0xFFu) | ((g & 0xFFu) << 8) | ((b & 0xFFu) << 16);
}
constexpr bool IsSystemColour(TColor c) {
  return (c & 0xFF000000u) == 0x80000000u;
}
constexpr unsigned SystemColourIndex(TColor c) {
  return c & 0xFFu;
}
constexpr unsigned RedOf(TColor c) {
  return c & 0xFFu;
}
constexpr unsigned GreenOf(TColor c) {
  return (c >> 8) & 0xFFu;
}
constexpr unsigned BlueOf(TColor c) {
  return (c >> 16) & 0xFFu;
}

// System colour indexes used by the program.
// clang-format off
enum : unsigned {
  sciScrollBar = 0, sciBackground = 1, sciActiveCaption = 2, sciInactiveCaption = 3,
  sciMenu = 4, sciWindow = 5, sciWindowFrame = 6, sciMenuText = 7, sciWindowText = 8,
  sciCaptionText = 9, sciActiveBorder = 10, sciInactiveBorder = 11, sciAppWorkSpace = 12,
  sciHighlight = 13, sciHighlightText = 14, sciBtnFace = 15, sciBtnShadow = 16,
  sciGrayText = 17, sciBtnText = 18, sciInactiveCaptionText = 19, sciBtnHighlight = 20,
  sci3DDkShadow = 21, sci3DLight = 22, sciInfoText = 23, sciInfoBk = 24
};
// clang-format on

constexpr TColor SystemColour(unsigned index) {
  return 0x80000000u | index;
}

inline constexpr TColor clBtnFace = SystemColour(sciBtnFace);             // 0x8000000F
inline constexpr TColor clWindow = SystemColour(sciWindow);               // 0x80000005
inline constexpr TColor clHighlight = SystemColour(sciHighlight);         // 0x8000000D
inline constexpr TColor clHighlightText = SystemColour(sciHighlightText); // 0x8000000E
inline constexpr TColor clGrayText = SystemColour(sciGrayText);
inline constexpr TColor clBtnShadow = SystemColour(sciBtnShadow);
inline constexpr TColor clBtnHighlight = SystemColour(sciBtnHighlight);
inline constexpr TColor cl3DLight = SystemColour(sci3DLight);
inline constexpr TColor clInfoBk = SystemColour(sciInfoBk);
inline constexpr TColor clInfoText = SystemColour(sciInfoText);
inline constexpr TColor clWindowText = SystemColour(sciWindowText);

inline constexpr TColor clBlack = 0x000000u;
inline constexpr TColor clNavy = 0x800000u; // 8388608
inline constexpr TColor clMaroon = 0x000080u;
inline constexpr TColor clWhite = 0xFFFFFFu;
inline constexpr TColor clYellow = 0x00FFFFu;
inline constexpr TColor clMoneyGreen = RGBColour(192, 220, 192); // 12639424
inline constexpr TColor clSkyBlue = RGBColour(166, 202, 240);    // 15780518
// Background of read-only numeric fields in the enhanced look: RGB(181, 189, 204).
inline constexpr TColor clReadOnlyBlue = RGBColour(181, 189, 204); // 13417909

} // namespace vezaza
