/*
 * Checks how a memory DC's clip region is built and read back: intersecting and excluding
 * rectangles, offsetting, combining regions, copying the clip out with GetClipRgn, and how the
 * clip relates to device and logical coordinates. Each test makes a fresh MemoryDc and changes its
 * clip through the public calls. It then reads the result with GetClipBox, PtVisible or
 * RectVisible, or as the rectangle list ClipRectsOf takes from the DC object behind the handle.
 */
#include <gtest/gtest.h>

#include "GdiTestUtil.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiLookup.h"

namespace win::gdi::test {
namespace {

// Finds the DC object behind the handle and lists its clip rectangles inside a -100..100 square.
// That square covers every DC these tests make, so the list shows the region's whole banding and
// no part of it is cropped.
std::vector<Rect> ClipRectsOf(HDC hdc) {
    return LookupDc(hdc)->ClipRects({-100, -100, 100, 100});
}

TEST(ClipTest, RectangleOperationsNarrowTheDrawableArea) {
    MemoryDc m(10, 10);
    RECT box{};
    EXPECT_EQ(GetClipBox(m.dc(), &box), SIMPLEREGION);
    EXPECT_EQ(box, (RECT{0, 0, 10, 10}));
    // Intersecting with 2..8 on both axes leaves one 6 x 6 square, so the result is SIMPLEREGION.
    EXPECT_EQ(IntersectClipRect(m.dc(), 8, 8, 2, 2), SIMPLEREGION); // corners put in order
    // Cutting 4..6 out of the middle leaves a ring, stored as four bands: a full-width top strip,
    // the two sides of the hole and a full-width bottom strip.
    EXPECT_EQ(ExcludeClipRect(m.dc(), 4, 4, 6, 6), COMPLEXREGION);
    EXPECT_EQ(GetClipBox(m.dc(), &box), COMPLEXREGION);
    EXPECT_EQ(box, (RECT{2, 2, 8, 8}));
    EXPECT_EQ(ClipRectsOf(m.dc()),
              (std::vector<Rect>{{2, 2, 8, 4}, {2, 4, 4, 6}, {6, 4, 8, 6}, {2, 6, 8, 8}}));
    // Offsetting by 5 moves the ring to 7..13 and the hole to 9..11. The bitmap is only 10 wide,
    // so the box ends at 10.
    EXPECT_EQ(OffsetClipRgn(m.dc(), 5, 5), COMPLEXREGION);
    EXPECT_EQ(GetClipBox(m.dc(), &box), COMPLEXREGION);
    EXPECT_EQ(box, (RECT{7, 7, 10, 10})); // limited to the bitmap
    EXPECT_TRUE(PtVisible(m.dc(), 7, 7));
    EXPECT_FALSE(PtVisible(m.dc(), 9, 9)); // the excluded hole moved along
    EXPECT_FALSE(PtVisible(m.dc(), 2, 2));
    // 0..1 misses the remaining 7..10 area, so the clip becomes empty and the box reads as an
    // all-zero RECT.
    EXPECT_EQ(IntersectClipRect(m.dc(), 0, 0, 1, 1), NULLREGION);
    EXPECT_EQ(GetClipBox(m.dc(), &box), NULLREGION);
    EXPECT_EQ(box, RECT{});
    // Selecting a null region drops the clip, and the whole 10 x 10 bitmap is drawable again.
    EXPECT_EQ(SelectClipRgn(m.dc(), nullptr), SIMPLEREGION);
    EXPECT_EQ(ClipRectsOf(m.dc()), (std::vector<Rect>{{0, 0, 10, 10}}));
}

TEST(ClipTest, ExcludeWithoutAClipStartsFromTheWholeDc) {
    MemoryDc m(4, 2);
    // Excluding column 1 of the 4 x 2 DC leaves the columns on either side of it.
    EXPECT_EQ(ExcludeClipRect(m.dc(), 1, 0, 2, 2), COMPLEXREGION);
    EXPECT_EQ(ClipRectsOf(m.dc()), (std::vector<Rect>{{0, 0, 1, 2}, {2, 0, 4, 2}}));
}

// The clip region lives in device units: set through logical coordinates,
// it stays in place when the origin moves later, and GetClipBox answers in
// the logical coordinates of the moment.
TEST(ClipTest, ClipIsKeptInDeviceUnits) {
    MemoryDc m(10, 10);
    SetViewportOrgEx(m.dc(), 3, 0, nullptr);
    IntersectClipRect(m.dc(), 0, 0, 2, 2);
    // Under viewport origin (3, 0), logical 0..2 is stored as device 3..5.
    EXPECT_EQ(ClipRectsOf(m.dc()), (std::vector<Rect>{{3, 0, 5, 2}}));
    SetViewportOrgEx(m.dc(), 0, 0, nullptr);
    EXPECT_EQ(ClipRectsOf(m.dc()), (std::vector<Rect>{{3, 0, 5, 2}}));
    SetWindowOrgEx(m.dc(), 1, 1, nullptr);
    RECT box{};
    GetClipBox(m.dc(), &box);
    // Logical = device - viewport origin + window origin, so device (3, 0) now reads as (4, 1).
    EXPECT_EQ(box, (RECT{4, 1, 6, 3}));
    // inside lies within logical 4..6 x 1..3. outside stops at x 3 and misses the clip.
    RECT inside{4, 1, 5, 2}, outside{0, 0, 3, 3};
    EXPECT_TRUE(RectVisible(m.dc(), &inside));
    EXPECT_FALSE(RectVisible(m.dc(), &outside));
}

TEST(ClipTest, ExtSelectClipRgnModes) {
    struct Case {
        int mode;
        int result;
        std::vector<Rect> rects;
    };
    // Existing clip {0,0,4,4}; the region given is {2,2,6,6}; the DC is 8 x 8.
    const Case cases[] = {
        {RGN_AND, SIMPLEREGION, {{2, 2, 4, 4}}},
        {RGN_OR, COMPLEXREGION, {{0, 0, 4, 2}, {0, 2, 6, 4}, {2, 4, 6, 6}}},
        {RGN_XOR, COMPLEXREGION, {{0, 0, 4, 2}, {0, 2, 2, 4}, {4, 2, 6, 4}, {2, 4, 6, 6}}},
        {RGN_DIFF, COMPLEXREGION, {{0, 0, 4, 2}, {0, 2, 2, 4}}},
        {RGN_COPY, SIMPLEREGION, {{2, 2, 6, 6}}},
    };
    // Both regions are made once. Each pass uses a new DC and selects first as the clip before
    // combining, so no mode sees another mode's result.
    HRGN first = CreateRectRgn(0, 0, 4, 4), second = CreateRectRgn(2, 2, 6, 6);
    for (const Case& c : cases) {
        MemoryDc m(8, 8);
        ASSERT_EQ(SelectClipRgn(m.dc(), first), SIMPLEREGION);
        EXPECT_EQ(ExtSelectClipRgn(m.dc(), second, c.mode), c.result) << c.mode;
        EXPECT_EQ(ClipRectsOf(m.dc()), c.rects) << c.mode;
    }
    MemoryDc m(8, 8);
    // The DC keeps a copy: changing the region afterwards changes nothing.
    SelectClipRgn(m.dc(), first);
    // The clip still reads 0..4 after first moves, which shows the DC keeps no link to the
    // handle's region.
    OffsetRgn(first, 1, 1);
    EXPECT_EQ(ClipRectsOf(m.dc()), (std::vector<Rect>{{0, 0, 4, 4}}));
    // A null region fails, and so does mode 9, which is none of the five listed above.
    EXPECT_EQ(ExtSelectClipRgn(m.dc(), nullptr, RGN_AND), ERROR);
    EXPECT_EQ(ExtSelectClipRgn(m.dc(), second, 9), ERROR);
    // SelectObject with a region selects it as the clip region.
    EXPECT_EQ(SelectObject(m.dc(), second), reinterpret_cast<HGDIOBJ>(SIMPLEREGION));
    EXPECT_EQ(ClipRectsOf(m.dc()), (std::vector<Rect>{{2, 2, 6, 6}}));
    DeleteObject(first);
    DeleteObject(second);
}

TEST(ClipTest, GetClipRgnCopiesTheClipInDeviceUnits) {
    MemoryDc m(8, 8);
    HRGN out = CreateRectRgn(0, 0, 0, 0);
    // Before any clip is set, the call returns 0.
    EXPECT_EQ(GetClipRgn(m.dc(), out), 0);
    SetViewportOrgEx(m.dc(), 2, 2, nullptr);
    IntersectClipRect(m.dc(), 0, 0, 3, 3);
    // Logical 0..3 under viewport origin (2, 2) comes back as device 2..5.
    EXPECT_EQ(GetClipRgn(m.dc(), out), 1);
    RECT box{};
    GetRgnBox(out, &box);
    EXPECT_EQ(box, (RECT{2, 2, 5, 5}));
    // -1 is returned when either the region or the DC handle is null.
    EXPECT_EQ(GetClipRgn(m.dc(), nullptr), -1);
    EXPECT_EQ(GetClipRgn(nullptr, out), -1);
    DeleteObject(out);
}

} // namespace
} // namespace win::gdi::test
