// Input routing from raw display events to messages.
#include <cstring>

#include "MessageRecorder.h"
#include "platform/user/Input.h"

namespace win::test {
namespace {

// back is an overlapped window; front is a borderless popup at screen (420, 320) with a child
// whose id is 5. Creation traffic is pumped and cleared, so each test logs only its own messages.
class Input : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        // Two overlapping top-level windows; the second (active) one has a child.
        back = CreateTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
        front = CreateWindowEx(0, "TestParent", "front", WS_POPUP | WS_VISIBLE, 420, 320, 200, 150, nullptr,
                               nullptr, nullptr, nullptr);
        child = CreateChild(front, 5);
        Pump();
        Log().Clear();
    }
    user::InputRouter& router() { return user::Router(); }
    // A press and a release at the same point, fed straight to the router as raw display events.
    void Click(Point p) {
        router().OnMouseButton(user::MouseButton::Left, true, p);
        router().OnMouseButton(user::MouseButton::Left, false, p);
    }
    HWND back = nullptr, front = nullptr, child = nullptr;
};

TEST_F(Input, ClickOnInactiveWindowActivatesItFirst) {
    SetActiveWindow(back);
    Log().Clear();
    router().OnMouseButton(user::MouseButton::Left, true, {435, 335}); // on the child of front
    // Activation happens synchronously while the press is handled: hit test, parent notify, and
    // WM_MOUSEACTIVATE passed up to the parent. Then back is deactivated, front is activated as
    // WA_CLICKACTIVE, focus moves and the cursor is set. The button message itself is only posted.
    EXPECT_TRUE(Log().Matches({
        {WM_NCHITTEST, sent},
        {WM_PARENTNOTIFY, sent | parent | wparam, WM_LBUTTONDOWN},
        {WM_MOUSEACTIVATE, sent},
        {WM_MOUSEACTIVATE, sent | parent | defwinproc},
        {WM_NCACTIVATE, sent | wparam, FALSE},
        {WM_GETTEXT, sent | defwinproc | optional}, // the caption is drawn
        {WM_ACTIVATE, sent | wparam, WA_INACTIVE},
        {WM_WINDOWPOSCHANGING, sent | parent},
        {WM_WINDOWPOSCHANGED, sent | parent},
        {WM_NCACTIVATE, sent | parent | wparam, TRUE},
        {WM_GETTEXT, sent | parent | defwinproc | optional}, // the caption is drawn
        {WM_ACTIVATE, sent | parent | wparam, WA_CLICKACTIVE},
        {WM_KILLFOCUS, sent | defwinproc},
        {WM_SETFOCUS, sent | parent | defwinproc},
        {WM_SETCURSOR, sent | lparam, 0, MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)},
        {WM_SETCURSOR, sent | parent | defwinproc},
    }));
    Log().Clear();
    Pump();
    // The popup has no frame, so its client origin is (420, 320), and the child sits at (10, 10)
    // inside it. Screen point (435, 335) is therefore (5, 5) in the child.
    EXPECT_TRUE(Log().Matches({{WM_LBUTTONDOWN, posted | wparam | lparam, MK_LBUTTON, MAKELPARAM(5, 5)}}));
    EXPECT_EQ(GetActiveWindow(), front);
}

TEST_F(Input, DoubleClicksFollowTheClassStyleAndTime) {
    // The child's class has CS_DBLCLKS.
    Click({435, 335});
    // Clicks 100 ms and one pixel apart make a double-click. The third click starts a new
    // sequence, and a click 600 ms later is too late to pair.
    clock->Advance(100);
    Click({436, 336});
    clock->Advance(100);
    Click({436, 336}); // a third click starts over
    clock->Advance(600);
    Click({436, 336}); // too late
    Log().Clear();
    Pump();
    std::vector<UINT> downs;
    for (const Msg& m : Log().actual)
        if (m.message != WM_LBUTTONUP && m.message != WM_NCHITTEST && m.message != WM_SETCURSOR)
            downs.push_back(m.message);
    EXPECT_EQ(downs, (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_LBUTTONDOWN, WM_LBUTTONDOWN}));
}

TEST_F(Input, CaptureDisabledWindowsAndMouseLeave) {
    SetCapture(child);
    router().OnMouseMove({10, 10}); // far outside: still goes to the capture
    Log().Clear();
    Pump();
    // The capture gets the move in its own client coordinates: the child's origin is at screen
    // (430, 330), so (10, 10) becomes (-420, -320).
    EXPECT_TRUE(Log().Matches({{WM_MOUSEMOVE, posted | lparam, 0, MAKELPARAM(-420, -320)}}));
    Log().Clear();
    ReleaseCapture();
    EXPECT_TRUE(Log().Matches({{WM_CAPTURECHANGED, sent | lparam, 0, 0}}));

    router().OnMouseMove({435, 335});
    Pump();
    TRACKMOUSEEVENT tme;
    tme.dwFlags = TME_LEAVE;
    tme.hwndTrack = child;
    EXPECT_TRUE(TrackMouseEvent(&tme));
    router().OnMouseMove({550, 400}); // into the parent's client area
    Log().Clear();
    Pump();
    // After TrackMouseEvent, moving from the child into the parent delivers WM_MOUSELEAVE before
    // any other message.
    EXPECT_EQ(Log().actual.front().message, WM_MOUSELEAVE);

    EnableWindow(child, FALSE);
    Log().Clear();
    router().OnMouseButton(user::MouseButton::Left, true, {435, 335});
    Pump();
    for (const Msg& m : Log().actual)
        EXPECT_FALSE(!(m.flags & parent) && m.message == WM_LBUTTONDOWN);
}

TEST_F(Input, KeysGoToTheFocusAndTranslateToCharacters) {
    SetFocus(child);
    Log().Clear();
    // Left shift is reported as VK_SHIFT, and translation turns 'A' with shift into WM_CHAR 'A'.
    // OnText posts each character as its own WM_CHAR, the first as 0x4E2D.
    router().OnKey(VK_LSHIFT, true, false);
    router().OnKey('A', true, false);
    router().OnKey('A', false, false);
    router().OnKey(VK_LSHIFT, false, false);
    router().OnText("中a");
    Log().Clear();
    Pump();
    EXPECT_TRUE(Log().Matches({
        {WM_KEYDOWN, posted | wparam, VK_SHIFT},
        {WM_KEYDOWN, posted | wparam, 'A'},
        {WM_CHAR, posted | wparam, 'A'},
        {WM_KEYUP, posted | wparam, 'A'},
        {WM_KEYUP, posted | wparam, VK_SHIFT},
        {WM_CHAR, posted | wparam, 0x4E2D},
        {WM_CHAR, posted | wparam, 'a'},
    }));
    EXPECT_EQ(GetKeyState(VK_SHIFT) & 0x8000, 0);
    router().OnKey(VK_CAPITAL, true, false);
    router().OnKey(VK_CAPITAL, false, false);
    Pump();
    EXPECT_EQ(GetKeyState(VK_CAPITAL), 1) << "toggled, not down";
    Log().Clear();
    router().OnKey(VK_LMENU, true, false);
    router().OnKey('F', true, false);
    Pump();
    // With Alt held, keys become system keys, and the default handling sends SC_KEYMENU with the
    // character to the parent.
    EXPECT_TRUE(Log().Matches({
        {WM_SYSKEYDOWN, posted | wparam, VK_MENU},
        {WM_SYSKEYDOWN, posted | wparam, 'F'},
        {WM_SYSCHAR, posted | wparam, 'F'}, // caps lock is on
        {WM_SYSCOMMAND, sent | parent | defwinproc | wparam | lparam, SC_KEYMENU, 'F'},
    }));
}

TEST_F(Input, WheelGoesToTheFocusAndBubblesUp) {
    SetFocus(child);
    Log().Clear();
    // One notch down (-120) is posted to the focused child, whose default handling passes it up to
    // the parent. The delta sits signed in the high word of wParam.
    router().OnMouseWheel(-120, {435, 335});
    Pump();
    ASSERT_GE(Log().actual.size(), 2u);
    EXPECT_EQ(Log().actual[0].message, WM_MOUSEWHEEL);
    EXPECT_EQ(Log().actual[0].flags, posted);
    EXPECT_EQ(Log().actual[1].message, WM_MOUSEWHEEL);
    EXPECT_EQ(Log().actual[1].flags, sent | parent | defwinproc);
    EXPECT_EQ(static_cast<int16_t>(HIWORD(Log().actual[0].wParam)), -120);
}

TEST_F(Input, ClipboardTextRoundTripsBetweenFormats) {
    ASSERT_TRUE(OpenClipboard(front));
    EXPECT_FALSE(OpenClipboard(front)) << "already open";
    EmptyClipboard();
    const char16_t wide[] = u"重量 kg";
    HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE, sizeof(wide));
    std::memcpy(GlobalLock(mem), wide, sizeof(wide));
    GlobalUnlock(mem);
    EXPECT_TRUE(SetClipboardData(CF_UNICODETEXT, mem));
    CloseClipboard();
    // Text stored as CF_UNICODETEXT is reported available as CF_TEXT and converted on request, but
    // only while the clipboard is open.
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_EQ(GetClipboardData(CF_TEXT), nullptr) << "closed";
    ASSERT_TRUE(OpenClipboard(nullptr));
    auto* text = static_cast<const char*>(GlobalLock(GetClipboardData(CF_TEXT)));
    EXPECT_STREQ(text, "重量 kg");
    CloseClipboard();
    // EmptyClipboard made front the owner, and opening with a null window afterwards does not
    // change it.
    EXPECT_EQ(GetClipboardOwner(), front);
}

} // namespace
} // namespace win::test
