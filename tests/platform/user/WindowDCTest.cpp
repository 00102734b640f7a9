/*
 * Checks window device contexts on a headless screen: where each kind of DC puts its origin, how
 * clipping styles and GetDCEx flags keep drawing out of children and siblings, how an extra region
 * narrows or cuts the drawable area, and what a hidden window's DC can reach. Each test builds
 * windows with Make and a fill colour, calls Drain so they are painted, draws through a DC,
 * releases it and then reads screen pixels with At.
 */
#include <gtest/gtest.h>

#include "tests/platform/user/PaintFixture.h"

namespace win::test {

using WindowDC = PaintTest;

// A bordered top-level window at (10, 10) with a bordered child at (5, 5)
// of its client area: each DC's (0, 0) lands on a different screen pixel.
TEST_F(WindowDC, OriginsOfEachKindOfDc) {
    HWND top = Make(WS_POPUP | WS_VISIBLE | WS_BORDER, {10, 10, 70, 60}, kGrey);
    HWND child = Make(WS_CHILD | WS_VISIBLE | WS_BORDER, {5, 5, 25, 25}, kGrey, top);
    Drain();
    struct Case {
        const char* name;
        HDC hdc;
        HWND owner;
        // screen is where the DC's (0, 0) should land; the table implies a one-pixel border: 10 +
        // 1 = 11 for top's client, 11 + 5 = 16 for the child's window, 16 + 1 = 17 for its client.
        Point screen;
    } cases[] = {
        {"GetWindowDC(top)", GetWindowDC(top), top, {10, 10}},
        {"GetDC(top)", GetDC(top), top, {11, 11}},
        {"GetWindowDC(child)", GetWindowDC(child), child, {16, 16}},
        {"GetDC(child)", GetDC(child), child, {17, 17}},
        {"GetDCEx(child, DCX_WINDOW)", GetDCEx(child, nullptr, DCX_WINDOW), child, {16, 16}},
    };
    for (const Case& c : cases) {
        // Repainting the whole tree, frames and children included, wipes the previous case's blue
        // pixel first.
        RedrawWindow(top, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
        Drain();
        ASSERT_NE(c.hdc, nullptr) << c.name;
        EXPECT_EQ(WindowFromDC(c.hdc), c.owner) << c.name;
        SetPixel(c.hdc, 0, 0, kBlue);
        EXPECT_EQ(ReleaseDC(c.owner, c.hdc), 1) << c.name;
        EXPECT_EQ(At(c.screen.x, c.screen.y), kBlue) << c.name;
        // The diagonal neighbour stays grey, so the blue pixel sits exactly at c.screen.
        EXPECT_EQ(At(c.screen.x + 1, c.screen.y + 1), kGrey) << c.name;
    }
}

// Filling the whole client area of the parent through DCs with different
// clipping, and looking where the children are.
TEST_F(WindowDC, ChildAndSiblingClipping) {
    struct Case {
        const char* name;
        DWORD parentStyle;
        DWORD childStyle;
        DWORD flags;
        bool viaChild; // draw through the lower child instead of the parent
        // overChild is the expected colour at (20, 20), inside red only; overUpperSibling at (45,
        // 45), where red and green overlap.
        COLORREF overChild, overUpperSibling;
    } cases[] = {
        {"parent, no clipping styles", 0, WS_CLIPSIBLINGS, DCX_USESTYLE, false, kBlue, kBlue},
        {"parent with WS_CLIPCHILDREN", WS_CLIPCHILDREN, WS_CLIPSIBLINGS, DCX_USESTYLE, false, kRed, kGreen},
        {"DCX_CLIPCHILDREN asked", 0, WS_CLIPSIBLINGS, DCX_CLIPCHILDREN, false, kRed, kGreen},
        {"lower child without WS_CLIPSIBLINGS", 0, 0, DCX_USESTYLE, true, kBlue, kBlue},
        {"lower child with WS_CLIPSIBLINGS", 0, WS_CLIPSIBLINGS, DCX_USESTYLE, true, kBlue, kGreen},
        {"DCX_CLIPSIBLINGS asked", 0, 0, DCX_CLIPSIBLINGS, true, kBlue, kRed}, // red had painted over green
    };
    for (const Case& c : cases) {
        HWND top = Make(WS_POPUP | WS_VISIBLE | c.parentStyle, {0, 0, 100, 100}, kGrey);
        Make(WS_CHILD | WS_VISIBLE | c.childStyle, {40, 40, 80, 80}, kGreen, top); // first: on top
        HWND red = Make(WS_CHILD | WS_VISIBLE | c.childStyle, {10, 10, 50, 50}, kRed, top);
        Drain();
        HWND target = c.viaChild ? red : top;
        HDC hdc = GetDCEx(target, nullptr, c.flags);
        HBRUSH blue = CreateSolidBrush(kBlue);
        // Far larger than any window, so only the DC's clipping decides which pixels turn blue.
        RECT all{-100, -100, 200, 200};
        FillRect(hdc, &all, blue);
        DeleteObject(blue);
        ReleaseDC(target, hdc);
        EXPECT_EQ(At(20, 20), c.overChild) << c.name;
        EXPECT_EQ(At(45, 45), c.overUpperSibling) << c.name;
        // (60, 60) lies in green alone: a DC of red cannot reach it, while a parent DC gives the
        // same result as at the overlap.
        EXPECT_EQ(At(60, 60), c.viaChild ? kGreen : c.overUpperSibling) << c.name; // green alone
        // Removing the tree keeps these windows from sitting under the next case's.
        DestroyWindow(top);
    }
}

TEST_F(WindowDC, IntersectAndExcludeRegionsInScreenCoordinates) {
    HWND top = Make(WS_POPUP | WS_VISIBLE, {20, 20, 80, 80}, kGrey);
    Drain();
    struct Case {
        DWORD flag;
        COLORREF inside, outside;
    } cases[] = {{DCX_INTERSECTRGN, kBlue, kGrey}, {DCX_EXCLUDERGN, kGrey, kBlue}};
    for (const Case& c : cases) {
        // Repaint to grey so the first case's blue does not carry into the second.
        InvalidateRect(top, nullptr, TRUE);
        Drain();
        HDC hdc = GetDCEx(top, CreateRectRgn(30, 30, 40, 40), c.flag); // the DC owns the region
        HBRUSH blue = CreateSolidBrush(kBlue);
        RECT all{0, 0, 60, 60};
        FillRect(hdc, &all, blue);
        DeleteObject(blue);
        ReleaseDC(top, hdc);
        // The region is in screen coordinates: top sits at (20, 20), so the fill covers screen 20
        // to 80, with (35, 35) inside the region and (25, 25) outside.
        EXPECT_EQ(At(35, 35), c.inside);
        EXPECT_EQ(At(25, 25), c.outside);
    }
}

TEST_F(WindowDC, ScreenDcAndHiddenWindows) {
    HDC screenDc = GetDC(nullptr);
    ASSERT_NE(screenDc, nullptr);
    EXPECT_EQ(ReleaseDC(nullptr, screenDc), 1);
    // A hidden window's DC draws nowhere.
    HWND hidden = Make(WS_POPUP, {0, 0, 10, 10}, kGrey);
    HDC hdc = GetDC(hidden);
    RECT box;
    // NULLREGION means the clip box is empty, so nothing drawn through this DC reaches the screen.
    EXPECT_EQ(GetClipBox(hdc, &box), NULLREGION);
    ReleaseDC(hidden, hdc);
}

} // namespace win::test
