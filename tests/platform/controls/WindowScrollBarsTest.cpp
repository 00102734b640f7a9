/*
 * Checks the scroll bars that ordinary windows get from WS_HSCROLL and WS_VSCROLL: how much client
 * area they take, where they sit and how they hit-test, how SetScrollInfo shows, hides or disables
 * them, how a press on one turns into WM_HSCROLL notices to the window itself, that installing the
 * support twice is harmless, and how they paint. Windows come from MakeScrolled with a 1-pixel
 * border, so a 120 x 100 window has a 118 x 98 area inside the frame and each bar is 16 pixels
 * thick.
 */
#include <gtest/gtest.h>

#include "platform/controls/ScrollBarApi.h"
#include "platform/controls/WindowScrollBars.h"
#include "tests/platform/controls/CommonControlsFixture.h"

namespace win::test {
namespace {

class WindowScrollBarsTest : public ControlsTest {
  protected:
    // A bordered child 120 x 100 of the recording class, so that its own
    // scroll notices are recorded.
    HWND MakeScrolled(DWORD bars) {
        // The border takes 1 pixel on each side, and every rectangle the tests expect is worked
        // out from that.
        return CreateWindowEx(0, "NoticeParent", "", WS_CHILD | WS_VISIBLE | WS_BORDER | bars, 0, 0, 120, 100,
                              parent, nullptr, nullptr, nullptr);
    }
    static Rect Client(HWND hwnd) {
        Rect r;
        GetClientRect(hwnd, &r);
        return r;
    }
    // The point is given relative to the window's top-left, and WM_NCHITTEST wants screen
    // coordinates, so the window's screen origin is added before packing.
    static LRESULT HitAt(HWND hwnd, Point windowPoint) {
        Rect w;
        GetWindowRect(hwnd, &w);
        return SendMessage(
            hwnd, WM_NCHITTEST, 0,
            MAKELPARAM(static_cast<WORD>(w.left + windowPoint.x), static_cast<WORD>(w.top + windowPoint.y)));
    }
    // Sets the maximum and page together. extra adds flags such as SIF_DISABLENOSCROLL.
    static void SetRange(HWND hwnd, int bar, int nMax, UINT page, UINT extra = 0) {
        SCROLLINFO si;
        si.fMask = SIF_RANGE | SIF_PAGE | extra;
        si.nMax = nMax;
        si.nPage = page;
        SetScrollInfo(hwnd, bar, &si, TRUE);
    }
};

TEST_F(WindowScrollBarsTest, BarsTakeRoomFromTheClientArea) {
    HWND both = MakeScrolled(WS_HSCROLL | WS_VSCROLL);
    EXPECT_EQ(Client(both), (Rect{0, 0, 118 - 16, 98 - 16}));
    controls::WindowBarRects rects = controls::WindowBarRectsOf(both);
    // The vertical bar covers x 103..119, the right 16 pixels inside the border, and stops at y 83
    // where the horizontal bar begins. The 16 x 16 square where they meet belongs to neither bar.
    EXPECT_EQ(rects.vert, (Rect{103, 1, 119, 83}));
    EXPECT_EQ(rects.horz, (Rect{1, 83, 103, 99}));
    EXPECT_EQ(rects.corner, (Rect{103, 83, 119, 99}));
    EXPECT_EQ(HitAt(both, {110, 40}), HTVSCROLL);
    EXPECT_EQ(HitAt(both, {50, 90}), HTHSCROLL);
    EXPECT_EQ(HitAt(both, {110, 90}), HTBORDER); // a child's corner does not size
    EXPECT_EQ(HitAt(both, {50, 40}), HTCLIENT);

    // This window has no border, so a left-side vertical bar starts at x 0.
    HWND left = CreateWindowEx(WS_EX_LEFTSCROLLBAR, "NoticeParent", "", WS_CHILD | WS_VSCROLL, 0, 0, 100, 50,
                               parent, nullptr, nullptr, nullptr);
    EXPECT_EQ(controls::WindowBarRectsOf(left).vert, (Rect{0, 0, 16, 50}));
    EXPECT_EQ(HitAt(left, {4, 4}), HTVSCROLL);
}

TEST_F(WindowScrollBarsTest, RangeShowsHidesOrDisablesTheBar) {
    HWND hwnd = MakeScrolled(0);
    SCROLLINFO si;
    si.fMask = SIF_ALL;
    EXPECT_FALSE(GetScrollInfo(hwnd, SB_VERT, &si)); // no bar, never set
    // Range 0..99 with a page of 50 can scroll, so the bar appears and takes 16 pixels of client
    // width.
    SetRange(hwnd, SB_VERT, 99, 50);
    EXPECT_TRUE(GetWindowLong(hwnd, GWL_STYLE) & WS_VSCROLL);
    EXPECT_EQ(Client(hwnd).Width(), 118 - 16);
    // A page of 100 covers all 100 units of 0..99.
    SetRange(hwnd, SB_VERT, 99, 100); // everything fits: the bar goes
    EXPECT_FALSE(GetWindowLong(hwnd, GWL_STYLE) & WS_VSCROLL);
    EXPECT_EQ(Client(hwnd).Width(), 118);
    SetRange(hwnd, SB_VERT, 99, 100, SIF_DISABLENOSCROLL); // ... or stays disabled
    EXPECT_TRUE(GetWindowLong(hwnd, GWL_STYLE) & WS_VSCROLL);
    SCROLLBARINFO info;
    ASSERT_TRUE(GetScrollBarInfo(hwnd, OBJID_VSCROLL, &info));
    // rgstate[0] describes the whole bar; with nothing to scroll, the bar is marked unavailable.
    EXPECT_TRUE(info.rgstate[0] & STATE_SYSTEM_UNAVAILABLE);
    SetRange(hwnd, SB_VERT, 199, 100); // scrolls again: enabled again
    ASSERT_TRUE(GetScrollBarInfo(hwnd, OBJID_VSCROLL, &info));
    EXPECT_EQ(info.rgstate[0], 0u);
    // The thumb begins 16 pixels in, just past the top arrow.
    EXPECT_EQ(info.xyThumbTop, 16);

    EXPECT_TRUE(ShowScrollBar(hwnd, SB_BOTH, FALSE));
    EXPECT_FALSE(GetWindowLong(hwnd, GWL_STYLE) & (WS_VSCROLL | WS_HSCROLL));
    EXPECT_TRUE(ShowScrollBar(hwnd, SB_HORZ, TRUE));
    EXPECT_TRUE(GetWindowLong(hwnd, GWL_STYLE) & WS_HSCROLL);
    EXPECT_EQ(Client(hwnd).Height(), 98 - 16);
}

TEST_F(WindowScrollBarsTest, PressOnABarScrollsTheWindowItself) {
    HWND hwnd = MakeScrolled(WS_VSCROLL | WS_HSCROLL);
    SetRange(hwnd, SB_HORZ, 200, 50);
    Rect w;
    GetWindowRect(hwnd, &w);
    // Release first in the queue, then press the right arrow of the bottom bar.
    PostMessage(hwnd, WM_LBUTTONUP, 0, 0);
    // The point 95, 90 falls in the right arrow of the bottom bar, which spans x 1..103 inside the
    // border.
    SendMessage(hwnd, WM_NCLBUTTONDOWN, HTHSCROLL,
                MAKELPARAM(static_cast<WORD>(w.left + 95), static_cast<WORD>(w.top + 90)));
    ASSERT_EQ(Notices().size(), 2u);
    // The notice's own time is copied into the expected value, so only the message, code and
    // position are compared.
    EXPECT_EQ(Notices()[0], (Notice{WM_HSCROLL, SB_LINERIGHT, 0, 0, 0, Notices()[0].time}));
    EXPECT_EQ(Notices()[1].code, SB_ENDSCROLL);
    // Other non-client presses still get the default handling.
    Notices().clear();
    SendMessage(hwnd, WM_NCLBUTTONDOWN, HTBORDER, 0);
    EXPECT_TRUE(Notices().empty());
}

// If the support were installed twice, the bar's width could be taken from the client area twice.
// Forcing a frame recalculation checks that it is still taken only once.
TEST_F(WindowScrollBarsTest, InstallingAgainDoesNotWrapTwice) {
    HWND hwnd = MakeScrolled(WS_VSCROLL);
    controls::InstallWindowScrollBars();
    controls::InstallWindowScrollBars();
    EXPECT_EQ(Client(hwnd).Width(), 118 - 16);
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    EXPECT_EQ(Client(hwnd).Width(), 118 - 16);
}

TEST_F(WindowScrollBarsTest, ClassicLook) {
    HWND hwnd = MakeScrolled(WS_VSCROLL | WS_HSCROLL);
    // The horizontal range 0..9 has page 0 and position 9, and its right arrow is disabled, so the
    // golden image shows a thumb at the end and one disabled arrow.
    SetRange(hwnd, SB_VERT, 99, 25);
    SetRange(hwnd, SB_HORZ, 9, 0);
    SetScrollPos(hwnd, SB_HORZ, 9, TRUE);
    EnableScrollBar(hwnd, SB_HORZ, ESB_DISABLE_RIGHT);
    // The bars are painted into a 32-bit memory bitmap filled with the window colour, not onto a
    // screen.
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateBitmap(120, 100, 1, 32, nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    RECT all{0, 0, 120, 100};
    FillRect(dc, &all, GetSysColorBrush(COLOR_WINDOW));
    controls::PaintWindowScrollBars(hwnd, dc);
    // The pixels are copied out of the GDI object table before the bitmap is deselected and
    // deleted.
    gdi::Bitmap picture = gdi::ObjectTable::Instance().Get<gdi::BitmapObject>(bitmap)->bitmap;
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    EXPECT_TRUE(MatchesGolden(picture, "window-scrollbars"));
}

} // namespace
} // namespace win::test
