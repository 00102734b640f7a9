#pragma once
// Putting text pixels into a bitmap, limited to a list of clip rectangles
// (surface pixels). In a colour bitmap a glyph's coverage blends the text
// colour over what is there. A monochrome bitmap takes a glyph pixel where
// coverage is at least half, drawn in the nearer of black and white to the
// text colour (gdi::PixelForTarget, the rule every GDI primitive uses).
#include <span>

#include "platform/base/WinTypes.h"
#include "platform/gdi/Bitmap.h"
#include "platform/text/GlyphImage.h"

namespace win::text {

// pen: the glyph's origin on the baseline, in surface pixels.
void PaintGlyph(gdi::Bitmap& target, std::span<const Rect> clips, const GlyphImage& glyph, Point pen,
                COLORREF color);
// Solid rectangle (background boxes, underlines, strike-outs).
void PaintRect(gdi::Bitmap& target, std::span<const Rect> clips, const Rect& rect, COLORREF color);

} // namespace win::text
