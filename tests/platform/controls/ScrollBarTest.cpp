/*
 * Exercises the scroll bar control through its API, its SBM_ messages, mouse and key input,
 * message-filter hooks and golden pictures. Most tests build a vertical bar with MakeVertical.
 * They queue the later mouse messages with PostMouse, then deliver the press with SendMouse, so
 * the loop the press starts finds them in order. The recorded WM_VSCROLL notices are compared with
 * a list built by Expected. Two hook structs watch WM_TIMER inside that loop (code
 * MSGF_SCROLLBAR): one ends a held press by posting WM_LBUTTONUP, the other takes a picture first.
 * Their static fields must be set before the hook is installed.
 */
#include <gtest/gtest.h>

#include "platform/controls/ScrollBarApi.h"
#include "tests/platform/controls/CommonControlsFixture.h"

namespace win::test {
namespace {

// Adds helpers for a vertical bar with chosen values and for the list of WM_VSCROLL notices it is
// expected to send.
class ScrollBarTest : public ControlsTest {
  protected:
    // A vertical bar 16 x 116: arrows 0..16 and 100..116, track 16..100.
    HWND MakeVertical(int nMin, int nMax, UINT page, int pos, DWORD style = 0) {
        HWND bar = Make("scrollbar", SBS_VERT | style, {10, 10, 26, 126});
        SCROLLINFO si;
        // SIF_ALL lets the one SetScrollInfo call below set range, page and position together.
        si.fMask = SIF_ALL;
        si.nMin = nMin;
        si.nMax = nMax;
        si.nPage = page;
        si.nPos = pos;
        SetScrollInfo(bar, SB_CTL, &si, TRUE);
        return bar;
    }

    // Each pair becomes a WM_VSCROLL notice with the scroll code and position, the bar's handle as
    // lParam and zeros elsewhere. It therefore only fits vertical bars, and the tests compare it
    // with Untimed() rather than Notices().
    std::vector<Notice> Expected(HWND bar, std::initializer_list<std::pair<WORD, WORD>> codes) {
        std::vector<Notice> out;
        for (auto [code, pos] : codes)
            out.push_back({WM_VSCROLL, code, pos, reinterpret_cast<LPARAM>(bar), 0, 0});
        return out;
    }

    // The notices without their times.
    std::vector<Notice> Untimed() {
        // Copies the recorded list and zeroes each time, leaving the fixture's own record as it
        // was, so notices compare equal whenever they arrived.
        std::vector<Notice> out = Notices();
        for (Notice& n : out)
            n.time = 0;
        return out;
    }
};

// Releases the mouse once the scroll loop has seen `timers` repeat ticks.
struct ReleaseAfter {
    // Timer ticks left before the release. Each test sets it before installing the hook, since the
    // statics outlive a test.
    static inline int remaining = 0;
    // Window the release is posted to.
    static inline HWND target = nullptr;
    static LRESULT Hook(int code, WPARAM wParam, LPARAM lParam) {
        auto* msg = reinterpret_cast<MSG*>(lParam);
        // MSGF_SCROLLBAR marks messages filtered inside the scroll bar's loop, and only its
        // WM_TIMER ticks count. The count keeps falling past zero, so one release is posted per
        // setup.
        if (code == MSGF_SCROLLBAR && msg->message == WM_TIMER && --remaining == 0)
            PostMessage(target, WM_LBUTTONUP, 0, 0);
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
};

TEST_F(ScrollBarTest, ValuesThroughTheApiAndMessages) {
    HWND bar = Make("scrollbar", SBS_HORZ, {0, 0, 100, 16});
    int lo = -1, hi = -1;
    ASSERT_TRUE(GetScrollRange(bar, SB_CTL, &lo, &hi));
    EXPECT_EQ(lo, 0); // a new control's range is empty
    EXPECT_EQ(hi, 0);
    EXPECT_TRUE(SetScrollRange(bar, SB_CTL, 10, 60, FALSE));
    // SetScrollPos returns the previous position: 0 was clamped to 10 when the range became
    // 10..60.
    EXPECT_EQ(SetScrollPos(bar, SB_CTL, 40, TRUE), 10);
    // 99 is clamped to the maximum 60, and the returned 40 is the old value.
    EXPECT_EQ(SetScrollPos(bar, SB_CTL, 99, TRUE), 40);
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 60);
    EXPECT_EQ(SendMessage(bar, SBM_GETPOS, 0, 0), 60);
    SCROLLINFO si;
    si.fMask = SIF_PAGE;
    si.nPage = 11;
    // With page 11 the largest position is nMax - nPage + 1 = 60 - 11 + 1 = 50, so 60 is pulled
    // back and the new position 50 is returned.
    EXPECT_EQ(SetScrollInfo(bar, SB_CTL, &si, TRUE), 50); // the last page now ends at 60
    SCROLLINFO out;
    out.fMask = SIF_ALL;
    ASSERT_TRUE(GetScrollInfo(bar, SB_CTL, &out));
    EXPECT_EQ(out.nMin, 10);
    EXPECT_EQ(out.nMax, 60);
    EXPECT_EQ(out.nPage, 11u);
    EXPECT_EQ(out.nPos, 50);
    // Outside a drag the tracked position equals the position.
    EXPECT_EQ(out.nTrackPos, 50);
    SendMessage(bar, SBM_GETRANGE, reinterpret_cast<WPARAM>(&lo), reinterpret_cast<LPARAM>(&hi));
    EXPECT_EQ(lo, 10);
    EXPECT_EQ(hi, 60);
    // A null SCROLLINFO fails, and a null window reads as position 0.
    EXPECT_FALSE(GetScrollInfo(bar, SB_CTL, nullptr));
    EXPECT_FALSE(GetScrollPos(nullptr, SB_CTL));
    EXPECT_TRUE(Notices().empty()); // setting values notifies nobody
}

TEST_F(ScrollBarTest, ScrollBarInfoDescribesPartsAndStates) {
    // The track 16..100 is 84 pixels. Page 50 of 100 values makes the thumb 84 * 50 / 100 = 42
    // pixels, and position 50 is the last one (99 - 50 + 1), so the thumb sits at 58..100.
    HWND bar = MakeVertical(0, 99, 50, 50);
    EXPECT_TRUE(EnableScrollBar(bar, SB_CTL, ESB_DISABLE_UP));
    EXPECT_FALSE(EnableScrollBar(bar, SB_CTL, ESB_DISABLE_UP)); // no change
    SCROLLBARINFO info;
    ASSERT_TRUE(GetScrollBarInfo(bar, OBJID_CLIENT, &info));
    Rect window;
    GetWindowRect(bar, &window);
    // The rectangle is in screen coordinates, while the thumb edges below are pixels from the
    // bar's top.
    EXPECT_EQ(info.rcScrollBar, window);
    EXPECT_EQ(info.dxyLineButton, 16);
    EXPECT_EQ(info.xyThumbTop, 58);
    EXPECT_EQ(info.xyThumbBottom, 100);
    // rgstate[1] is the top arrow and rgstate[5] the bottom one, so ESB_DISABLE_UP marks only the
    // first as unavailable.
    EXPECT_EQ(info.rgstate[1], STATE_SYSTEM_UNAVAILABLE);
    EXPECT_EQ(info.rgstate[5], 0u);
}

TEST_F(ScrollBarTest, ArrowClickScrollsOnceThenEnds) {
    HWND bar = MakeVertical(0, 100, 0, 0);
    // The release is queued before the press so the loop the press starts finds it. y=108 lies in
    // the bottom arrow (100..116).
    PostMouse(bar, WM_LBUTTONUP, {8, 108});
    SendMouse(bar, WM_LBUTTONDOWN, {8, 108});
    EXPECT_EQ(Untimed(), Expected(bar, {{SB_LINEDOWN, 0}, {SB_ENDSCROLL, 0}}));
    // The loop lets go of the mouse capture when it ends.
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(ScrollBarTest, HeldArrowRepeatsAfterAFirstDelay) {
    HWND bar = MakeVertical(0, 100, 0, 0);
    // Three ticks: the hook posts the release while the third tick is being filtered, and that
    // tick still scrolls.
    ReleaseAfter::remaining = 3;
    ReleaseAfter::target = bar;
    HHOOK hook = SetWindowsHookEx(WH_MSGFILTER, ReleaseAfter::Hook, nullptr, GetCurrentThreadId());
    DWORD start = GetTickCount();
    // y=4 lies in the top arrow (0..16).
    SendMouse(bar, WM_LBUTTONDOWN, {8, 4});
    UnhookWindowsHookEx(hook);
    std::vector<DWORD> times;
    for (const Notice& n : Notices())
        times.push_back(n.time - start);
    EXPECT_EQ(ScrollCodes(), (std::vector<WORD>{SB_LINEUP, SB_LINEUP, SB_LINEUP, SB_LINEUP, SB_ENDSCROLL}));
    // The press scrolls at once, the first repeat comes 200 ms later and the rest every 50 ms. The
    // third tick at 300 also brings the release, so SB_ENDSCROLL shares its time.
    EXPECT_EQ(times, (std::vector<DWORD>{0, 200, 250, 300, 300}));
}

TEST_F(ScrollBarTest, HeldPageRepeatsUntilTheThumbReachesTheMouse) {
    HWND bar = MakeVertical(0, 99, 10, 0);
    // The parent moves the bar 10 per page; without this the position would stay 0 and the thumb
    // would never reach y=90.
    Parent().onScroll = [](HWND, UINT, WPARAM wParam, LPARAM lParam) {
        auto ctl = reinterpret_cast<HWND>(lParam);
        if (LOWORD(wParam) == SB_PAGEDOWN) SetScrollPos(ctl, SB_CTL, GetScrollPos(ctl, SB_CTL) + 10, TRUE);
    };
    // Twelve ticks are more than the eight pages need, so it is the thumb covering y=90, not the
    // release, that stops the paging.
    ReleaseAfter::remaining = 12;
    ReleaseAfter::target = bar;
    HHOOK hook = SetWindowsHookEx(WH_MSGFILTER, ReleaseAfter::Hook, nullptr, GetCurrentThreadId());
    SendMouse(bar, WM_LBUTTONDOWN, {8, 90});
    UnhookWindowsHookEx(hook);
    std::vector<WORD> expected(8, SB_PAGEDOWN);
    expected.push_back(SB_ENDSCROLL);
    // Eight pages take the position from 0 to 80, the first position where the thumb lies over
    // y=90.
    EXPECT_EQ(ScrollCodes(), expected);
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 80); // the thumb now covers the mouse
}

TEST_F(ScrollBarTest, ThumbDragTracksAndSnapsBackWhenDraggedAway) {
    HWND bar = MakeVertical(0, 99, 50, 0); // thumb 16..58
    int trackSeen = -1;
    Parent().onScroll = [&trackSeen](HWND, UINT, WPARAM wParam, LPARAM lParam) {
        if (LOWORD(wParam) != SB_THUMBTRACK) return;
        SCROLLINFO si;
        si.fMask = SIF_TRACKPOS | SIF_POS;
        GetScrollInfo(reinterpret_cast<HWND>(lParam), SB_CTL, &si);
        EXPECT_EQ(si.nPos, 0); // the program moves the bar, not the tracking
        trackSeen = si.nTrackPos;
    };
    // All moves are queued before the press so the drag loop takes them in this order. The press
    // at y=20 grabs the thumb 4 pixels below its top, so each thumb top is the mouse y minus 4.
    PostMouse(bar, WM_MOUSEMOVE, {8, 62}, MK_LBUTTON);   // thumb top at 58: the last position
    // The 42-pixel thumb has 84 - 42 = 42 pixels to travel for positions 0..50, so top 37 gives
    // (37 - 16) * 50 / 42 = 25.
    PostMouse(bar, WM_MOUSEMOVE, {8, 41}, MK_LBUTTON);   // thumb top at 37: halfway
    PostMouse(bar, WM_MOUSEMOVE, {9, 41}, MK_LBUTTON);   // same position: no notice
    PostMouse(bar, WM_MOUSEMOVE, {200, 41}, MK_LBUTTON); // far to the side: back to the start
    PostMouse(bar, WM_MOUSEMOVE, {20, 41}, MK_LBUTTON);  // near again
    // The release ends the drag at 25, reported as SB_THUMBPOSITION before SB_ENDSCROLL.
    PostMouse(bar, WM_LBUTTONUP, {20, 41});
    SendMouse(bar, WM_LBUTTONDOWN, {8, 20});
    EXPECT_EQ(Untimed(), Expected(bar, {{SB_THUMBTRACK, 50},
                                        {SB_THUMBTRACK, 25},
                                        {SB_THUMBTRACK, 0},
                                        {SB_THUMBTRACK, 25},
                                        {SB_THUMBPOSITION, 25},
                                        {SB_ENDSCROLL, 0}}));
    // The handler saw the tracked position of the last SB_THUMBTRACK.
    EXPECT_EQ(trackSeen, 25);
    SCROLLINFO si;
    si.fMask = SIF_TRACKPOS;
    GetScrollInfo(bar, SB_CTL, &si);
    EXPECT_EQ(si.nTrackPos, 0); // after the drag the tracked position is the position again
}

TEST_F(ScrollBarTest, DisabledPartsDoNotScroll) {
    HWND bar = MakeVertical(0, 100, 0, 0);
    EnableScrollBar(bar, SB_CTL, ESB_DISABLE_UP);
    // A click on the disabled up arrow sends nothing.
    SendMouse(bar, WM_LBUTTONDOWN, {8, 4});
    EXPECT_TRUE(Notices().empty());
    // With the whole window disabled, even the enabled down arrow stays silent.
    EnableWindow(bar, FALSE);
    PostMouse(bar, WM_LBUTTONUP, {8, 108});
    SendMouse(bar, WM_LBUTTONDOWN, {8, 108});
    EXPECT_TRUE(Notices().empty());
    // No loop ran to take the posted WM_LBUTTONUP, so it is still queued when Pump() is called.
    Pump();
}

TEST_F(ScrollBarTest, KeysScrollAndTheirReleaseEnds) {
    HWND bar = MakeVertical(0, 100, 0, 0, WS_TABSTOP);
    EXPECT_EQ(SendMessage(bar, WM_GETDLGCODE, 0, 0), 0x0001); // DLGC_WANTARROWS
    const std::pair<UINT, WORD> keys[] = {
        {VK_UP, SB_LINEUP},    {VK_LEFT, SB_LINEUP},   {VK_DOWN, SB_LINEDOWN}, {VK_RIGHT, SB_LINEDOWN},
        {VK_PRIOR, SB_PAGEUP}, {VK_NEXT, SB_PAGEDOWN}, {VK_HOME, SB_TOP},      {VK_END, SB_BOTTOM}};
    // Each key down gives its code and the key up gives SB_ENDSCROLL. Left and right act as up and
    // down even on this vertical bar.
    for (auto [vk, code] : keys) {
        // Cleared for each key so ScrollCodes() holds only that key's two codes.
        Notices().clear();
        SendMessage(bar, WM_KEYDOWN, vk, 0);
        SendMessage(bar, WM_KEYUP, vk, 0);
        EXPECT_EQ(ScrollCodes(), (std::vector<WORD>{code, SB_ENDSCROLL})) << vk;
    }
    Notices().clear();
    // A key with no scroll meaning sends nothing.
    SendMessage(bar, WM_KEYDOWN, 'A', 0);
    EXPECT_TRUE(Notices().empty());
}

// Every SBM_ message a call makes reaches a subclass first.
WNDPROC original = nullptr;
// Shared with Spy, which can't capture state. The test clears it after subclassing.
std::vector<UINT> seen;
LRESULT Spy(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Only the SBM_ range is recorded, so other messages don't disturb the expected list.
    if (message >= SBM_SETPOS && message <= SBM_GETSCROLLBARINFO) seen.push_back(message);
    return CallWindowProc(original, hwnd, message, wParam, lParam);
}

TEST_F(ScrollBarTest, CallsOnTheControlGoThroughItsMessages) {
    HWND bar = Make("scrollbar", SBS_HORZ, {0, 0, 100, 16});
    original =
        reinterpret_cast<WNDPROC>(SetWindowLongPtr(bar, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Spy)));
    // Cleared after subclassing so only the three calls below count.
    seen.clear();
    SetScrollRange(bar, SB_CTL, 0, 10, TRUE);
    SetScrollPos(bar, SB_CTL, 3, TRUE);
    EnableScrollBar(bar, SB_CTL, ESB_DISABLE_BOTH);
    // SetScrollPos makes one read and one write, SBM_GETSCROLLINFO then SBM_SETSCROLLINFO, in
    // keeping with it returning the old position.
    EXPECT_EQ(seen, (std::vector<UINT>{SBM_SETRANGEREDRAW, SBM_GETSCROLLINFO, SBM_SETSCROLLINFO,
                                       SBM_ENABLE_ARROWS}));
}

// The pressed look is on screen while the loop runs: a hook takes the picture.
struct PictureDuringPress {
    // The bar whose picture is taken and which receives the release.
    static inline HWND target = nullptr;
    // Empty until the hook runs; each press overwrites it.
    static inline gdi::Bitmap picture{0, 0, 32};
    static LRESULT Hook(int code, WPARAM wParam, LPARAM lParam) {
        auto* msg = reinterpret_cast<MSG*>(lParam);
        // On the first tick the pressed part is still drawn, so the picture is taken before the
        // posted release ends the loop.
        if (code == MSGF_SCROLLBAR && msg->message == WM_TIMER) {
            picture = Picture(target);
            PostMessage(target, WM_LBUTTONUP, 0, 0);
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
};

TEST_F(ScrollBarTest, ClassicLook) {
    HWND horz = Make("scrollbar", SBS_HORZ, {0, 0, 120, 16});
    // The range is set without redraw; the page and position call below redraws.
    SetScrollRange(horz, SB_CTL, 0, 9, FALSE);
    SCROLLINFO si;
    si.fMask = SIF_PAGE | SIF_POS;
    si.nPage = 3;
    si.nPos = 2;
    SetScrollInfo(horz, SB_CTL, &si, TRUE);
    EXPECT_TRUE(MatchesGolden(Picture(horz), "scrollbar-horizontal"));

    HWND disabled = MakeVertical(0, 10, 0, 5);
    EnableWindow(disabled, FALSE);
    EXPECT_TRUE(MatchesGolden(Picture(disabled), "scrollbar-vertical-disabled"));

    // Page 10 with position 50 puts a small thumb mid-track, so y=20 below lies in the track above
    // it.
    HWND pressed = MakeVertical(0, 99, 10, 50);
    PictureDuringPress::target = pressed;
    HHOOK hook = SetWindowsHookEx(WH_MSGFILTER, PictureDuringPress::Hook, nullptr, GetCurrentThreadId());
    // y=108 is the bottom arrow, captured while pressed.
    SendMouse(pressed, WM_LBUTTONDOWN, {8, 108});
    EXPECT_TRUE(MatchesGolden(PictureDuringPress::picture, "scrollbar-arrow-pressed"));
    // The same hook, still installed, captures the pressed page area and overwrites the first
    // picture.
    SendMouse(pressed, WM_LBUTTONDOWN, {8, 20});
    EXPECT_TRUE(MatchesGolden(PictureDuringPress::picture, "scrollbar-page-pressed"));
    UnhookWindowsHookEx(hook);

    HWND grip = Make("scrollbar", SBS_SIZEGRIP, {0, 0, 16, 16});
    EXPECT_TRUE(MatchesGolden(Picture(grip), "scrollbar-sizegrip"));
}

} // namespace
} // namespace win::test
