// The system menu of a window and how the keyboard and mouse reach menus
// through the non-client code: SC_KEYMENU (Alt, F10, Alt+letter,
// Alt+Space), SC_MOUSEMENU (the caption icon, a menu-bar item) and a right
// click on the caption.
#include <cctype>

#include "platform/user/FrameLayout.h"
#include "platform/user/FramePainter.h"
#include "platform/user/PaintState.h"
#include "platform/user/WindowManager.h"
#include "platform/user/menu/MenuLayout.h"
#include "platform/user/menu/MenuObject.h"
#include "platform/user/menu/MenuTracker.h"
#include "platform/user/menu/SystemMenu.h"

namespace win::user {
namespace {

// The window property that holds the handle of the window's own system menu.
constexpr const char* kSystemMenuProp = "#32768.SystemMenu";

struct SystemItem {
    WPARAM command;
    const char* text;
};
// The {0, nullptr} entry stands for a separator.
constexpr SystemItem kSystemItems[] = {
    {SC_RESTORE, "还原(&R)"},       {SC_MOVE, "移动(&M)"},       {SC_SIZE, "大小(&S)"},
    {SC_MINIMIZE, "最小化(&N)"},    {SC_MAXIMIZE, "最大化(&X)"}, {0, nullptr},
    {SC_CLOSE, "关闭(&C)\tAlt+F4"},
};

// A window with a minimise or maximise box gets Restore, Move, Size, Minimize, Maximize, a
// separator and Close. A window without either box gets Move, Size only if it has a thick frame,
// then a separator and Close. Close is made the default item.
HMENU BuildSystemMenu(HWND hwnd) {
    HMENU menu = CreatePopupMenu();
    DWORD style = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
    bool boxes = (style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) != 0;
    for (const SystemItem& item : kSystemItems) {
        // A window without minimise and maximise boxes (a dialog) offers
        // only Move, Size when it can be sized, and Close.
        bool stateItem =
            item.command == SC_RESTORE || item.command == SC_MINIMIZE || item.command == SC_MAXIMIZE;
        if (!boxes && stateItem) continue;
        if (item.command == SC_SIZE && !boxes && !(style & WS_THICKFRAME)) continue;
        if (!item.text && !boxes) continue; // the separator after the state items
        if (!item.text)
            AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
        else
            AppendMenu(menu, MF_STRING, item.command, item.text);
    }
    // Without boxes the table's separator was skipped, so one is inserted in front of Close by
    // command.
    if (!boxes) InsertMenu(menu, SC_CLOSE, MF_BYCOMMAND | MF_SEPARATOR, 0, nullptr);
    SetMenuDefaultItem(menu, SC_CLOSE, FALSE);
    FindMenu(menu)->systemMenu = true;
    FindMenu(menu)->window = hwnd;
    return menu;
}

void Enable(HMENU menu, WPARAM command, bool enabled) {
    EnableMenuItem(menu, static_cast<UINT>(command), MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}

// Returns the bottom-left corner of the caption icon, or of the caption when the layout has no
// icon, in screen coordinates. E.g. a window at (100,50) with its icon at {4,4,20,20} gives
// (104,70).
Point IconMenuPoint(HWND hwnd) {
    Rect window = ScreenWindowRect(hwnd);
    FrameLayout layout = LayOutFrame(FrameStyleOf(hwnd), {window.Width(), window.Height()});
    Rect anchor = layout.icon.IsEmpty() ? layout.caption : layout.icon;
    return {window.left + anchor.left, window.top + anchor.bottom};
}

bool HasSystemMenu(HWND hwnd) {
    DWORD style = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
    // WS_CAPTION is two style bits, so both must be set: a window with only WS_BORDER has no
    // system menu here.
    return (style & WS_SYSMENU) && (style & WS_CAPTION) == WS_CAPTION;
}

void PostResult(HWND hwnd, const MenuTrackResult& result) {
    // The window may have been destroyed while the menu was tracked, so nothing is posted then or
    // when no command was chosen.
    if (result.command && IsWindow(hwnd))
        PostMessage(hwnd, result.system ? WM_SYSCOMMAND : WM_COMMAND, result.command, 0);
}

void TrackBar(HWND hwnd, int item, bool open, bool byKeyboard) {
    MenuTrackStart start;
    start.owner = hwnd;
    start.flags = TPM_LEFTALIGN | TPM_LEFTBUTTON;
    start.bar = GetMenu(hwnd);
    start.barItem = item;
    start.openBarItem = open;
    // When the bar is entered by keyboard, the first item of the first popup is selected.
    start.selectFirst = byKeyboard;
    PostResult(hwnd, TrackMenu(start));
}

int BarItemWithMnemonic(HMENU menu, char32_t key) {
    MenuObject* object = FindMenu(menu);
    if (!object) return -1;
    // Only ASCII keys are lowercased before the compare; other code points are compared as given.
    // Disabled items are skipped, and the first match wins.
    if (key < 128) key = static_cast<char32_t>(std::tolower(static_cast<int>(key)));
    for (size_t i = 0; i < object->items.size(); ++i)
        if (MnemonicOf(object->items[i].text) == key && !object->items[i].IsDisabled())
            return static_cast<int>(i);
    return -1;
}

// Space opens the system menu at the icon. Key 0 (Alt or F10 alone) selects the first bar item
// without opening it. Any other key opens the bar item with that mnemonic, or does nothing when
// none matches.
void OnKeyMenu(HWND hwnd, char32_t key) {
    if (key == ' ') {
        if (HasSystemMenu(hwnd)) OpenSystemMenu(hwnd, IconMenuPoint(hwnd), true);
        return;
    }
    if (key == '-') return; // the system menu of an MDI child: none here
    HMENU bar = GetMenu(hwnd);
    if (!bar || GetMenuItemCount(bar) <= 0) return;
    if (key == 0) return TrackBar(hwnd, 0, false, true);
    int item = BarItemWithMnemonic(bar, key);
    if (item >= 0) TrackBar(hwnd, item, true, true);
}

void OnMouseMenu(HWND hwnd, LRESULT hit, LPARAM lParam) {
    if (hit == HTSYSMENU) {
        if (HasSystemMenu(hwnd)) OpenSystemMenu(hwnd, IconMenuPoint(hwnd), false);
        return;
    }
    if (hit != HTMENU) return;
    HMENU bar = GetMenu(hwnd);
    if (!bar) return;
    // lParam is a screen point. It is made relative to the window because the bar item rectangles
    // are laid out in window coordinates.
    Rect window = ScreenWindowRect(hwnd);
    menulayout::LayOutBar(bar, hwnd, MenuBarRect(hwnd));
    MenuObject* object = FindMenu(bar);
    int item = object ? menulayout::ItemAt(
                            *object, {GET_X_LPARAM(lParam) - window.left, GET_Y_LPARAM(lParam) - window.top})
                      : -1;
    if (item >= 0) TrackBar(hwnd, item, true, false);
}

} // namespace

void UpdateSystemMenu(HWND hwnd, HMENU menu) {
    DWORD style = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
    // E.g. a maximised window with a thick frame and both boxes: Restore, Minimize and Close are
    // enabled, while Move, Size and Maximize are greyed.
    bool minimized = IsIconic(hwnd), maximized = IsZoomed(hwnd), normal = !minimized && !maximized;
    Enable(menu, SC_RESTORE, !normal);
    Enable(menu, SC_MOVE, normal);
    Enable(menu, SC_SIZE, normal && (style & WS_THICKFRAME));
    Enable(menu, SC_MINIMIZE, (style & WS_MINIMIZEBOX) && !minimized);
    Enable(menu, SC_MAXIMIZE, (style & WS_MAXIMIZEBOX) && !maximized);
}

void OpenSystemMenu(HWND hwnd, Point screen, bool byKeyboard) {
    // This does not start a second loop while one runs.
    if (MenuTracking()) return;
    HMENU menu = GetSystemMenu(hwnd, FALSE);
    if (!menu) return;
    // The menu is greyed to fit the window's state each time it opens.
    UpdateSystemMenu(hwnd, menu);
    MenuTrackStart start;
    start.owner = hwnd;
    start.flags = TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON;
    start.popup = menu;
    start.at = screen;
    start.systemMenu = true;
    start.selectFirst = byKeyboard;
    MenuTrackResult result = TrackMenu(start);
    // The result is marked as a system command in every case, so the choice reaches the window as
    // WM_SYSCOMMAND.
    result.system = true;
    PostResult(hwnd, result);
}

void OnSystemMenuCommand(HWND hwnd, WPARAM command, LPARAM lParam) {
    if (MenuTracking()) return;
    // The command is handled for the top-level window, even when a child received it.
    hwnd = GetAncestor(hwnd, GA_ROOT);
    if (!hwnd) return;
    // The low four bits are masked off before comparing, because SC_MOUSEMENU carries the hit-test
    // code there.
    if ((command & 0xFFF0) == SC_KEYMENU)
        OnKeyMenu(hwnd, static_cast<char32_t>(lParam));
    else if ((command & 0xFFF0) == SC_MOUSEMENU)
        OnMouseMenu(hwnd, static_cast<LRESULT>(command & 0x000F), lParam);
}

} // namespace win::user

namespace win {

HMENU GetSystemMenu(HWND hwnd, BOOL revert) {
    if (!user::Manager().Get(hwnd)) return nullptr;
    HMENU menu = static_cast<HMENU>(GetProp(hwnd, user::kSystemMenuProp));
    // Reverting destroys the stored copy, removes the property and returns null; the next call
    // builds a fresh menu.
    if (revert) {
        if (menu) DestroyMenu(menu);
        RemoveProp(hwnd, user::kSystemMenuProp);
        return nullptr;
    }
    // A stored handle that has been destroyed elsewhere fails IsMenu, and a new menu is built in
    // its place.
    if (menu && IsMenu(menu)) return menu;
    // SHORTCUT: the copy is not destroyed with its window; it lives until
    // GetSystemMenu(hwnd, TRUE) or the end of the program.
    menu = user::BuildSystemMenu(hwnd);
    SetProp(hwnd, user::kSystemMenuProp, menu);
    return menu;
}

} // namespace win
