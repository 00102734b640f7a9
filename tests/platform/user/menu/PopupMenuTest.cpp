// TrackPopupMenu: keyboard and mouse, notifications, the "#32768" window,
// owner drawing and the MSGF_MENU filter.
#include "MenuFixture.h"

namespace win::test {
namespace {

using PopupMenu = MenuTest;

// The popup is at (100, 100); its items start 3 pixels in (the frame).
constexpr Point kOrigin{100, 100};
// Points 30 pixels into the popup and at the middle of a row, taking rows as 18 pixels high after
// the 3-pixel frame; for example, row 1 gives (130, 100 + 3 + 18 + 9) = (130, 130).
Point ItemPoint(int row) {
    return {kOrigin.x + 30, kOrigin.y + 3 + 18 * row + 9};
}

// Each case queues its keys on the screen before TrackPopupMenu runs, and the menu loop reads them
// from there. With TPM_RETURNCMD the call returns the chosen command id, or 0 when the menu is
// cancelled.
TEST_F(PopupMenu, KeyboardChoosesAndCancels) {
    struct Case {
        std::vector<UINT> keys;
        UINT command;
    };
    const Case cases[] = {
        {{VK_DOWN, VK_RETURN}, 1}, {{VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN}, 3}, // the separator is skipped
        {{VK_UP, VK_RETURN}, 3},                                                // wraps to the last item
        {{VK_DOWN, VK_ESCAPE}, 0}, {{VK_MENU}, 0},                              // Alt ends the menu
    };
    for (const Case& c : cases) {
        // Each case gets a fresh menu, which is destroyed again at the end of the loop.
        HMENU menu = FilePopup();
        for (UINT vk : c.keys)
            screen->PressKey(vk);
        EXPECT_EQ(
            static_cast<UINT>(TrackPopupMenu(menu, TPM_RETURNCMD, kOrigin.x, kOrigin.y, 0, owner, nullptr)),
            c.command);
        // kPopupMenuClass is the "#32768" class, so this checks that no menu window is left over.
        EXPECT_EQ(FindWindow(kPopupMenuClass, nullptr), nullptr); // the window is gone afterwards
        DestroyMenu(menu);
        // Dispatches pending messages so that any posted WM_COMMAND would be in the owner log
        // before the final check.
        Drain();
    }
    EXPECT_FALSE(Owner().Has(WM_COMMAND)); // TPM_RETURNCMD posts nothing
}

TEST_F(PopupMenu, MnemonicsAndMenuChar) {
    HMENU menu = FilePopup();
    screen->TypeText("x");
    // The typed "x" picks command 3 through its mnemonic.
    EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, 100, 100, 0, owner, nullptr), 3);
    // No item has "q": the owner is asked and may choose an item.
    Owner().menuCharAnswer = MAKELONG(1, MNC_EXECUTE);
    // The owner's answer has position 1 in its low word and MNC_EXECUTE in its high word, so the
    // second item (command 2) is chosen.
    screen->TypeText("q");
    EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, 100, 100, 0, owner, nullptr), 2);
    std::vector<Seen> asked = Owner().Only(WM_MENUCHAR);
    ASSERT_EQ(asked.size(), 1u);
    // The low word holds the typed character and the high word holds MF_POPUP, because the menu
    // being tracked is a popup.
    EXPECT_EQ(asked[0].wParam, MAKEWPARAM('q', MF_POPUP));
    EXPECT_EQ(asked[0].lParam, reinterpret_cast<LPARAM>(menu));
    DestroyMenu(menu);
}

// Without TPM_RETURNCMD the call returns nonzero for a choice and posts WM_COMMAND to the owner
// instead of returning the id.
TEST_F(PopupMenu, NotificationsAndThePostedCommand) {
    HMENU menu = FilePopup();
    screen->PressKey(VK_DOWN);
    screen->PressKey(VK_RETURN);
    EXPECT_TRUE(TrackPopupMenu(menu, 0, 100, 100, 0, owner, nullptr));
    // WM_MENUSELECT comes twice: once when Down highlights the first item, and once after
    // WM_UNINITMENUPOPUP when the menu closes.
    EXPECT_EQ(Owner().Sequence({WM_ENTERMENULOOP, WM_INITMENU, WM_INITMENUPOPUP, WM_MENUSELECT,
                                WM_UNINITMENUPOPUP, WM_EXITMENULOOP}),
              (std::vector<UINT>{WM_ENTERMENULOOP, WM_INITMENU, WM_INITMENUPOPUP, WM_MENUSELECT,
                                 WM_UNINITMENUPOPUP, WM_MENUSELECT, WM_EXITMENULOOP}));
    std::vector<Seen> selects = Owner().Only(WM_MENUSELECT);
    EXPECT_EQ(selects[0].wParam, MAKEWPARAM(1, MF_HILITE));
    EXPECT_EQ(selects[0].lParam, reinterpret_cast<LPARAM>(menu));
    EXPECT_EQ(selects[1].wParam, MAKEWPARAM(0, 0xFFFF)); // the menu closed
    EXPECT_EQ(selects[1].lParam, 0);
    // The popup handed to WM_INITMENUPOPUP is the tracked menu itself.
    EXPECT_EQ(Owner().Only(WM_INITMENUPOPUP)[0].wParam, reinterpret_cast<WPARAM>(menu));
    EXPECT_FALSE(Owner().Has(WM_COMMAND)); // posted, not yet dispatched
    Drain();
    std::vector<Seen> commands = Owner().Only(WM_COMMAND);
    ASSERT_EQ(commands.size(), 1u);
    // The command id 1 is in the low word, and the high word is 0 because the command came from a
    // menu.
    EXPECT_EQ(commands[0].wParam, 1u);

    // TPM_NONOTIFY leaves out the loop and initialisation messages.
    Owner() = OwnerLog{};
    // Escape is queued so that this second tracking ends at once without a choice.
    screen->PressKey(VK_ESCAPE);
    TrackPopupMenu(menu, TPM_NONOTIFY, 100, 100, 0, owner, nullptr);
    EXPECT_FALSE(Owner().Has(WM_ENTERMENULOOP) || Owner().Has(WM_INITMENU) || Owner().Has(WM_INITMENUPOPUP));
    DestroyMenu(menu);
}

// The first tracking checks that the owner keeps activation while the menu is up, and that the
// popup window it recorded has been destroyed by the time TrackPopupMenu returns.
TEST_F(PopupMenu, ThePopupWindowIsAnOwnedUnactivatedMenuWindow) {
    HMENU menu = FilePopup();
    screen->PressKey(VK_DOWN);
    screen->PressKey(VK_ESCAPE);
    TrackPopupMenu(menu, 0, 100, 100, 0, owner, nullptr);
    HWND popup = Owner().popupDuringSelect;
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(GetActiveWindow(), owner);
    EXPECT_FALSE(IsWindow(popup));

    // Seen from inside the loop, through the message filter.
    static HWND seen = nullptr;
    static HMENU shown = nullptr;
    static Rect rect;
    HHOOK hook = SetWindowsHookEx(
        WH_MSGFILTER,
        [](int code, WPARAM wParam, LPARAM lParam) -> LRESULT {
            HWND p = FindWindow(kPopupMenuClass, nullptr);
            // Only the first MSGF_MENU call that finds the window records anything, so later calls
            // cannot overwrite what was seen.
            if (code == MSGF_MENU && p && !seen) {
                seen = p;
                // MN_GETHMENU asks the menu window which menu it is showing.
                shown = reinterpret_cast<HMENU>(SendMessage(p, MN_GETHMENU, 0, 0));
                GetWindowRect(p, &rect);
            }
            return CallNextHookEx(nullptr, code, wParam, lParam);
        },
        nullptr, GetCurrentThreadId());
    screen->PressKey(VK_ESCAPE);
    TrackPopupMenu(menu, 0, 100, 100, 0, owner, nullptr);
    // The hook is removed before the ASSERT, so an early return cannot leave the hook installed.
    UnhookWindowsHookEx(hook);
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(shown, menu);
    EXPECT_EQ(rect.left, 100);
    EXPECT_EQ(rect.top, 100);
    // Three 18-pixel items, a 9-pixel separator and 3 pixels of frame at the top and bottom give
    // 69.
    EXPECT_EQ(rect.Height(), 3 * 18 + 9 + 6);
    DestroyMenu(menu);
}

TEST_F(PopupMenu, AFilterHookConsumesMessages) {
    HMENU menu = FilePopup();
    // The hook eats the first Down: the second one selects the first item.
    static int downs = 0;
    // The static is reset because its initialiser runs only once per process.
    downs = 0;
    HHOOK hook = SetWindowsHookEx(
        WH_MSGFILTER,
        [](int code, WPARAM wParam, LPARAM lParam) -> LRESULT {
            auto* msg = reinterpret_cast<MSG*>(lParam);
            // The post-increment is zero only for the first VK_DOWN. Returning 1 from the hook
            // consumes that message, so only the second Down moves the selection.
            if (code == MSGF_MENU && msg->message == WM_KEYDOWN && msg->wParam == VK_DOWN && downs++ == 0)
                return 1;
            return CallNextHookEx(nullptr, code, wParam, lParam);
        },
        nullptr, GetCurrentThreadId());
    screen->PressKey(VK_DOWN);
    screen->PressKey(VK_DOWN);
    screen->PressKey(VK_RETURN);
    EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, 100, 100, 0, owner, nullptr), 1);
    UnhookWindowsHookEx(hook);
    DestroyMenu(menu);
}

TEST_F(PopupMenu, AlignmentAndStayingOnScreen) {
    struct Case {
        UINT flags;
        Point at;
        Point expected;
    };
    // The menu is 6 + 20 + width wide; its height is 3 * 18 + 9 + 6 = 69.
    HMENU menu = FilePopup();
    // Escape closes this measuring tracking at once.
    screen->PressKey(VK_ESCAPE);
    static Rect shown;
    HHOOK hook = SetWindowsHookEx(
        WH_MSGFILTER,
        [](int code, WPARAM wParam, LPARAM lParam) -> LRESULT {
            // The window rectangle is taken on every filtered message, so shown keeps the last
            // placement seen.
            if (HWND p = FindWindow(kPopupMenuClass, nullptr)) GetWindowRect(p, &shown);
            return CallNextHookEx(nullptr, code, wParam, lParam);
        },
        nullptr, GetCurrentThreadId());
    // Placing the menu at (0, 0) with no flags measures its real width and height.
    TrackPopupMenu(menu, 0, 0, 0, 0, owner, nullptr);
    const int w = shown.Width(), h = shown.Height();
    ASSERT_EQ(h, 69);
    // Right and bottom alignment puts the corner at the point minus the size. At (630, 470) the
    // menu would run past 640 x 480, so it ends at (630 - w, 470 - 69 = 401). At (10, 10) with
    // right alignment, 10 - w would be negative, so it is pushed to 0; bottom alignment at y 20
    // gives 20 - 69 = -49, which becomes 0.
    const Case cases[] = {
        {TPM_RIGHTALIGN | TPM_BOTTOMALIGN, {300, 300}, {300 - w, 300 - h}},
        {TPM_CENTERALIGN | TPM_VCENTERALIGN, {300, 300}, {300 - w / 2, 300 - h / 2}},
        {0, {630, 470}, {630 - w, 470 - h}}, // flipped to stay on the 640 x 480 screen
        {TPM_RIGHTALIGN, {10, 10}, {0, 10}}, // pushed back onto it
        {TPM_BOTTOMALIGN, {10, 20}, {10, 0}},
    };
    for (const Case& c : cases) {
        // Each tracking uses up one queued Escape, so every case needs its own.
        screen->PressKey(VK_ESCAPE);
        TrackPopupMenu(menu, c.flags, c.at.x, c.at.y, 0, owner, nullptr);
        EXPECT_EQ(shown.left, c.expected.x) << c.flags;
        EXPECT_EQ(shown.top, c.expected.y) << c.flags;
    }
    UnhookWindowsHookEx(hook);
    DestroyMenu(menu);
}

TEST_F(PopupMenu, MouseClickChoosesAndClickOutsideCancels) {
    HMENU menu = FilePopup();
    // ItemPoint(1) is (130, 130), the second item, which is command 2.
    screen->Click(ItemPoint(1));
    EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, kOrigin.x, kOrigin.y, 0, owner, nullptr), 2);
    // The separator begins at y 100 + 3 + 36 = 139 and is 9 pixels high, so y 143 lies inside it.
    // The click there does not end the loop; the outside click that follows cancels it, and the
    // call returns 0.
    screen->Click({130, 100 + 3 + 2 * 18 + 4}); // the separator: nothing happens
    screen->Click({500, 400});                  // outside: the menu closes
    EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, kOrigin.x, kOrigin.y, 0, owner, nullptr), 0);
    // The right button chooses only with TPM_RIGHTBUTTON.
    screen->Click(ItemPoint(0), user::MouseButton::Right);
    // A right click without TPM_RIGHTBUTTON does not choose, so Escape is what ends this loop.
    screen->PressKey(VK_ESCAPE);
    EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, kOrigin.x, kOrigin.y, 0, owner, nullptr), 0);
    screen->Click(ItemPoint(0), user::MouseButton::Right);
    // With TPM_RIGHTBUTTON, the same right click on row 0 chooses command 1.
    EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, kOrigin.x, kOrigin.y, 0, owner, nullptr),
              1);
    DestroyMenu(menu);
}

TEST_F(PopupMenu, DisabledItemsAreSelectableButNotChosen) {
    HMENU menu = FilePopup();
    // The item is grayed by its command id 1, which is row 0.
    EnableMenuItem(menu, 1, MF_BYCOMMAND | MF_GRAYED);
    // The click highlights the grayed item without choosing it, so the queued Escape cancels and
    // the call returns 0.
    screen->Click(ItemPoint(0));
    screen->PressKey(VK_ESCAPE);
    EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, kOrigin.x, kOrigin.y, 0, owner, nullptr), 0);
    std::vector<Seen> selects = Owner().Only(WM_MENUSELECT);
    ASSERT_GE(selects.size(), 1u);
    // MF_MOUSESELECT is set because the selection came from the mouse, and MF_GRAYED carries the
    // item's disabled state.
    EXPECT_EQ(selects[0].wParam, MAKEWPARAM(1, MF_HILITE | MF_GRAYED | MF_MOUSESELECT));
    DestroyMenu(menu);
}

TEST_F(PopupMenu, SubMenusByKeyboardAndByHoverOnTheTestClock) {
    HMENU menu = FilePopup();
    HMENU sub = CreatePopupMenu();
    AppendMenu(sub, MF_STRING, 30, "&Alpha");
    AppendMenu(sub, MF_STRING, 31, "&Beta");
    // Inserting "&More" at position 0 moves the FilePopup items down one row. For an MF_POPUP
    // item, the sub-menu handle goes in the id argument.
    InsertMenu(menu, 0, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(sub), "&More");

    // Right opens the sub-menu with its first item selected; Left closes it.
    for (UINT vk : {VK_DOWN, VK_RIGHT, VK_LEFT, VK_RIGHT, VK_DOWN, VK_RETURN})
        screen->PressKey(vk);
    // Down selects More, Right opens the sub-menu on Alpha, Left closes it, Right reopens it, Down
    // moves to Beta and Return chooses 31.
    EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, kOrigin.x, kOrigin.y, 0, owner, nullptr), 31);
    std::vector<Seen> inits = Owner().Only(WM_INITMENUPOPUP);
    // The three calls are one for the main menu and one for each of the two times the sub-menu was
    // opened.
    ASSERT_EQ(inits.size(), 3u);
    EXPECT_EQ(inits[1].wParam, reinterpret_cast<WPARAM>(sub));
    // The low word is More's position 0, and the high word is 0 because this is not the window
    // menu.
    EXPECT_EQ(inits[1].lParam, MAKELPARAM(0, 0)); // its index in the parent menu

    // Hovering opens it after the menu delay (the idle loop runs the test
    // clock on to the timer); a click in it then chooses.
    screen->MoveMouse(ItemPoint(0));
    // Both moves land on row 0, the More item.
    screen->MoveMouse({ItemPoint(0).x + 1, ItemPoint(0).y});
    // Kept so the test can show that the test clock ran on by at least the 400 ms menu delay
    // before the sub-menu opened.
    uint64_t before = clock->NowMs();
    // When the sub-menu is about to show (next to its parent's right edge,
    // level with its item), the click on its second item is queued.
    Owner().onInitPopup = [&](HMENU shown) {
        // The callback runs for each popup that is initialised, and only the sub-menu's matters
        // here.
        if (shown != sub) return;
        Rect parent;
        GetWindowRect(FindWindow(kPopupMenuClass, nullptr), &parent);
        // The sub-menu's top is level with More at y 100, so its second row's middle is at 100 + 3
        // + 18 + 9 = 130. The x value is 20 pixels past the parent's right edge less its 3-pixel
        // frame.
        screen->Click({parent.right - 3 + 20, kOrigin.y + 3 + 18 + 9});
    };
    EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, kOrigin.x, kOrigin.y, 0, owner, nullptr), 31);
    EXPECT_GE(clock->NowMs() - before, 400u);
    DestroyMenu(menu);
}

TEST_F(PopupMenu, OwnerDrawnItemsAreMeasuredAndDrawnByTheOwner) {
    HMENU menu = CreatePopupMenu();
    // For MF_OWNERDRAW the pointer-sized string argument becomes the item's itemData, which here
    // is 0x77.
    AppendMenu(menu, MF_OWNERDRAW, 7, reinterpret_cast<LPCSTR>(static_cast<uintptr_t>(0x77)));
    AppendMenu(menu, MF_OWNERDRAW | MF_CHECKED | MF_GRAYED, 8, nullptr);
    screen->PressKey(VK_DOWN);
    screen->PressKey(VK_ESCAPE);
    // Down selects item 7, so it is drawn with ODS_SELECTED before Escape closes the menu.
    TrackPopupMenu(menu, 0, 100, 100, 0, owner, nullptr);
    std::vector<Seen> measured = Owner().Only(WM_MEASUREITEM);
    // WM_MEASUREITEM is sent once for each of the two items.
    ASSERT_EQ(measured.size(), 2u);
    ASSERT_FALSE(Owner().drawn.empty());
    bool sawSelected = false, sawCheckedGrey = false;
    for (const DRAWITEMSTRUCT& d : Owner().drawn) {
        EXPECT_EQ(d.CtlType, ODT_MENU);
        // For ODT_MENU, hwndItem carries the menu handle rather than a window.
        EXPECT_EQ(d.hwndItem, reinterpret_cast<HWND>(menu));
        if (d.itemID == 7) {
            EXPECT_EQ(d.itemData, 0x77u);
            EXPECT_EQ(Rect(d.rcItem), Rect::FromSize(0, 0, 60, 24));
            sawSelected |= (d.itemState & ODS_SELECTED) != 0;
        } else {
            // The second item is stacked 24 pixels below the first. Its state must be exactly
            // checked and grayed, with no selected bit, because only item 7 was selected.
            EXPECT_EQ(Rect(d.rcItem), Rect::FromSize(0, 24, 60, 24));
            sawCheckedGrey |= d.itemState == (ODS_CHECKED | ODS_GRAYED);
        }
    }
    EXPECT_TRUE(sawSelected);
    EXPECT_TRUE(sawCheckedGrey);
    DestroyMenu(menu);
}

TEST_F(PopupMenu, BadArgumentsAndNesting) {
    HMENU menu = FilePopup();
    // A made-up menu handle makes TrackPopupMenu fail, and so does a made-up owner window on the
    // next line.
    EXPECT_FALSE(TrackPopupMenu(MakeHandle<HMENU>(0x40), 0, 0, 0, 0, owner, nullptr));
    EXPECT_FALSE(TrackPopupMenu(menu, 0, 0, 0, 0, MakeHandle<HWND>(0x40), nullptr));
    // A second menu while one is tracked is refused.
    static HMENU inner = nullptr;
    // nested starts as TRUE, so only a refused nested call can make the check at the end pass.
    static BOOL nested = TRUE;
    inner = menu;
    HHOOK hook = SetWindowsHookEx(
        WH_MSGFILTER,
        [](int code, WPARAM wParam, LPARAM lParam) -> LRESULT {
            // inner is cleared before the nested call, so the attempt is made only once, even
            // though the filter runs again on later messages.
            if (code == MSGF_MENU && inner) {
                HMENU m = inner;
                inner = nullptr;
                nested = TrackPopupMenu(
                    m, 0, 0, 0, 0, GetAncestor(FindWindow(kPopupMenuClass, nullptr), GA_ROOTOWNER), nullptr);
                // EndMenu ends the outer tracking, so it returns 0 without a choice.
                EndMenu();
            }
            return CallNextHookEx(nullptr, code, wParam, lParam);
        },
        nullptr, GetCurrentThreadId());
    screen->PressKey(VK_DOWN);
    EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, 100, 100, 0, owner, nullptr), 0);
    UnhookWindowsHookEx(hook);
    EXPECT_FALSE(nested);
    DestroyMenu(menu);
}

} // namespace
} // namespace win::test
