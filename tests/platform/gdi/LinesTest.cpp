/*
 * Drives LinePainter directly on a Canvas bitmap. A LinePen's ink, dashes, gap ink and width,
 * together with a mix code, decide which pixels each Line call writes. The cases cover the
 * stepping rule in every octant, clipping to the canvas clip rectangles, far-off end points, XOR
 * joints, dash patterns that continue from one Line call to the next on the same painter, and wide
 * pens.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/gdi/PainterBrush.h"
#include "platform/gdi/PainterLine.h"
#include "tests/platform/gdi/PixelPicture.h"

namespace win::gdi {
namespace {

using testing::Canvas;
using testing::SamePicture;

constexpr uint32_t kBack = 0x000000, kInk = 0xFFFFFF, kGap = 0x0000FF;
const testing::Legend kLegend = {{kBack, '.'}, {kInk, '#'}, {kGap, 'o'}};

// These are the R2_COPYPEN and R2_XORPEN mix codes as raw numbers.
constexpr int kCopy = 13, kXor = 7;

LinePen SolidPen(uint32_t pixel = kInk, int32_t width = 1) {
    return {Ink::Solid(pixel), {}, {}, width};
}

// Lists non-background pixels in row order, the order each LineCase expects.
std::vector<Point> LitPixels(const Bitmap& bitmap) {
    std::vector<Point> lit;
    for (int32_t y = 0; y < bitmap.Height(); ++y)
        for (int32_t x = 0; x < bitmap.Width(); ++x)
            if (bitmap.At(x, y) != kBack) lit.push_back({x, y});
    return lit;
}

struct LineCase {
    const char* name;
    Point from, to;
    std::vector<Point> pixels; // in row order
};

// One line per octant, with a tie on the minor axis in each: a point exactly
// halfway goes to the smaller coordinate. The end point is never drawn.
TEST(Lines, OctantsTiesAndEndPoint) {
    // Worked case: from (0,0) to (4,2), x steps by one and y rises 0.5 each step. So x = 1 and x =
    // 3 are ties that take the smaller y, giving (1,0) and (3,1). Reversed, the ties at x = 3 and
    // x = 1 still take the smaller y, and the start (4,2) is drawn instead of (0,0).
    const LineCase cases[] = {
        {"right, down", {0, 0}, {4, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        {"left, up", {4, 2}, {0, 0}, {{1, 0}, {2, 1}, {3, 1}, {4, 2}}},
        {"down, right", {0, 0}, {2, 4}, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
        {"up, left", {2, 4}, {0, 0}, {{0, 1}, {1, 2}, {1, 3}, {2, 4}}},
        {"right, up", {0, 2}, {4, 0}, {{3, 0}, {1, 1}, {2, 1}, {0, 2}}},
        {"left, down", {4, 0}, {0, 2}, {{3, 0}, {4, 0}, {1, 1}, {2, 1}}},
        {"down, left", {2, 0}, {0, 4}, {{2, 0}, {1, 1}, {1, 2}, {0, 3}}},
        {"up, right", {0, 4}, {2, 0}, {{1, 1}, {1, 2}, {0, 3}, {0, 4}}},
        {"no tie", {0, 0}, {3, 1}, {{0, 0}, {1, 0}, {2, 1}}},
        {"horizontal", {0, 0}, {3, 0}, {{0, 0}, {1, 0}, {2, 0}}},
        {"vertical, up", {0, 3}, {0, 0}, {{0, 1}, {0, 2}, {0, 3}}},
        {"diagonal", {3, 3}, {0, 0}, {{1, 1}, {2, 2}, {3, 3}}},
        {"a point", {2, 2}, {2, 2}, {}},
    };
    for (const LineCase& c : cases) {
        Canvas canvas(6, 6);
        LinePainter(canvas.Target(), SolidPen(), kCopy).Line(c.from, c.to);
        EXPECT_EQ(LitPixels(canvas.bitmap), c.pixels) << c.name;
    }
}

TEST(Lines, DrawOnlyInsideTheClipRectangles) {
    Canvas canvas(8, 3);
    canvas.clip = {{0, 0, 2, 3}, {5, 1, 7, 2}};
    // The line shows on row 1 only where the clip rectangles cover it: columns 0-1 and 5-6.
    LinePainter(canvas.Target(), SolidPen(), kCopy).Line({-100, 1}, {100, 1});
    EXPECT_TRUE(SamePicture(canvas.bitmap, kLegend, {"........", "##...##.", "........"}));
}

TEST(Lines, FarEndsAreClippedWithoutWalkingThem) {
    Canvas canvas(4, 4);
    // The expected picture is just the canvas diagonal, although both ends lie two billion pixels
    // outside the canvas.
    LinePainter(canvas.Target(), SolidPen(), kCopy)
        .Line({-2000000000, -2000000000}, {2000000000, 2000000000});
    EXPECT_TRUE(SamePicture(canvas.bitmap, kLegend, {"#...", ".#..", "..#.", "...#"}));
}

// With R2_XORPEN the joints of a closed outline are drawn once, because each
// segment leaves out its end point.
TEST(Lines, ClosedOutlineWithXorTouchesEachPixelOnce) {
    Canvas canvas(5, 4);
    LinePainter painter(canvas.Target(), SolidPen(), kXor);
    const Point corners[] = {{0, 0}, {4, 0}, {4, 3}, {0, 3}, {0, 0}};
    // Each side leaves out its end point, so every corner is written once, by the side that starts
    // there. Written twice, XOR would turn it back to black.
    for (int i = 0; i < 4; ++i)
        painter.Line(corners[i], corners[i + 1]);
    EXPECT_TRUE(SamePicture(canvas.bitmap, kLegend, {"#####", "#...#", "#...#", "#####"}));
}

// PS_DOT: three on, three off, the gaps in the background colour when it is
// opaque; the pattern carries on round the corner.
TEST(Lines, DottedPenCarriesItsPatternAcrossSegments) {
    Canvas opaque(9, 3), transparent(9, 3);
    LinePen pen = SolidPen();
    pen.dashes = PenDashes(kPenDot);
    // The copy is taken before gapInk is set, so it has no gap ink and its gaps leave the canvas
    // alone.
    LinePen transparentPen = pen;
    pen.gapInk = Ink::Solid(kGap);
    for (auto [canvas, linePen] : {std::pair{&opaque, pen}, std::pair{&transparent, transparentPen}}) {
        LinePainter painter(canvas->Target(), linePen, kCopy);
        painter.Line({0, 0}, {8, 0});
        // The first Line covers x = 0-7: three on, three gap, then two on. The second starts at
        // (8, 0) with the third on pixel, then puts gaps at (8, 1) and (8, 2).
        painter.Line({8, 0}, {8, 3});
    }
    EXPECT_TRUE(SamePicture(opaque.bitmap, kLegend, {"###ooo###", "........o", "........o"}));
    EXPECT_TRUE(SamePicture(transparent.bitmap, kLegend, {"###...###", ".........", "........."}));
}

TEST(Lines, WidePenIsABandCentredOnTheLine) {
    Canvas canvas(7, 5);
    // Width 3 gives rows 1-3 around y = 2. Under XOR any pixel written twice would turn back to
    // black, so the solid band shows each pixel is written once.
    LinePainter(canvas.Target(), SolidPen(kInk, 3), kXor).Line({1, 2}, {5, 2});
    EXPECT_TRUE(SamePicture(canvas.bitmap, kLegend, {".......", "######.", "######.", "######.", "......."}));
}

} // namespace
} // namespace win::gdi
