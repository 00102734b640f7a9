#pragma once
// Colours written as text in a skin's ini: "59 97 131" is red 59, green 97,
// blue 131. The same rule reads every colour key of a skin.
#include <string_view>

#include "platform/base/WinTypes.h"

namespace skin {

// Reads up to three decimal numbers (red, green, blue) from text; any
// non-digit separates them. An empty text gives def. A number still pending
// at the end of the text counts only as blue (when red and green are already
// set), so "59" alone and "10 20" give black and (10, 0, 0). Each component
// is taken modulo 256; numbers after blue are ignored. A run of digits too
// large for a 32-bit integer is never converted: the digits that follow join
// it, so that component and the later ones stay 0.
win::COLORREF ColourFromText(std::string_view text, win::COLORREF def);

} // namespace skin
