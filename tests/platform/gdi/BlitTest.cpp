/*
 * Exercises the GDI blit calls BitBlt, StretchBlt, MaskBlt and PatBlt on small memory bitmaps made
 * with MemoryDc and compared with SamePixels. Each test fills a destination with known pixels and
 * sets DC state such as the viewport, clip, brush origin, text and background colours and the
 * selected brush. It then runs one call and compares every pixel, read back as 0xRRGGBB values.
 * Raster operations are checked both against their full truth tables and as named codes with
 * hand-worked results. Brushes are swapped back to the white stock brush before DeleteObject, so
 * no deleted brush stays selected.
 */
#include <gtest/gtest.h>

#include "GdiTestUtil.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Rop3.h"

namespace win::gdi::test {
namespace {

// White in the values Read returns; a 1-bit bitmap reads back as W for a set bit and 0 for a clear
// one.
constexpr uint32_t W = 0xFFFFFF;

// Every index byte against its truth table: pixel i of an 8 x 1 row has
// destination bit (i & 1), source bit (i >> 1 & 1) and pattern bit (i >> 2),
// so the result at pixel i must be bit i of the index. Run on colour and on
// monochrome bitmaps.
TEST(BlitTest, All256OperationsFollowTheirTruthTable) {
    // The same 256 checks run at both depths; only black and white are used, so a 1-bit
    // destination must give the same bits as a 32-bit one.
    for (int bits : {32, 1}) {
        Pixels d, s, p;
        for (uint32_t i = 0; i < 8; ++i) {
            d.push_back(i & 1 ? W : 0);
            s.push_back(i & 2 ? W : 0);
            p.push_back(i & 4 ? W : 0);
        }
        // The source and pattern are built once, but the destination starts blank and is refilled
        // from d before every operation, because each BitBlt overwrites it.
        MemoryDc destination(8, 1, {}, bits), source(8, 1, s, bits), patternBits(8, 1, p, bits);
        // A pattern brush from an 8 x 1 bitmap gives each pixel its own pattern bit, since the
        // brush origin stays at 0, 0 and the blit starts at x 0.
        HBRUSH brush = CreatePatternBrush(patternBits.bitmap());
        SelectObject(destination.dc(), brush);
        for (uint32_t index = 0; index < 256; ++index) {
            destination.Fill(d);
            // index << 16 places the operation byte in bits 16 to 23 of the raster code. For
            // example, 0xCC (binary 11001100) sets bits 2, 3, 6 and 7, exactly the pixels whose
            // source bit (i & 2) is set, so it copies the source. 0xAA likewise keeps the
            // destination.
            ASSERT_TRUE(BitBlt(destination.dc(), 0, 0, 8, 1, source.dc(), 0, 0, index << 16));
            Pixels expected;
            for (uint32_t i = 0; i < 8; ++i)
                expected.push_back((index >> i) & 1 ? W : 0);
            // ASSERT ends the test at the first index that differs. The message names that index,
            // its formula from kRop3Table and the depth.
            ASSERT_TRUE(SamePixels(destination.Read(), expected, 8))
                << "index 0x" << std::hex << index << " " << kRop3Table[index].formula << ", " << bits
                << " bits";
        }
        // The stock brush goes back in before DeleteObject, so the pattern brush is not deleted
        // while it is still selected.
        SelectObject(destination.dc(), GetStockObject(WHITE_BRUSH));
        DeleteObject(brush);
    }
}

TEST(BlitTest, NamedOperationsOnColourPixels) {
    struct Case {
        const char* name;
        DWORD rop;
        Pixels expected;
    };
    // Destination 0000FF 00FF00, source FFFFFF 0F0F0F, pattern 00FFFF.
    const Case cases[] = {
        {"SRCCOPY", SRCCOPY, {0xFFFFFF, 0x0F0F0F}},
        {"SRCPAINT", SRCPAINT, {0xFFFFFF, 0x0FFF0F}},
        {"SRCAND", SRCAND, {0x0000FF, 0x000F00}},
        {"SRCINVERT", SRCINVERT, {0xFFFF00, 0x0FF00F}},
        {"SRCERASE", SRCERASE, {0xFFFF00, 0x0F000F}},
        {"NOTSRCCOPY", NOTSRCCOPY, {0x000000, 0xF0F0F0}},
        {"NOTSRCERASE", NOTSRCERASE, {0x000000, 0xF000F0}},
        {"MERGECOPY", MERGECOPY, {0x00FFFF, 0x000F0F}},
        {"MERGEPAINT", MERGEPAINT, {0x0000FF, 0xF0FFF0}},
        {"PATCOPY", PATCOPY, {0x00FFFF, 0x00FFFF}},
        {"PATPAINT", PATPAINT, {0x00FFFF, 0xF0FFFF}},
        {"PATINVERT", PATINVERT, {0x00FF00, 0x0000FF}},
        {"DSTINVERT", DSTINVERT, {0xFFFF00, 0xFF00FF}},
        {"BLACKNESS", BLACKNESS, {0, 0}},
        {"WHITENESS", WHITENESS, {W, W}},
        {"destination", 0x00AA0029, {0x0000FF, 0x00FF00}},
    };
    // One source serves every case, and each case gets a fresh destination, so every operation
    // starts from 0000FF 00FF00. Worked: SRCINVERT is D xor S, so 0x00FF00 xor 0x0F0F0F =
    // 0x0FF00F. MERGECOPY is P and S, so 0x00FFFF and 0x0F0F0F = 0x000F0F.
    MemoryDc source(2, 1, {0xFFFFFF, 0x0F0F0F});
    // RGB(0, 255, 255) reads back as the pixel 0x00FFFF: pixels hold red in the top byte.
    HBRUSH brush = CreateSolidBrush(RGB(0, 255, 255));
    for (const Case& c : cases) {
        MemoryDc destination(2, 1, {0x0000FF, 0x00FF00});
        SelectObject(destination.dc(), brush);
        EXPECT_TRUE(BitBlt(destination.dc(), 0, 0, 2, 1, source.dc(), 0, 0, c.rop));
        EXPECT_TRUE(SamePixels(destination.Read(), c.expected, 2)) << c.name;
        // The shared brush is deselected before each destination is destroyed. The next case
        // selects it again, and it is deleted after the loop.
        SelectObject(destination.dc(), GetStockObject(WHITE_BRUSH));
    }
    DeleteObject(brush);
}

TEST(BlitTest, BitBltHonoursOriginsClipAndSourceBounds) {
    MemoryDc source(2, 2, {1, 2, 3, 4});
    MemoryDc destination(4, 3);
    // Viewport origin 1, 0 shifts every logical x one device pixel to the right.
    SetViewportOrgEx(destination.dc(), 1, 0, nullptr);
    ExcludeClipRect(destination.dc(), 1, 1, 2, 2); // logical: device (2, 1)
    // The source rectangle runs one pixel past the source on the left: that
    // destination column stays as it is.
    EXPECT_TRUE(BitBlt(destination.dc(), 0, 0, 3, 2, source.dc(), -1, 0, SRCCOPY));
    // Worked: logical x 0 to 2 maps to device columns 1 to 3, fed from source columns -1 to 1.
    // Column 1 reads x -1, outside the source, and stays 0. On row 0, columns 2 and 3 take 1 and
    // 2. On row 1 the clip excludes column 2, so only column 3 takes 4. The bottom row is never
    // touched.
    EXPECT_TRUE(SamePixels(destination.Read(), {0, 0, 1, 2, 0, 0, 0, 4, 0, 0, 0, 0}, 4));
}

TEST(BlitTest, OverlappingCopiesWithinOneBitmap) {
    struct Case {
        int x, y, sourceX, sourceY;
        Pixels expected;
    };
    // Each case shifts the whole 4 x 2 bitmap by one pixel onto itself. The results are those of
    // copying from an unchanged snapshot: for "right", row 0 becomes 1 1 2 3, whereas overwriting
    // before reading would give 1 1 1 1. Pixels moved past the edge are dropped.
    const Case cases[] = {
        {1, 0, 0, 0, {1, 1, 2, 3, 5, 5, 6, 7}}, // right
        {0, 0, 1, 0, {2, 3, 4, 4, 6, 7, 8, 8}}, // left
        {0, 1, 0, 0, {1, 2, 3, 4, 1, 2, 3, 4}}, // down
        {1, 1, 0, 0, {1, 2, 3, 4, 5, 1, 2, 3}}, // down and right
    };
    for (const Case& c : cases) {
        MemoryDc m(4, 2, {1, 2, 3, 4, 5, 6, 7, 8});
        EXPECT_TRUE(BitBlt(m.dc(), c.x, c.y, 4, 2, m.dc(), c.sourceX, c.sourceY, SRCCOPY));
        EXPECT_TRUE(SamePixels(m.Read(), c.expected, 4)) << c.x << "," << c.y;
        // The same through the general path: with the white stock brush,
        // MERGECOPY (pattern and source) copies too.
        m.Fill({1, 2, 3, 4, 5, 6, 7, 8});
        EXPECT_TRUE(BitBlt(m.dc(), c.x, c.y, 4, 2, m.dc(), c.sourceX, c.sourceY, MERGECOPY));
        EXPECT_TRUE(SamePixels(m.Read(), c.expected, 4)) << "MERGECOPY " << c.x << "," << c.y;
    }
}

TEST(BlitTest, ColourToMonochromeComparesWithTheSourceBackground) {
    MemoryDc colour(4, 1, {0xFF00FF, 0x00FF00, 0xFF00FF, 0xFFFFFF});
    MemoryDc mono(4, 1, {}, 1);
    SetBkColor(colour.dc(), RGB(255, 0, 255));
    SetBkColor(mono.dc(), RGB(1, 2, 3)); // the destination's colours do not matter here
    EXPECT_TRUE(BitBlt(mono.dc(), 0, 0, 4, 1, colour.dc(), 0, 0, SRCCOPY));
    // The source background FF00FF turns matching pixels white and all others black. So pixels 0
    // and 2 are set, while the white pixel 3 is clear.
    EXPECT_TRUE(SamePixels(mono.Read(), {W, 0, W, 0}, 4));
}

TEST(BlitTest, MonochromeToColourUsesTheDestinationTextAndBackground) {
    MemoryDc mono(3, 1, {0, W, 0}, 1);
    MemoryDc colour(3, 1);
    SetTextColor(colour.dc(), RGB(255, 0, 0));
    SetBkColor(colour.dc(), RGB(0, 0, 255));
    SetTextColor(mono.dc(), RGB(0, 255, 0)); // the source's colours do not matter here
    EXPECT_TRUE(BitBlt(colour.dc(), 0, 0, 3, 1, mono.dc(), 0, 0, SRCCOPY));
    // A clear source bit takes the destination's text colour (red) and a set bit takes its
    // background colour (blue).
    EXPECT_TRUE(SamePixels(colour.Read(), {0xFF0000, 0x0000FF, 0xFF0000}, 3));
    // The converted source takes part in the operation like any other.
    EXPECT_TRUE(BitBlt(colour.dc(), 0, 0, 3, 1, mono.dc(), 0, 0, SRCINVERT));
    // The source converts again to red, blue, red, which is exactly the destination, so D xor S
    // clears every pixel.
    EXPECT_TRUE(SamePixels(colour.Read(), {0, 0, 0}, 3));
}

TEST(BlitTest, StretchBltTakesTheNearestPixelAndMirrors) {
    struct Case {
        const char* name;
        int x, y, width, height;
        int sourceX, sourceY, sourceWidth, sourceHeight;
        int destinationWidth;
        Pixels expected;
    };
    // The expected values match taking, for destination pixel i, source pixel floor((i + 0.5) *
    // sourceWidth / width). So 3 to 2 samples at 0.75 and 2.25 (values 1 and 3), 4 to 2 at 1 and 3
    // (values 2 and 4), and 2 to 3 at 0.33, 1 and 1.67 (values 1, 2, 2). A negative width runs
    // back from x: x 3 with width -4 spans columns 3 down to 0.
    const Case cases[] = {
        {"double", 0, 0, 4, 1, 0, 0, 2, 1, 4, {1, 1, 2, 2}},
        {"3 to 2", 0, 0, 2, 1, 0, 0, 3, 1, 2, {1, 3}},
        {"4 to 2", 0, 0, 2, 1, 0, 0, 4, 1, 2, {2, 4}},
        {"2 to 3", 0, 0, 3, 1, 0, 0, 2, 1, 3, {1, 2, 2}},
        {"mirrored destination", 3, 0, -4, 1, 0, 0, 4, 1, 4, {4, 3, 2, 1}},
        {"mirrored source", 0, 0, 4, 1, 3, 0, -4, 1, 4, {4, 3, 2, 1}},
        {"mirrored both", 3, 0, -4, 1, 3, 0, -4, 1, 4, {1, 2, 3, 4}},
        {"mirrored and doubled", 3, 0, -4, 1, 0, 0, 2, 1, 4, {2, 2, 1, 1}},
        {"source partly outside", 0, 0, 4, 1, 2, 0, 4, 1, 4, {3, 4, 0, 0}},
    };
    MemoryDc source(4, 1, {1, 2, 3, 4});
    for (const Case& c : cases) {
        // Each destination starts at zero, so in "source partly outside" the two columns fed from
        // x 4 and 5, past the source, read 0.
        MemoryDc destination(c.destinationWidth, 1);
        SetStretchBltMode(destination.dc(), COLORONCOLOR);
        EXPECT_TRUE(StretchBlt(destination.dc(), c.x, c.y, c.width, c.height, source.dc(), c.sourceX,
                               c.sourceY, c.sourceWidth, c.sourceHeight, SRCCOPY));
        EXPECT_TRUE(SamePixels(destination.Read(), c.expected, c.destinationWidth)) << c.name;
    }
    MemoryDc square(2, 2, {1, 2, 3, 4});
    MemoryDc flipped(2, 2);
    // y 1 with height -2 spans rows 1 down to 0, so the two rows swap.
    EXPECT_TRUE(StretchBlt(flipped.dc(), 0, 1, 2, -2, square.dc(), 0, 0, 2, 2, SRCCOPY));
    EXPECT_TRUE(SamePixels(flipped.Read(), {3, 4, 1, 2}, 2));
}

TEST(BlitTest, StretchBltConvertsMonochromeSources) {
    MemoryDc mono(2, 1, {0, W}, 1);
    MemoryDc colour(4, 1);
    SetTextColor(colour.dc(), RGB(0, 0, 255));
    SetBkColor(colour.dc(), RGB(0, 255, 0));
    EXPECT_TRUE(StretchBlt(colour.dc(), 0, 0, 4, 1, mono.dc(), 0, 0, 2, 1, SRCCOPY));
    // Each mono bit is widened to two pixels and mapped as in BitBlt: a clear bit takes the text
    // colour blue and a set bit the background green.
    EXPECT_TRUE(SamePixels(colour.Read(), {0x0000FF, 0x0000FF, 0x00FF00, 0x00FF00}, 4));
}

// The key pixels (magenta) keep the destination: once through MaskBlt with a
// mask made by colour-to-monochrome conversion, once through the three-blit
// fallback with SRCINVERT, SRCAND and SRCINVERT. Both must give the same.
TEST(BlitTest, TransparentDrawingWithAMaskAndWithInvertAndAnd) {
    const uint32_t key = 0xFF00FF;
    const Pixels picture = {key, 0x112233, 0x445566, key};
    const Pixels background = {0xA0A0A0, 0xB0B0B0, 0xC0C0C0, 0xD0D0D0};
    const Pixels expected = {0xA0A0A0, 0x112233, 0x445566, 0xD0D0D0};
    MemoryDc image(4, 1, picture);
    MemoryDc mask(4, 1, {}, 1);
    SetBkColor(image.dc(), RGB(255, 0, 255));
    // Converting with background FF00FF makes the mask white exactly at the key pixels.
    BitBlt(mask.dc(), 0, 0, 4, 1, image.dc(), 0, 0, SRCCOPY);
    ASSERT_TRUE(SamePixels(mask.Read(), {W, 0, 0, W}, 4));

    MemoryDc viaMask(4, 1, background);
    // MAKEROP4 applies 0x00AA0029 (keep the destination) where the mask is white, that is at the
    // key, and SRCCOPY where it is black.
    EXPECT_TRUE(MaskBlt(viaMask.dc(), 0, 0, 4, 1, image.dc(), 0, 0, mask.bitmap(), 0, 0,
                        MAKEROP4(0x00AA0029, SRCCOPY)));
    EXPECT_TRUE(SamePixels(viaMask.Read(), expected, 4));

    MemoryDc viaInvert(4, 1, background);
    // Worked for a key pixel: D xor S, then AND with the mask, whose white converts to this DC's
    // white background, keeps D xor S, and the second xor with S leaves D. For a picture pixel the
    // mask converts to the black text colour, the AND gives 0, and the xor leaves S.
    SetBkColor(viaInvert.dc(), RGB(255, 255, 255));
    SetTextColor(viaInvert.dc(), RGB(0, 0, 0));
    BitBlt(viaInvert.dc(), 0, 0, 4, 1, image.dc(), 0, 0, SRCINVERT);
    BitBlt(viaInvert.dc(), 0, 0, 4, 1, mask.dc(), 0, 0, SRCAND);
    BitBlt(viaInvert.dc(), 0, 0, 4, 1, image.dc(), 0, 0, SRCINVERT);
    EXPECT_TRUE(SamePixels(viaInvert.Read(), expected, 4));
}

TEST(BlitTest, MaskBltChoosesForegroundOnWhiteAndBackgroundOnBlack) {
    MemoryDc source(3, 2, {1, 2, 3, 4, 5, 6});
    MemoryDc maskDc(4, 2, {0, W, 0, W, W, 0, W, 0}, 1);
    MemoryDc destination(3, 2, {7, 7, 7, 7, 7, 7});
    HBRUSH brush = CreateSolidBrush(RGB(0, 0, 9));
    SelectObject(destination.dc(), brush);
    // Mask read from (1, 0); its fourth column is past the destination.
    EXPECT_TRUE(MaskBlt(destination.dc(), 0, 0, 3, 2, source.dc(), 0, 0, maskDc.bitmap(), 1, 0,
                        MAKEROP4(SRCCOPY, PATCOPY)));
    // Worked: mask columns 1 to 3 are W 0 W on row 0 and 0 W 0 on row 1. White takes the source
    // and black the brush colour 9, giving 1 9 3 / 9 5 9.
    EXPECT_TRUE(SamePixels(destination.Read(), {1, 9, 3, 9, 5, 9}, 3));
    // A mask that reaches only partly: outside it counts as black.
    destination.Fill({7, 7, 7, 7, 7, 7});
    EXPECT_TRUE(MaskBlt(destination.dc(), 0, 0, 3, 2, source.dc(), 0, 0, maskDc.bitmap(), 2, 1,
                        MAKEROP4(SRCCOPY, 0x00AA0029)));
    // Read from 2, 1, only mask pixels (2, 1) white and (3, 1) black exist. The first takes source
    // value 1 and every other pixel keeps 7.
    EXPECT_TRUE(SamePixels(destination.Read(), {1, 7, 7, 7, 7, 7}, 3));
    // Without a mask it is a BitBlt with the foreground operation.
    EXPECT_TRUE(
        MaskBlt(destination.dc(), 0, 0, 3, 2, source.dc(), 0, 0, nullptr, 0, 0, MAKEROP4(SRCCOPY, PATCOPY)));
    EXPECT_TRUE(SamePixels(destination.Read(), {1, 2, 3, 4, 5, 6}, 3));
    // The mask must be monochrome.
    EXPECT_FALSE(MaskBlt(destination.dc(), 0, 0, 3, 2, source.dc(), 0, 0, source.bitmap(), 0, 0,
                         MAKEROP4(SRCCOPY, PATCOPY)));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    SelectObject(destination.dc(), GetStockObject(WHITE_BRUSH));
    DeleteObject(brush);
}

TEST(BlitTest, PatBltWithTheSelectedBrush) {
    struct Case {
        const char* name;
        DWORD rop;
        Pixels expected;
    };
    // Destination 0000FF 00FF00, brush 00FFFF.
    const Case cases[] = {
        {"PATCOPY", PATCOPY, {0x00FFFF, 0x00FFFF}},
        {"PATINVERT", PATINVERT, {0x00FF00, 0x0000FF}},
        {"DSTINVERT", DSTINVERT, {0xFFFF00, 0xFF00FF}},
        {"BLACKNESS", BLACKNESS, {0, 0}},
        {"WHITENESS", WHITENESS, {W, W}},
    };
    HBRUSH brush = CreateSolidBrush(RGB(0, 255, 255));
    for (const Case& c : cases) {
        MemoryDc m(2, 1, {0x0000FF, 0x00FF00});
        SelectObject(m.dc(), brush);
        EXPECT_TRUE(PatBlt(m.dc(), 0, 0, 2, 1, c.rop));
        EXPECT_TRUE(SamePixels(m.Read(), c.expected, 2)) << c.name;
        // A negative width covers the pixels up to and including x.
        m.Fill({0x0000FF, 0x00FF00});
        EXPECT_TRUE(PatBlt(m.dc(), 1, 0, -2, 1, c.rop));
        EXPECT_TRUE(SamePixels(m.Read(), c.expected, 2)) << c.name << " mirrored";
        SelectObject(m.dc(), GetStockObject(WHITE_BRUSH));
    }
    DeleteObject(brush);
    MemoryDc m(2, 1, {5, 6});
    // SRCCOPY reads a source, and PatBlt takes none, so the call fails.
    EXPECT_FALSE(PatBlt(m.dc(), 0, 0, 2, 1, SRCCOPY));
    SelectObject(m.dc(), GetStockObject(NULL_BRUSH));
    // With the null brush, PATCOPY succeeds but paints nothing, leaving 5 6.
    EXPECT_TRUE(PatBlt(m.dc(), 0, 0, 2, 1, PATCOPY));
    EXPECT_TRUE(SamePixels(m.Read(), {5, 6}, 2));
    EXPECT_FALSE(PatBlt(nullptr, 0, 0, 2, 1, PATCOPY));
}

TEST(BlitTest, PatternBrushesAlignToTheBrushOrigin) {
    // A 2 x 2 checker: A B / B A.
    const uint32_t a = 0x0000AA, b = 0x0000BB;
    MemoryDc tile(2, 2, {a, b, b, a});
    HBRUSH brush = CreatePatternBrush(tile.bitmap());
    MemoryDc m(3, 2);
    SelectObject(m.dc(), brush);
    EXPECT_TRUE(PatBlt(m.dc(), 0, 0, 3, 2, PATCOPY));
    // Row 0 reads a b a and row 1 reads b a b: the tile repeats from device 0, 0.
    EXPECT_TRUE(SamePixels(m.Read(), {a, b, a, b, a, b}, 3));
    // The origin is in device units: the viewport does not move the pattern.
    SetViewportOrgEx(m.dc(), 1, 0, nullptr);
    EXPECT_TRUE(PatBlt(m.dc(), -1, 0, 3, 2, PATCOPY));
    EXPECT_TRUE(SamePixels(m.Read(), {a, b, a, b, a, b}, 3));
    // Moving the brush origin one pixel right shifts the tile, so row 0 now starts with b.
    SetBrushOrgEx(m.dc(), 1, 0, nullptr);
    EXPECT_TRUE(PatBlt(m.dc(), -1, 0, 3, 2, PATCOPY));
    EXPECT_TRUE(SamePixels(m.Read(), {b, a, b, a, b, a}, 3));
    SelectObject(m.dc(), GetStockObject(WHITE_BRUSH));
    DeleteObject(brush);
}

TEST(BlitTest, MonochromePatternBrushUsesTextAndBackgroundColours) {
    MemoryDc tile(2, 1, {0, W}, 1);
    HBRUSH brush = CreatePatternBrush(tile.bitmap());
    MemoryDc m(2, 1);
    SelectObject(m.dc(), brush);
    SetTextColor(m.dc(), RGB(255, 0, 0));
    SetBkColor(m.dc(), RGB(0, 0, 255));
    // As with blits, a clear pattern bit takes the text colour and a set bit the background
    // colour.
    EXPECT_TRUE(PatBlt(m.dc(), 0, 0, 2, 1, PATCOPY));
    EXPECT_TRUE(SamePixels(m.Read(), {0xFF0000, 0x0000FF}, 2));
    SelectObject(m.dc(), GetStockObject(WHITE_BRUSH));
    DeleteObject(brush);
}

TEST(BlitTest, HatchBrushBackgroundFollowsTheBackgroundMode) {
    HBRUSH brush = CreateHatchBrush(HS_VERTICAL, RGB(255, 0, 0));
    MemoryDc m(8, 1, {1, 1, 1, 1, 1, 1, 1, 1});
    SelectObject(m.dc(), brush);
    SetBkColor(m.dc(), RGB(0, 0, 255));
    EXPECT_TRUE(PatBlt(m.dc(), 0, 0, 8, 1, PATCOPY));
    // With the background mode left as it is, the gaps between hatch lines get the background 0xFF
    // (blue), and only column 4 carries the red vertical line.
    EXPECT_TRUE(SamePixels(m.Read(), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF0000, 0xFF, 0xFF, 0xFF}, 8));
    m.Fill({1, 1, 1, 1, 1, 1, 1, 1});
    SetBkMode(m.dc(), TRANSPARENT);
    EXPECT_TRUE(PatBlt(m.dc(), 0, 0, 8, 1, PATCOPY));
    // In TRANSPARENT mode the gaps keep the destination's 1s.
    EXPECT_TRUE(SamePixels(m.Read(), {1, 1, 1, 1, 0xFF0000, 1, 1, 1}, 8));
    SelectObject(m.dc(), GetStockObject(WHITE_BRUSH));
    DeleteObject(brush);
}

TEST(BlitTest, SolidBrushOnMonochromeTakesTheNearerOfBlackAndWhite) {
    MemoryDc m(2, 1, {}, 1);
    HBRUSH light = CreateSolidBrush(RGB(200, 200, 200)), dark = CreateSolidBrush(RGB(100, 100, 100));
    SelectObject(m.dc(), light);
    PatBlt(m.dc(), 0, 0, 1, 1, PATCOPY);
    SelectObject(m.dc(), dark);
    PatBlt(m.dc(), 1, 0, 1, 1, PATCOPY);
    // Grey 200 is nearer white and grey 100 nearer black.
    EXPECT_TRUE(SamePixels(m.Read(), {W, 0}, 2));
    SelectObject(m.dc(), GetStockObject(WHITE_BRUSH));
    DeleteObject(light);
    DeleteObject(dark);
}

TEST(BlitTest, BadArgumentsFailWithoutDrawing) {
    MemoryDc m(2, 1, {5, 6});
    // Each bad handle is refused: a null source for an operation that reads it, a deleted DC as
    // source or destination, a bitmap handle passed as a DC, and a DC passed as a mask.
    EXPECT_FALSE(BitBlt(m.dc(), 0, 0, 2, 1, nullptr, 0, 0, SRCCOPY));
    HDC stale = CreateCompatibleDC(nullptr);
    DeleteDC(stale);
    EXPECT_FALSE(BitBlt(m.dc(), 0, 0, 2, 1, stale, 0, 0, SRCCOPY));
    EXPECT_FALSE(BitBlt(stale, 0, 0, 2, 1, m.dc(), 0, 0, SRCCOPY));
    EXPECT_FALSE(StretchBlt(m.dc(), 0, 0, 2, 1, reinterpret_cast<HDC>(m.bitmap()), 0, 0, 1, 1, SRCCOPY));
    EXPECT_FALSE(MaskBlt(m.dc(), 0, 0, 2, 1, m.dc(), 0, 0, reinterpret_cast<HBITMAP>(m.dc()), 0, 0, SRCCOPY));
    // A source is not needed for operations that do not read it.
    EXPECT_TRUE(BitBlt(m.dc(), 0, 0, 1, 1, nullptr, 0, 0, BLACKNESS));
    // Zero sizes draw nothing and succeed.
    EXPECT_TRUE(BitBlt(m.dc(), 0, 0, 0, 1, m.dc(), 0, 0, WHITENESS));
    // Only BLACKNESS on pixel 0 drew anything; the zero-width WHITENESS left pixel 1 at 6.
    EXPECT_TRUE(SamePixels(m.Read(), {0, 6}, 2));
}

} // namespace
} // namespace win::gdi::test
