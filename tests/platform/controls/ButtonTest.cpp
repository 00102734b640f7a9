// The "button" class in real windows on the headless display: mouse and
// keyboard presses with the message sequence a subclass sees, automatic
// check boxes and radio groups, parent colours, and the classic look.
#include <functional>

#include "platform/controls/ButtonApi.h"
#include "platform/user/menu/OwnerDraw.h"
#include "tests/platform/user/dialog/DialogFixture.h"

namespace win::test::dialogs {
namespace {

// Button makes a child button with a default caption, rectangle and ID 100; the tests below lean
// on these defaults and pass their own only where two buttons must differ.
class ButtonTest : public ControlsTest {
  protected:
    HWND Button(DWORD style, const char* text = "按钮", Rect r = {10, 10, 90, 33}, int id = 100) {
        return Make("button", text, style, r, id);
    }
    // The WM_COMMAND the parent should receive: the control ID in the low word of wParam, the
    // notification code in the high word, and the button's handle in lParam.
    Seen Command(HWND button, WORD code) const {
        return {parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(button)), code),
                reinterpret_cast<LPARAM>(button)};
    }
    std::vector<UINT> Messages() const {
        std::vector<UINT> out;
        for (const Seen& s : Seens())
            if (s.message < WM_CTLCOLORMSGBOX || s.message > WM_CTLCOLORSTATIC) out.push_back(s.message);
        return out;
    }
};

// A press takes the focus and pushes the button; the release un-pushes it before BN_CLICKED is
// sent, and any capture is gone by the end.
TEST_F(ButtonTest, MouseClickGoesThroughTheButtonsOwnMessages) {
    HWND button = Button(BS_PUSHBUTTON | WS_TABSTOP);
    Record(button);
    Click(button);
    EXPECT_EQ(Messages(), (std::vector<UINT>{WM_LBUTTONDOWN, WM_SETFOCUS, BM_SETSTATE, WM_LBUTTONUP,
                                             BM_SETSTATE, WM_COMMAND}));
    // The first BM_SETSTATE pushes and the second releases, matching press and release.
    EXPECT_EQ(SeenOf(BM_SETSTATE).at(0).wParam, static_cast<WPARAM>(TRUE));
    EXPECT_EQ(SeenOf(BM_SETSTATE).at(1).wParam, static_cast<WPARAM>(FALSE));
    EXPECT_EQ(SeenOf(WM_COMMAND), std::vector<Seen>{Command(button, BN_CLICKED)});
    EXPECT_EQ(GetFocus(), button);
    EXPECT_EQ(GetCapture(), nullptr);
}

// BM_CLICK makes the button send itself a mouse press and release, so a subclass sees the same
// sequence as for a real click. Once the button is disabled, BM_CLICK sends no BN_CLICKED.
TEST_F(ButtonTest, BmClickPressesAsTheMouseDoes) {
    HWND button = Button(BS_PUSHBUTTON);
    Record(button);
    SendMessage(button, BM_CLICK, 0, 0);
    EXPECT_EQ(Messages(), (std::vector<UINT>{BM_CLICK, WM_LBUTTONDOWN, WM_SETFOCUS, BM_SETSTATE, WM_LBUTTONUP,
                                             BM_SETSTATE, WM_COMMAND}));
    Seens().clear();
    EnableWindow(button, FALSE);
    SendMessage(button, BM_CLICK, 0, 0);
    EXPECT_TRUE(SeenOf(WM_COMMAND).empty());
}

// While the mouse is held, the pushed state follows whether the pointer is over the button, which
// is 80 wide, so x = 200 is outside. Releasing outside sends no BN_CLICKED but still ends the
// capture.
TEST_F(ButtonTest, ReleasingOutsideGivesNoClickAndComingBackPressesAgain) {
    HWND button = Button(BS_PUSHBUTTON);
    screen->MouseDown(ScreenPoint(button, 5, 5));
    Drain();
    EXPECT_EQ(SendMessage(button, BM_GETSTATE, 0, 0) & BST_PUSHED, BST_PUSHED);
    screen->MoveMouse(ScreenPoint(button, 200, 5));
    Drain();
    EXPECT_EQ(SendMessage(button, BM_GETSTATE, 0, 0) & BST_PUSHED, 0);
    screen->MoveMouse(ScreenPoint(button, 6, 6));
    Drain();
    EXPECT_EQ(SendMessage(button, BM_GETSTATE, 0, 0) & BST_PUSHED, BST_PUSHED);
    screen->MoveMouse(ScreenPoint(button, 200, 5));
    screen->MouseUp(ScreenPoint(button, 200, 5));
    Drain();
    EXPECT_TRUE(SeenOf(WM_COMMAND).empty());
    EXPECT_EQ(GetCapture(), nullptr);
}

// The button has the focus, so BM_GETSTATE reports BST_FOCUS alongside BST_PUSHED while the space
// key is down.
TEST_F(ButtonTest, SpacePressesOnKeyDownAndClicksOnKeyUp) {
    HWND button = Button(BS_PUSHBUTTON);
    SetFocus(button);
    screen->KeyDown(VK_SPACE);
    Drain();
    EXPECT_EQ(SendMessage(button, BM_GETSTATE, 0, 0), BST_PUSHED | BST_FOCUS);
    EXPECT_TRUE(SeenOf(WM_COMMAND).empty());
    screen->KeyUp(VK_SPACE);
    Drain();
    EXPECT_EQ(SendMessage(button, BM_GETSTATE, 0, 0), BST_FOCUS);
    EXPECT_EQ(SeenOf(WM_COMMAND), std::vector<Seen>{Command(button, BN_CLICKED)});
}

// Moving the focus between key down and key up un-pushes the button, and the key up no longer
// clicks it.
TEST_F(ButtonTest, LosingFocusCancelsAPressWithoutClick) {
    HWND button = Button(BS_PUSHBUTTON);
    HWND other = Button(BS_PUSHBUTTON, "other", {100, 10, 180, 33}, 101);
    SetFocus(button);
    screen->KeyDown(VK_SPACE);
    Drain();
    SetFocus(other);
    screen->KeyUp(VK_SPACE);
    Drain();
    EXPECT_EQ(SendMessage(button, BM_GETSTATE, 0, 0), 0);
    EXPECT_TRUE(SeenOf(WM_COMMAND).empty());
}

// Automatic kinds advance on each click: a two-state box toggles, and a three-state box goes
// checked, indeterminate, unchecked. The manual kinds stay unchecked, yet the WM_COMMAND count
// equals the click count in every case, so they still notify.
TEST_F(ButtonTest, AutomaticCheckBoxesStepThroughTheirStates) {
    struct Case {
        DWORD style;
        std::vector<LRESULT> afterEachClick;
    };
    const Case cases[] = {
        {BS_AUTOCHECKBOX, {BST_CHECKED, BST_UNCHECKED}},
        {BS_AUTO3STATE, {BST_CHECKED, BST_INDETERMINATE, BST_UNCHECKED}},
        {BS_CHECKBOX, {BST_UNCHECKED, BST_UNCHECKED}},
        {BS_3STATE, {BST_UNCHECKED}},
    };
    for (const Case& c : cases) {
        // Each box is destroyed at the end of its case, so reusing the default ID 100 never leaves
        // two live windows with one ID; clearing Seens keeps the command count per case.
        HWND box = Button(c.style, "check", {10, 40, 150, 60});
        Seens().clear();
        for (LRESULT expected : c.afterEachClick) {
            Click(box, 5, 5);
            EXPECT_EQ(SendMessage(box, BM_GETCHECK, 0, 0), expected) << "style " << c.style;
        }
        EXPECT_EQ(SeenOf(WM_COMMAND).size(), c.afterEachClick.size()) << "style " << c.style;
        DestroyWindow(box);
    }
}

// BM_SETCHECK keeps to what each kind supports: a two-state box takes indeterminate as checked, a
// three-state box takes 7 as indeterminate, and push buttons and group boxes stay unchecked.
TEST_F(ButtonTest, SetCheckKeepsToTheStatesAButtonHas) {
    struct Case {
        DWORD style;
        WPARAM set;
        LRESULT got;
    };
    const Case cases[] = {
        {BS_CHECKBOX, BST_INDETERMINATE, BST_CHECKED}, {BS_3STATE, BST_INDETERMINATE, BST_INDETERMINATE},
        {BS_AUTO3STATE, 7, BST_INDETERMINATE},         {BS_RADIOBUTTON, BST_CHECKED, BST_CHECKED},
        {BS_PUSHBUTTON, BST_CHECKED, BST_UNCHECKED},   {BS_GROUPBOX, BST_CHECKED, BST_UNCHECKED},
    };
    for (const Case& c : cases) {
        HWND button = Button(c.style);
        SendMessage(button, BM_SETCHECK, c.set, 0);
        EXPECT_EQ(SendMessage(button, BM_GETCHECK, 0, 0), c.got) << "style " << c.style;
        DestroyWindow(button);
    }
}

// Clicking b clears every other automatic radio button up to the next WS_GROUP. That includes the
// disabled c that BM_SETCHECK checked directly, but not other, which starts a new group.
TEST_F(ButtonTest, AutomaticRadioButtonsAreExclusiveWithinTheirGroup) {
    HWND a = Button(BS_AUTORADIOBUTTON | WS_GROUP, "a", {10, 10, 100, 30}, 1);
    HWND b = Button(BS_AUTORADIOBUTTON, "b", {10, 40, 100, 60}, 2);
    HWND c = Button(BS_AUTORADIOBUTTON | WS_DISABLED, "c", {10, 70, 100, 90}, 3);
    HWND other = Button(BS_AUTORADIOBUTTON | WS_GROUP, "d", {10, 100, 100, 120}, 4);
    SendMessage(c, BM_SETCHECK, BST_CHECKED, 0);
    SendMessage(other, BM_SETCHECK, BST_CHECKED, 0);
    Click(a, 5, 5);
    Click(b, 5, 5);
    EXPECT_EQ(SendMessage(a, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(SendMessage(b, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendMessage(c, BM_GETCHECK, 0, 0), BST_UNCHECKED); // disabled, still cleared
    EXPECT_EQ(SendMessage(other, BM_GETCHECK, 0, 0), BST_CHECKED);
    // Tab stops at the checked radio button of a group.
    EXPECT_FALSE(GetWindowLong(a, GWL_STYLE) & WS_TABSTOP);
    EXPECT_TRUE(GetWindowLong(b, GWL_STYLE) & WS_TABSTOP);
}

// The messages are sent straight to each button, with no press before the double click; the push
// button answers BN_CLICKED and the radio button BN_DOUBLECLICKED.
TEST_F(ButtonTest, DoubleClickIsASecondClickUnlessTheButtonReportsIt) {
    HWND push = Button(BS_PUSHBUTTON);
    HWND radio = Button(BS_AUTORADIOBUTTON, "r", {10, 50, 100, 70}, 101);
    for (HWND button : {push, radio}) {
        SendMessage(button, WM_LBUTTONDBLCLK, MK_LBUTTON, 0);
        SendMessage(button, WM_LBUTTONUP, 0, 0);
    }
    EXPECT_EQ(SeenOf(WM_COMMAND),
              (std::vector<Seen>{Command(push, BN_CLICKED), Command(radio, BN_DOUBLECLICKED)}));
}

// A push button asks with WM_CTLCOLORBTN and a check box with WM_CTLCOLORSTATIC, each naming
// itself in lParam; Drain runs the pending work that sends these requests.
TEST_F(ButtonTest, AsksItsParentForColours) {
    HWND push = Button(BS_PUSHBUTTON);
    HWND check = Button(BS_CHECKBOX, "check", {10, 40, 150, 60}, 101);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    SetWindowLongPtr(parent, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(red));
    Drain();
    std::vector<Seen> btn = SeenOf(WM_CTLCOLORBTN), stat = SeenOf(WM_CTLCOLORSTATIC);
    ASSERT_FALSE(btn.empty());
    ASSERT_FALSE(stat.empty());
    EXPECT_EQ(btn.back().lParam, reinterpret_cast<LPARAM>(push));
    EXPECT_EQ(stat.back().lParam, reinterpret_cast<LPARAM>(check));
    // The check box's background is the parent's brush; without an answer
    // it is the face colour DefWindowProc gives.
    EXPECT_EQ(gdi::ColorFromPixel(Picture(check).At(100, 2) & 0xFFFFFF), RGB(255, 0, 0));
    SetWindowLongPtr(parent, GWLP_USERDATA, 0);
    EXPECT_EQ(gdi::ColorFromPixel(Picture(check).At(100, 2) & 0xFFFFFF), GetSysColor(COLOR_3DFACE));
    DeleteObject(red);
}

// For four kinds, each change in the list must leave the screen matching the button's current
// state; the change index in the failure message points at the step whose update did not reach the
// screen.
TEST_F(ButtonTest, EveryChangeOfStateReachesTheScreen) {
    for (DWORD style : {BS_PUSHBUTTON, BS_AUTO3STATE, BS_AUTORADIOBUTTON, BS_GROUPBOX}) {
        HWND button = Button(style, "前", {10, 10, 120, 40});
        Drain();
        const std::function<void()> changes[] = {
            [&] { SetWindowText(button, "后来的文字"); },
            [&] { SendMessage(button, BM_SETCHECK, BST_INDETERMINATE, 0); },
            [&] { SendMessage(button, BM_SETSTATE, TRUE, 0); },
            [&] { SetFocus(button); },
            [&] { SendMessage(button, BM_SETSTATE, FALSE, 0); },
            [&] { SetFocus(parent); },
            [&] { EnableWindow(button, FALSE); },
            [&] { SendMessage(button, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE); },
        };
        int step = 0;
        for (const auto& change : changes) {
            change();
            EXPECT_TRUE(ScreenIsCurrent(button)) << "style " << style << ", change " << step++;
        }
        DestroyWindow(button);
    }
}

// Global, so that OwnerParentProc, a plain window procedure, can record the itemState of each
// WM_DRAWITEM; the test clears it before draining.
std::vector<UINT> ownerStates;

// Draws owner-drawn items red when selected, blue otherwise.
LRESULT OwnerParentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_DRAWITEM) return DefWindowProc(hwnd, message, wParam, lParam);
    auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
    ownerStates.push_back(item->itemState);
    HBRUSH brush = CreateSolidBrush((item->itemState & ODS_SELECTED) ? RGB(255, 0, 0) : RGB(0, 0, 255));
    FillRect(item->hDC, &item->rcItem, brush);
    DeleteObject(brush);
    // TRUE tells the button that the item was drawn.
    return TRUE;
}

// An owner-drawn button leaves its face to the parent's WM_DRAWITEM: blue at first, red once
// BM_SETSTATE pushes it. With the focus set first, the last itemState combines ODS_SELECTED and
// ODS_FOCUS.
TEST_F(ButtonTest, OwnerDrawnButtonsLeaveTheirFaceToTheParent) {
    WNDCLASSEX wc;
    wc.lpfnWndProc = OwnerParentProc;
    wc.lpszClassName = "OwnerParent";
    RegisterClassEx(&wc);
    HWND owner = CreateWindowEx(0, "OwnerParent", "", WS_CHILD | WS_VISIBLE, 0, 0, 200, 100, parent, nullptr,
                                nullptr, nullptr);
    // The button is a child of owner, not of the fixture's parent, so WM_DRAWITEM goes to
    // OwnerParentProc.
    HWND button = Make("button", "", BS_OWNERDRAW, {10, 10, 60, 30}, 5, owner);
    ownerStates.clear();
    Drain();
    EXPECT_EQ(gdi::ColorFromPixel(OnScreen(button).At(20, 10) & 0xFFFFFF), RGB(0, 0, 255));
    SetFocus(button);
    SendMessage(button, BM_SETSTATE, TRUE, 0);
    Drain();
    EXPECT_EQ(gdi::ColorFromPixel(OnScreen(button).At(20, 10) & 0xFFFFFF), RGB(255, 0, 0));
    ASSERT_FALSE(ownerStates.empty());
    EXPECT_EQ(ownerStates.back(), ODS_SELECTED | ODS_FOCUS);
}

// Every kind in its states, as the screen shows them.
TEST_F(ButtonTest, ClassicLook) {
    // Fifteen buttons in rows: push buttons, check boxes, radio buttons and group boxes. Their
    // states are set after all are created, so a single golden image shows them together.
    Button(BS_PUSHBUTTON, "普通", {8, 8, 83, 31}, 1);
    Button(BS_DEFPUSHBUTTON, "默认", {90, 8, 165, 31}, 2);
    HWND pushed = Button(BS_PUSHBUTTON, "按下", {172, 8, 247, 31}, 3);
    // The "&F" in the caption marks F as the mnemonic, which is drawn underlined rather than as an
    // ampersand.
    HWND focused = Button(BS_PUSHBUTTON, "焦点(&F)", {254, 8, 329, 31}, 4);
    Button(BS_PUSHBUTTON | WS_DISABLED, "禁用", {336, 8, 411, 31}, 5);
    HWND checked = Button(BS_AUTOCHECKBOX, "选中", {8, 40, 108, 60}, 6);
    HWND grey = Button(BS_AUTO3STATE, "不定", {112, 40, 212, 60}, 7);
    Button(BS_AUTOCHECKBOX, "未选", {216, 40, 316, 60}, 8);
    HWND offChecked = Button(BS_AUTOCHECKBOX | WS_DISABLED, "禁用", {320, 40, 412, 60}, 9);
    HWND radio = Button(BS_AUTORADIOBUTTON | WS_GROUP, "单选一", {8, 66, 108, 86}, 10);
    Button(BS_AUTORADIOBUTTON, "单选二", {112, 66, 212, 86}, 11);
    HWND offRadio = Button(BS_RADIOBUTTON | WS_DISABLED | WS_GROUP, "禁用", {216, 66, 316, 86}, 12);
    Button(BS_AUTOCHECKBOX | BS_LEFTTEXT, "文字在左", {320, 66, 412, 86}, 13);
    Button(BS_GROUPBOX, "分组框", {8, 94, 200, 180}, 14);
    Button(BS_GROUPBOX | WS_DISABLED, "禁用分组", {208, 94, 412, 180}, 15);
    SendMessage(pushed, BM_SETSTATE, TRUE, 0);
    SendMessage(checked, BM_SETCHECK, BST_CHECKED, 0);
    SendMessage(grey, BM_SETCHECK, BST_INDETERMINATE, 0);
    SendMessage(offChecked, BM_SETCHECK, BST_CHECKED, 0);
    SendMessage(radio, BM_SETCHECK, BST_CHECKED, 0);
    SendMessage(offRadio, BM_SETCHECK, BST_CHECKED, 0);
    SetFocus(focused);
    Drain();
    // The whole parent is compared, so any button's change of look shows up in this one image.
    EXPECT_TRUE(MatchesGolden(OnScreen(parent), "buttons"));
    // The focused check box wears a dotted frame around its caption.
    SetFocus(checked);
    Drain();
    EXPECT_TRUE(MatchesGolden(OnScreen(checked), "check-box-focused"));
}

} // namespace
} // namespace win::test::dialogs
