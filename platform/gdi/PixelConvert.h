#pragma once
// Colour conversions for the raster operations, on top of the drawing
// layer's colour rules (system colours resolved, monochrome targets take the
// nearer of black and white).
#include <cstdint>

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/PainterColor.h"
#include "platform/gdi/SysColors.h"

namespace win::gdi {

// A colour pixel (0x00RRGGBB) as the nearer of black and white.
inline uint32_t NearestMono(uint32_t pixel) {
    return MonoFromColor(ColorFromPixel(pixel & 0x00FFFFFF));
}

// A drawing colour as a pixel of a colour or monochrome target.
inline uint32_t PixelForTarget(COLORREF color, bool mono) {
    COLORREF resolved = ResolveColor(color);
    return mono ? MonoFromColor(resolved) : PixelFromColor(resolved);
}

} // namespace win::gdi
