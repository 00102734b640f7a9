/*
 * Writes glyph coverage and solid rectangles into a bitmap once per clip rectangle. Each clip is
 * first cut to the bitmap's bounds, so nothing is written outside it. The colour is converted to
 * the target's pixel value once, before the loops.
 */
#include "platform/text/GlyphPainter.h"

#include <algorithm>

#include "platform/gdi/PainterColor.h"

namespace win::text {
namespace {

// Mixes the three low bytes one channel at a time with rounding, keeping the under pixel's top
// byte. Coverage 128 of white over black gives (255*128+127)/255 = 128.
uint32_t Blend(uint32_t under, uint32_t over, uint32_t coverage) {
    uint32_t out = under & 0xFF000000;
    for (int shift = 0; shift < 24; shift += 8) {
        uint32_t u = (under >> shift) & 0xFF;
        uint32_t o = (over >> shift) & 0xFF;
        uint32_t mixed = (o * coverage + u * (255 - coverage) + 127) / 255;
        out |= mixed << shift;
    }
    return out;
}

} // namespace

void PaintGlyph(gdi::Bitmap& target, std::span<const Rect> clips, const GlyphImage& glyph, Point pen,
                COLORREF color) {
    if (glyph.width == 0 || glyph.height == 0) return;
    // Rows grow downward while top counts upward from the baseline, so the glyph's first row is
    // pen.y - top.
    Rect box = Rect::FromSize(pen.x + glyph.left, pen.y - glyph.top, glyph.width, glyph.height);
    uint32_t ink = gdi::TargetPixel(target, color);
    bool mono = target.IsMono();
    for (const Rect& clip : clips) {
        Rect part = box.Intersect(clip).Intersect(target.Bounds());
        for (int32_t y = part.top; y < part.bottom; ++y) {
            uint32_t* row = target.Row(y);
            for (int32_t x = part.left; x < part.right; ++x) {
                // The part lies inside the box, so these glyph-relative coordinates are always in
                // range.
                uint32_t coverage = glyph.At(x - box.left, y - box.top);
                if (coverage == 0) continue;
                if (mono)
                    row[x] = coverage >= 128 ? ink : row[x];
                else
                    row[x] = coverage == 255 ? ink : Blend(row[x], ink, coverage);
            }
        }
    }
}

void PaintRect(gdi::Bitmap& target, std::span<const Rect> clips, const Rect& rect, COLORREF color) {
    uint32_t ink = gdi::TargetPixel(target, color);
    for (const Rect& clip : clips) {
        Rect part = rect.Intersect(clip).Intersect(target.Bounds());
        for (int32_t y = part.top; y < part.bottom; ++y)
            std::fill(target.Row(y) + part.left, target.Row(y) + part.right, ink);
    }
}

} // namespace win::text
