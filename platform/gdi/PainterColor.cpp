/*
 * Maps a drawing COLORREF to the pixel stored in a given target, using a luminance threshold for
 * monochrome targets.
 */
#include "platform/gdi/PainterColor.h"

#include "platform/gdi/SysColors.h"

namespace win::gdi {

uint32_t MonoFromColor(COLORREF color) {
    // The weights sum to 1000; pure green gives 149685, doubled 299370 ≥ 255000, so white.
    uint32_t weighted = GetRValue(color) * 299u + GetGValue(color) * 587u + GetBValue(color) * 114u;
    // 255 * 1000 / 2: the middle of the scale.
    return weighted * 2 >= 255000u ? kMonoWhite : kMonoBlack;
}

uint32_t TargetPixel(const Bitmap& target, COLORREF color) {
    COLORREF resolved = ResolveColor(color);
    return target.IsMono() ? MonoFromColor(resolved) : PixelFromColor(resolved);
}

} // namespace win::gdi
