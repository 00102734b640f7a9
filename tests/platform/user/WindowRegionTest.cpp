/*
 * Tests window shape regions: an L-shaped child and an L-shaped top-level window must paint and
 * hit-test only inside the shape, give back an equal copy, and return to their full rectangle once
 * the shape is removed. LShape builds a new region on each call.
 */
#include <gtest/gtest.h>

#include "tests/platform/user/PaintFixture.h"

namespace win::test {

using WindowRegion = PaintTest;

// An L-shaped child: its top-left 20 x 20 square is cut away.
HRGN LShape() {
    HRGN l = CreateRectRgn(20, 0, 40, 40);
    HRGN foot = CreateRectRgn(0, 20, 20, 40);
    // The union of the 20-to-40 column and the lower-left square leaves only the top-left square
    // out; foot can go because CombineRgn wrote the result into l.
    CombineRgn(l, l, foot, RGN_OR);
    DeleteObject(foot);
    return l;
}

TEST_F(WindowRegion, ShapesPaintingAndHitTesting) {
    HWND top = Make(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100}, kGrey);
    HWND child = Make(WS_CHILD | WS_VISIBLE, {10, 10, 50, 50}, kRed, top);
    ASSERT_EQ(SetWindowRgn(child, LShape(), TRUE), 1);
    Drain();
    // The child is at (10, 10) on a borderless parent at (0, 0), so screen (15, 15) is (5, 5) in
    // the child, inside the cut square.
    EXPECT_EQ(At(15, 15), kGrey); // cut away: the parent shows
    EXPECT_EQ(At(35, 15), kRed);
    EXPECT_EQ(At(15, 35), kRed);

    EXPECT_EQ(SendMessage(child, WM_NCHITTEST, 0, MAKELPARAM(15, 15)), HTNOWHERE);
    EXPECT_EQ(SendMessage(child, WM_NCHITTEST, 0, MAKELPARAM(35, 15)), HTCLIENT);
    EXPECT_EQ(WindowFromPoint({15, 15}), top);
    EXPECT_EQ(WindowFromPoint({35, 15}), child);

    HRGN copy = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(GetWindowRgn(child, copy), COMPLEXREGION);
    HRGN expected = LShape();
    EXPECT_TRUE(EqualRgn(copy, expected));

    // Removing the shape gives the whole rectangle back.
    SetWindowRgn(child, nullptr, TRUE);
    Drain();
    EXPECT_EQ(At(15, 15), kRed);
    EXPECT_EQ(GetWindowRgn(child, copy), RGN_ERROR);
    DeleteObject(copy);
    DeleteObject(expected);
}

TEST_F(WindowRegion, ShapedTopLevelWindowOnTheScreen) {
    HWND top = Make(WS_POPUP | WS_VISIBLE, {50, 50, 90, 90}, kRed);
    SetWindowRgn(top, LShape(), TRUE);
    Drain();
    const display::Headless::SurfaceState* surface = screen->Surface(top);
    ASSERT_NE(surface, nullptr);
    EXPECT_TRUE(surface->shaped);
    // The window starts at (50, 50), so (55, 55) falls in the cut square and the desktop shows
    // through.
    EXPECT_EQ(At(55, 55), gdi::ColorFromPixel(display::Headless::kDesktopPixel));
    EXPECT_EQ(At(75, 55), kRed);
    EXPECT_EQ(At(55, 75), kRed);
}

} // namespace win::test
