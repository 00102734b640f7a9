#pragma once
// The menu objects behind HMENU: a list of items in a handle table of their
// own tag, so that a stale handle, or a window or GDI handle passed as a
// menu, is refused.
#include <string>
#include <vector>

#include "platform/user/menu/Menu.h"

namespace win::user {

struct MenuItem {
    UINT type = MFT_STRING; // MFT_*
    UINT state = 0;         // MFS_*
    UINT id = 0;
    HMENU subMenu = nullptr;
    HBITMAP checked = nullptr;
    HBITMAP unchecked = nullptr;
    HBITMAP bitmap = nullptr; // MFT_BITMAP or hbmpItem
    ULONG_PTR data = 0;
    std::string text;
    // Where the item was last laid out: popup client coordinates, or window
    // coordinates for a menu bar.
    Rect rect;

    bool IsSeparator() const { return (type & MFT_SEPARATOR) != 0; }
    bool IsOwnerDraw() const { return (type & MFT_OWNERDRAW) != 0; }
    bool IsDisabled() const { return (state & MFS_GRAYED) != 0; }
    // Whether the keyboard and mouse can select it (separators cannot).
    bool Selectable() const { return !IsSeparator(); }
};

struct MenuObject {
    std::vector<MenuItem> items;
    bool popup = false;
    bool systemMenu = false;    // a window's system menu: commands go out as WM_SYSCOMMAND
    HWND window = nullptr;      // the window whose bar or system menu this is
    HWND popupWindow = nullptr; // the "#32768" window showing it while tracked
    Size size;                  // the popup's client size at the last layout
};

MenuObject* FindMenu(HMENU menu);
// As FindMenu, but sets ERROR_INVALID_MENU_HANDLE when there is none.
MenuObject* GetMenuObject(HMENU menu);
HMENU AddMenu(bool popup);
// Destroys the menu and, recursively, its sub-menus.
bool RemoveMenuObject(HMENU menu);

// An item found by command (searching sub-menus too, as Win32 does) or by
// position: the menu holding it and its index there.
struct ItemRef {
    HMENU menu = nullptr;
    MenuObject* object = nullptr;
    size_t index = 0;
    MenuItem& Item() const { return object->items[index]; }
};
bool FindItem(HMENU menu, UINT item, bool byPosition, ItemRef* out);

// The text before the tab, and the accelerator text after it.
std::string ItemLabel(const MenuItem& item);
std::string ItemAccelerator(const MenuItem& item);
// The mnemonic character of a text ("&F" gives 'f', lower-cased), or 0.
char32_t MnemonicOf(const std::string& text);

} // namespace win::user
