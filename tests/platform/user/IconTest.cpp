/*
 * Checks icon handling: building an icon from a colour bitmap and a mask bitmap, and DrawIconEx in
 * its normal, image-only and mask-only modes with stretching. It also covers CopyImage scaling of
 * icons and bitmaps, shared stock icons, and WM_SETICON and WM_GETICON on a window. Pixels are
 * read back with GetPixel from memory DCs.
 */
#include "platform/user/Icon.h"

#include <gtest/gtest.h>

#include "platform/gdi/BitmapObject.h"
#include "tests/platform/user/PaintFixture.h"

namespace win::test {
namespace {

// A 2 x 1 icon: an opaque red pixel, then a transparent one (mask 1, black
// image, as icons keep it).
HICON TwoPixelIcon() {
    uint32_t colour[2] = {0x00FF0000, 0x00000000};
    uint32_t mask[2] = {0x00000000, 0x00FFFFFF};
    ICONINFO info;
    info.hbmColor = CreateBitmap(2, 1, 1, 32, colour);
    // The mask bitmap is created without bits; its two pixels are then set directly on the object
    // table's bitmap.
    info.hbmMask = CreateBitmap(2, 1, 1, 1, nullptr);
    gdi::ObjectTable::Instance().Get<gdi::BitmapObject>(info.hbmMask)->bitmap.Set(0, 0, mask[0]);
    gdi::ObjectTable::Instance().Get<gdi::BitmapObject>(info.hbmMask)->bitmap.Set(1, 0, mask[1]);
    HICON icon = CreateIconIndirect(&info);
    // The icon is still drawn after both source bitmaps are deleted, so CreateIconIndirect must
    // hold its own copies.
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return icon;
}

// Draws into a 4 x 1 green strip and returns its pixels as COLORREFs.
std::vector<COLORREF> DrawnOnGreen(HICON icon, int width, UINT flags) {
    HDC memory = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateBitmap(4, 1, 1, 32, nullptr);
    SelectObject(memory, bitmap);
    HBRUSH green = CreateSolidBrush(kGreen);
    RECT all{0, 0, 4, 1};
    FillRect(memory, &all, green);
    DeleteObject(green);
    // A width of 0 draws at the icon's own size. The height here is always 1, so a width of 4
    // stretches only horizontally.
    DrawIconEx(memory, 0, 0, icon, width, 1, 0, nullptr, flags);
    std::vector<COLORREF> pixels;
    for (int x = 0; x < 4; ++x)
        pixels.push_back(GetPixel(memory, x, 0));
    DeleteDC(memory);
    DeleteObject(bitmap);
    return pixels;
}

TEST(Icon, DrawIconExModesAndStretching) {
    HICON icon = TwoPixelIcon();
    ASSERT_NE(icon, nullptr);
    const COLORREF black = RGB(0, 0, 0), white = RGB(255, 255, 255);
    // Normal mode lets green show through the transparent pixel. Image only ignores the mask, so
    // that pixel's black image shows; mask only draws the mask itself, black then white.
    // Stretching to 4 doubles each pixel, so the transparent half covers x 2 to 3.
    struct Case {
        const char* name;
        int width;
        UINT flags;
        std::vector<COLORREF> expected;
    } cases[] = {
        {"normal", 0, DI_NORMAL, {kRed, kGreen, kGreen, kGreen}},
        {"stretched", 4, DI_NORMAL, {kRed, kRed, kGreen, kGreen}},
        {"image only", 0, DI_IMAGE, {kRed, black, kGreen, kGreen}},
        {"mask only", 0, DI_MASK, {black, white, kGreen, kGreen}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DrawnOnGreen(icon, c.width, c.flags), c.expected) << c.name;

    // Scaling the icon to 4 by 1 bakes in the stretch: drawn at its own size it matches the
    // stretched case, and its colour bitmap reports width 4.
    HICON bigger = static_cast<HICON>(CopyImage(icon, IMAGE_ICON, 4, 1, 0));
    EXPECT_EQ(DrawnOnGreen(bigger, 0, DI_NORMAL), (std::vector<COLORREF>{kRed, kRed, kGreen, kGreen}));
    ICONINFO info;
    ASSERT_TRUE(GetIconInfo(bigger, &info));
    BITMAP bm;
    GetObject(info.hbmColor, sizeof bm, &bm);
    EXPECT_EQ(bm.bmWidth, 4);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);

    EXPECT_TRUE(DestroyIcon(icon));
    EXPECT_FALSE(DestroyIcon(icon));
    EXPECT_FALSE(DrawIconEx(nullptr, 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL));
    DestroyIcon(bigger);
}

TEST(Icon, StockIconsAreSharedAndDrawn) {
    HICON error = LoadIcon(nullptr, IDI_ERROR);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(LoadIcon(nullptr, IDI_HAND), error);
    EXPECT_TRUE(DestroyIcon(error)); // stock icons survive DestroyIcon
    EXPECT_EQ(LoadIcon(nullptr, IDI_ERROR), error);
    EXPECT_EQ(LoadIcon(nullptr, MAKEINTRESOURCE(1)), nullptr);
    HDC memory = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateBitmap(32, 32, 1, 32, nullptr);
    SelectObject(memory, bitmap);
    DrawIcon(memory, 0, 0, error);
    EXPECT_EQ(GetPixel(memory, 16, 4), RGB(255, 0, 0)); // the red disc
    EXPECT_EQ(GetPixel(memory, 0, 0), RGB(0, 0, 0));    // a corner stays as it was
    DeleteDC(memory);
    DeleteObject(bitmap);
}

TEST(Icon, CopyImageScalesBitmaps) {
    uint32_t bits[2] = {0x000000FF, 0x00FF0000};
    HBITMAP source = CreateBitmap(2, 1, 1, 32, bits);
    // Scaling 2 by 1 to 4 by 2 makes each source pixel a 2 by 2 block, so (1, 1) comes from the
    // first pixel and (2, 0) from the second. LR_COPYDELETEORG deletes the source.
    HBITMAP copy = static_cast<HBITMAP>(CopyImage(source, IMAGE_BITMAP, 4, 2, LR_COPYDELETEORG));
    ASSERT_NE(copy, nullptr);
    const gdi::Bitmap& b = gdi::ObjectTable::Instance().Get<gdi::BitmapObject>(copy)->bitmap;
    EXPECT_EQ(b.Width(), 4);
    EXPECT_EQ(b.At(1, 1), 0x000000FFu);
    EXPECT_EQ(b.At(2, 0), 0x00FF0000u);
    EXPECT_EQ(GetObjectType(source), 0u); // the original was deleted
    DeleteObject(copy);
}

using WindowIcon = PaintTest;

TEST_F(WindowIcon, SetAndGetIcon) {
    HWND w = Make(WS_OVERLAPPEDWINDOW, {0, 0, 100, 100}, kGrey);
    HICON big = LoadIcon(nullptr, IDI_APPLICATION), small = TwoPixelIcon();
    // WM_SETICON returns the previous icon, which is 0 before any has been set.
    EXPECT_EQ(SendMessage(w, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big)), 0);
    // With no small icon set, ICON_SMALL2 falls back to the big one.
    EXPECT_EQ(SendMessage(w, WM_GETICON, ICON_SMALL2, 0), reinterpret_cast<LRESULT>(big));
    SendMessage(w, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
    EXPECT_EQ(SendMessage(w, WM_GETICON, ICON_SMALL, 0), reinterpret_cast<LRESULT>(small));
    EXPECT_EQ(SendMessage(w, WM_GETICON, ICON_BIG, 0), reinterpret_cast<LRESULT>(big));
    DestroyIcon(small);
}

} // namespace
} // namespace win::test
