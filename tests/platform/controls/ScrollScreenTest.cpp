// Scroll bars and tabs on the headless screen, driven by synthetic input.
#include <gtest/gtest.h>

#include "platform/controls/ScrollBarApi.h"
#include "tests/support/DrainQueue.h"
#include "platform/controls/TabControlApi.h"
#include "platform/controls/WindowScrollBars.h"
#include "platform/display/Headless.h"
#include "platform/user/DisplayBackend.h"
#include "platform/user/PaintState.h"
#include "platform/user/Painting.h"
#include "tests/platform/controls/CommonControlsFixture.h"

namespace win::test {
namespace {

// Runs controls on a 400 x 300 headless display so tests can click, drag, press keys and read back
// screen pixels.
class ScrollScreenTest : public ControlsTest {
  protected:
    void SetUp() override {
        auto headless = std::make_unique<display::Headless>(Size{400, 300});
        // A raw pointer is kept before ownership moves into InstallDisplay, and it is used only
        // between SetUp and TearDown.
        screen = headless.get();
        user::InstallDisplay(std::move(headless));
        ControlsTest::SetUp();
        user::InstallPaintingSeams();
        // The painting code replaced the non-client handlers: wrap them again.
        controls::InstallWindowScrollBars();
    }
    void TearDown() override {
        // Undoes SetUp: the scroll bar handlers are wrapped again once the painting seams are
        // gone, and the display is removed last.
        ControlsTest::TearDown();
        user::RemovePaintingSeams();
        controls::InstallWindowScrollBars();
        user::InstallDisplay(nullptr);
    }
    void Drain() {
        test::DrainQueue(*screen);
    }
    // Only the low 24 bits are kept, so whatever the pixel's top byte holds can't spoil a match
    // with a COLORREF.
    COLORREF At(int x, int y) const { return gdi::ColorFromPixel(screen->Screen().At(x, y) & 0xFFFFFF); }

    display::Headless* screen = nullptr;
};

TEST_F(ScrollScreenTest, WindowBarClickDragAndLook) {
    HWND hwnd = CreateWindowEx(0, "NoticeParent", "scrolled", WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_VISIBLE,
                               20, 20, 200, 150, nullptr, nullptr, nullptr, nullptr);
    SCROLLINFO si;
    si.fMask = SIF_RANGE | SIF_PAGE;
    si.nMax = 99;
    // Page 50 of 0..99 leaves positions 0..50 (99 - 50 + 1).
    si.nPage = 50;
    SetScrollInfo(hwnd, SB_VERT, &si, TRUE);
    // The window scrolls itself: one step per SB_LINEDOWN, and to the position in the high word
    // when a drag ends.
    Parent().onScroll = [](HWND w, UINT, WPARAM wParam, LPARAM) {
        if (LOWORD(wParam) == SB_LINEDOWN) SetScrollPos(w, SB_VERT, GetScrollPos(w, SB_VERT) + 1, TRUE);
        if (LOWORD(wParam) == SB_THUMBPOSITION) SetScrollPos(w, SB_VERT, HIWORD(wParam), TRUE);
    };
    Drain();
    SCROLLBARINFO info;
    ASSERT_TRUE(GetScrollBarInfo(hwnd, OBJID_VSCROLL, &info));
    Rect bar = info.rcScrollBar;
    Rect client;
    GetClientRect(hwnd, &client);
    EXPECT_EQ(bar.Width(), 16);
    EXPECT_EQ(bar.Height(), client.Height());
    // The arrow face and the checkered track are on the screen.
    EXPECT_EQ(At(bar.left + 3, bar.top + 3), GetSysColor(COLOR_3DFACE));
    COLORREF a = At(bar.left + 4, bar.bottom - 20), b = At(bar.left + 5, bar.bottom - 20);
    EXPECT_NE(a, b);

    // 4 pixels above the bar's bottom is inside the down arrow.
    screen->Click({bar.left + 8, bar.bottom - 4});
    Drain();
    EXPECT_EQ(ScrollCodes(), (std::vector<WORD>{SB_LINEDOWN, SB_ENDSCROLL}));
    EXPECT_EQ(GetScrollPos(hwnd, SB_VERT), 1);

    Notices().clear();
    int thumbTop = bar.top + info.xyThumbTop;
    // Grabs 4 pixels inside the thumb and drags past the bottom of the track; the position clamps
    // at the last one, 50.
    screen->Drag({bar.left + 8, thumbTop + 4}, {bar.left + 8, bar.bottom}, 4);
    Drain();
    std::vector<WORD> codes = ScrollCodes();
    // At least SB_THUMBTRACK, SB_THUMBPOSITION and SB_ENDSCROLL are expected, and the index below
    // needs two entries.
    ASSERT_GE(codes.size(), 3u);
    EXPECT_EQ(codes.front(), SB_THUMBTRACK);
    EXPECT_EQ(codes[codes.size() - 2], SB_THUMBPOSITION);
    EXPECT_EQ(codes.back(), SB_ENDSCROLL);
    EXPECT_EQ(GetScrollPos(hwnd, SB_VERT), 50); // dragged to the end
    // Screenshots are written only when the variable names a folder.
    if (const char* out = std::getenv("GRAVIMO_SCREENSHOTS"))
        (void)screen->SaveScreenPng(std::string(out) + "/window-bar.png");
}

TEST_F(ScrollScreenTest, TabsFollowTheMouseAndKeys) {
    HWND tabs = Make(WC_TABCONTROL, WS_TABSTOP, {10, 10, 300, 120});
    for (const char* label : {"one", "two", "three"}) {
        TCITEM item;
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<char*>(label);
        // Index 99 lies past the end, so each tab is appended.
        SendMessage(tabs, TCM_INSERTITEM, 99, reinterpret_cast<LPARAM>(&item));
    }
    Drain();
    Rect second;
    SendMessage(tabs, TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&second));
    Point p{second.left + 5, second.top + 5};
    // The tab rectangle is in client coordinates, but the screen clicks in screen coordinates.
    ClientToScreen(tabs, &p);
    screen->Click(p);
    Drain();
    EXPECT_EQ(SendMessage(tabs, TCM_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(GetFocus(), tabs);
    screen->PressKey(VK_RIGHT);
    Drain();
    // Right moves from tab 1 to tab 2.
    EXPECT_EQ(SendMessage(tabs, TCM_GETCURSEL, 0, 0), 2);
    screen->KeyDown(VK_CONTROL);
    // Ctrl+Tab on the last tab wraps to the first.
    screen->PressKey(VK_TAB);
    screen->KeyUp(VK_CONTROL);
    Drain();
    EXPECT_EQ(SendMessage(tabs, TCM_GETCURSEL, 0, 0), 0);
    if (const char* out = std::getenv("GRAVIMO_SCREENSHOTS"))
        (void)screen->SaveScreenPng(std::string(out) + "/tabs.png");
}

// The arrows of an overflowing tab row are an up-down child, painted over
// the row on the screen and scrolling it when clicked.
TEST_F(ScrollScreenTest, TabArrowsScrollTheRow) {
    HWND tabs = Make(WC_TABCONTROL, WS_TABSTOP, {10, 10, 160, 90});
    for (const char* label : {"first", "second", "third", "fourth", "fifth"}) {
        TCITEM item;
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<char*>(label);
        SendMessage(tabs, TCM_INSERTITEM, 99, reinterpret_cast<LPARAM>(&item));
    }
    Drain();
    HWND arrows = FindWindowEx(tabs, nullptr, UPDOWN_CLASS, nullptr);
    ASSERT_NE(arrows, nullptr);
    Rect r;
    GetWindowRect(arrows, &r);
    // The screen shows the up-down's own picture where it lies.
    gdi::Bitmap own = Picture(arrows), shown = screen->Screen();
    int same = 0;
    // Every pixel of the up-down's rectangle must match its own picture, comparing the low 24 bits
    // only.
    for (int y = 0; y < r.Height(); ++y)
        for (int x = 0; x < r.Width(); ++x)
            same += (shown.At(r.left + x, r.top + y) & 0xFFFFFF) == (own.At(x, y) & 0xFFFFFF);
    EXPECT_EQ(same, r.Width() * r.Height());
    // After this click tab 1 starts at x = 2, where the first tab starts, so the row moved by one
    // tab.
    screen->Click({r.left + 24, r.top + 8});
    Drain();
    Rect second;
    SendMessage(tabs, TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&second));
    EXPECT_EQ(second.left, 2);
    // Scrolling the row leaves the selection on tab 0.
    EXPECT_EQ(SendMessage(tabs, TCM_GETCURSEL, 0, 0), 0);
    if (const char* out = std::getenv("GRAVIMO_SCREENSHOTS"))
        (void)screen->SaveScreenPng(std::string(out) + "/tab-arrows.png");
}

} // namespace
} // namespace win::test
