// The menu object calls: creating and destroying menus, adding, changing and
// removing items, and reading and setting their state.
#include <algorithm>
#include <cstddef>
#include <cstring>

#include "platform/user/menu/MenuObject.h"

namespace win {
namespace {

using user::FindItem;
using user::GetMenuObject;
using user::ItemRef;
using user::MenuItem;
using user::MenuObject;

// These are the bits kept in MenuItem::state, and kTypeFlags are the bits kept in type. Other MF_
// bits such as MF_POPUP and MF_BYPOSITION are stored in neither.
constexpr UINT kStateFlags = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_HILITE | MF_DEFAULT;
constexpr UINT kTypeFlags =
    MF_BITMAP | MF_OWNERDRAW | MF_SEPARATOR | MF_MENUBREAK | MF_MENUBARBREAK | MF_RIGHTJUSTIFY;

// Records the error and returns false, so callers can write "return FailItem()" or "||
// FailItem()".
bool FailItem() {
    SetLastError(ERROR_MENU_ITEM_NOT_FOUND);
    return false;
}

// An item as the MF_ flags of AppendMenu, InsertMenu and ModifyMenu describe it.
bool ItemFromFlags(UINT flags, UINT_PTR newItem, LPCSTR text, MenuItem* out) {
    MenuItem item;
    item.type = flags & kTypeFlags;
    item.state = flags & kStateFlags;
    // With MF_POPUP, newItem carries the sub-menu handle. An unknown handle fails before anything
    // changes; a known one is marked as a popup.
    if (flags & MF_POPUP) {
        item.subMenu = MakeHandle<HMENU>(newItem);
        if (!user::FindMenu(item.subMenu)) {
            SetLastError(ERROR_INVALID_MENU_HANDLE);
            return false;
        }
        user::FindMenu(item.subMenu)->popup = true;
    }
    // The id is taken from newItem even for a popup, which truncates the handle value.
    // GetMenuItemID reports -1 for sub-menu items regardless.
    item.id = static_cast<UINT>(newItem);
    // The same text pointer is read as a bitmap handle, owner data or UTF-8 text, depending on the
    // flags. Separators and null text leave the text empty.
    if (flags & MF_BITMAP)
        item.bitmap = reinterpret_cast<HBITMAP>(const_cast<char*>(text));
    else if (flags & MF_OWNERDRAW)
        item.data = reinterpret_cast<ULONG_PTR>(text);
    else if (!(flags & MF_SEPARATOR) && text)
        item.text = text;
    *out = std::move(item);
    return true;
}

// Where a new item goes: before the item named (by position or command), or
// at the end of the menu for a position past the end.
bool InsertAt(HMENU menu, UINT position, bool byPosition, MenuItem item) {
    MenuObject* object = GetMenuObject(menu);
    if (!object) return false;
    if (byPosition) {
        // A position past the end is clamped to the size, so the item is appended.
        size_t at = std::min<size_t>(position, object->items.size());
        object->items.insert(object->items.begin() + static_cast<std::ptrdiff_t>(at), std::move(item));
        return true;
    }
    ItemRef ref;
    if (!FindItem(menu, position, false, &ref)) {
        // Win32 appends when the command is not found at all.
        object->items.push_back(std::move(item));
        return true;
    }
    // The item goes into ref.object, the menu FindItem reports as holding the command, just before
    // that item.
    ref.object->items.insert(ref.object->items.begin() + static_cast<std::ptrdiff_t>(ref.index),
                             std::move(item));
    return true;
}

// Shared by RemoveMenu and DeleteMenu. The sub-menu handle is read before the erase, because
// erasing invalidates the item ref points at; only then is the sub-menu destroyed if asked.
bool Take(HMENU menu, UINT position, UINT flags, bool destroySubMenu) {
    if (!GetMenuObject(menu)) return false;
    ItemRef ref;
    if (!FindItem(menu, position, (flags & MF_BYPOSITION) != 0, &ref)) return FailItem();
    HMENU sub = ref.Item().subMenu;
    ref.object->items.erase(ref.object->items.begin() + static_cast<std::ptrdiff_t>(ref.index));
    if (destroySubMenu && sub) user::RemoveMenuObject(sub);
    return true;
}

bool Locate(HMENU menu, UINT item, bool byPosition, ItemRef* ref) {
    if (!GetMenuObject(menu)) return false;
    // Fails in both cases, but only a missing item sets ERROR_MENU_ITEM_NOT_FOUND here.
    return FindItem(menu, item, byPosition, ref) || FailItem();
}

// Copies text into a caller's buffer of capacity bytes without cutting a
// UTF-8 sequence; returns the bytes copied.
size_t CopyText(const std::string& text, char* buffer, size_t capacity) {
    if (!buffer || capacity == 0) return 0;
    // One byte of the capacity is kept for the terminator.
    size_t n = std::min(text.size(), capacity - 1);
    // Steps back over UTF-8 continuation bytes (10xxxxxx). For example, "a" followed by the two
    // bytes C3 A9, with capacity 3, gives n = 2; text[2] is a continuation byte, so n = 1 and only
    // "a" is copied.
    while (n > 0 && n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
        --n;
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return n;
}

void ReadText(const MenuItem& item, MENUITEMINFO* info) {
    // With no buffer, only the text length in bytes is reported through cch.
    if (!info->dwTypeData || info->cch == 0) {
        info->cch = static_cast<UINT>(item.text.size());
        return;
    }
    // The capacity passed is cch + 1, so up to cch text bytes are copied before the terminator. On
    // return, cch holds the bytes copied, which can be fewer than the text length.
    info->cch = static_cast<UINT>(CopyText(item.text, info->dwTypeData, info->cch + 1));
}

// Only the fields named in fMask change. Because MIIM_STRING and MIIM_BITMAP are applied after
// MIIM_TYPE, they override what MIIM_TYPE set when both are given.
void ApplyInfo(const MENUITEMINFO& info, MenuItem& item) {
    if (info.fMask & MIIM_FTYPE) item.type = info.fType;
    if (info.fMask & MIIM_TYPE) {
        item.type = info.fType;
        // Owner-drawn items keep their text: dwTypeData belongs to the owner.
        if (info.fType & MFT_BITMAP)
            item.bitmap = reinterpret_cast<HBITMAP>(info.dwTypeData);
        else if (!(info.fType & (MFT_OWNERDRAW | MFT_SEPARATOR)))
            item.text = info.dwTypeData ? info.dwTypeData : "";
    }
    if (info.fMask & MIIM_STRING) item.text = info.dwTypeData ? info.dwTypeData : "";
    if (info.fMask & MIIM_STATE) item.state = info.fState;
    if (info.fMask & MIIM_ID) item.id = info.wID;
    if (info.fMask & MIIM_SUBMENU) {
        // A null hSubMenu detaches the sub-menu. Only a known menu is marked as a popup.
        item.subMenu = info.hSubMenu;
        if (MenuObject* sub = user::FindMenu(info.hSubMenu)) sub->popup = true;
    }
    if (info.fMask & MIIM_CHECKMARKS) {
        item.checked = info.hbmpChecked;
        item.unchecked = info.hbmpUnchecked;
    }
    if (info.fMask & MIIM_DATA) item.data = info.dwItemData;
    if (info.fMask & MIIM_BITMAP) item.bitmap = info.hbmpItem;
}

bool ValidInfo(const MENUITEMINFO* info) {
    // Accepts any cbSize that reaches at least the offset of hbmpItem, so a structure ending
    // before that field also passes.
    if (info && info->cbSize >= offsetof(MENUITEMINFO, hbmpItem)) return true;
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
}

} // namespace

HMENU CreateMenu() {
    // The flag tells the menu store whether the new menu is a popup menu.
    return user::AddMenu(false);
}

HMENU CreatePopupMenu() {
    return user::AddMenu(true);
}

BOOL DestroyMenu(HMENU menu) {
    if (!GetMenuObject(menu)) return FALSE;
    return user::RemoveMenuObject(menu);
}

BOOL IsMenu(HMENU menu) {
    return user::FindMenu(menu) != nullptr;
}

BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR newItem, LPCSTR text) {
    MenuObject* object = GetMenuObject(menu);
    MenuItem item;
    // Nothing is appended when the menu or the item description is invalid.
    if (!object || !ItemFromFlags(flags, newItem, text, &item)) return FALSE;
    object->items.push_back(std::move(item));
    return TRUE;
}

BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT_PTR newItem, LPCSTR text) {
    MenuItem item;
    if (!GetMenuObject(menu) || !ItemFromFlags(flags, newItem, text, &item)) return FALSE;
    // The flags decide whether position is an index or a command id.
    return InsertAt(menu, position, (flags & MF_BYPOSITION) != 0, std::move(item));
}

BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT_PTR newItem, LPCSTR text) {
    ItemRef ref;
    MenuItem item;
    if (!Locate(menu, position, (flags & MF_BYPOSITION) != 0, &ref)) return FALSE;
    if (!ItemFromFlags(flags, newItem, text, &item)) return FALSE;
    HMENU old = ref.Item().subMenu;
    // A sub-menu is destroyed only when the item is given a different one; re-supplying the same
    // handle keeps it alive.
    if (old && old != item.subMenu) user::RemoveMenuObject(old);
    // The menu may have moved in memory if the old sub-menu held it; look again.
    if (!FindItem(menu, position, (flags & MF_BYPOSITION) != 0, &ref)) return FailItem();
    ref.Item() = std::move(item);
    return TRUE;
}

BOOL RemoveMenu(HMENU menu, UINT position, UINT flags) {
    return Take(menu, position, flags, false);
}

BOOL DeleteMenu(HMENU menu, UINT position, UINT flags) {
    return Take(menu, position, flags, true);
}

BOOL InsertMenuItem(HMENU menu, UINT position, BOOL byPosition, const MENUITEMINFO* info) {
    if (!GetMenuObject(menu) || !ValidInfo(info)) return FALSE;
    // The sub-menu handle is checked before any change, so a bad handle leaves the menu untouched.
    // A null handle is allowed.
    if ((info->fMask & MIIM_SUBMENU) && info->hSubMenu && !user::FindMenu(info->hSubMenu)) {
        SetLastError(ERROR_INVALID_MENU_HANDLE);
        return FALSE;
    }
    MenuItem item;
    ApplyInfo(*info, item);
    return InsertAt(menu, position, byPosition != 0, std::move(item));
}

BOOL GetMenuItemInfo(HMENU menu, UINT position, BOOL byPosition, MENUITEMINFO* info) {
    ItemRef ref;
    if (!ValidInfo(info) || !Locate(menu, position, byPosition != 0, &ref)) return FALSE;
    const MenuItem& item = ref.Item();
    // fType is filled for either type mask bit.
    if (info->fMask & (MIIM_TYPE | MIIM_FTYPE)) info->fType = item.type;
    if (info->fMask & MIIM_TYPE) {
        // A bitmap item returns its handle through dwTypeData. Owner-drawn items and separators
        // report a text length of 0.
        if (item.type & MFT_BITMAP)
            info->dwTypeData = reinterpret_cast<char*>(item.bitmap);
        else if (!(item.type & (MFT_OWNERDRAW | MFT_SEPARATOR)))
            ReadText(item, info);
        else
            info->cch = 0;
    }
    // MIIM_STRING reads the stored text whatever the item type.
    if (info->fMask & MIIM_STRING) ReadText(item, info);
    if (info->fMask & MIIM_STATE) info->fState = item.state;
    if (info->fMask & MIIM_ID) info->wID = item.id;
    if (info->fMask & MIIM_SUBMENU) info->hSubMenu = item.subMenu;
    if (info->fMask & MIIM_CHECKMARKS) {
        info->hbmpChecked = item.checked;
        info->hbmpUnchecked = item.unchecked;
    }
    if (info->fMask & MIIM_DATA) info->dwItemData = item.data;
    if (info->fMask & MIIM_BITMAP) info->hbmpItem = item.bitmap;
    return TRUE;
}

BOOL SetMenuItemInfo(HMENU menu, UINT position, BOOL byPosition, const MENUITEMINFO* info) {
    ItemRef ref;
    if (!ValidInfo(info) || !Locate(menu, position, byPosition != 0, &ref)) return FALSE;
    // Validation comes before ApplyInfo, so a failure leaves the item unchanged.
    if ((info->fMask & MIIM_SUBMENU) && info->hSubMenu && !user::FindMenu(info->hSubMenu)) {
        SetLastError(ERROR_INVALID_MENU_HANDLE);
        return FALSE;
    }
    ApplyInfo(*info, ref.Item());
    return TRUE;
}

int GetMenuItemCount(HMENU menu) {
    MenuObject* object = GetMenuObject(menu);
    // Returns -1 for an unknown menu.
    return object ? static_cast<int>(object->items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position) {
    ItemRef ref;
    // Returns -1 for a negative position, a missing item or a sub-menu item.
    if (position < 0 || !FindItem(menu, static_cast<UINT>(position), true, &ref))
        return static_cast<UINT>(-1);
    return ref.Item().subMenu ? static_cast<UINT>(-1) : ref.Item().id;
}

HMENU GetSubMenu(HMENU menu, int position) {
    ItemRef ref;
    if (position < 0 || !FindItem(menu, static_cast<UINT>(position), true, &ref)) return nullptr;
    return ref.Item().subMenu;
}

int GetMenuString(HMENU menu, UINT position, LPSTR buffer, int maxCount, UINT flags) {
    ItemRef ref;
    // Failure returns 0, the same as for empty text.
    if (!Locate(menu, position, (flags & MF_BYPOSITION) != 0, &ref)) return 0;
    const std::string& text = ref.Item().text;
    // With no buffer, the full length is returned; otherwise the bytes actually copied.
    if (!buffer || maxCount <= 0) return static_cast<int>(text.size());
    return static_cast<int>(CopyText(text, buffer, static_cast<size_t>(maxCount)));
}

UINT GetMenuState(HMENU menu, UINT position, UINT flags) {
    ItemRef ref;
    if (!Locate(menu, position, (flags & MF_BYPOSITION) != 0, &ref)) return static_cast<UINT>(-1);
    const MenuItem& item = ref.Item();
    // Combines the stored state and type bits. For a sub-menu item the result is MF_POPUP, the low
    // byte of those bits, and the sub-menu's item count (capped at 255) in bits 8 to 15. For
    // example, a checked item with 3 sub-items gives 0x10 | 0x08 | 0x300 = 0x318.
    UINT state = (item.state & kStateFlags) | (item.type & kTypeFlags);
    if (MenuObject* sub = user::FindMenu(item.subMenu))
        state =
            MF_POPUP | (state & 0xFF) | (static_cast<UINT>(std::min<size_t>(sub->items.size(), 255)) << 8);
    return state;
}

UINT EnableMenuItem(HMENU menu, UINT position, UINT enable) {
    ItemRef ref;
    if (!Locate(menu, position, (enable & MF_BYPOSITION) != 0, &ref)) return static_cast<UINT>(-1);
    UINT previous = ref.Item().state & (MF_GRAYED | MF_DISABLED);
    // Only the gray and disable bits are replaced. The previous value of those bits is returned,
    // where 0 means the item was enabled.
    ref.Item().state = (ref.Item().state & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
    return previous;
}

DWORD CheckMenuItem(HMENU menu, UINT position, UINT check) {
    ItemRef ref;
    if (!Locate(menu, position, (check & MF_BYPOSITION) != 0, &ref)) return static_cast<DWORD>(-1);
    DWORD previous = ref.Item().state & MF_CHECKED;
    // Only MF_CHECKED changes; the previous check bit is returned.
    ref.Item().state = (ref.Item().state & ~MF_CHECKED) | (check & MF_CHECKED);
    return previous;
}

BOOL CheckMenuRadioItem(HMENU menu, UINT first, UINT last, UINT check, UINT flags) {
    bool byPosition = (flags & MF_BYPOSITION) != 0;
    ItemRef from, to, chosen;
    if (!Locate(menu, first, byPosition, &from) || !Locate(menu, last, byPosition, &to) ||
        !Locate(menu, check, byPosition, &chosen))
        return FALSE;
    // All three items must lie in the same menu with first <= check <= last; otherwise nothing
    // changes.
    if (from.object != to.object || chosen.object != from.object || from.index > to.index ||
        chosen.index < from.index || chosen.index > to.index)
        return FailItem();
    for (size_t i = from.index; i <= to.index; ++i) {
        MenuItem& item = from.object->items[i];
        if (i == chosen.index) {
            item.type |= MFT_RADIOCHECK;
            item.state |= MFS_CHECKED;
        } else if (!item.IsSeparator()) {
            item.state &= ~MFS_CHECKED;
        }
    }
    return TRUE;
}

BOOL SetMenuDefaultItem(HMENU menu, UINT position, UINT byPosition) {
    MenuObject* object = GetMenuObject(menu);
    if (!object) return FALSE;
    ItemRef ref;
    // A position of -1 only clears the default.
    bool none = position == static_cast<UINT>(-1);
    // The item must lie directly in this menu, not in a sub-menu.
    if (!none && (!FindItem(menu, position, byPosition != 0, &ref) || ref.object != object))
        return FailItem();
    // The default is cleared on every item first, so after this call the menu has at most one
    // default.
    for (MenuItem& item : object->items)
        item.state &= ~MFS_DEFAULT;
    if (!none) ref.Item().state |= MFS_DEFAULT;
    return TRUE;
}

// The flags parameter is ignored. The first item with MFS_DEFAULT wins, and the result is its
// index or its id depending on byPosition.
UINT GetMenuDefaultItem(HMENU menu, UINT byPosition, UINT) {
    MenuObject* object = GetMenuObject(menu);
    if (!object) return static_cast<UINT>(-1);
    for (size_t i = 0; i < object->items.size(); ++i)
        if (object->items[i].state & MFS_DEFAULT)
            return byPosition ? static_cast<UINT>(i) : object->items[i].id;
    return static_cast<UINT>(-1);
}

} // namespace win
