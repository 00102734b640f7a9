/*
 * Tests the device context: the defaults of a new memory DC, setters and the values they refuse,
 * the rule that a bitmap is in one DC at a time, the SaveDC/RestoreDC stack, origin mapping,
 * window DCs and behaviour on bad handles. Most tests use MemoryDc. The window-DC tests build a
 * DeviceContext by hand, set its surface and origin before calling InitState, and one of them
 * registers it with ObjectTable to get an HDC.
 */
#include <gtest/gtest.h>

#include <functional>

#include "GdiTestUtil.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/RegionObject.h"

namespace win::gdi::test {
namespace {

TEST(DeviceContextTest, NewMemoryDcHasTheStockStateAndAMonochromePixel) {
    HDC dc = CreateCompatibleDC(nullptr);
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(GetObjectType(dc), OBJ_MEMDC);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), GetStockObject(BLACK_PEN));
    BITMAP info{};
    // GetObject returns the number of bytes it wrote, so a full BITMAP means success. The stock
    // bitmap of a new memory DC must be 1 x 1 at one bit per pixel.
    ASSERT_EQ(GetObject(GetCurrentObject(dc, OBJ_BITMAP), sizeof info, &info), static_cast<int>(sizeof info));
    EXPECT_EQ(info.bmWidth, 1);
    EXPECT_EQ(info.bmHeight, 1);
    EXPECT_EQ(info.bmBitsPixel, 1);
    EXPECT_EQ(GetBkColor(dc), RGB(255, 255, 255));
    EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0));
    EXPECT_EQ(GetBkMode(dc), OPAQUE);
    EXPECT_EQ(GetStretchBltMode(dc), BLACKONWHITE);
    EXPECT_EQ(GetROP2(dc), 13);
    EXPECT_EQ(GetTextAlign(dc), 0u);
    EXPECT_TRUE(DeleteDC(dc));
}

TEST(DeviceContextTest, SettersReturnThePreviousValueAndRefuseUnknownModes) {
    MemoryDc m(1, 1);
    EXPECT_EQ(SetBkColor(m.dc(), RGB(1, 2, 3)), RGB(255, 255, 255));
    EXPECT_EQ(SetTextColor(m.dc(), RGB(4, 5, 6)), RGB(0, 0, 0));
    EXPECT_EQ(SetBkMode(m.dc(), TRANSPARENT), OPAQUE);
    EXPECT_EQ(SetStretchBltMode(m.dc(), COLORONCOLOR), BLACKONWHITE);
    EXPECT_EQ(SetROP2(m.dc(), 7), 13);
    EXPECT_EQ(SetTextAlign(m.dc(), TA_RIGHT | TA_BASELINE), 0u);
    // 3, 0 and 17 are refused. Each setter returns 0 and keeps the earlier value, as the getters
    // below confirm.
    EXPECT_EQ(SetBkMode(m.dc(), 3), 0);
    EXPECT_EQ(SetStretchBltMode(m.dc(), 0), 0);
    EXPECT_EQ(SetROP2(m.dc(), 17), 0);
    EXPECT_EQ(GetBkColor(m.dc()), RGB(1, 2, 3));
    EXPECT_EQ(GetTextColor(m.dc()), RGB(4, 5, 6));
    EXPECT_EQ(GetBkMode(m.dc()), TRANSPARENT);
    EXPECT_EQ(GetStretchBltMode(m.dc()), COLORONCOLOR);
    EXPECT_EQ(GetROP2(m.dc()), 7);
    EXPECT_EQ(GetTextAlign(m.dc()), TA_RIGHT | TA_BASELINE);
}

TEST(DeviceContextTest, ABitmapIsSelectedIntoOneDcAtATime) {
    MemoryDc first(2, 2);
    HDC second = CreateCompatibleDC(nullptr);
    // first's bitmap is already in first's DC, so selecting it into second fails with
    // ERROR_INVALID_PARAMETER.
    EXPECT_EQ(SelectObject(second, first.bitmap()), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    // Reselecting into the DC that has it is fine and returns it.
    EXPECT_EQ(SelectObject(first.dc(), first.bitmap()), first.bitmap());
    HBITMAP other = CreateBitmap(3, 3, 1, 32, nullptr);
    // stock is second's default bitmap. Putting it back returns other, which frees other for the
    // reselect on the next line.
    HGDIOBJ stock = SelectObject(second, other);
    EXPECT_EQ(SelectObject(second, stock), other);
    // other is selected again so that DeleteDC must be what releases it.
    EXPECT_NE(SelectObject(second, other), nullptr);
    DeleteDC(second);
    // DeleteDC lets go of the bitmap, so it can be deleted now.
    EXPECT_TRUE(DeleteObject(other));
}

TEST(DeviceContextTest, RestoreDcTakesADepthOrACountBack) {
    // The states are background colours 1..4, and the saves after colours 1, 2 and 3 return depths
    // 1, 2 and 3. A negative value counts back from the top: -1 restores colour 3 and leaves depth
    // 2. A positive value names a depth: 2 restores colour 2 and leaves depth 1. 0, 4 and -4 name
    // no saved state, so the call fails and colour 4 and depth 3 stay.
    struct Case {
        int restore;
        bool ok;
        COLORREF bkAfter;
        int depthAfter;
    };
    // Four states A..D; saves happened after A, B and C.
    const Case cases[] = {
        {-1, true, 3, 2}, {-3, true, 1, 0}, {1, true, 1, 0},  {2, true, 2, 1},
        {3, true, 3, 2},  {0, false, 4, 3}, {4, false, 4, 3}, {-4, false, 4, 3},
    };
    for (const Case& c : cases) {
        MemoryDc m(1, 1);
        for (COLORREF color = 1; color <= 4; ++color) {
            SetBkColor(m.dc(), color);
            if (color < 4) {
                EXPECT_EQ(SaveDC(m.dc()), static_cast<int>(color));
            }
        }
        EXPECT_EQ(RestoreDC(m.dc(), c.restore), c.ok ? TRUE : FALSE) << c.restore;
        EXPECT_EQ(GetBkColor(m.dc()), c.bkAfter) << c.restore;
        // SaveDC returns the new depth, so the depth left is read as one less than its result.
        EXPECT_EQ(SaveDC(m.dc()), c.depthAfter + 1) << c.restore;
    }
}

TEST(DeviceContextTest, RestoreDcBringsBackObjectsOriginsAndClip) {
    MemoryDc m(4, 4);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    // saved holds m's bitmap, the stock brush, origin (0, 0) and no clip, and all of them must
    // come back after the changes below.
    int saved = SaveDC(m.dc());
    HBITMAP other = CreateBitmap(2, 2, 1, 32, nullptr);
    SelectObject(m.dc(), other);
    SelectObject(m.dc(), red);
    SetViewportOrgEx(m.dc(), 5, 6, nullptr);
    IntersectClipRect(m.dc(), 0, 0, 1, 1);
    ASSERT_TRUE(RestoreDC(m.dc(), saved));
    EXPECT_EQ(GetCurrentObject(m.dc(), OBJ_BITMAP), m.bitmap());
    EXPECT_EQ(GetCurrentObject(m.dc(), OBJ_BRUSH), GetStockObject(WHITE_BRUSH));
    POINT origin{};
    GetViewportOrgEx(m.dc(), &origin);
    EXPECT_EQ(origin, (POINT{0, 0}));
    RECT box{};
    EXPECT_EQ(GetClipBox(m.dc(), &box), SIMPLEREGION);
    EXPECT_EQ(box, (RECT{0, 0, 4, 4}));
    // Both were released by the restore, so both can go.
    EXPECT_TRUE(DeleteObject(other));
    EXPECT_TRUE(DeleteObject(red));
}

TEST(DeviceContextTest, RestoreDcKeepsTheCurrentObjectWhenTheSavedOneWasDeleted) {
    MemoryDc m(2, 2);
    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    SelectObject(m.dc(), blue);
    SaveDC(m.dc());
    SelectObject(m.dc(), GetStockObject(BLACK_BRUSH));
    // blue is no longer selected here, so deleting it succeeds.
    ASSERT_TRUE(DeleteObject(blue));
    // The saved brush no longer exists. The restore still succeeds and keeps the current brush.
    ASSERT_TRUE(RestoreDC(m.dc(), -1));
    EXPECT_EQ(GetCurrentObject(m.dc(), OBJ_BRUSH), GetStockObject(BLACK_BRUSH));
}

TEST(DeviceContextTest, ViewportAndWindowOriginsMoveLogicalCoordinates) {
    MemoryDc m(1, 1);
    POINT previous{};
    EXPECT_TRUE(SetViewportOrgEx(m.dc(), 10, 20, &previous));
    EXPECT_EQ(previous, (POINT{0, 0}));
    EXPECT_TRUE(OffsetViewportOrgEx(m.dc(), 1, 2, &previous));
    EXPECT_EQ(previous, (POINT{10, 20}));
    EXPECT_TRUE(SetWindowOrgEx(m.dc(), 3, 4, nullptr));
    POINT points[] = {{0, 0}, {5, 5}};
    // The viewport is now (11, 22) and the window (3, 4), so device = logical - window + viewport.
    // (0, 0) becomes (8, 18) and (5, 5) becomes (13, 23). DPtoLP reverses this.
    EXPECT_TRUE(LPtoDP(m.dc(), points, 2));
    EXPECT_EQ(points[0], (POINT{8, 18}));
    EXPECT_EQ(points[1], (POINT{13, 23}));
    EXPECT_TRUE(DPtoLP(m.dc(), points, 2));
    EXPECT_EQ(points[1], (POINT{5, 5}));
    EXPECT_TRUE(SetBrushOrgEx(m.dc(), 2, 3, &previous));
    // previous is overwritten here with the new brush origin, so only (2, 3) is checked.
    EXPECT_TRUE(GetBrushOrgEx(m.dc(), &previous));
    EXPECT_EQ(previous, (POINT{2, 3}));
}

// A window DC as the window layer makes one: a surface, the DC's origin on
// it and a visible region in DC coordinates.
TEST(DeviceContextTest, WindowDcClipRectsCombineSurfaceVisibleRegionAndClip) {
    Bitmap surface(20, 20, 32);
    DeviceContext dc;
    dc.surface = &surface;
    dc.deviceOrigin = {5, 5};
    // surface and deviceOrigin are set before InitState. Target must then be the surface, with no
    // bitmap selected.
    dc.InitState();
    EXPECT_EQ(dc.Target(), &surface);
    EXPECT_EQ(dc.state.bitmap, nullptr);

    // With no visible region or clip, the requested 0..30 is cut to the 20 x 20 surface.
    EXPECT_EQ(dc.ClipRects({0, 0, 30, 30}), (std::vector<Rect>{{0, 0, 20, 20}}));
    // An L shape in DC coordinates. Through origin (5, 5) it covers surface 5..15 minus the 5..10
    // square.
    dc.visRegion = Region(Rect{0, 0, 10, 10}).Subtract(Region(Rect{0, 0, 5, 5}));
    EXPECT_EQ(dc.ClipRects({0, 0, 30, 30}), (std::vector<Rect>{{10, 5, 15, 10}, {5, 10, 15, 15}}));
    // The clip 2..8 in DC coordinates is 7..13 on the surface. Intersected with the L, it leaves
    // two bands.
    dc.state.clip = Region(Rect{2, 2, 8, 8});
    EXPECT_EQ(dc.ClipRects({0, 0, 30, 30}), (std::vector<Rect>{{10, 7, 13, 10}, {7, 10, 13, 13}}));
    // The requested rectangle crops the result as well, here at 12.
    EXPECT_EQ(dc.ClipRects({0, 0, 12, 12}), (std::vector<Rect>{{10, 7, 12, 10}, {7, 10, 12, 12}}));
    // The expected bounds match the 10 x 10 box of the visible region in DC coordinates, not the
    // 20 x 20 surface.
    EXPECT_EQ(dc.DcBounds(), (Rect{0, 0, 10, 10}));
}

TEST(DeviceContextTest, WindowDcRefusesBitmaps) {
    Bitmap surface(4, 4, 32);
    auto owned = std::make_unique<DeviceContext>();
    owned->surface = &surface;
    owned->InitState();
    // ObjectTable takes ownership of the DC and returns its handle. surface lives on the stack, so
    // DeleteDC below has to run before the test ends.
    HDC dc = static_cast<HDC>(ObjectTable::Instance().Add(std::move(owned)));
    HBITMAP bitmap = CreateBitmap(2, 2, 1, 32, nullptr);
    EXPECT_EQ(GetObjectType(dc), OBJ_DC);
    // A DC drawing to a surface refuses bitmaps. Its HORZRES is the surface width, 4.
    EXPECT_EQ(SelectObject(dc, bitmap), nullptr);
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 4);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

// Every call with a handle that is stale, of another kind, null or made up
// fails with its failure value, and none of them crashes.
TEST(DeviceContextTest, BadHandlesFailCleanly) {
    HDC stale = CreateCompatibleDC(nullptr);
    DeleteDC(stale);
    HBRUSH brush = CreateSolidBrush(0);
    const HDC bad[] = {stale, reinterpret_cast<HDC>(brush), nullptr,
                       reinterpret_cast<HDC>(uintptr_t{0x1234})};
    for (HDC dc : bad) {
        POINT p{};
        RECT r{};
        // LastError is cleared first, so the check after DeleteDC proves that this call set
        // ERROR_INVALID_HANDLE.
        SetLastError(0);
        EXPECT_EQ(DeleteDC(dc), FALSE);
        EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
        EXPECT_EQ(SelectObject(dc, brush), nullptr);
        EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), nullptr);
        EXPECT_EQ(SetBkColor(dc, 0), CLR_INVALID);
        EXPECT_EQ(GetTextColor(dc), CLR_INVALID);
        EXPECT_EQ(SetBkMode(dc, OPAQUE), 0);
        EXPECT_EQ(SetTextAlign(dc, 0), GDI_ERROR);
        EXPECT_EQ(SaveDC(dc), 0);
        EXPECT_EQ(RestoreDC(dc, -1), FALSE);
        EXPECT_EQ(SetViewportOrgEx(dc, 0, 0, &p), FALSE);
        EXPECT_EQ(GetClipBox(dc, &r), ERROR);
        EXPECT_EQ(IntersectClipRect(dc, 0, 0, 1, 1), ERROR);
        EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 0);
        EXPECT_EQ(CreateCompatibleBitmap(dc, 1, 1), nullptr);
        // Null is skipped because CreateCompatibleDC(nullptr) makes a new memory DC instead of
        // failing.
        if (dc) {
            EXPECT_EQ(CreateCompatibleDC(dc), nullptr);
        }
    }
    MemoryDc m(1, 1);
    // stale now stands for an object handle whose DC has been deleted.
    const HGDIOBJ badObjects[] = {stale, nullptr, reinterpret_cast<HGDIOBJ>(uintptr_t{0x1234})};
    for (HGDIOBJ object : badObjects) {
        EXPECT_EQ(SelectObject(m.dc(), object), nullptr);
        EXPECT_EQ(DeleteObject(object), FALSE);
        EXPECT_EQ(GetObject(object, 0, nullptr), 0);
        EXPECT_EQ(GetObjectType(object), 0u);
    }
    // None of the failed selects changed the good DC, whose background is still the default white.
    EXPECT_EQ(GetBkColor(m.dc()), RGB(255, 255, 255));
    DeleteObject(brush);
}

} // namespace
} // namespace win::gdi::test
