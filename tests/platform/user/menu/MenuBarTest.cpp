// Menu bars in the non-client area, the system menu, and the non-client
// metrics.
#include "MenuFixture.h"
#include "platform/user/NonClientMetrics.h"

namespace win::test {
namespace {

class MenuBar : public MenuTest {
  protected:
    // The client height is read before SetMenu so that tests can measure what the bar takes. The
    // log is cleared after Drain so the messages from setup are not counted.
    void SetUp() override {
        MenuTest::SetUp();
        bar = CreateMenu();
        HMENU file = FilePopup();
        HMENU edit = CreatePopupMenu();
        AppendMenu(edit, MF_STRING, 10, "&Copy");
        AppendMenu(edit, MF_STRING, 11, "&Paste");
        AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
        AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(edit), "&Edit");
        RECT before;
        GetClientRect(owner, &before);
        clientHeightBefore = before.bottom;
        ASSERT_TRUE(SetMenu(owner, bar));
        Drain();
        Owner() = OwnerLog{};
    }
    HMENU bar = nullptr;
    int clientHeightBefore = 0;
};

TEST_F(MenuBar, TakesARowOfTheFrameAndHasItemRectangles) {
    RECT client;
    GetClientRect(owner, &client);
    // The bar takes exactly SM_CYMENU away from the client area.
    EXPECT_EQ(client.bottom, clientHeightBefore - GetSystemMetrics(SM_CYMENU));
    EXPECT_EQ(GetMenu(owner), bar);
    RECT file, edit, window;
    ASSERT_TRUE(GetMenuItemRect(owner, bar, 0, &file));
    ASSERT_TRUE(GetMenuItemRect(owner, bar, 1, &edit));
    GetWindowRect(owner, &window);
    // The items sit side by side with no gap: File ends where Edit begins.
    EXPECT_EQ(file.right, edit.left);
    EXPECT_EQ(file.Height(), 18);
    EXPECT_EQ(file.top, window.top + 4 + 19); // below the frame and caption
    POINT inside{edit.left + 2, edit.top + 2};
    // A point two pixels inside Edit's rectangle maps to index 1, and WM_NCHITTEST given the same
    // screen point answers HTMENU.
    EXPECT_EQ(MenuItemFromPoint(owner, bar, inside), 1);
    EXPECT_EQ(SendMessage(owner, WM_NCHITTEST, 0, MAKELPARAM(inside.x, inside.y)), HTMENU);
    HWND child = CreateWindowEx(0, "MenuOwner", "", WS_CHILD, 0, 0, 10, 10, owner, nullptr, nullptr, nullptr);
    // A child window cannot carry a menu bar, so SetMenu fails for it.
    EXPECT_FALSE(SetMenu(child, bar));
    // Removing the bar gives its row back to the client area.
    ASSERT_TRUE(SetMenu(owner, nullptr));
    GetClientRect(owner, &client);
    EXPECT_EQ(client.bottom, clientHeightBefore);
}

TEST_F(MenuBar, KeyboardReachesTheBar) {
    struct Case {
        std::vector<UINT> keys;
        const char* typed;
        WPARAM command;
    };
    const Case cases[] = {
        {{VK_MENU, VK_DOWN, VK_RETURN}, nullptr, 1},                      // Alt, then open File
        {{VK_F10, VK_RIGHT, VK_RETURN, VK_DOWN, VK_RETURN}, nullptr, 11}, // F10, Edit, Paste
        {{VK_MENU, VK_DOWN, VK_RIGHT, VK_RETURN}, nullptr, 10},           // Right moves to the next menu
        {{VK_MENU, VK_DOWN, VK_LEFT, VK_UP, VK_RETURN}, nullptr, 11},     // Left wraps to the last
        {{VK_MENU, VK_DOWN, VK_ESCAPE, VK_ESCAPE}, nullptr, 0},
        {{}, "e", 0}, // without Alt a letter is only a character
    };
    // The log is cleared for each case so that only the case's own WM_COMMAND messages count;
    // commands 1, 10 and 11 are Open, Copy and Paste. For example, F10, Right, Return, Down,
    // Return selects the bar, moves to Edit, opens it, steps to Paste and sends 11.
    for (const Case& c : cases) {
        Owner() = OwnerLog{};
        for (UINT vk : c.keys)
            screen->PressKey(vk);
        if (c.typed) screen->TypeText(c.typed);
        Drain();
        std::vector<Seen> commands = Owner().Only(WM_COMMAND);
        if (c.command) {
            // On failure the key count tells which case broke.
            ASSERT_EQ(commands.size(), 1u) << c.keys.size();
            EXPECT_EQ(commands[0].wParam, c.command);
        } else {
            // Two Escapes close the drop-down and then leave the bar, and a plain letter stays a
            // character, so neither case may send a command.
            EXPECT_TRUE(commands.empty());
        }
    }
}

TEST_F(MenuBar, AltAndAMnemonicOpensThatMenu) {
    screen->KeyDown(VK_MENU);
    screen->PressKey('E');
    screen->KeyUp(VK_MENU);
    // Down and then Return in Edit's menu choose Paste, command 11.
    screen->PressKey(VK_DOWN);
    screen->PressKey(VK_RETURN);
    Drain();
    std::vector<Seen> commands = Owner().Only(WM_COMMAND);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].wParam, 11u);
    // FALSE in WM_ENTERMENULOOP marks a loop started from the bar rather than by TrackPopupMenu.
    EXPECT_EQ(Owner().Only(WM_ENTERMENULOOP)[0].wParam, static_cast<WPARAM>(FALSE));
}

TEST_F(MenuBar, ClickOpensAMenuAndMovingAlongTheBarSwitches) {
    RECT file, edit;
    GetMenuItemRect(owner, bar, 0, &file);
    GetMenuItemRect(owner, bar, 1, &edit);
    // The click opens File, and the small move stays on File before the move onto Edit switches
    // the open menu.
    screen->Click({file.left + 5, file.top + 5});
    screen->MoveMouse({file.left + 6, file.top + 5});
    screen->MoveMouse({edit.left + 5, edit.top + 5}); // Edit's menu replaces File's
    // Edit's menu drops below its item: the second item is Paste.
    screen->Click({edit.left + 20, edit.bottom + 3 + 18 + 9});
    Drain();
    // Exactly two popups are initialised, File's and then Edit's, so moving along the bar replaced
    // the menu rather than opening a second one on top.
    std::vector<Seen> inits = Owner().Only(WM_INITMENUPOPUP);
    ASSERT_EQ(inits.size(), 2u);
    EXPECT_EQ(inits[0].wParam, reinterpret_cast<WPARAM>(GetSubMenu(bar, 0)));
    EXPECT_EQ(inits[1].wParam, reinterpret_cast<WPARAM>(GetSubMenu(bar, 1)));
    std::vector<Seen> commands = Owner().Only(WM_COMMAND);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].wParam, 11u);
}

class SystemMenu : public MenuTest {};

// Gives, for each position, the command id (0 for a separator) and whether the item is not grayed.
std::vector<std::pair<UINT, bool>> Items(HMENU menu) {
    std::vector<std::pair<UINT, bool>> out;
    for (int i = 0; i < GetMenuItemCount(menu); ++i)
        out.push_back(
            {GetMenuItemID(menu, i), !(GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION) & MF_GRAYED)});
    return out;
}

TEST_F(SystemMenu, ItemsAndTheirStateFollowTheWindow) {
    HMENU menu = GetSystemMenu(owner, FALSE);
    ASSERT_NE(menu, nullptr);
    // A second call with FALSE returns the same menu, not a new copy.
    EXPECT_EQ(GetSystemMenu(owner, FALSE), menu);
    char text[64];
    GetMenuString(menu, SC_CLOSE, text, sizeof text, MF_BYCOMMAND);
    EXPECT_STREQ(text, "关闭(&C)\tAlt+F4");
    GetMenuString(menu, SC_MINIMIZE, text, sizeof text, MF_BYCOMMAND);
    EXPECT_STREQ(text, "最小化(&N)");

    // Alt+Space opens it; the state is brought up to date first.
    screen->KeyDown(VK_MENU);
    screen->PressKey(VK_SPACE);
    screen->KeyUp(VK_MENU);
    // Escape closes the menu, and Drain lets the opening and closing messages finish before the
    // state is read.
    screen->PressKey(VK_ESCAPE);
    Drain();
    using Row = std::pair<UINT, bool>;
    // In a normal window only Restore is grayed.
    EXPECT_EQ(Items(menu), (std::vector<Row>{{SC_RESTORE, false},
                                             {SC_MOVE, true},
                                             {SC_SIZE, true},
                                             {SC_MINIMIZE, true},
                                             {SC_MAXIMIZE, true},
                                             {0, true},
                                             {SC_CLOSE, true}}));
    std::vector<Seen> inits = Owner().Only(WM_INITMENUPOPUP);
    ASSERT_EQ(inits.size(), 1u);
    EXPECT_EQ(HIWORD(inits[0].lParam), 1); // the system menu

    ShowWindow(owner, SW_MAXIMIZE);
    Drain();
    screen->KeyDown(VK_MENU);
    screen->PressKey(VK_SPACE);
    screen->KeyUp(VK_MENU);
    screen->PressKey(VK_ESCAPE);
    Drain();
    // Maximized, Restore is enabled while Move, Size and Maximize are grayed; the state is brought
    // up to date at each opening.
    EXPECT_EQ(Items(menu), (std::vector<Row>{{SC_RESTORE, true},
                                             {SC_MOVE, false},
                                             {SC_SIZE, false},
                                             {SC_MINIMIZE, true},
                                             {SC_MAXIMIZE, false},
                                             {0, true},
                                             {SC_CLOSE, true}}));

    // TRUE discards the window's copy: the call returns null and the old handle is no longer a
    // menu.
    EXPECT_EQ(GetSystemMenu(owner, TRUE), nullptr);
    EXPECT_FALSE(IsMenu(menu));
}

TEST_F(SystemMenu, ADialogFrameOffersMoveAndClose) {
    // With no sizing frame and no minimize or maximize boxes, only Move, a separator and Close
    // remain.
    HWND dialog = CreateWindowEx(0, "MenuOwner", "Dialog", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE,
                                 10, 10, 200, 100, nullptr, nullptr, nullptr, nullptr);
    using Row = std::pair<UINT, bool>;
    EXPECT_EQ(Items(GetSystemMenu(dialog, FALSE)),
              (std::vector<Row>{{SC_MOVE, true}, {0, true}, {SC_CLOSE, true}}));
}

TEST_F(SystemMenu, CommandsGoOutAsSysCommandsFromKeyboardIconAndRightClick) {
    Rect window;
    GetWindowRect(owner, &window);
    const Point icon{window.left + 4 + 8, window.top + 4 + 8};
    const Point caption{window.left + 120, window.top + 12};
    // Alt+Space, then the mnemonic of Close.
    screen->KeyDown(VK_MENU);
    screen->PressKey(VK_SPACE);
    screen->KeyUp(VK_MENU);
    // Typing c chooses Close; OwnerProc returns 0 for chosen commands, so the window stays to take
    // the next input.
    screen->TypeText("c");
    // A click on the icon, then Escape.
    screen->Click(icon);
    screen->PressKey(VK_ESCAPE);
    // A right click on the caption, then Move by its mnemonic.
    screen->Click(caption, user::MouseButton::Right);
    screen->TypeText("m");
    Drain();
    std::vector<Seen> commands = Owner().Only(WM_SYSCOMMAND);
    std::vector<WPARAM> chosen;
    // The 0xFFF0 mask drops the low four bits. SC_KEYMENU and SC_MOUSEMENU only open the menu, so
    // they are left out of the list of choices.
    for (const Seen& s : commands)
        if ((s.wParam & 0xFFF0) != SC_KEYMENU && (s.wParam & 0xFFF0) != SC_MOUSEMENU)
            chosen.push_back(s.wParam);
    EXPECT_EQ(chosen, (std::vector<WPARAM>{SC_CLOSE, SC_MOVE}));
    // Three openings, one for each way in; the choices arrive only as WM_SYSCOMMAND.
    EXPECT_EQ(Owner().Only(WM_INITMENUPOPUP).size(), 3u);
    EXPECT_FALSE(Owner().Has(WM_COMMAND));
}

TEST(NonClientMetrics, ClassicValues) {
    NONCLIENTMETRICS m;
    ASSERT_TRUE(SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof m, &m, 0));
    EXPECT_EQ(m.iCaptionHeight, 18);
    EXPECT_EQ(m.iMenuHeight, 18);
    EXPECT_EQ(m.iScrollWidth, 16);
    EXPECT_EQ(m.iBorderWidth, 1);
    EXPECT_EQ(m.lfMenuFont.lfHeight, -11);
    EXPECT_STREQ(m.lfMenuFont.lfFaceName, "MS Sans Serif");
    EXPECT_EQ(m.lfCaptionFont.lfWeight, FW_BOLD);
    // A cbSize of 8 is smaller than the structure, and with uiParam 0 the call must fail, as it
    // must with a null pointer.
    NONCLIENTMETRICS wrong;
    wrong.cbSize = 8;
    EXPECT_FALSE(SystemParametersInfo(SPI_GETNONCLIENTMETRICS, 0, &wrong, 0));
    EXPECT_FALSE(SystemParametersInfo(SPI_GETNONCLIENTMETRICS, 0, nullptr, 0));
}

} // namespace
} // namespace win::test

namespace win::test {
namespace {

// The message-filter hook takes no context pointer, so it reports through these globals.
bool popupShownAtEscape = false;
HWND activeAtEscape = nullptr;

// On each Escape key-down inside a menu loop (MSGF_MENU), it records whether a "#32768" popup is
// visible and which window is active.
LRESULT NotePopupAtEscape(int code, WPARAM wParam, LPARAM lParam) {
    auto* msg = reinterpret_cast<MSG*>(lParam);
    if (code == MSGF_MENU && msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE) {
        HWND popup = FindWindow("#32768", nullptr);
        popupShownAtEscape = popup && IsWindowVisible(popup);
        activeAtEscape = GetActiveWindow();
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// A real keyboard often lets go of Alt before the space bar; a menu bar
// does not take the space for itself, and the menu stays open until Escape.
TEST_F(SystemMenu, AltReleasedBeforeSpaceStillOpensIt) {
    HHOOK hook = SetWindowsHookEx(WH_MSGFILTER, NotePopupAtEscape, nullptr, GetCurrentThreadId());
    // With a bar installed, Alt alone could select the bar; the test shows that Space still
    // reaches the system menu.
    HMENU bar = CreateMenu();
    AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(FilePopup()), "&File");
    SetMenu(owner, bar);
    Drain();
    Owner() = OwnerLog{};
    // Alt is released while Space is still down, and Space is released after it.
    screen->KeyDown(VK_MENU);
    screen->KeyDown(VK_SPACE);
    screen->KeyUp(VK_MENU);
    screen->KeyUp(VK_SPACE);
    screen->PressKey(VK_ESCAPE);
    Drain();
    std::vector<Seen> inits = Owner().Only(WM_INITMENUPOPUP);
    ASSERT_EQ(inits.size(), 1u);
    EXPECT_EQ(HIWORD(inits[0].lParam), 1); // the system menu
    EXPECT_TRUE(popupShownAtEscape);
    EXPECT_EQ(activeAtEscape, owner) << "the window keeps its activation while its menu is open";
    UnhookWindowsHookEx(hook);
}

} // namespace
} // namespace win::test
