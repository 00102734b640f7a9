/*
 * Checks the trackbar control through its messages on a 0..100 bar: range and position clamping,
 * page, line and tick settings, where the thumb sits along the channel, steps from keys, thumb
 * drags and a held channel, the parent's custom draw, and the classic look. MakeBar sets the range
 * every test relies on, and Pos, Thumb and Channel read state back. Notices() and ScrollCodes()
 * hold the scroll notices the parent received. The held-channel test only moves once the test
 * clock is advanced and Pump runs the timers.
 */
#include <gtest/gtest.h>

#include "platform/controls/TrackBarApi.h"
#include "tests/platform/controls/CommonControlsFixture.h"

namespace win::test {
namespace {

class TrackBarTest : public ControlsTest {
  protected:
    // Every bar gets a 0..100 range before the test sees it, so the positions and pixel offsets
    // below all assume 100 steps.
    HWND MakeBar(DWORD style = TBS_AUTOTICKS, Rect r = {0, 0, 216, 30}) {
        HWND bar = Make(TRACKBAR_CLASS, WS_TABSTOP | style, r);
        SendMessage(bar, TBM_SETRANGE, TRUE, MAKELPARAM(0, 100));
        return bar;
    }
    static int Pos(HWND bar) { return static_cast<int>(SendMessage(bar, TBM_GETPOS, 0, 0)); }
    static Rect Thumb(HWND bar) {
        Rect r;
        SendMessage(bar, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&r));
        return r;
    }
    static Rect Channel(HWND bar) {
        Rect r;
        SendMessage(bar, TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&r));
        return r;
    }
};

// Besides clamping, this checks the defaults through the previous values the setters return: a
// page of 20 and a line of 1.
TEST_F(TrackBarTest, RangePositionAndSizes) {
    HWND bar = MakeBar();
    EXPECT_EQ(SendMessage(bar, TBM_GETRANGEMIN, 0, 0), 0);
    EXPECT_EQ(SendMessage(bar, TBM_GETRANGEMAX, 0, 0), 100);
    SendMessage(bar, TBM_SETPOS, TRUE, 150);
    EXPECT_EQ(Pos(bar), 100); // clamped
    SendMessage(bar, TBM_SETRANGEMAX, TRUE, 40);
    EXPECT_EQ(Pos(bar), 40); // the range took the position with it
    SendMessage(bar, TBM_SETRANGEMIN, TRUE, 10);
    SendMessage(bar, TBM_SETPOS, TRUE, -3);
    EXPECT_EQ(Pos(bar), 10);
    // A page size of 7 is only stored here; no step uses it afterwards.
    EXPECT_EQ(SendMessage(bar, TBM_SETPAGESIZE, 0, 7), 20); // previous page size
    EXPECT_EQ(SendMessage(bar, TBM_GETPAGESIZE, 0, 0), 7);
    EXPECT_EQ(SendMessage(bar, TBM_SETLINESIZE, 0, 3), 1);
    SendMessage(bar, TBM_SETTICFREQ, 10, 0);
    EXPECT_EQ(SendMessage(bar, TBM_GETNUMTICS, 0, 0), 4); // 10, 20, 30, 40
    // None of these setter messages sends a scroll notice to the parent.
    EXPECT_TRUE(Notices().empty());
}

// The bar is 216 pixels long and its channel 200, so positions 0, 50 and 100 put the thumb's
// centre on channel pixels 0, 100 and 199. The end is 199, the channel's last pixel, not 200.
TEST_F(TrackBarTest, ThumbFollowsThePositionAlongTheChannel) {
    for (DWORD style : {TBS_HORZ, TBS_VERT}) {
        bool vertical = style == TBS_VERT;
        HWND bar = MakeBar(style, vertical ? Rect{0, 0, 30, 216} : Rect{0, 0, 216, 30});
        Rect channel = Channel(bar);
        EXPECT_EQ(vertical ? channel.Height() : channel.Width(), 200);
        for (auto [pos, offset] : {std::pair{0, 0}, {50, 100}, {100, 199}}) {
            SendMessage(bar, TBM_SETPOS, TRUE, pos);
            Rect thumb = Thumb(bar);
            int centre = vertical ? (thumb.top + thumb.bottom) / 2 : (thumb.left + thumb.right) / 2;
            EXPECT_EQ(centre, (vertical ? channel.top : channel.left) + offset) << style << " " << pos;
            // The thumb is 11 pixels along the channel in both orientations.
            EXPECT_EQ(vertical ? thumb.Height() : thumb.Width(), 11);
        }
    }
}

// From 50, a line step moves 1 and a page step moves 20 (the default page), and End and Home jump
// to 100 and 0. Each key press reports its own code, then TB_ENDTRACK, as WM_HSCROLL with the
// bar's handle in lParam.
TEST_F(TrackBarTest, KeysMoveByLinePageAndToTheEnds) {
    HWND bar = MakeBar();
    SendMessage(bar, TBM_SETPOS, TRUE, 50);
    struct Case {
        UINT vk;
        WORD code;
        int pos;
    };
    const Case cases[] = {{VK_RIGHT, TB_LINEDOWN, 51}, {VK_UP, TB_LINEUP, 50},   {VK_NEXT, TB_PAGEDOWN, 70},
                          {VK_PRIOR, TB_PAGEUP, 50},   {VK_END, TB_BOTTOM, 100}, {VK_HOME, TB_TOP, 0}};
    for (const Case& c : cases) {
        // Cleared for each case so that ScrollCodes() holds only this key's notices.
        Notices().clear();
        SendMessage(bar, WM_KEYDOWN, c.vk, 0);
        SendMessage(bar, WM_KEYUP, c.vk, 0);
        EXPECT_EQ(Pos(bar), c.pos) << c.vk;
        EXPECT_EQ(ScrollCodes(), (std::vector<WORD>{c.code, TB_ENDTRACK})) << c.vk;
        EXPECT_EQ(Notices()[0].message, static_cast<UINT>(WM_HSCROLL));
        EXPECT_EQ(Notices()[0].lParam, reinterpret_cast<LPARAM>(bar));
    }
    Notices().clear();
    // Home has just left the position at 0, so a step down toward the minimum has nowhere to go.
    SendMessage(bar, WM_KEYDOWN, VK_LEFT, 0); // at the start already: nothing to say
    EXPECT_TRUE(Notices().empty());
}

// The thumb starts at position 0. Since 200 channel pixels span 100 steps, a 100-pixel drag means
// position 50 and a 500-pixel drag clamps to 100.
TEST_F(TrackBarTest, DraggingTheThumbTracksThenReportsItsPosition) {
    HWND bar = MakeBar();
    Rect thumb = Thumb(bar);
    Point grab{thumb.left + 5, thumb.top + 5};
    SendMouse(bar, WM_LBUTTONDOWN, grab);
    EXPECT_EQ(GetCapture(), bar);
    SendMouse(bar, WM_MOUSEMOVE, {grab.x + 100, grab.y});
    // A move that leaves the position where it was sends no TB_THUMBTRACK. That is why only two
    // track notices are expected.
    SendMouse(bar, WM_MOUSEMOVE, {grab.x + 100, grab.y + 40}); // across the bar: no change
    SendMouse(bar, WM_MOUSEMOVE, {grab.x + 500, grab.y});
    SendMouse(bar, WM_LBUTTONUP, {grab.x + 500, grab.y}, 0);
    EXPECT_EQ(Pos(bar), 100);
    EXPECT_EQ(GetCapture(), nullptr);
    std::vector<std::pair<WORD, WORD>> got;
    for (const Notice& n : Notices())
        got.push_back({n.code, n.pos});
    // The release reports the final position once with TB_THUMBPOSITION, then TB_ENDTRACK, which
    // carries no position (0).
    EXPECT_EQ(got,
              (std::vector<std::pair<WORD, WORD>>{
                  {TB_THUMBTRACK, 50}, {TB_THUMBTRACK, 100}, {TB_THUMBPOSITION, 100}, {TB_ENDTRACK, 0}}));
}

// The press pages once at once, from 0 to 20. Two timer pages follow, to 40 and then 60. After
// that the thumb is beyond the mouse at 45, so the later ticks do nothing.
TEST_F(TrackBarTest, HeldChannelPagesUntilTheThumbReachesTheMouse) {
    HWND bar = MakeBar();
    Rect channel = Channel(bar);
    Point at{channel.left + 90, channel.top + 1}; // position 45
    SendMouse(bar, WM_LBUTTONDOWN, at);
    EXPECT_EQ(Pos(bar), 20);
    for (int i = 0; i < 5; ++i) {
        clock->Advance(200);
        Pump();
    }
    EXPECT_EQ(Pos(bar), 60); // paging stopped once the thumb had passed the mouse
    SendMouse(bar, WM_LBUTTONUP, at, 0);
    EXPECT_EQ(ScrollCodes(), (std::vector<WORD>{TB_PAGEDOWN, TB_PAGEDOWN, TB_PAGEDOWN, TB_ENDTRACK}));
}

// The parent's custom-draw answers, and what it was asked.
struct DrawLog {
    // Holds each stage and item the control asked about, in order. It is static, so each test
    // clears it before painting.
    static inline std::vector<std::pair<DWORD, DWORD_PTR>> asked;
    // What the prepaint stage answers; tests set it to choose which later stages get asked.
    static inline LRESULT prepaint = CDRF_NOTIFYITEMDRAW | CDRF_NOTIFYPOSTPAINT;
    static LRESULT Answer(NMHDR* header) {
        if (header->code != NM_CUSTOMDRAW) return 0;
        auto* cd = reinterpret_cast<NMCUSTOMDRAW*>(header);
        asked.push_back({cd->dwDrawStage, cd->dwItemSpec});
        if (cd->dwDrawStage == CDDS_PREPAINT) return prepaint;
        // Paints the thumb solid red with a brush made and deleted in this call, and returns
        // CDRF_SKIPDEFAULT so the control does not draw its own thumb over it.
        if (cd->dwDrawStage == CDDS_ITEMPREPAINT && cd->dwItemSpec == TBCD_THUMB) {
            HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
            FillRect(cd->hdc, &cd->rc, red);
            DeleteObject(red);
            return CDRF_SKIPDEFAULT;
        }
        return CDRF_DODEFAULT;
    }
};

TEST_F(TrackBarTest, CustomDrawStagesLetTheParentPaintTheThumb) {
    HWND bar = MakeBar();
    SendMessage(bar, TBM_SETPOS, TRUE, 50);
    // The hook must be installed before Picture paints, or no stage reaches DrawLog.
    Parent().onNotify = DrawLog::Answer;
    DrawLog::asked.clear();
    DrawLog::prepaint = CDRF_NOTIFYITEMDRAW | CDRF_NOTIFYPOSTPAINT;
    gdi::Bitmap picture = Picture(bar);
    using Stage = std::pair<DWORD, DWORD_PTR>;
    // With item notices on, the items are asked in painting order (tics, channel, thumb), and
    // post-paint comes last because prepaint asked for it.
    EXPECT_EQ(DrawLog::asked, (std::vector<Stage>{{CDDS_PREPAINT, 0},
                                                  {CDDS_ITEMPREPAINT, TBCD_TICS},
                                                  {CDDS_ITEMPREPAINT, TBCD_CHANNEL},
                                                  {CDDS_ITEMPREPAINT, TBCD_THUMB},
                                                  {CDDS_POSTPAINT, 0}}));
    Rect thumb = Thumb(bar), channel = Channel(bar);
    // The mask drops the top byte of the pixel, so only the colour is compared.
    EXPECT_EQ(picture.At(thumb.left + 5, thumb.bottom - 2) & 0xFFFFFF, 0xFF0000u); // the parent's thumb
    // The control still draws the channel itself, because only the thumb was skipped: its top edge
    // is the 3D shadow colour.
    EXPECT_EQ(gdi::ColorFromPixel(picture.At(channel.left + 20, channel.top)), GetSysColor(COLOR_3DSHADOW));

    // Skipping at the first stage leaves the whole picture to the parent.
    DrawLog::asked.clear();
    DrawLog::prepaint = CDRF_SKIPDEFAULT;
    picture = Picture(bar);
    EXPECT_EQ(DrawLog::asked.size(), 1u);
    // Where the channel would be, the pixel is the plain face colour: nothing was drawn there.
    EXPECT_EQ(gdi::ColorFromPixel(picture.At(channel.left + 20, channel.top)), GetSysColor(COLOR_3DFACE));

    // Without item notices only the first stage is asked.
    DrawLog::asked.clear();
    DrawLog::prepaint = CDRF_DODEFAULT;
    (void)Picture(bar);
    EXPECT_EQ(DrawLog::asked, (std::vector<Stage>{{CDDS_PREPAINT, 0}}));
}

// Each picture is compared with a stored golden image under the given name.
TEST_F(TrackBarTest, ClassicLook) {
    HWND ticks = MakeBar(TBS_AUTOTICKS);
    SendMessage(ticks, TBM_SETTICFREQ, 10, 0);
    SendMessage(ticks, TBM_SETPOS, TRUE, 30);
    EXPECT_TRUE(MatchesGolden(Picture(ticks), "trackbar-autoticks"));
    HWND both = MakeBar(TBS_BOTH, {0, 0, 120, 36});
    SendMessage(both, TBM_SETPOS, TRUE, 100);
    SetFocus(both);
    EXPECT_TRUE(MatchesGolden(Picture(both), "trackbar-both-focused"));
    HWND vertical = MakeBar(TBS_VERT | TBS_AUTOTICKS, {0, 0, 30, 100});
    SendMessage(vertical, TBM_SETTICFREQ, 25, 0);
    SendMessage(vertical, TBM_SETPOS, TRUE, 75);
    EXPECT_TRUE(MatchesGolden(Picture(vertical), "trackbar-vertical"));
}

} // namespace
} // namespace win::test
