/*
 * Pixel tests of shape filling and brush inks, drawn into small Canvas bitmaps and compared as
 * ASCII pictures through SamePicture. PaintShape takes a RoundedBox, a pen width, a pen ink, a
 * brush ink and a raster mode number. Later tests cover clipping of huge shapes, the
 * black-or-white choice in TargetPixel for mono targets, hatched and pattern brushes through
 * InkFromBrush, and the dotted focus rectangle drawn by inversion.
 */
#include <gtest/gtest.h>

#include "platform/gdi/DrawEdge.h"
#include "platform/gdi/PainterBrush.h"
#include "platform/gdi/PainterColor.h"
#include "platform/gdi/PainterShape.h"
#include "tests/platform/gdi/PixelPicture.h"

namespace win::gdi {
namespace {

using testing::Canvas;
using testing::SamePicture;

// The legend gives background, outline and inside distinct characters. For mode 13, 13 - 1 = 12
// sets only the bits where the pen is 1, so the result is the pen; for mode 7, 7 - 1 = 6 gives
// XOR.
constexpr uint32_t kBack = 0x000000, kPen = 0xFFFFFF, kBrush = 0x0000FF;
const testing::Legend kLegend = {{kBack, '.'}, {kPen, '#'}, {kBrush, 'o'}};
constexpr int kCopy = 13, kXor = 7;

struct ShapeCase {
    const char* name;
    RoundedBox shape;
    int32_t penWidth;
    std::vector<std::string> picture;
};

// The outline lies inside the box and the right and bottom edges are
// excluded; a pixel belongs to a curve when its centre is inside.
TEST(Shapes, OutlineAndInsideOfRectanglesEllipsesAndRoundedBoxes) {
    // Pen width 0 draws no outline, and width 2 draws a two-pixel frame inside the box, leaving a
    // 3x2 inside for the 7x6 box. Corners wider than the box give the same picture as the 4x4
    // ellipse.
    const ShapeCase cases[] = {
        {"rectangle", {{1, 1, 6, 5}}, 1, {".......", ".#####.", ".#ooo#.", ".#ooo#.", ".#####.", "......."}},
        {"rectangle, no pen",
         {{1, 1, 5, 4}},
         0,
         {".......", ".oooo..", ".oooo..", ".oooo..", ".......", "......."}},
        {"rectangle, pen 2",
         {{0, 0, 7, 6}},
         2,
         {"#######", "#######", "##ooo##", "##ooo##", "#######", "#######"}},
        {"one pixel", {{2, 2, 3, 3}}, 1, {".......", ".......", "..#....", ".......", ".......", "......."}},
        {"ellipse 5 x 5",
         RoundedBox::Ellipse({0, 0, 5, 5}),
         1,
         {".###...", "#ooo#..", "#ooo#..", "#ooo#..", ".###...", "......."}},
        {"ellipse 4 x 4",
         RoundedBox::Ellipse({0, 0, 4, 4}),
         1,
         {".##....", "#oo#...", "#oo#...", ".##....", ".......", "......."}},
        {"ellipse 6 x 3",
         RoundedBox::Ellipse({1, 2, 7, 5}),
         1,
         {".......", ".......", "..####.", ".#oooo#", "..####.", "......."}},
        {"rounded 6 x 5, corners 5",
         {{0, 0, 6, 5}, 5, 5},
         1,
         {".####..", "#oooo#.", "#oooo#.", "#oooo#.", ".####..", "......."}},
        {"rounded, corners wider than the box",
         {{0, 0, 4, 4}, 40, 40},
         1,
         {".##....", "#oo#...", "#oo#...", ".##....", ".......", "......."}},
        {"empty box", {{3, 3, 3, 5}}, 1, {".......", ".......", ".......", ".......", ".......", "......."}},
    };
    for (const ShapeCase& c : cases) {
        // Uses a fresh black canvas for each case, so each picture shows only its own shape.
        Canvas canvas(7, 6);
        PaintShape(canvas.Target(), c.shape, c.penWidth, Ink::Solid(kPen), Ink::Solid(kBrush), kCopy);
        EXPECT_TRUE(SamePicture(canvas.bitmap, kLegend, c.picture)) << c.name;
    }
}

TEST(Shapes, NullBrushAndXorLeaveTheInsideAlone) {
    Canvas canvas(5, 4, kBrush);
    // Ink{} is an empty brush ink, so the inside is left unpainted.
    PaintShape(canvas.Target(), {{0, 0, 5, 4}}, 1, Ink::Solid(kPen), Ink{}, kXor);
    // White XOR blue gives yellow on the outline; the inside keeps its blue.
    EXPECT_TRUE(
        SamePicture(canvas.bitmap, {{0xFFFF00, 'y'}, {kBrush, 'o'}}, {"yyyyy", "yoooy", "yoooy", "yyyyy"}));
}

TEST(Shapes, HugeShapesClipToTheSurface) {
    Canvas canvas(4, 3);
    canvas.clip = {{1, 0, 3, 3}};
    // The corners sit near the 32-bit limits. With the clip limited to columns 1 and 2, every
    // visible pixel lies deep inside the ellipse, so only brush colour shows.
    PaintShape(canvas.Target(), RoundedBox::Ellipse({-2000000000, -2000000000, 2000000000, 2000000000}), 1,
               Ink::Solid(kPen), Ink::Solid(kBrush), kCopy);
    EXPECT_TRUE(SamePicture(canvas.bitmap, kLegend, {".oo.", ".oo.", ".oo."}));
}

TEST(Shapes, MonoTargetsTakeTheNearerOfBlackAndWhite) {
    // Grey 128 maps to white and 127 to black, so the cut falls between them. Pure green maps to
    // white while pure red and blue map to black, so the channels are not weighted equally.
    const std::pair<COLORREF, uint32_t> cases[] = {
        {RGB(128, 128, 128), kMonoWhite}, {RGB(127, 127, 127), kMonoBlack}, {RGB(255, 0, 0), kMonoBlack},
        {RGB(0, 255, 0), kMonoWhite},     {RGB(0, 0, 255), kMonoBlack},     {RGB(255, 255, 0), kMonoWhite},
    };
    Bitmap mono(1, 1, 1), colour(1, 1, 32);
    for (auto [color, expected] : cases)
        EXPECT_EQ(TargetPixel(mono, color), expected) << std::hex << color;
    EXPECT_EQ(TargetPixel(colour, RGB(0x12, 0x34, 0x56)), 0x123456u);
    // A top byte of 0xFF selects a system colour by the index in the low byte.
    EXPECT_EQ(TargetPixel(colour, 0xFF000000u | 15), 0xC0C0C0u) << "system colour COLOR_3DFACE";
    EXPECT_EQ(TargetPixel(mono, 0xFF000000u | 5), kMonoWhite) << "system colour COLOR_WINDOW";
}

TEST(Shapes, HatchedAndPatternBrushes) {
    const testing::Legend legend = {{0x000000, '.'}, {0xFF0000, 'r'}, {0x00FF00, 'g'}, {0x0000FF, 'b'}};
    Brush hatch;
    hatch.kind = BrushKind::Hatched;
    hatch.hatchStyle = 2; // HS_FDIAGONAL
    hatch.color = RGB(255, 0, 0);
    // The fields run text colour, background colour, opaque flag and pattern origin. The hatch
    // gaps take green when the background is opaque and stay untouched when it is not.
    BrushContext opaque{RGB(0, 0, 255), RGB(0, 255, 0), true, {1, 0}};
    BrushContext transparent = opaque;
    transparent.opaqueBackground = false;

    Canvas a(4, 3), b(4, 3);
    PaintRect(a.Target(), a.bitmap.Bounds(), InkFromBrush(a.bitmap, hatch, opaque), kCopy);
    PaintRect(b.Target(), b.bitmap.Bounds(), InkFromBrush(b.bitmap, hatch, transparent), kCopy);
    EXPECT_TRUE(SamePicture(a.bitmap, legend, {"grgg", "ggrg", "gggr"})) << "pattern origin at x = 1";
    EXPECT_TRUE(SamePicture(b.bitmap, legend, {".r..", "..r.", "...r"}));

    // A mono pattern paints black bits in the text colour, white bits in the background colour.
    Brush pattern;
    pattern.kind = BrushKind::Pattern;
    pattern.pattern = std::make_unique<Bitmap>(2, 2, 1);
    pattern.pattern->Set(0, 0, kMonoWhite);
    pattern.pattern->Set(1, 1, kMonoWhite);
    Canvas c(4, 3);
    PaintRect(c.Target(), c.bitmap.Bounds(),
              InkFromBrush(c.bitmap, pattern, {RGB(0, 0, 255), RGB(0, 255, 0)}), kCopy);
    // The 2x2 pattern tiles from the origin. Its white bits at (0,0) and (1,1) paint green, and
    // its black bits paint blue.
    EXPECT_TRUE(SamePicture(c.bitmap, legend, {"gbgb", "bgbg", "gbgb"}));
}

TEST(Shapes, FocusRectInvertsEveryOtherPixelOfTheBorder) {
    const testing::Legend legend = {{kMonoBlack, '#'}, {kMonoWhite, '.'}};
    Canvas canvas(6, 5, kMonoWhite, 1);
    // Only the border of (0,0,5,4) is touched, at pixels where x + y relative to the pattern
    // origin is even. On the white mono canvas those pixels turn black.
    PaintFocusRect(canvas.Target(), {0, 0, 5, 4}, {0, 0});
    EXPECT_TRUE(SamePicture(canvas.bitmap, legend, {"#.#.#.", "......", "#...#.", ".#.#..", "......"}));
    PaintFocusRect(canvas.Target(), {0, 0, 5, 4}, {0, 0});
    EXPECT_TRUE(SamePicture(canvas.bitmap, legend, {"......", "......", "......", "......", "......"}))
        << "a second call takes it away";

    // The dots follow the pattern origin, not the rectangle.
    PaintFocusRect(canvas.Target(), {1, 1, 6, 5}, {1, 0});
    EXPECT_TRUE(SamePicture(canvas.bitmap, legend, {"......", "..#.#.", ".#...#", "......", ".#.#.#"}));
}

} // namespace
} // namespace win::gdi
