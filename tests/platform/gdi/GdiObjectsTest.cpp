/*
 * Checks the GDI object layer: bitmaps built from raw bits, bitmaps compatible with a DC, DIB
 * sections, what GetObject and GetObjectType report for bitmaps, brushes and pens, the stock
 * objects, the stock font provider, and the delayed deletion of objects still selected into a DC.
 * Bitmaps are read straight through BitmapOf, which goes to the object table, alongside the public
 * calls. The stock font provider is global state, so its test sets it back to null at the end.
 */
#include <gtest/gtest.h>

#include "GdiTestUtil.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/StockObjects.h"

namespace win::gdi::test {
namespace {

// Worked bits: 0xA0 has 101 in its top three bits, giving white, black, white. 0x60 has 011,
// giving black, white, white. Each row takes two bytes, so the zero bytes are padding.
TEST(GdiObjectsTest, CreateBitmapReadsWordPaddedRows) {
    // 3 x 2 monochrome: rows padded to 16 bits, 1 = white.
    const uint8_t mono[] = {0xA0, 0x00, 0x60, 0x00};
    HBITMAP m = CreateBitmap(3, 2, 1, 1, mono);
    EXPECT_TRUE(SamePixels(PixelsOf(BitmapOf(m)), {0xFFFFFF, 0, 0xFFFFFF, 0, 0xFFFFFF, 0xFFFFFF}, 3));
    EXPECT_TRUE(BitmapOf(m).IsMono());
    // 1 x 2 at 24 bits: 3 bytes blue, green, red, then one byte of padding.
    const uint8_t colour[] = {0x01, 0x02, 0x03, 0, 0x04, 0x05, 0x06, 0};
    // The 24-bit row is 3 bytes padded to 4. The bytes 01 02 03 come back as the pixel 0x030201,
    // with blue in the low byte.
    HBITMAP c = CreateBitmap(1, 2, 1, 24, colour);
    EXPECT_EQ(BitmapOf(c).At(0, 0), 0x030201u);
    EXPECT_EQ(BitmapOf(c).At(0, 1), 0x060504u);
    DeleteObject(m);
    DeleteObject(c);
    // Three sizes are refused: two planes, a negative width, and 100000 x 100000 at 32 bits, which
    // is 40 billion bytes.
    EXPECT_EQ(CreateBitmap(2, 2, 2, 1, nullptr), nullptr);
    EXPECT_EQ(CreateBitmap(-1, 2, 1, 1, nullptr), nullptr);
    EXPECT_EQ(CreateBitmap(100000, 100000, 1, 32, nullptr), nullptr);
}

TEST(GdiObjectsTest, CompatibleBitmapFollowsTheBitmapSelectedInTheDc) {
    HDC fresh = CreateCompatibleDC(nullptr);
    HBITMAP fromFresh = CreateCompatibleBitmap(fresh, 4, 4);
    // A new memory DC holds the 1 x 1 monochrome bitmap, so this is monochrome.
    EXPECT_TRUE(BitmapOf(fromFresh).IsMono());
    MemoryDc colour(2, 2);
    HBITMAP fromColour = CreateCompatibleBitmap(colour.dc(), 4, 4);
    EXPECT_FALSE(BitmapOf(fromColour).IsMono());
    // A zero width gives back the 1 x 1 monochrome bitmap. DeleteObject on it reports success, yet
    // the object stays.
    HBITMAP empty = CreateCompatibleBitmap(colour.dc(), 0, 5);
    BITMAP info{};
    GetObject(empty, sizeof info, &info);
    EXPECT_EQ(info.bmWidth, 1);
    EXPECT_EQ(info.bmBitsPixel, 1);
    EXPECT_TRUE(DeleteObject(empty));
    EXPECT_EQ(GetObjectType(empty), OBJ_BITMAP); // stock: never deleted
    DeleteObject(fromFresh);
    DeleteObject(fromColour);
    DeleteDC(fresh);
}

// GetObject with no buffer returns the size it needs, and with a buffer one byte short it returns
// 0. Five one-bit pixels fill a padded 2-byte row. A bitmap made by CreateBitmap exposes no bits
// pointer.
TEST(GdiObjectsTest, GetObjectDescribesBitmapsBrushesAndPens) {
    HBITMAP ddb = CreateBitmap(5, 3, 1, 1, nullptr);
    BITMAP bm{};
    EXPECT_EQ(GetObject(ddb, 0, nullptr), static_cast<int>(sizeof(BITMAP)));
    EXPECT_EQ(GetObject(ddb, sizeof bm - 1, &bm), 0);
    ASSERT_EQ(GetObject(ddb, sizeof bm, &bm), static_cast<int>(sizeof(BITMAP)));
    EXPECT_EQ(bm.bmWidth, 5);
    EXPECT_EQ(bm.bmHeight, 3);
    EXPECT_EQ(bm.bmWidthBytes, 2);
    EXPECT_EQ(bm.bmBits, nullptr);

    // A hatch brush reports its hatch style in lbHatch and its colour in lbColor.
    HBRUSH hatch = CreateHatchBrush(HS_CROSS, RGB(1, 2, 3));
    LOGBRUSH lb{};
    EXPECT_EQ(GetObject(hatch, sizeof lb, &lb), static_cast<int>(sizeof lb));
    EXPECT_EQ(lb.lbStyle, BS_HATCHED);
    EXPECT_EQ(lb.lbColor, RGB(1, 2, 3));
    EXPECT_EQ(lb.lbHatch, static_cast<uintptr_t>(HS_CROSS));
    EXPECT_EQ(GetObject(GetStockObject(NULL_BRUSH), sizeof lb, &lb), static_cast<int>(sizeof lb));
    EXPECT_EQ(lb.lbStyle, BS_NULL);

    HPEN pen = CreatePen(PS_DOT, 1, RGB(9, 8, 7));
    LOGPEN lp{};
    EXPECT_EQ(GetObject(pen, sizeof lp, &lp), static_cast<int>(sizeof lp));
    EXPECT_EQ(lp.lopnStyle, static_cast<UINT>(PS_DOT));
    EXPECT_EQ(lp.lopnColor, RGB(9, 8, 7));
    EXPECT_EQ(GetObjectType(pen), OBJ_PEN);
    EXPECT_EQ(GetObjectType(hatch), OBJ_BRUSH);

    // An out-of-range hatch style gives no brush.
    EXPECT_EQ(CreateHatchBrush(6, 0), nullptr);
    DeleteObject(ddb);
    DeleteObject(hatch);
    DeleteObject(pen);
}

// Each stock object comes back as the same handle on every call and carries its listed colour,
// whether brush or pen. It still exists after DeleteObject returns TRUE. An unknown index gives
// null.
TEST(GdiObjectsTest, StockObjectsHaveTheirColoursAndSurviveDeleteObject) {
    struct Case {
        int index;
        COLORREF color;
    };
    const Case brushes[] = {{WHITE_BRUSH, RGB(255, 255, 255)}, {LTGRAY_BRUSH, RGB(192, 192, 192)},
                            {GRAY_BRUSH, RGB(128, 128, 128)},  {DKGRAY_BRUSH, RGB(64, 64, 64)},
                            {BLACK_BRUSH, RGB(0, 0, 0)},       {WHITE_PEN, RGB(255, 255, 255)},
                            {BLACK_PEN, RGB(0, 0, 0)}};
    for (const Case& c : brushes) {
        HGDIOBJ object = GetStockObject(c.index);
        ASSERT_NE(object, nullptr) << c.index;
        EXPECT_EQ(GetStockObject(c.index), object);
        COLORREF color = 0;
        if (GetObjectType(object) == OBJ_BRUSH) {
            LOGBRUSH lb{};
            GetObject(object, sizeof lb, &lb);
            color = lb.lbColor;
        } else {
            LOGPEN lp{};
            GetObject(object, sizeof lp, &lp);
            color = lp.lopnColor;
        }
        EXPECT_EQ(color, c.color) << c.index;
        EXPECT_TRUE(DeleteObject(object));
        EXPECT_NE(GetObjectType(object), 0u);
    }
    LOGPEN nullPen{};
    GetObject(GetStockObject(NULL_PEN), sizeof nullPen, &nullPen);
    EXPECT_EQ(nullPen.lopnStyle, static_cast<UINT>(PS_NULL));
    EXPECT_EQ(GetStockObject(99), nullptr);
}

// Answers SYSTEM_FONT with the gray stock brush, a handle the test can recognise, and any other
// index with null.
HGDIOBJ FakeFont(int index) {
    return index == SYSTEM_FONT ? GetStockObject(GRAY_BRUSH) : nullptr;
}

// Stock font indices go to the registered provider. With none registered they give null, and once
// FakeFont is set SYSTEM_FONT returns its brush. The provider is reset to null because it is
// global and outlives the test.
TEST(GdiObjectsTest, StockFontsComeFromTheRegisteredProvider) {
    EXPECT_EQ(GetStockObject(DEFAULT_GUI_FONT), nullptr);
    SetStockFontProvider(&FakeFont);
    EXPECT_EQ(GetStockObject(SYSTEM_FONT), GetStockObject(GRAY_BRUSH));
    EXPECT_EQ(GetStockObject(DEFAULT_GUI_FONT), nullptr);
    SetStockFontProvider(nullptr);
}

// The selected bitmap refuses deletion outright. The selected brush's DeleteObject succeeds, but
// the object lives on until m selects another brush. Meanwhile no other DC may select it, and
// afterwards GetObjectType reports 0.
TEST(GdiObjectsTest, DeletingSelectedObjects) {
    MemoryDc m(2, 2);
    // A selected bitmap stays.
    EXPECT_FALSE(DeleteObject(m.bitmap()));
    EXPECT_EQ(GetObjectType(m.bitmap()), OBJ_BITMAP);
    // A selected brush is deleted when the DC lets go of it.
    HBRUSH brush = CreateSolidBrush(RGB(1, 1, 1));
    SelectObject(m.dc(), brush);
    EXPECT_TRUE(DeleteObject(brush));
    EXPECT_EQ(GetObjectType(brush), OBJ_BRUSH);
    HDC other = CreateCompatibleDC(nullptr);
    EXPECT_EQ(SelectObject(other, brush), nullptr);
    SelectObject(m.dc(), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(GetObjectType(brush), 0u);
    // A DC is not an object for DeleteObject.
    EXPECT_FALSE(DeleteObject(other));
    EXPECT_TRUE(DeleteDC(other));
}

// The brush copies the bitmap's pixels. After the source is deleted, its pattern still holds
// 0x123456 at (1, 0), and the deleted handle can no longer make a brush.
TEST(GdiObjectsTest, PatternBrushKeepsItsOwnCopy) {
    HBITMAP source = CreateBitmap(2, 1, 1, 32, nullptr);
    BitmapOf(source).Set(1, 0, 0x123456);
    HBRUSH brush = CreatePatternBrush(source);
    ASSERT_NE(brush, nullptr);
    DeleteObject(source);
    const Brush* b = ObjectTable::Instance().Get<Brush>(brush);
    ASSERT_TRUE(b && b->pattern);
    EXPECT_EQ(b->pattern->At(1, 0), 0x123456u);
    LOGBRUSH lb{};
    GetObject(brush, sizeof lb, &lb);
    EXPECT_EQ(lb.lbStyle, BS_PATTERN);
    EXPECT_EQ(CreatePatternBrush(source), nullptr);
    DeleteObject(brush);
}

// Fills only the header size, dimensions, one plane and bit count of a BITMAPINFO. Everything
// else, the compression included, is zero.
BITMAPINFO Header(int width, int height, int bits) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = static_cast<WORD>(bits);
    return info;
}

// For height 2 the DIB is bottom-up, so the first row in memory is y = 1. For -2 it is top-down,
// and that row is y = 0. Each row is 2 x 4 = 8 bytes, and GetObject hands back the same bits
// pointer.
TEST(GdiObjectsTest, DibSectionHandsOutItsStorageInItsRowOrder) {
    for (int height : {2, -2}) {
        BITMAPINFO info = Header(2, height, 32);
        void* bits = nullptr;
        HBITMAP section = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        ASSERT_NE(section, nullptr);
        auto* pixels = static_cast<uint32_t*>(bits);
        pixels[0] = 0x112233; // first row in memory
        int firstRowY = height > 0 ? 1 : 0;
        EXPECT_EQ(BitmapOf(section).At(0, firstRowY), 0x112233u) << height;
        DIBSECTION ds{};
        EXPECT_EQ(GetObject(section, sizeof ds, &ds), static_cast<int>(sizeof ds));
        EXPECT_EQ(ds.dsBm.bmBits, bits);
        EXPECT_EQ(ds.dsBm.bmWidthBytes, 8);
        EXPECT_EQ(ds.dsBmih.biBitCount, 32);
        DeleteObject(section);
    }
    BITMAPINFO mono = Header(3, 3, 1);
    // No colour table is read for a section.
    HBITMAP mask = CreateDIBSection(nullptr, &mono, DIB_RGB_COLORS, nullptr, nullptr, 0);
    ASSERT_NE(mask, nullptr);
    EXPECT_TRUE(BitmapOf(mask).IsMono());
    DeleteObject(mask);

    // An 8-bit section is refused, and the out pointer, preset to a non-null value, is cleared to
    // null. A null BITMAPINFO also gives null.
    BITMAPINFO unsupported = Header(2, 2, 8);
    void* bits = reinterpret_cast<void*>(1);
    EXPECT_EQ(CreateDIBSection(nullptr, &unsupported, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
    EXPECT_EQ(bits, nullptr);
    EXPECT_EQ(CreateDIBSection(nullptr, nullptr, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
}

} // namespace
} // namespace win::gdi::test
