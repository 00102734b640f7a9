#pragma once
// The colours of Gravimo's skin: steel blue for the title bar and accents,
// light neutral faces, dark slate text. The ini's Colours section repeats
// the face, text and accent values.
#include "tools/skinart/ArtCanvas.h"

namespace skinart::palette {

inline constexpr Colour kFace = Rgb(236, 239, 243);
inline constexpr Colour kWhite = Rgb(255, 255, 255);
inline constexpr Colour kText = Rgb(30, 38, 48);
inline constexpr Colour kGlyph = Rgb(72, 82, 96);
inline constexpr Colour kSteel = Rgb(70, 130, 180);
inline constexpr Colour kSteelDark = Rgb(44, 88, 134);
inline constexpr Colour kSteelSoft = Rgb(214, 228, 242);
inline constexpr Colour kSteelPale = Rgb(234, 242, 250);
inline constexpr Colour kBorder = Rgb(152, 162, 174);
inline constexpr Colour kBorderLight = Rgb(204, 209, 215);
inline constexpr Colour kDisabledFill = Rgb(243, 244, 246);
inline constexpr Colour kDisabledGlyph = Rgb(170, 176, 184);
inline constexpr Colour kTrack = Rgb(226, 230, 235);
inline constexpr Colour kMenu = Rgb(251, 252, 253);
inline constexpr Colour kCloseRed = Rgb(200, 70, 62);
inline constexpr Colour kCloseRedDark = Rgb(160, 48, 42);

// The window frame, active and inactive.
struct FrameColours {
    Colour titleTop, titleBottom, highlight, outline, inner;
};
inline constexpr FrameColours kActive{Rgb(98, 146, 194), Rgb(66, 114, 162), Rgb(132, 174, 214),
                                      Rgb(34, 60, 92), Rgb(52, 94, 138)};
inline constexpr FrameColours kInactive{Rgb(168, 181, 196), Rgb(142, 157, 175), Rgb(190, 201, 214),
                                        Rgb(104, 117, 134), Rgb(128, 143, 161)};

// Height of the title bar, the frame sides' width and the title corner radius.
inline constexpr int kTitleHeight = 26;
inline constexpr int kBorderWidth = 4;
inline constexpr float kCornerRadius = 7.0f;

} // namespace skinart::palette
