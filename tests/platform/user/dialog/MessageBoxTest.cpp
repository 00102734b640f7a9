// Message boxes driven by the keyboard alone: what each key answers for each
// set of buttons, and what the box is while it runs (its children, its
// place, the disabled owner, the message filter) and after.
#include <algorithm>
#include <optional>

#include "platform/controls/ButtonApi.h"
#include "platform/user/dialog/MessageBoxLayout.h"
#include "tests/platform/user/dialog/DialogFixture.h"

namespace win::test::dialogs {
namespace {

// What a message-filter hook saw while the box ran.
struct WhileOpen {
    // Counts every MSGF_DIALOGBOX call; the call made when the count is still 0 is the one that
    // snapshots the owner, the box and its children.
    int filterCalls = 0;
    // Starts true, so if the filter never runs the test's check that the owner was disabled fails
    // instead of passing by default.
    bool ownerEnabled = true;
    HWND box = nullptr;
    int focusId = 0; // of the focus when the first key arrives
    RECT boxRect{};
    RECT textRect{};
    std::vector<std::string> buttons; // captions in z-order
    std::vector<std::string> classes;
    std::optional<gdi::Bitmap> picture; // taken when the first key arrives
    HWND active = nullptr;
    uint32_t ownerCaption = 0; // a pixel of the owner's caption, when the first key arrives
};

// The hook procedure takes no pointer of its own, so the fixture hands it the record, the screen
// and the owner through these globals; SetUp fills them before it installs the hook.
WhileOpen* watching = nullptr;
display::Headless* watchedScreen = nullptr;
HWND watchedOwner = nullptr;

// EnumChildWindows calls this once per descendant. It records every class name and the caption of
// each "button", and it keeps the screen rectangle of the child whose control id is 0xFFFF as
// textRect. Returning TRUE keeps the enumeration going.
BOOL CollectChild(HWND child, LPARAM) {
    char name[32] = {};
    GetClassName(child, name, sizeof name);
    watching->classes.push_back(name);
    if (std::string(name) == "button") watching->buttons.push_back(GetWindowTextString(child));
    if (GetDlgCtrlID(child) == 0xFFFF) {
        GetWindowRect(child, &watching->textRect);
    }
    return TRUE;
}

// Runs for each message the modal loops on this thread filter. Only MSGF_DIALOGBOX calls made
// while a record is being watched are used, and every call still passes on to CallNextHookEx.
LRESULT WatchingFilter(int code, WPARAM wParam, LPARAM lParam) {
    auto* msg = reinterpret_cast<MSG*>(lParam);
    if (code == MSGF_DIALOGBOX && watching) {
        WhileOpen& w = *watching;
        if (w.filterCalls++ == 0) {
            w.ownerEnabled = watchedOwner && IsWindowEnabled(watchedOwner);
            // The message can target any child of the box, so the root ancestor is taken as the
            // box itself.
            w.box = GetAncestor(msg->hwnd, GA_ROOT);
            GetWindowRect(w.box, &w.boxRect);
            EnumChildWindows(w.box, CollectChild, 0);
        }
        // The keys are queued before MessageBox starts, so the first WM_KEYDOWN arrives once the
        // box is fully built; an existing picture works as the once-only flag, so later keys
        // change nothing.
        if (!w.picture && msg->message == WM_KEYDOWN) {
            w.focusId = GetDlgCtrlID(GetFocus());
            w.active = GetActiveWindow();
            // The owner's frame is repainted now, so the sampled caption pixel shows its state
            // beneath the box; the 0xFFFFFF mask keeps only the low 24 bits for the comparison
            // with PixelFromColor.
            RedrawWindow(watchedOwner, nullptr, nullptr, RDW_UPDATENOW | RDW_FRAME);
            w.ownerCaption = watchedScreen->WindowPixels(watchedOwner)->At(60, 10) & 0xFFFFFF;
            // Whatever still waits to be painted is painted first.
            RedrawWindow(w.box, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
            w.picture = watchedScreen->WindowPixels(w.box);
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

class MessageBoxTest : public ControlsTest {
  protected:
    // The base fixture's parent is replaced by a visible overlapped owner with a fixed place and
    // size, so the centring checks have a known rectangle to measure against.
    void SetUp() override {
        ControlsTest::SetUp();
        DestroyWindow(parent);
        parent = CreateWindowEx(0, "RecordingParent", "主窗口", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 30, 500,
                                400, nullptr, nullptr, nullptr, nullptr);
        watching = &seen;
        watchedScreen = screen;
        watchedOwner = parent;
        // A WH_MSGFILTER hook on this thread only; the box's own modal loop calls it.
        hook = SetWindowsHookEx(WH_MSGFILTER, WatchingFilter, nullptr, GetCurrentThreadId());
    }
    void TearDown() override {
        UnhookWindowsHookEx(hook);
        watching = nullptr;
        ControlsTest::TearDown();
    }
    // Keys typed while the box runs; `alt` holds Alt around them.
    int Show(UINT type, std::initializer_list<UINT> keys, bool alt = false,
             const char* text = "要保存修改吗？") {
        if (alt) screen->KeyDown(VK_MENU);
        for (UINT key : keys)
            screen->PressKey(key);
        if (alt) screen->KeyUp(VK_MENU);
        return MessageBox(parent, text, "提示", type);
    }

    WhileOpen seen;
    HHOOK hook = nullptr;
};

TEST_F(MessageBoxTest, KeysAnswerForEachSetOfButtons) {
    struct Case {
        UINT type;
        std::vector<UINT> keys;
        bool alt;
        int answer;
    };
    const Case cases[] = {
        {MB_OK, {VK_RETURN}, false, IDOK},
        {MB_OK, {VK_ESCAPE}, false, IDOK},
        {MB_OKCANCEL, {VK_ESCAPE}, false, IDCANCEL},
        {MB_OKCANCEL, {VK_TAB, VK_RETURN}, false, IDCANCEL},
        {MB_YESNO | MB_DEFBUTTON2, {VK_RETURN}, false, IDNO},
        {MB_YESNO, {VK_ESCAPE, VK_RETURN}, false, IDYES}, // no Cancel: Esc does nothing
        {MB_YESNOCANCEL, {'N'}, true, IDNO},
        {MB_RETRYCANCEL, {'R'}, false, IDRETRY},
        {MB_YESNOCANCEL, {VK_RIGHT, VK_RIGHT, VK_SPACE}, false, IDCANCEL},
        {MB_OKCANCEL, {VK_F4}, true, IDCANCEL}, // Alt+F4 closes as Cancel
    };
    // Each case queues its keys, runs a box and checks that no "#32770" window is left; Drain then
    // clears any input the case did not use. For example, MB_OKCANCEL with Tab and Return moves
    // the focus from OK to Cancel and answers IDCANCEL, and MB_YESNOCANCEL with Right, Right and
    // Space walks Yes, No and Cancel.
    for (const Case& c : cases) {
        if (c.alt) screen->KeyDown(VK_MENU);
        for (UINT key : c.keys)
            screen->PressKey(key);
        if (c.alt) screen->KeyUp(VK_MENU);
        EXPECT_EQ(MessageBox(parent, "要保存修改吗？", "提示", c.type), c.answer) << "type " << c.type;
        EXPECT_EQ(FindWindow("#32770", nullptr), nullptr);
        Drain();
    }
}

TEST_F(MessageBoxTest, IsAModalDialogOfStaticsAndButtonsCentredOnItsOwner) {
    // MB_DEFBUTTON2 puts the focus on No, so Return answers IDNO and focusId must read IDNO.
    EXPECT_EQ(Show(MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2, {VK_RETURN}), IDNO);
    EXPECT_GT(seen.filterCalls, 0);
    EXPECT_FALSE(seen.ownerEnabled);
    ASSERT_TRUE(seen.box);
    // Two statics and then three buttons, in the order EnumChildWindows visits them.
    EXPECT_EQ(seen.classes, (std::vector<std::string>{"static", "static", "button", "button", "button"}));
    EXPECT_EQ(seen.buttons, (std::vector<std::string>{"是(&Y)", "否(&N)", "取消"}));
    EXPECT_EQ(seen.focusId, IDNO);
    EXPECT_EQ(seen.active, seen.box);
    EXPECT_EQ(seen.ownerCaption, gdi::PixelFromColor(GetSysColor(COLOR_INACTIVECAPTION)))
        << "the owner's caption is drawn inactive while the box runs";
    RECT owner;
    GetWindowRect(parent, &owner);
    // Summing both edges compares doubled centres without halving, so the tolerance of 1 allows
    // the half pixel that odd and even sizes can differ by.
    EXPECT_LE(std::abs((seen.boxRect.left + seen.boxRect.right) - (owner.left + owner.right)), 1);
    EXPECT_LE(std::abs((seen.boxRect.top + seen.boxRect.bottom) - (owner.top + owner.bottom)), 1);
    // Afterwards the owner works again and is the active window.
    EXPECT_TRUE(IsWindowEnabled(parent));
    EXPECT_FALSE(IsWindow(seen.box));
    EXPECT_EQ(GetActiveWindow(), parent);
}

TEST_F(MessageBoxTest, LongTextWrapsAndTheBoxGrowsToHoldIt) {
    std::string text;
    for (int i = 0; i < 12; ++i)
        text += "这是一段很长的说明文字，";
    EXPECT_EQ(Show(MB_OK, {VK_RETURN}, false, text.c_str()), IDOK);
    int width = seen.textRect.right - seen.textRect.left;
    // 640 * 3 / 5 is 384 and 640 / 3 is 213 in integer division, so the text must wrap to a width
    // between the two.
    EXPECT_LE(width, 640 * 3 / 5);
    EXPECT_GT(width, 640 / 3);
    EXPECT_GT(seen.textRect.bottom - seen.textRect.top, 30); // more than one line
    EXPECT_GE(seen.boxRect.right, seen.textRect.right);
    // Below the text the box must leave at least kBoxButtonHeight for the row of buttons.
    EXPECT_GE(seen.boxRect.bottom, seen.textRect.bottom + dialog::kBoxButtonHeight);
}

TEST_F(MessageBoxTest, WithoutOwnerItIsCentredOnTheScreen) {
    screen->PressKey(VK_RETURN);
    EXPECT_EQ(MessageBox(nullptr, "没有主窗口", nullptr, MB_OK), IDOK);
    // Doubled centres again: left + right must be within 1 of 640 and top + bottom within 1 of
    // 480, which is a centre of 320, 240.
    EXPECT_LE(std::abs((seen.boxRect.left + seen.boxRect.right) - 640), 1);
    EXPECT_LE(std::abs((seen.boxRect.top + seen.boxRect.bottom) - 480), 1);
}

TEST_F(MessageBoxTest, CtrlCCopiesTheBoxAsText) {
    // Ctrl is held only around C, so the copy is made first and Return then answers Yes.
    screen->KeyDown(VK_CONTROL);
    screen->PressKey('C');
    screen->KeyUp(VK_CONTROL);
    EXPECT_EQ(Show(MB_YESNO, {VK_RETURN}), IDYES);
    ASSERT_TRUE(OpenClipboard(nullptr));
    auto* text = static_cast<const char*>(GlobalLock(GetClipboardData(CF_TEXT)));
    ASSERT_TRUE(text);
    // The mnemonic ampersands are dropped from the captions, and each button caption is followed
    // by three spaces.
    EXPECT_STREQ(text, "---------------------------\r\n提示\r\n---------------------------\r\n"
                       "要保存修改吗？\r\n---------------------------\r\n是(Y)   否(N)   \r\n"
                       "---------------------------\r\n");
    CloseClipboard();
}

TEST_F(MessageBoxTest, ClassicLook) {
    struct Case {
        UINT type;
        const char* text;
        const char* golden;
    };
    const Case cases[] = {
        {MB_YESNOCANCEL | MB_ICONQUESTION, "确定要删除这一行吗？", "message-box-question"},
        {MB_OK | MB_ICONSTOP, "\"abc\" is not a valid floating point value.", "message-box-stop"},
    };
    for (const Case& c : cases) {
        // The record is reset for each case, so filterCalls restarts at 0 and the empty picture
        // lets the filter take a new one.
        seen = WhileOpen{};
        Show(c.type, {VK_RETURN}, false, c.text);
        ASSERT_TRUE(seen.picture) << c.golden;
        EXPECT_TRUE(MatchesGolden(*seen.picture, c.golden));
    }
}

} // namespace
} // namespace win::test::dialogs
