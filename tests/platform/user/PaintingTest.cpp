/*
 * Tests of the painting code on the headless screen. They cover Z order and clipping between
 * overlapping children, the message order of one paint, update-region arithmetic, the erase result
 * reaching PAINTSTRUCT, calls on destroyed handles and ScrollWindowEx. Painting::Build makes the
 * shared Scene and drains the queue, so a test starts from a fully painted screen. Each test then
 * checks pixels with At or the message names in Log.
 */
#include <gtest/gtest.h>

#include "tests/platform/user/PaintFixture.h"

namespace win::test {
namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

// A top-level window without a frame at (10, 10), 200 x 150, grey, and two
// overlapping children: red below, green above (created first: on top).
struct Scene {
    HWND top, red, green;
};

} // namespace

class Painting : public PaintTest {
  protected:
    // topStyle and childStyle are OR-ed onto fixed styles, so one builder serves each clipping
    // variant.
    Scene Build(DWORD topStyle, DWORD childStyle) {
        Scene s;
        s.top = Make(WS_POPUP | WS_VISIBLE | topStyle, {10, 10, 210, 160}, kGrey);
        // Win32 puts each new child below its older siblings.
        s.green = Make(kChild | childStyle, {60, 60, 140, 140}, kGreen, s.top);
        // Child rectangles are in parent client coordinates; with the frameless parent at (10,
        // 10), red covers screen 30..110 and green 70..150.
        s.red = Make(kChild | childStyle, {20, 20, 100, 100}, kRed, s.top);
        Drain();
        return s;
    }
};

TEST_F(Painting, OverlappingChildrenPaintInZOrder) {
    Scene s = Build(0, WS_CLIPSIBLINGS);
    EXPECT_EQ(At(15, 15), kGrey);  // the parent
    EXPECT_EQ(At(35, 35), kRed);   // red alone
    EXPECT_EQ(At(80, 80), kGreen); // the overlap: green is above
    EXPECT_EQ(At(140, 140), kGreen);
    // (300, 200) lies outside the parent (10..210 by 10..160), so the desktop shows there.
    EXPECT_EQ(At(300, 200), gdi::ColorFromPixel(display::Headless::kDesktopPixel));

    // Red paints again; with WS_CLIPSIBLINGS it cannot reach green's part.
    InvalidateRect(s.red, nullptr, TRUE);
    UpdateWindow(s.red);
    EXPECT_EQ(At(80, 80), kGreen);
}

TEST_F(Painting, WithoutClipSiblingsTheLastPainterWins) {
    Scene s = Build(0, 0);
    InvalidateRect(s.red, nullptr, TRUE);
    UpdateWindow(s.red);
    // Without the clip, repainting red writes over the overlap at screen (80, 80).
    EXPECT_EQ(At(80, 80), kRed);
}

TEST_F(Painting, ClipChildrenKeepsAParentOffItsChildren) {
    struct Case {
        DWORD topStyle;
        COLORREF overChild;
    } cases[] = {{WS_CLIPCHILDREN, kRed}, {0, kGrey}};
    for (const Case& c : cases) {
        Scene s = Build(c.topStyle, WS_CLIPSIBLINGS);
        // Only the parent paints again, whole.
        RedrawWindow(s.top, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_NOCHILDREN | RDW_UPDATENOW);
        EXPECT_EQ(At(35, 35), c.overChild) << std::hex << c.topStyle;
        // Each case destroys its scene, so the next case's windows are the only ones there.
        DestroyWindow(s.top);
    }
}

TEST_F(Painting, MessagesOfOnePaintInOrder) {
    HWND w = Make(WS_POPUP | WS_VISIBLE | WS_BORDER, {0, 0, 50, 40}, kRed);
    Drain();
    Log().clear();
    RedrawWindow(w, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
    RECT update;
    EXPECT_TRUE(GetUpdateRect(w, &update, FALSE));
    // GetUpdateRect is in client coordinates: a one-pixel border on the 50 by 40 window leaves 48
    // by 38.
    EXPECT_EQ(update, (Rect{0, 0, 48, 38}));
    Drain();
    // ColourProc logs a name before handling it, so WM_NCPAINT and WM_ERASEBKGND coming after
    // WM_PAINT means they arrive from within BeginPaint.
    EXPECT_EQ(Log(), (std::vector<std::string>{"WM_PAINT", "WM_NCPAINT", "WM_ERASEBKGND"}));
    EXPECT_FALSE(GetUpdateRect(w, &update, FALSE));
    // With nothing invalid, the rectangle is still written, as empty.
    EXPECT_EQ(update, Rect{});

    // Without RDW_ERASE there is nothing to erase; without RDW_FRAME no frame.
    Log().clear();
    InvalidateRect(w, nullptr, FALSE);
    Drain();
    EXPECT_EQ(Log(), (std::vector<std::string>{"WM_PAINT"}));
}

TEST_F(Painting, UpdateRegionsAddAndSubtract) {
    HWND w = Make(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100}, kRed);
    Drain();
    RECT a{10, 10, 30, 30}, b{20, 20, 50, 40};
    InvalidateRect(w, &a, FALSE);
    InvalidateRect(w, &b, FALSE);
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    // The union of a and b is not a rectangle, so the region is complex; its bounding box spans
    // both.
    EXPECT_EQ(GetUpdateRgn(w, region, FALSE), COMPLEXREGION);
    RECT box;
    GetRgnBox(region, &box);
    EXPECT_EQ(box, (Rect{10, 10, 50, 40}));
    // (45, 25) lies only in b; (15, 35) is inside the bounding box but in neither rectangle.
    EXPECT_TRUE(PtInRegion(region, 45, 25));
    EXPECT_FALSE(PtInRegion(region, 15, 35));

    ValidateRect(w, &b);
    EXPECT_EQ(GetUpdateRgn(w, region, FALSE), COMPLEXREGION); // an L: a less b
    ValidateRgn(w, nullptr);
    EXPECT_EQ(GetUpdateRgn(w, region, FALSE), NULLREGION);

    // Outside the client area nothing is taken in.
    RECT outside{200, 200, 300, 300};
    // The rectangle lies wholly outside the 100 by 100 client area, so the update region stays
    // empty.
    InvalidateRect(w, &outside, FALSE);
    EXPECT_FALSE(GetUpdateRect(w, nullptr, FALSE));
    DeleteObject(region);
}

TEST_F(Painting, EraseResultReachesPaintStruct) {
    struct Erase {
        // WM_ERASEBKGND returns the window's user data. A zero result leaves fErase set in the
        // PAINTSTRUCT, and a nonzero one clears it.
        static LRESULT Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
            if (message == WM_ERASEBKGND) return GetWindowLong(hwnd, GWL_USERDATA);
            if (message == WM_PAINT) {
                PAINTSTRUCT ps;
                BeginPaint(hwnd, &ps);
                Log().push_back(ps.fErase ? "fErase" : "erased");
                EndPaint(hwnd, &ps);
                return 0;
            }
            return DefWindowProc(hwnd, message, wParam, lParam);
        }
    };
    WNDCLASSEX wc;
    wc.lpfnWndProc = Erase::Proc;
    wc.lpszClassName = "Erase";
    RegisterClassEx(&wc);
    HWND w = CreateWindowEx(0, "Erase", "", WS_POPUP | WS_VISIBLE, 0, 0, 20, 20, nullptr, nullptr, nullptr,
                            nullptr);
    for (LONG erased : {0, 1}) {
        SetWindowLong(w, GWL_USERDATA, erased);
        // Draining before clearing keeps the paint from creation, or from the previous pass, out
        // of the log.
        Drain();
        Log().clear();
        InvalidateRect(w, nullptr, TRUE);
        Drain();
        EXPECT_EQ(Log(), std::vector<std::string>{erased ? "erased" : "fErase"});
    }
}

TEST_F(Painting, StaleHandlesFailCleanly) {
    HWND w = Make(WS_POPUP, {0, 0, 10, 10}, kRed);
    DestroyWindow(w);
    PAINTSTRUCT ps;
    EXPECT_EQ(BeginPaint(w, &ps), nullptr);
    EXPECT_FALSE(InvalidateRect(w, nullptr, TRUE));
    EXPECT_FALSE(UpdateWindow(w));
    EXPECT_EQ(GetDC(w), nullptr);
    // Checked right after GetDC, so the error code is the one GetDC set.
    EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
    EXPECT_EQ(SetWindowRgn(w, nullptr, TRUE), 0);
    EXPECT_EQ(ReleaseDC(w, reinterpret_cast<HDC>(CreateRectRgn(0, 0, 1, 1))), 0); // not a DC of ours
    // A handle that never named a window fails too; ps is null, so BeginPaint must reject the
    // handle before touching it.
    EXPECT_EQ(BeginPaint(MakeHandle<HWND>(0x1234), nullptr), nullptr);
}

} // namespace win::test

namespace win::test {

// A window whose top half is red and bottom half green, scrolled up by 10.
TEST_F(Painting, ScrollWindowMovesPixelsAndInvalidatesWhatItUncovers) {
    HWND w = Make(WS_POPUP | WS_VISIBLE, {0, 0, 40, 40}, kGrey);
    Drain();
    // Drawing through GetDC outside WM_PAINT puts the two halves on screen directly; only a later
    // repaint turns them grey.
    HDC hdc = GetDC(w);
    HBRUSH red = CreateSolidBrush(kRed), green = CreateSolidBrush(kGreen);
    RECT top{0, 0, 40, 20}, bottom{0, 20, 40, 40};
    FillRect(hdc, &top, red);
    FillRect(hdc, &bottom, green);
    ReleaseDC(w, hdc);
    DeleteObject(red);
    DeleteObject(green);

    RECT uncovered;
    EXPECT_EQ(ScrollWindowEx(w, 0, -10, nullptr, nullptr, nullptr, &uncovered, SW_INVALIDATE), SIMPLEREGION);
    // Scrolling by -10 moves rows 10..39 to 0..29, leaving the bottom ten rows uncovered.
    EXPECT_EQ(uncovered, (Rect{0, 30, 40, 40}));
    // The window sits at (0, 0) without a frame, so screen and client coordinates agree in these
    // checks.
    EXPECT_EQ(At(5, 5), kRed);
    EXPECT_EQ(At(5, 15), kGreen); // moved up from 25
    RECT update;
    // SW_INVALIDATE adds the uncovered strip to the update region, so the update rectangle equals
    // that strip.
    EXPECT_TRUE(GetUpdateRect(w, &update, FALSE));
    EXPECT_EQ(update, uncovered);
    Drain();
    EXPECT_EQ(At(5, 35), kGrey); // painted again by the window
}

} // namespace win::test
