#pragma once
// How a COLORREF given for drawing becomes a pixel of a particular target.
#include <cstdint>

#include "platform/base/WinTypes.h"
#include "platform/gdi/Bitmap.h"

namespace win::gdi {

// The nearer of black and white by luminance (0.299 R + 0.587 G + 0.114 B);
// white from the middle up.
uint32_t MonoFromColor(COLORREF color);

// A pen, brush or pixel colour as stored in the target: system colours are
// resolved, and a monochrome target gets black or white.
uint32_t TargetPixel(const Bitmap& target, COLORREF color);

} // namespace win::gdi
