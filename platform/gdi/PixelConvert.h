#pragma once
// Colour conversions between COLORREF values, colour pixels and the black
// and white of monochrome bitmaps.
#include <cstdint>

#include "platform/base/WinTypes.h"
#include "platform/gdi/Bitmap.h"

namespace win::gdi {

// The nearer of black and white by luminance (0.299 R + 0.587 G + 0.114 B),
// white from the middle up.
constexpr uint32_t NearestMono(uint32_t pixel) {
    uint32_t r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
    return (r * 299 + g * 587 + b * 114) * 2 >= 255000 ? kMonoWhite : kMonoBlack;
}

// A drawing colour as a pixel of a colour or monochrome target.
constexpr uint32_t PixelForTarget(COLORREF color, bool mono) {
    uint32_t pixel = PixelFromColor(color & 0x00FFFFFF);
    return mono ? NearestMono(pixel) : pixel;
}

} // namespace win::gdi
