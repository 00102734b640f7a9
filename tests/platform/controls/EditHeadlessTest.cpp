// An edit in a real window on the headless display, driven by synthetic
// mouse and keyboard input through the message loop.
#include <gtest/gtest.h>

#include "platform/controls/Controls.h"
#include "tests/support/DrainQueue.h"
#include "platform/controls/EditApi.h"
#include "platform/controls/ScrollBarApi.h"
#include "platform/controls/WindowScrollBars.h"
#include "platform/display/Headless.h"
#include "platform/gdi/GdiDraw.h"
#include "platform/gdi/PixelConvert.h"
#include "platform/text/Text.h"
#include "platform/user/PaintState.h"
#include "platform/user/Painting.h"
#include "platform/user/WindowManager.h"
#include "platform/user/menu/Menu.h"

namespace win::edit_test {
namespace {

class EditHeadlessTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto headless = std::make_unique<display::Headless>(Size{400, 300});
        screen = headless.get();
        user::InstallDisplay(std::move(headless));
        user::ResetForTesting();
        InitCommonControls();
        controls::InstallWindowScrollBars();
        WNDCLASSEX wc;
        wc.lpfnWndProc = DefWindowProc;
        wc.lpszClassName = "EditHost";
        wc.hbrBackground = GetSysColorBrush(COLOR_3DFACE);
        RegisterClassEx(&wc);
        host = CreateWindowEx(0, "EditHost", "host", WS_POPUP | WS_VISIBLE, 0, 0, 300, 100, nullptr, nullptr,
                              nullptr, nullptr);
        edit = CreateWindowEx(WS_EX_CLIENTEDGE, "Edit", "", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 10, 10,
                              150, 20, host, nullptr, nullptr, nullptr);
        SendMessage(edit, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), 0);
        HDC dc = CreateCompatibleDC(nullptr);
        SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
        TEXTMETRIC tm;
        GetTextMetrics(dc, &tm);
        caretHeight = tm.tmHeight;
        DeleteDC(dc);
        Drain();
    }
    void TearDown() override {
        user::ResetForTesting();
        user::InstallDisplay(nullptr);
    }
    void Drain() {
        test::DrainQueue(*screen);
    }
    // Screen point of a character of the edit, a little inside its cell.
    Point ScreenOf(size_t index) {
        LRESULT r = SendMessage(edit, EM_POSFROMCHAR, index, 0);
        POINT p{GET_X_LPARAM(r) + 1, GET_Y_LPARAM(r) + 4};
        ClientToScreen(edit, &p);
        return p;
    }
    std::pair<DWORD, DWORD> Selection(HWND hwnd) const {
        DWORD start = 0, end = 0;
        SendMessage(hwnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        return {start, end};
    }
    // The caret as a 1-pixel wide rectangle on the screen.
    Rect CaretOnScreen() const {
        POINT p;
        GetCaretPos(&p);
        ClientToScreen(GetFocus(), &p);
        return Rect::FromSize(p.x, p.y, 1, caretHeight);
    }
    void Chord(UINT modifier, UINT vk) {
        screen->KeyDown(modifier);
        screen->PressKey(vk);
        screen->KeyUp(modifier);
        Drain();
    }

    display::Headless* screen = nullptr;
    HWND host = nullptr;
    HWND edit = nullptr;
    int caretHeight = 0; // the line height of the default GUI font
};

TEST_F(EditHeadlessTest, ClickTypeSelectAndCopyWithRealInput) {
    screen->Click(ScreenOf(0));
    screen->TypeText("钢 12.5");
    Drain();
    EXPECT_EQ(GetFocus(), edit);
    EXPECT_EQ(GetWindowTextString(edit), "钢 12.5");
    // Double click on the number selects it; Ctrl+C copies it.
    Point number = ScreenOf(3);
    screen->Click(number);
    screen->Click(number);
    Drain();
    DWORD start = 0, end = 0;
    SendMessage(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 2u);
    EXPECT_EQ(end, 6u);
    Chord(VK_CONTROL, 'C');
    EXPECT_EQ(screen->GetClipboardText(), "12.5");
    // The selection shows in the highlight colour.
    COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    Point inside = ScreenOf(2);
    int highlighted = 0;
    for (int dx = 0; dx < 12; ++dx) {
        uint32_t px = screen->Screen().At(inside.x + dx, inside.y + 4) & 0xFFFFFF;
        if (gdi::ColorFromPixel(px) == highlight) ++highlighted;
    }
    EXPECT_GT(highlighted, 3);
    // Shift+Home keeps the anchor where the word began; Delete takes what
    // lies before it, Ctrl+Z brings it back.
    Chord(VK_SHIFT, VK_HOME);
    screen->PressKey(VK_DELETE);
    Drain();
    EXPECT_EQ(GetWindowTextString(edit), "12.5");
    Chord(VK_CONTROL, 'Z');
    EXPECT_EQ(GetWindowTextString(edit), "钢 12.5");
}

TEST_F(EditHeadlessTest, DragSelectsAcrossTheText) {
    SetWindowText(edit, "weight 12.5 kg");
    Drain();
    screen->Drag(ScreenOf(1), ScreenOf(9));
    Drain();
    DWORD start = 0, end = 0;
    SendMessage(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 1u);
    EXPECT_EQ(end, 9u);
    EXPECT_EQ(GetCapture(), nullptr);
}

// What a context menu showed while it was open, seen through the menu
// loop's message filter.
struct OpenedMenu {
    int popups = 0; // "#32768" windows seen, one per menu shown
    Rect rect;
    std::vector<std::string> texts;
    std::vector<bool> enabled;
};
OpenedMenu opened;

LRESULT WatchMenu(int code, WPARAM wParam, LPARAM lParam) {
    static HWND last = nullptr;
    HWND popup = FindWindow(kPopupMenuClass, nullptr);
    if (code == MSGF_MENU && popup && popup != last) {
        last = popup;
        ++opened.popups;
        GetWindowRect(popup, &opened.rect);
        auto menu = reinterpret_cast<HMENU>(SendMessage(popup, MN_GETHMENU, 0, 0));
        opened.texts.clear();
        opened.enabled.clear();
        for (int i = 0; i < GetMenuItemCount(menu); ++i) {
            char text[32] = {};
            GetMenuString(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
            UINT state = GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION);
            if (state & MF_SEPARATOR) continue;
            opened.texts.emplace_back(text);
            opened.enabled.push_back(!(state & MF_GRAYED));
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// The menu opens once per request (the edit handles WM_CONTEXTMENU itself,
// the right button's release reaches it through the default handling), at
// the mouse or below the caret, with the items its state allows; a chosen
// item acts on the edit.
TEST_F(EditHeadlessTest, ContextMenuFromMouseAndKeyboard) {
    SetWindowText(edit, "12.5 kg");
    screen->SetClipboardText("7");
    Drain();
    HHOOK hook = SetWindowsHookEx(WH_MSGFILTER, WatchMenu, nullptr, GetCurrentThreadId());
    const std::vector<std::string> kItems = {"撤销(&U)", "剪切(&T)", "复制(&C)",
                                             "粘贴(&P)", "删除(&D)", "全选(&A)"};
    enum class Open { RightClick, ShiftF10, AppsKey };
    struct Case {
        Open open;
        std::vector<UINT> keys; // pressed in the menu
        std::vector<bool> enabled;
        std::pair<DWORD, DWORD> selection; // afterwards
        const char* text;                  // afterwards
    } cases[] = {
        // Part of the text selected, nothing to undo: the last item (by
        // wrapping upwards) selects all.
        {Open::RightClick, {VK_UP, VK_RETURN}, {false, true, true, true, true, true}, {0, 7}, "12.5 kg"},
        // Everything selected: Escape leaves it so.
        {Open::ShiftF10, {VK_ESCAPE}, {false, true, true, true, true, false}, {0, 7}, "12.5 kg"},
        // "删除" by its mnemonic clears the selection; undo is then offered.
        {Open::AppsKey, {'D'}, {false, true, true, true, true, false}, {0, 0}, ""},
        {Open::RightClick, {VK_ESCAPE}, {true, false, false, true, false, false}, {0, 0}, ""},
    };
    SendMessage(edit, EM_SETSEL, 1, 3);
    for (const Case& c : cases) {
        opened = OpenedMenu{};
        Point at = ScreenOf(2);
        Rect caret = CaretOnScreen();
        Point below{caret.left, caret.top + caretHeight};
        if (c.open == Open::RightClick) {
            screen->Click(at, user::MouseButton::Right);
        } else if (c.open == Open::ShiftF10) {
            screen->KeyDown(VK_SHIFT);
            screen->PressKey(VK_F10);
            screen->KeyUp(VK_SHIFT);
        } else {
            screen->PressKey(VK_APPS);
        }
        for (UINT vk : c.keys)
            screen->PressKey(vk);
        Drain();
        EXPECT_EQ(opened.popups, 1);
        EXPECT_EQ(opened.texts, kItems);
        EXPECT_EQ(opened.enabled, c.enabled);
        EXPECT_EQ((Point{opened.rect.left, opened.rect.top}), c.open == Open::RightClick ? at : below);
        EXPECT_EQ(FindWindow(kPopupMenuClass, nullptr), nullptr);
        EXPECT_EQ(Selection(edit), c.selection);
        EXPECT_EQ(GetWindowTextString(edit), c.text);
        EXPECT_EQ(GetFocus(), edit);
    }
    UnhookWindowsHookEx(hook);
    if (const char* out = std::getenv("GRAVIMO_SCREENSHOTS")) {
        screen->Click(ScreenOf(0), user::MouseButton::Right);
        screen->PressKey(VK_DOWN);
        PostMessage(edit, WM_NULL, 0, 0);
        static std::string path = std::string(out) + "/edit-context-menu.png";
        static display::Headless* shown = screen;
        HHOOK shot = SetWindowsHookEx(
            WH_MSGFILTER,
            [](int code, WPARAM wParam, LPARAM lParam) -> LRESULT {
                if (code == MSGF_MENU && !shown->HasPendingInput()) {
                    (void)shown->SaveScreenPng(path);
                    shown->PressKey(VK_ESCAPE);
                }
                return CallNextHookEx(nullptr, code, wParam, lParam);
            },
            nullptr, GetCurrentThreadId());
        Drain();
        UnhookWindowsHookEx(shot);
    }
}

// A multi-line edit's window bars follow its lines, size and scroll
// position; dragging the thumb scrolls the text.
TEST_F(EditHeadlessTest, WindowScrollBarsFollowTheText) {
    HWND memo = CreateWindowEx(WS_EX_CLIENTEDGE, "Edit", "",
                               WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE |
                                   ES_AUTOVSCROLL | ES_AUTOHSCROLL,
                               10, 10, 200, 80, host, nullptr, nullptr, nullptr);
    SendMessage(memo, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), 0);
    Drain();
    auto info = [memo](int bar) {
        SCROLLINFO si;
        si.fMask = SIF_ALL;
        GetScrollInfo(memo, bar, &si);
        return si;
    };
    auto bar = [memo] {
        SCROLLBARINFO sbi;
        GetScrollBarInfo(memo, OBJID_VSCROLL, &sbi);
        return sbi;
    };
    // Everything fits: the bar is there but disabled.
    EXPECT_TRUE(GetWindowLong(memo, GWL_STYLE) & WS_VSCROLL);
    EXPECT_TRUE(bar().rgstate[0] & STATE_SYSTEM_UNAVAILABLE);
    Rect format;
    SendMessage(memo, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    int visible = format.Height() / caretHeight;
    int lines = 1;
    while (SendMessage(memo, EM_GETFIRSTVISIBLELINE, 0, 0) == 0 && lines < 100) {
        SendMessage(memo, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>("steel\r\n"));
        ++lines;
    }
    ASSERT_EQ(lines, visible + 1);
    SCROLLINFO v = info(SB_VERT);
    EXPECT_EQ(v.nMin, 0);
    EXPECT_EQ(v.nMax, lines - 1);
    EXPECT_EQ(v.nPage, static_cast<UINT>(visible));
    EXPECT_EQ(v.nPos, 1);
    EXPECT_FALSE(bar().rgstate[0] & STATE_SYSTEM_UNAVAILABLE);
    // The view moved by the program shows on the bar.
    SendMessage(memo, EM_LINESCROLL, 0, -5);
    EXPECT_EQ(info(SB_VERT).nPos, 0);

    // Dragging the thumb to the bottom scrolls to the last page, back to
    // the top scrolls to the first line.
    for (int i = 0; i < 10; ++i)
        SendMessage(memo, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>("steel\r\n"));
    SendMessage(memo, EM_LINESCROLL, 0, -100);
    Drain();
    SCROLLBARINFO sbi = bar();
    Rect track = sbi.rcScrollBar;
    int thumbMiddle = track.top + (sbi.xyThumbTop + sbi.xyThumbBottom) / 2;
    screen->Drag({track.left + 8, thumbMiddle}, {track.left + 8, track.bottom + 20}, 6);
    Drain();
    LRESULT count = SendMessage(memo, EM_GETLINECOUNT, 0, 0);
    EXPECT_EQ(SendMessage(memo, EM_GETFIRSTVISIBLELINE, 0, 0), count - visible);
    EXPECT_EQ(info(SB_VERT).nPos, count - visible);
    if (const char* out = std::getenv("GRAVIMO_SCREENSHOTS"))
        (void)screen->SaveScreenPng(std::string(out) + "/edit-bars-bottom.png");
    sbi = bar();
    thumbMiddle = track.top + (sbi.xyThumbTop + sbi.xyThumbBottom) / 2;
    screen->Drag({track.left + 8, thumbMiddle}, {track.left + 8, track.top - 20}, 6);
    Drain();
    EXPECT_EQ(SendMessage(memo, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
    EXPECT_EQ(info(SB_VERT).nPos, 0);

    // The horizontal bar spans the widest line, a page being the text's width.
    SetWindowText(memo, "a line of text much wider than the edit control is");
    SendMessage(memo, EM_SETSEL, 0, -1); // the caret at the end scrolls right
    SCROLLINFO h = info(SB_HORZ);
    SendMessage(memo, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    EXPECT_EQ(h.nPage, static_cast<UINT>(format.Width()));
    EXPECT_GT(h.nMax, format.Width());
    EXPECT_EQ(h.nPos, h.nMax + 1 - format.Width());
    SendMessage(memo, WM_HSCROLL, SB_LEFT, 0);
    EXPECT_EQ(info(SB_HORZ).nPos, 0);
    // Shrinking the control changes the page.
    SetWindowPos(memo, nullptr, 0, 0, 150, 80, SWP_NOMOVE | SWP_NOZORDER);
    SendMessage(memo, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    EXPECT_EQ(info(SB_HORZ).nPage, static_cast<UINT>(format.Width()));
    Drain();
    if (const char* out = std::getenv("GRAVIMO_SCREENSHOTS"))
        (void)screen->SaveScreenPng(std::string(out) + "/edit-bars-narrow.png");
}

// A writable edit runs the display's text input while it has the focus and
// tells it where the caret is; a read-only one does not.
TEST_F(EditHeadlessTest, TextInputFollowsFocusAndCaret) {
    HWND readOnly = CreateWindowEx(WS_EX_CLIENTEDGE, "Edit", "fixed", WS_CHILD | WS_VISIBLE | ES_READONLY, 10,
                                   50, 150, 20, host, nullptr, nullptr, nullptr);
    EXPECT_FALSE(screen->TextInputActive());
    screen->Click(ScreenOf(0));
    Drain();
    ASSERT_EQ(GetFocus(), edit);
    EXPECT_TRUE(screen->TextInputActive());
    EXPECT_EQ(screen->TextInputCaret(), CaretOnScreen());
    Rect before = screen->TextInputCaret();
    screen->TypeText("钢材");
    Drain();
    EXPECT_GT(screen->TextInputCaret().left, before.left);
    EXPECT_EQ(screen->TextInputCaret(), CaretOnScreen());

    SetFocus(readOnly);
    EXPECT_FALSE(screen->TextInputActive());
    SetFocus(edit);
    EXPECT_TRUE(screen->TextInputActive());
    SendMessage(edit, EM_SETREADONLY, TRUE, 0);
    EXPECT_FALSE(screen->TextInputActive());
    SendMessage(edit, EM_SETREADONLY, FALSE, 0);
    EXPECT_TRUE(screen->TextInputActive());
    DestroyWindow(edit);
    EXPECT_FALSE(screen->TextInputActive());
}

} // namespace
} // namespace win::edit_test
