/*
 * Makes synthetic bold and italic from an already rendered glyph, without going back to FreeType.
 * Each function returns a new image whose coverage is copied with shifted columns; top and height
 * stay as they were.
 */
#include "platform/text/GlyphImage.h"

#include <algorithm>

namespace win::text {

bool GlyphImage::IsBlank() const {
    return std::all_of(coverage.begin(), coverage.end(), [](uint8_t c) { return c == 0; });
}

GlyphImage Emboldened(const GlyphImage& glyph) {
    // An empty glyph such as a space keeps its advance unwidened.
    if (glyph.width == 0) return glyph;
    GlyphImage out = glyph;
    out.width = glyph.width + 1;
    out.advance = glyph.advance + 1;
    out.coverage.assign(static_cast<size_t>(out.width) * out.height, 0);
    for (int32_t y = 0; y < glyph.height; ++y)
        for (int32_t x = 0; x < out.width; ++x) {
            uint8_t here = x < glyph.width ? glyph.At(x, y) : 0;
            uint8_t left = x > 0 ? glyph.At(x - 1, y) : 0;
            // Each pixel takes the larger of itself and its left neighbour: the row 0,255,0
            // becomes 0,255,255,0.
            out.coverage[static_cast<size_t>(y) * out.width + x] = std::max(here, left);
        }
    return out;
}

namespace {
// Rows at or above the baseline move right; descender rows move left.
int32_t SlantShift(int32_t rowsAboveBaseline) {
    // Negative rows round away from zero: -1 and -4 give -1, -5 gives -2, and 7 gives 1.
    return rowsAboveBaseline >= 0 ? rowsAboveBaseline / 4 : -((-rowsAboveBaseline + 3) / 4);
}
} // namespace

GlyphImage Slanted(const GlyphImage& glyph) {
    if (glyph.width == 0 || glyph.height == 0) return glyph;
    // The top row sits top-1 above the baseline and the bottom row at top-height. With top 9 and
    // height 12, the shifts are 2 and -1, so the width grows by 3 and left moves one pixel left.
    int32_t topShift = SlantShift(glyph.top - 1);
    int32_t bottomShift = SlantShift(glyph.top - glyph.height);
    GlyphImage out = glyph;
    out.left = glyph.left + bottomShift;
    out.width = glyph.width + topShift - bottomShift;
    out.coverage.assign(static_cast<size_t>(out.width) * out.height, 0);
    for (int32_t y = 0; y < glyph.height; ++y) {
        int32_t offset = SlantShift(glyph.top - 1 - y) - bottomShift;
        for (int32_t x = 0; x < glyph.width; ++x)
            out.coverage[static_cast<size_t>(y) * out.width + x + offset] = glyph.At(x, y);
    }
    return out;
}

} // namespace win::text
