/*
 * Tests PaintGlyph and PaintRect drawing into gdi::Bitmap targets through a list of clip
 * rectangles. A glyph's origin is its baseline point, and the rows start top pixels above it. So
 * Square at {0, 2} covers rows 0–1, and at {2, 4} it covers rows 2–3.
 */
#include "platform/text/GlyphPainter.h"

#include <gtest/gtest.h>

namespace win::text {
namespace {

GlyphImage Square(uint8_t coverage) {
    GlyphImage g;
    g.width = g.height = 2;
    g.top = 2;
    g.coverage.assign(4, coverage);
    return g;
}

TEST(GlyphPainter, BlendsCoverageOverColourTargets) {
    gdi::Bitmap bitmap(4, 4, 32);
    std::fill(bitmap.Pixels().begin(), bitmap.Pixels().end(), 0x00FFFFFF);
    Rect all = bitmap.Bounds();
    PaintGlyph(bitmap, {&all, 1}, Square(255), {0, 2}, RGB(255, 0, 0));
    PaintGlyph(bitmap, {&all, 1}, Square(128), {2, 4}, RGB(0, 0, 0));
    EXPECT_EQ(bitmap.At(0, 0), 0x00FF0000u);
    EXPECT_EQ(bitmap.At(1, 1), 0x00FF0000u);
    // Half coverage of black over white: 255 − 255·128/255 = 127, which is 0x7F in each channel.
    EXPECT_EQ(bitmap.At(2, 2), 0x007F7F7Fu);
    EXPECT_EQ(bitmap.At(2, 0), 0x00FFFFFFu);
}

// One pixel at coverage 127 and one at 128 straddle the half-way threshold. The first stays white;
// the second takes black, the colour nearer to dark red.
TEST(GlyphPainter, MonoTargetsTakeTheNearerOfBlackAndWhite) {
    gdi::Bitmap mono(2, 1, 1);
    std::fill(mono.Pixels().begin(), mono.Pixels().end(), gdi::kMonoWhite);
    Rect all = mono.Bounds();
    GlyphImage g = Square(0);
    g.height = 1;
    g.top = 1;
    g.coverage = {127, 128};
    PaintGlyph(mono, {&all, 1}, g, {0, 1}, RGB(200, 0, 0)); // dark red is nearer black
    EXPECT_EQ(mono.At(0, 0), gdi::kMonoWhite);              // under half coverage: untouched
    EXPECT_EQ(mono.At(1, 0), gdi::kMonoBlack);
}

TEST(GlyphPainter, DrawsOnlyInsideTheClipRectangles) {
    gdi::Bitmap bitmap(6, 3, 32);
    Rect clips[] = {{0, 0, 1, 3}, {4, 1, 6, 2}};
    // The oversized rectangle is cut to the clips: column 0 fully, and row 1 of columns 4–5.
    PaintRect(bitmap, clips, {-5, -5, 50, 50}, RGB(0, 0, 255));
    // The glyph covers rows 0–1, columns 4–5, but only row 1 lies inside the second clip, giving
    // "GG". The later green overwrites the blue there.
    PaintGlyph(bitmap, clips, Square(255), {4, 2}, RGB(0, 255, 0));
    const char* expected[] = {"B.....", "B...GG", "B....."};
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 6; ++x) {
            char want = expected[y][x];
            // The bitmap starts all zero, so '.' expects 0. Colours are stored as 0xRRGGBB.
            uint32_t pixel = want == 'B' ? 0x0000FFu : want == 'G' ? 0x00FF00u : 0u;
            EXPECT_EQ(bitmap.At(x, y), pixel) << x << "," << y;
        }
}

} // namespace
} // namespace win::text
