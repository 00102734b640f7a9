// The up-down control: range and position, the buddy, steps by mouse and
// keys with UDN_DELTAPOS and scroll notices, auto-repeat on the test
// clock, and the classic look.
#include "ListTestSupport.h"
#include "platform/controls/UpDownApi.h"

namespace win::list_test {
namespace {

// Read by RecordDeltaPos on every UDN_DELTAPOS; SetUp resets it, so a veto set in one test does
// not carry into the next.
bool vetoSteps = false;

// Records UDN_DELTAPOS in the notice list (code, position, delta).
LRESULT RecordDeltaPos(HWND, UINT message, WPARAM, LPARAM lParam) {
    // Every other message and notification gets 0 here, so only UDN_DELTAPOS is recorded and can
    // be vetoed.
    if (message != WM_NOTIFY) return 0;
    auto* nm = reinterpret_cast<NMUPDOWN*>(lParam);
    if (nm->hdr.code != UDN_DELTAPOS) return 0;
    Notices().push_back({WM_NOTIFY, UDN_DELTAPOS, nm->hdr.hwndFrom, nm->iPos, nm->iDelta});
    // A nonzero answer to UDN_DELTAPOS refuses the step; ClickStepsAfterAskingTheParent depends on
    // this.
    return vetoSteps ? 1 : 0;
}

class UpDown : public ListControlTest {
  protected:
    void SetUp() override {
        ListControlTest::SetUp();
        vetoSteps = false;
        ParentHook() = RecordDeltaPos;
    }
    HWND MakeUpDown(DWORD style, int x = 150, int y = 40, int w = 16, int h = 20) {
        HWND updown = Create("msctls_updown32", style, x, y, w, h, 20);
        // Clearing here means no notice from creation ends up in a test's expected list.
        Notices().clear();
        return updown;
    }
    // Builds the notice RecordDeltaPos records: the position before the step and the signed delta.
    static Notice Delta(HWND from, int pos, int delta) { return {WM_NOTIFY, UDN_DELTAPOS, from, pos, delta}; }
    static Notice Scroll(HWND from, UINT message, WORD code, int pos) {
        // Scroll notices carry no delta, so the last field is 0 to match what the recorder stores.
        return {message, code, from, pos, 0};
    }
};

TEST_F(UpDown, RangeAndPosition) {
    HWND updown = MakeUpDown(0);
    EXPECT_EQ(SendMessage(updown, UDM_GETRANGE, 0, 0), MAKELONG(0, 100))
        << "Win32's default range: 100 down to 0";
    // MAKELPARAM takes the upper limit first. -10 goes in as a WORD, and the range read back shows
    // the lower end as -10.
    SendMessage(updown, UDM_SETRANGE, 0, MAKELPARAM(50, static_cast<WORD>(-10)));
    int lower = 0, upper = 0;
    SendMessage(updown, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower), reinterpret_cast<LPARAM>(&upper));
    EXPECT_EQ(lower, -10);
    EXPECT_EQ(upper, 50);
    // Each pair is a requested and a stored position. UDM_SETPOS32 returns the previous stored
    // value: 90 clamps to the upper 50 and -30 to the lower -10.
    const std::pair<int, int> sets[] = {{20, 20}, {90, 50}, {-30, -10}};
    int old = 0;
    for (auto [wanted, stored] : sets) {
        EXPECT_EQ(SendMessage(updown, UDM_SETPOS32, 0, wanted), old);
        EXPECT_EQ(SendMessage(updown, UDM_GETPOS32, 0, 0), stored);
        old = stored;
    }
    // The 32-bit messages take values beyond 16 bits, such as 70000.
    SendMessage(updown, UDM_SETRANGE32, 0, 100000);
    SendMessage(updown, UDM_SETPOS32, 0, 70000);
    EXPECT_EQ(SendMessage(updown, UDM_GETPOS32, 0, 0), 70000);
    // Base 8 is refused: the call returns 0 and the base stays 10, which is why setting 16 next
    // returns 10.
    EXPECT_EQ(SendMessage(updown, UDM_SETBASE, 8, 0), 0);
    EXPECT_EQ(SendMessage(updown, UDM_SETBASE, 16, 0), 10);
    UDACCEL accel[2] = {{0, 2}, {1, 10}};
    EXPECT_TRUE(SendMessage(updown, UDM_SETACCEL, 2, reinterpret_cast<LPARAM>(accel)));
    UDACCEL back[3] = {};
    // There is room for three entries, but the call returns how many are set, 2.
    EXPECT_EQ(SendMessage(updown, UDM_GETACCEL, 3, reinterpret_cast<LPARAM>(back)), 2);
    EXPECT_EQ(back[1].nInc, 10u);
}

TEST_F(UpDown, BuddyIsPlacedAndShowsThePosition) {
    // The edit is created just before the up-down, which makes it the sibling that UDS_AUTOBUDDY
    // picks.
    HWND edit = Create("edit", 0, 20, 40, 100, 20, 21, "");
    HWND updown = MakeUpDown(UDS_AUTOBUDDY | UDS_ALIGNRIGHT | UDS_SETBUDDYINT | UDS_ARROWKEYS);
    EXPECT_EQ(reinterpret_cast<HWND>(SendMessage(updown, UDM_GETBUDDY, 0, 0)), edit);
    RECT editRect, ownRect;
    GetWindowRect(edit, &editRect);
    GetWindowRect(updown, &ownRect);
    // UDS_ALIGNRIGHT takes the up-down's 16 pixels from the edit's width (100 to 84) and puts the
    // control flush against the edit's right edge, at the same height.
    EXPECT_EQ(editRect.right - editRect.left, 84);
    EXPECT_EQ(ownRect.left, editRect.right);
    EXPECT_EQ(ownRect.top, editRect.top);
    EXPECT_EQ(ownRect.bottom, editRect.bottom);

    SendMessage(updown, UDM_SETRANGE32, 0, 5000);
    SendMessage(updown, UDM_SETPOS32, 0, 1234);
    // UDS_SETBUDDYINT writes the position in decimal with a thousands separator.
    EXPECT_EQ(GetWindowTextString(edit), "1,234");
    SetWindowText(edit, "2,000");
    EXPECT_EQ(SendMessage(updown, UDM_GETPOS32, 0, 0), 2000) << "the buddy's text is read back";
    SetWindowText(edit, "abc");
    BOOL error = FALSE;
    // Text that does not parse leaves the last good position, 2000, and sets the error flag passed
    // in lParam.
    EXPECT_EQ(SendMessage(updown, UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(&error)), 2000);
    EXPECT_TRUE(error);
    // The 16-bit UDM_GETPOS reports the same parse error in its high word.
    EXPECT_EQ(HIWORD(SendMessage(updown, UDM_GETPOS, 0, 0)), 1);
}

TEST_F(UpDown, ClickStepsAfterAskingTheParent) {
    HWND updown = MakeUpDown(0);
    SendMessage(updown, UDM_SETRANGE32, 0, 10);
    SendMessage(updown, UDM_SETPOS32, 0, 5);
    // The control is 20 pixels high, so y 4 lies in the upper arrow and y 16 in the lower one.
    Click(updown, {8, 4});  // upper arrow
    Click(updown, {8, 16}); // lower arrow
    // Each click asks the parent first with the old position and the delta. It then reports the
    // new position with SB_THUMBPOSITION and ends with SB_ENDSCROLL.
    EXPECT_EQ(Notices(), (std::vector<Notice>{
                             Delta(updown, 5, 1),
                             Scroll(updown, WM_VSCROLL, 4 /*SB_THUMBPOSITION*/, 6),
                             Scroll(updown, WM_VSCROLL, 8 /*SB_ENDSCROLL*/, 6),
                             Delta(updown, 6, -1),
                             Scroll(updown, WM_VSCROLL, 4, 5),
                             Scroll(updown, WM_VSCROLL, 8, 5),
                         }));
    Notices().clear();
    vetoSteps = true;
    Click(updown, {8, 4});
    EXPECT_EQ(SendMessage(updown, UDM_GETPOS32, 0, 0), 5) << "the parent vetoed the step";
    // After a veto, SB_THUMBPOSITION is not sent, but SB_ENDSCROLL still arrives, with the
    // unchanged position.
    EXPECT_EQ(Notices(), (std::vector<Notice>{Delta(updown, 5, 1), Scroll(updown, WM_VSCROLL, 8, 5)}));
}

TEST_F(UpDown, LimitsStopOrWrap) {
    struct Case {
        DWORD style;
        int lower, upper, start;
        Point at;
        int expected;
    };
    // Each case gives a style, a range as lower and upper, a start, where to click and the
    // position expected.
    const Case cases[] = {
        {0, 0, 10, 10, {8, 4}, 10},       // at the top: stays
        {UDS_WRAP, 0, 10, 10, {8, 4}, 0}, // wraps round to the bottom
        {UDS_WRAP, 0, 10, 0, {8, 16}, 10},
        {0, 100, 0, 50, {8, 4}, 49}, // reversed range: up moves toward the upper end, 0
    };
    for (const Case& c : cases) {
        HWND updown = MakeUpDown(c.style);
        SendMessage(updown, UDM_SETRANGE32, static_cast<WPARAM>(c.lower), c.upper);
        SendMessage(updown, UDM_SETPOS32, 0, c.start);
        Click(updown, c.at);
        EXPECT_EQ(SendMessage(updown, UDM_GETPOS32, 0, 0), c.expected) << c.style << " from " << c.start;
        DestroyWindow(updown);
        clock->Advance(1000);
    }
}

TEST_F(UpDown, HeldArrowRepeatsAndAccelerates) {
    // A horizontal control 30 pixels wide; x 22 is in its right half, and a press there steps the
    // position up.
    HWND updown = MakeUpDown(UDS_HORZ, 150, 40, 30, 16);
    SendMessage(updown, UDM_SETRANGE32, 0, 1000);
    MouseDown(updown, {22, 8}); // right half
    // The press steps once at once. The repeat waits 500 ms, so nothing changes at 499, a step
    // comes at 500, and then one step every 100 ms.
    EXPECT_EQ(SendMessage(updown, UDM_GETPOS32, 0, 0), 1);
    Advance(499);
    EXPECT_EQ(SendMessage(updown, UDM_GETPOS32, 0, 0), 1);
    Advance(1);
    EXPECT_EQ(SendMessage(updown, UDM_GETPOS32, 0, 0), 2);
    Advance(100);
    EXPECT_EQ(SendMessage(updown, UDM_GETPOS32, 0, 0), 3);
    // The timer keeps running while the mouse is off the arrow, but steps only happen while the
    // mouse is over the pressed arrow.
    MouseMove(updown, {5, 8}); // off the pressed arrow: no steps
    Advance(100);
    EXPECT_EQ(SendMessage(updown, UDM_GETPOS32, 0, 0), 3);
    MouseMove(updown, {22, 8});
    // Fifteen more ticks take the hold past two seconds. From then on, each tick adds 5.
    for (int i = 0; i < 15; ++i)
        Advance(100); // past two seconds: steps of 5
    int pos = static_cast<int>(SendMessage(updown, UDM_GETPOS32, 0, 0));
    Advance(100);
    EXPECT_EQ(SendMessage(updown, UDM_GETPOS32, 0, 0), pos + 5);
    MouseUp(updown, {22, 8});
    Advance(1000);
    EXPECT_EQ(SendMessage(updown, UDM_GETPOS32, 0, 0), pos + 5) << "the release stops the timer";
    // The release sends SB_ENDSCROLL with the final position.
    EXPECT_EQ(Notices().back(), Scroll(updown, WM_HSCROLL, 8, pos + 5));
}

TEST_F(UpDown, ArrowKeysInTheBuddyStep) {
    HWND edit = Create("edit", 0, 20, 40, 100, 20, 21, "");
    // With UDS_ARROWKEYS, arrow keys pressed while the buddy edit has focus step the up-down.
    HWND updown = MakeUpDown(UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ARROWKEYS);
    SendMessage(updown, UDM_SETRANGE32, 0, 10);
    SetFocus(edit);
    Key(VK_UP);
    Key(VK_UP);
    Key(VK_DOWN);
    // Up, up, down from 0 gives 1, and UDS_SETBUDDYINT writes it into the edit.
    EXPECT_EQ(GetWindowTextString(edit), "1");
    EXPECT_EQ(Notices().back(), Scroll(updown, WM_VSCROLL, 8, 1));
}

TEST_F(UpDown, ClassicLook) {
    HWND updown = MakeUpDown(0, 150, 40, 16, 24);
    EXPECT_TRUE(MatchesGolden(Picture(updown), "updown_normal"));
    MouseDown(updown, {8, 4});
    // While the mouse is held, the upper arrow is drawn pressed.
    EXPECT_TRUE(MatchesGolden(Picture(updown), "updown_up_pressed"));
    MouseUp(updown, {8, 4});
    HWND horizontal = MakeUpDown(UDS_HORZ | WS_DISABLED, 150, 80, 32, 16);
    EXPECT_TRUE(MatchesGolden(Picture(horizontal), "updown_horz_disabled"));
}

} // namespace
} // namespace win::list_test
