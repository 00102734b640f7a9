// Keyboard navigation among controls: Tab order, radio groups, Enter, Esc,
// mnemonics, the default button following the focus, and the item helpers.
#include "platform/controls/ButtonApi.h"
#include "platform/controls/StaticApi.h"
#include "tests/platform/user/dialog/DialogFixture.h"

namespace win::test::dialogs {
namespace {

class DialogNavigationTest : public ControlsTest {
  protected:
    HWND Button(const char* text, DWORD style, int id, HWND owner = nullptr) {
        // next cycles through 0 to 7, so buttons stack 26 pixels apart from y = 8; the third (next
        // 2) takes 60 to 83, and the ninth reuses the first row.
        int y = 8 + 26 * (next++ % 8);
        return Make("button", text, style, {8, y, 120, y + 23}, id, owner);
    }
    HWND Dialog() {
        // "#32770" is the standard dialog class name, registered in SetUp by RegisterDialogClass.
        return CreateWindowEx(0, "#32770", "dialog", WS_POPUP | WS_CAPTION | WS_VISIBLE, 50, 50, 300, 260,
                              nullptr, nullptr, nullptr, nullptr);
    }
    // Delivers queued input through the dialog's keyboard interface.
    void Keys(HWND dialog, std::initializer_list<UINT> keys, bool alt = false) {
        // Alt, when asked, is held around all the presses, so each key arrives as an Alt
        // combination.
        if (alt) screen->KeyDown(VK_MENU);
        for (UINT key : keys)
            screen->PressKey(key);
        if (alt) screen->KeyUp(VK_MENU);
        MSG msg;
        // At most 1000 messages, so a loop that keeps posting cannot hang the test.
        for (int i = 0; i < 1000; ++i) {
            if (!PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
                // Queue empty but the screen still holds input: go round again so the input turns
                // into messages.
                if (screen->HasPendingInput()) continue;
                return;
            }
            if (!IsDialogMessage(dialog, &msg)) {
                TranslateMessage(&msg);
                DispatchMessage(&msg);
            }
        }
    }
    // The wParam of each logged WM_COMMAND, in the order it arrived.
    std::vector<WPARAM> Commands() const {
        std::vector<WPARAM> out;
        for (const Seen& s : SeenOf(WM_COMMAND))
            out.push_back(s.wParam);
        return out;
    }
    int next = 0;
};

TEST_F(DialogNavigationTest, TabVisitsUsableTabStopsInOrder) {
    HWND a = Button("a", WS_TABSTOP, 1);
    Button("no stop", 0, 2);
    Button("disabled", WS_TABSTOP | WS_DISABLED, 3);
    HWND hidden = Button("hidden", WS_TABSTOP, 4);
    ShowWindow(hidden, SW_HIDE);
    HWND box = CreateWindowEx(WS_EX_CONTROLPARENT, "RecordingParent", "", WS_CHILD | WS_VISIBLE, 200, 0, 100,
                              100, parent, nullptr, nullptr, nullptr);
    HWND inner = Button("inner", WS_TABSTOP, 5, box);
    HWND b = Button("b", WS_TABSTOP, 6);
    // The first stop skips "no stop", the disabled and the hidden button.
    EXPECT_EQ(GetNextDlgTabItem(parent, nullptr, FALSE), a);
    // Searching backward from nothing gives the last stop, and backward from a wraps round to b.
    EXPECT_EQ(GetNextDlgTabItem(parent, nullptr, TRUE), b);
    EXPECT_EQ(GetNextDlgTabItem(parent, a, TRUE), b);
    SetFocus(a);
    // box has WS_EX_CONTROLPARENT, so Tab goes into it and visits inner in creation order, between
    // a and b, then wraps to a.
    const HWND forward[] = {inner, b, a};
    for (HWND expected : forward) {
        Keys(parent, {VK_TAB});
        EXPECT_EQ(GetFocus(), expected);
    }
    screen->KeyDown(VK_SHIFT);
    // Shift held: back from a to b, then to inner.
    Keys(parent, {VK_TAB, VK_TAB});
    screen->KeyUp(VK_SHIFT);
    Keys(parent, {});
    EXPECT_EQ(GetFocus(), inner);
}

TEST_F(DialogNavigationTest, ArrowsStayInTheGroupAndCheckRadioButtons) {
    // WS_GROUP on r1 opens the group and on "after" opens the next one, so the arrows cycle
    // through r1 to r3 only.
    HWND r1 = Button("r1", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 1);
    HWND r2 = Button("r2", BS_AUTORADIOBUTTON, 2);
    HWND r3 = Button("r3", BS_AUTORADIOBUTTON, 3);
    Button("after", BS_PUSHBUTTON | WS_GROUP | WS_TABSTOP, 4);
    SendMessage(r1, BM_SETCHECK, BST_CHECKED, 0);
    SetFocus(r1);
    const struct {
        UINT key;
        HWND focus;
    } steps[] = {{VK_DOWN, r2}, {VK_RIGHT, r3}, {VK_DOWN, r1}, {VK_UP, r3}};
    for (const auto& step : steps) {
        Keys(parent, {step.key});
        EXPECT_EQ(GetFocus(), step.focus);
        for (HWND r : {r1, r2, r3})
            EXPECT_EQ(SendMessage(r, BM_GETCHECK, 0, 0), r == step.focus ? BST_CHECKED : BST_UNCHECKED);
    }
    // Tab leaves the group from the checked one and comes back to it.
    Keys(parent, {VK_TAB, VK_TAB});
    // The first Tab goes to "after", the second back into the group at r3, the checked one.
    EXPECT_EQ(GetFocus(), r3);
}

TEST_F(DialogNavigationTest, EnterPressesTheDefaultOrFocusedButtonAndEscCancels) {
    HWND plain = Button("plain", BS_PUSHBUTTON | WS_TABSTOP, 10);
    Button("default", BS_DEFPUSHBUTTON | WS_TABSTOP, 11);
    HWND check = Button("check", BS_AUTOCHECKBOX | WS_TABSTOP, 12);
    SetFocus(check);
    // The focus is on a check box, so Enter goes to the default button, id 11.
    Keys(parent, {VK_RETURN});
    SetFocus(plain);
    // A focused push button takes Enter itself (id 10), and Esc produces IDCANCEL with no button
    // behind it.
    Keys(parent, {VK_RETURN, VK_ESCAPE});
    EXPECT_EQ(Commands(), (std::vector<WPARAM>{MAKEWPARAM(11, BN_CLICKED), MAKEWPARAM(10, BN_CLICKED),
                                               MAKEWPARAM(IDCANCEL, BN_CLICKED)}));
}

TEST_F(DialogNavigationTest, MnemonicsClickButtonsAndLabelsPassTheFocusOn) {
    HWND yes = Button("是(&Y)", BS_PUSHBUTTON | WS_TABSTOP, 6);
    Make("static", "名称(&N)", SS_LEFT, {130, 8, 200, 24}, 7);
    HWND field = Button("field", BS_PUSHBUTTON | WS_TABSTOP, 8);
    HWND check = Button("&Check", BS_AUTOCHECKBOX | WS_TABSTOP, 9);
    Make("static", "&Quiet", SS_LEFT | SS_NOPREFIX, {130, 40, 200, 56}, 10);
    SetFocus(yes);
    // Alt+N matches the label, which hands the focus to the next control, field.
    Keys(parent, {'N'}, true);
    EXPECT_EQ(GetFocus(), field);
    // Alt+Y clicks yes: it gets the focus and sends BN_CLICKED with id 6.
    Keys(parent, {'Y'}, true);
    EXPECT_EQ(GetFocus(), yes);
    // Without Alt too, when the focused control takes no characters.
    Keys(parent, {'C'});
    EXPECT_EQ(SendMessage(check, BM_GETCHECK, 0, 0), BST_CHECKED);
    // SS_NOPREFIX makes "&Quiet" no mnemonic, so Alt+Q leaves the focus where it was.
    Keys(parent, {'Q'}, true);
    EXPECT_EQ(GetFocus(), check);
    EXPECT_EQ(Commands(), (std::vector<WPARAM>{MAKEWPARAM(6, BN_CLICKED), MAKEWPARAM(9, BN_CLICKED)}));
}

TEST_F(DialogNavigationTest, InADialogTheFocusedPushButtonIsTheDefault) {
    HWND dialog = Dialog();
    HWND ok = Button("确定", BS_PUSHBUTTON | WS_TABSTOP, IDOK, dialog);
    HWND other = Button("其他", BS_PUSHBUTTON | WS_TABSTOP, 20, dialog);
    HWND check = Button("选项", BS_AUTOCHECKBOX | WS_TABSTOP, 21, dialog);
    // Naming IDOK the default also turns ok into BS_DEFPUSHBUTTON, as checked below.
    SendMessage(dialog, DM_SETDEFID, IDOK, 0);
    EXPECT_EQ(SendMessage(dialog, DM_GETDEFID, 0, 0), MAKELPARAM(IDOK, DC_HASDEFID));
    auto type = [](HWND h) { return GetWindowLong(h, GWL_STYLE) & BS_TYPEMASK; };
    EXPECT_EQ(type(ok), static_cast<LONG>(BS_DEFPUSHBUTTON));
    SetFocus(ok);
    Keys(dialog, {VK_TAB});
    EXPECT_EQ(GetFocus(), other);
    // A focused push button takes the default look from ok; once the focus moves to a check box,
    // the look goes back to the default id's button.
    EXPECT_EQ(type(other), static_cast<LONG>(BS_DEFPUSHBUTTON));
    EXPECT_EQ(type(ok), static_cast<LONG>(BS_PUSHBUTTON));
    Keys(dialog, {VK_TAB});
    EXPECT_EQ(GetFocus(), check);
    EXPECT_EQ(type(ok), static_cast<LONG>(BS_DEFPUSHBUTTON));
    EXPECT_EQ(type(other), static_cast<LONG>(BS_PUSHBUTTON));
    DestroyWindow(dialog);
}

INT_PTR RecordingDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // Returning FALSE leaves every other message to the dialog's default handling.
    if (message != WM_COMMAND) return FALSE;
    Seens().push_back({dialog, message, wParam, lParam});
    // Returning TRUE makes the dialog report DWLP_MSGRESULT, 42, as the result of SendMessage.
    SetWindowLongPtr(dialog, DWLP_MSGRESULT, 42);
    return TRUE;
}

TEST_F(DialogNavigationTest, TheDialogProcedureAnswersFirstAndCloseMeansCancel) {
    HWND dialog = Dialog();
    SetWindowLongPtr(dialog, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(RecordingDialogProc));
    EXPECT_EQ(SendMessage(dialog, WM_COMMAND, 5, 0), 42);
    SendMessage(dialog, WM_CLOSE, 0, 0);
    EXPECT_TRUE(IsWindow(dialog));
    Drain();
    ASSERT_EQ(SeenOf(WM_COMMAND).size(), 2u);
    // After draining, the second recorded command carries IDCANCEL: closing turned into a cancel
    // command.
    EXPECT_EQ(LOWORD(SeenOf(WM_COMMAND)[1].wParam), IDCANCEL);
    DestroyWindow(dialog);
}

TEST_F(DialogNavigationTest, ItemHelpers) {
    HWND r1 = Button("1", BS_RADIOBUTTON, 31);
    Button("2", BS_RADIOBUTTON, 32);
    Button("3", BS_RADIOBUTTON, 33);
    SendMessage(r1, BM_SETCHECK, BST_CHECKED, 0);
    // Checks 32 and clears the others from 31 to 33, including r1 set just before.
    EXPECT_TRUE(CheckRadioButton(parent, 31, 33, 32));
    EXPECT_EQ(IsDlgButtonChecked(parent, 31), BST_UNCHECKED);
    EXPECT_EQ(IsDlgButtonChecked(parent, 32), BST_CHECKED);
    EXPECT_TRUE(CheckDlgButton(parent, 33, BST_CHECKED));
    EXPECT_EQ(IsDlgButtonChecked(parent, 33), BST_CHECKED);
    // No control has id 99, so the helper fails and the message answers 0.
    EXPECT_FALSE(CheckDlgButton(parent, 99, BST_CHECKED));
    EXPECT_EQ(SendDlgItemMessage(parent, 99, BM_GETCHECK, 0, 0), 0);

    Make("static", "", SS_LEFT, {200, 8, 260, 24}, 40);
    struct Case {
        const char* text;
        BOOL isSigned;
        UINT value;
        BOOL translated;
    };
    // Spaces around the number are allowed, a sign only when signed, trailing letters and empty
    // text never; unsigned tops out at 4294967295 and signed runs from -2147483648 to 2147483647,
    // so one past either end is not translated.
    const Case cases[] = {
        {" 42 ", FALSE, 42, TRUE},
        {"-5", TRUE, static_cast<UINT>(-5), TRUE},
        {"-5", FALSE, 0, FALSE},
        {"4x", FALSE, 0, FALSE},
        {"", TRUE, 0, FALSE},
        {"4294967295", FALSE, 4294967295u, TRUE},
        {"4294967296", FALSE, 0, FALSE},
        {"-2147483648", TRUE, 0x80000000u, TRUE},
        {"2147483648", TRUE, 0, FALSE},
    };
    for (const Case& c : cases) {
        SetDlgItemText(parent, 40, c.text);
        // Starts at -1, so a call that never wrote it would match neither TRUE nor FALSE.
        BOOL translated = -1;
        EXPECT_EQ(GetDlgItemInt(parent, 40, &translated, c.isSigned), c.value) << c.text;
        EXPECT_EQ(translated, c.translated) << c.text;
    }
    SetDlgItemInt(parent, 40, static_cast<UINT>(-7), TRUE);
    char text[16];
    // The signed flag writes the value as "-7", two characters.
    EXPECT_EQ(GetDlgItemText(parent, 40, text, sizeof text), 2u);
    EXPECT_STREQ(text, "-7");
}

} // namespace
} // namespace win::test::dialogs
