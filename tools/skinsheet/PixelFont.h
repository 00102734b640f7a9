#pragma once
// A 5 x 7 pixel font of our own for labels on the contact sheet: capital
// letters, digits and a few signs. Other characters draw as blanks.
#include <cstdint>
#include <string_view>

#include "platform/gdi/Bitmap.h"

namespace skinsheet {

constexpr int32_t kGlyphWidth = 5;
constexpr int32_t kGlyphHeight = 7;
constexpr int32_t kGlyphAdvance = 6;

// Draws text with its top-left corner at (x, y), scaled by scale, in colour (0x00RRGGBB).
void DrawLabel(win::gdi::Bitmap& target, int32_t x, int32_t y, std::string_view text, uint32_t colour,
               int32_t scale = 1);
int32_t LabelWidth(std::string_view text, int32_t scale = 1);

} // namespace skinsheet
