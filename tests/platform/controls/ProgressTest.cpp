// The progress bar's range, position and step, and how much of it is filled.
#include <functional>

#include "platform/controls/ProgressApi.h"
#include "tests/platform/user/dialog/DialogFixture.h"

namespace win::test::dialogs {
namespace {

class ProgressTest : public ControlsTest {
  protected:
    // The default rectangle is 104 pixels wide and 20 high.
    HWND Bar(DWORD style = 0, Rect r = {10, 10, 114, 30}) { return Make(PROGRESS_CLASS, "", style, r); }
};

TEST_F(ProgressTest, MessagesAnswerWithThePreviousValue) {
    HWND bar = Bar();
    struct Step {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        LRESULT answer;
        int positionAfter;
    };
    // Each answer is the value before the message; a new range clamps the position, so 100 becomes
    // 60 and then 0 becomes 10.
    const Step steps[] = {
        {PBM_SETPOS, 30, 0, 0, 30},
        {PBM_DELTAPOS, 15, 0, 30, 45},
        {PBM_SETPOS, 500, 0, 45, 100}, // kept inside the range
        {PBM_SETRANGE, 0, MAKELPARAM(10, 60), MAKELPARAM(0, 100), 60},
        {PBM_SETPOS, 0, 0, 60, 10},
        {PBM_SETSTEP, 20, 0, 10, 10},
        {PBM_STEPIT, 0, 0, 10, 30},
        {PBM_STEPIT, 0, 0, 30, 50},
        {PBM_STEPIT, 0, 0, 50, 20}, // past the top: starts over from the bottom
        {PBM_SETRANGE32, static_cast<WPARAM>(-100), 100, MAKELPARAM(10, 60), 20},
        {PBM_DELTAPOS, static_cast<WPARAM>(-500), 0, 20, -100},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(SendMessage(bar, s.message, s.wParam, s.lParam), s.answer) << "message " << s.message;
        EXPECT_EQ(SendMessage(bar, PBM_GETPOS, 0, 0), s.positionAfter) << "message " << s.message;
    }
    PBRANGE range;
    // TRUE asks for the low end and FALSE for the high end; the structure gets both.
    EXPECT_EQ(SendMessage(bar, PBM_GETRANGE, TRUE, reinterpret_cast<LPARAM>(&range)), -100);
    EXPECT_EQ(SendMessage(bar, PBM_GETRANGE, FALSE, 0), 100);
    EXPECT_EQ(range.iLow, -100);
    EXPECT_EQ(range.iHigh, 100);
}

// Filled width: the inside of the well times position over range.
TEST_F(ProgressTest, HalfTheRangeFillsHalfTheWell) {
    HWND bar = Bar(PBS_SMOOTH); // 104 wide: 100 inside the edge and a pixel of space
    SendMessage(bar, PBM_SETPOS, 50, 0);
    gdi::Bitmap picture = Picture(bar);
    auto highlight = GetSysColor(COLOR_HIGHLIGHT);
    int filled = 0;
    // Row 10 lies inside the bar; each pixel in the bar colour adds one to the filled width.
    for (int x = 0; x < picture.Width(); ++x)
        filled += gdi::ColorFromPixel(picture.At(x, 10) & 0xFFFFFF) == highlight;
    EXPECT_EQ(filled, 50);
    // An empty range fills nothing, even near the left edge.
    SendMessage(bar, PBM_SETRANGE32, 0, 0);
    picture = Picture(bar);
    EXPECT_NE(gdi::ColorFromPixel(picture.At(3, 10) & 0xFFFFFF), highlight);
}

TEST_F(ProgressTest, EveryChangeReachesTheScreen) {
    HWND bar = Bar();
    const std::function<void()> changes[] = {
        [&] { SendMessage(bar, PBM_SETPOS, 40, 0); },
        [&] { SendMessage(bar, PBM_SETRANGE, 0, MAKELPARAM(0, 50)); },
        [&] { SendMessage(bar, PBM_STEPIT, 0, 0); },
        [&] { SendMessage(bar, PBM_SETBARCOLOR, 0, RGB(200, 0, 0)); },
        [&] { SendMessage(bar, PBM_SETBKCOLOR, 0, RGB(0, 0, 200)); },
    };
    // Each change is checked right after it is made, so one that leaves the screen stale fails its
    // own check.
    for (const auto& change : changes) {
        change();
        EXPECT_TRUE(ScreenIsCurrent(bar));
    }
}

TEST_F(ProgressTest, ClassicLook) {
    HWND blocks = Bar(0, {8, 8, 208, 26});
    HWND smooth = Bar(PBS_SMOOTH, {8, 34, 208, 52});
    HWND vertical = Bar(PBS_VERTICAL, {220, 8, 238, 108});
    HWND coloured = Bar(PBS_SMOOTH, {8, 60, 208, 78});
    for (HWND bar : {blocks, smooth, vertical, coloured})
        SendMessage(bar, PBM_SETPOS, 45, 0);
    SendMessage(coloured, PBM_SETBARCOLOR, 0, RGB(0, 128, 0));
    SendMessage(coloured, PBM_SETBKCOLOR, 0, RGB(255, 255, 255));
    // The bars are drawn on the screen through the queue, and the picture is taken of the whole
    // parent.
    Drain();
    EXPECT_TRUE(MatchesGolden(OnScreen(parent), "progress"));
}

} // namespace
} // namespace win::test::dialogs
