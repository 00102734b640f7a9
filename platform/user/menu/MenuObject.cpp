/*
 * Keeps every menu object in one static handle table and turns HMENU handles into them. Items are
 * found either by position or by command id; the id search goes depth-first through sub-menus.
 * Removing a menu removes its sub-menus with it. Helpers split an item's text at its first tab
 * into label and accelerator, and pick out the '&' mnemonic.
 */
#include "platform/user/menu/MenuObject.h"

#include <cctype>
#include <memory>

#include "platform/base/HandleTable.h"
#include "platform/base/Utf8.h"

namespace win::user {
namespace {

// A function-local static, so the table is built on first use.
HandleTable<MenuObject>& Menus() {
    static HandleTable<MenuObject> table(0x36);
    return table;
}

bool FindByCommand(HMENU menu, UINT id, ItemRef* out, int depth) {
    MenuObject* object = FindMenu(menu);
    // Gives up after 17 levels of nesting, which also bounds the recursion if a sub-menu refers
    // back to an ancestor.
    if (!object || depth > 16) return false;
    for (size_t i = 0; i < object->items.size(); ++i) {
        MenuItem& item = object->items[i];
        if (!item.subMenu && item.id == id) {
            *out = {menu, object, i};
            return true;
        }
        // Depth-first: a command with this id inside an earlier sub-menu is found before any later
        // item of this menu.
        if (item.subMenu && FindByCommand(item.subMenu, id, out, depth + 1)) return true;
    }
    // A sub-menu item may be named by its id too, when no command has it.
    for (size_t i = 0; i < object->items.size(); ++i) {
        // This pass runs only after the whole subtree had no command item with this id.
        if (object->items[i].subMenu && object->items[i].id == id) {
            *out = {menu, object, i};
            return true;
        }
    }
    return false;
}

} // namespace

MenuObject* FindMenu(HMENU menu) {
    return Menus().Find(HandleValue(menu));
}

MenuObject* GetMenuObject(HMENU menu) {
    MenuObject* object = FindMenu(menu);
    if (!object) SetLastError(ERROR_INVALID_MENU_HANDLE);
    return object;
}

HMENU AddMenu(bool popup) {
    auto object = std::make_unique<MenuObject>();
    object->popup = popup;
    return MakeHandle<HMENU>(Menus().Add(std::move(object)));
}

bool RemoveMenuObject(HMENU menu) {
    // Remove hands the object over; it is destroyed when object goes out of scope, after its
    // sub-menus have been removed.
    std::unique_ptr<MenuObject> object = Menus().Remove(HandleValue(menu));
    if (!object) return false;
    for (MenuItem& item : object->items)
        if (item.subMenu) RemoveMenuObject(item.subMenu);
    return true;
}

bool FindItem(HMENU menu, UINT item, bool byPosition, ItemRef* out) {
    MenuObject* object = FindMenu(menu);
    if (!object) return false;
    if (byPosition) {
        if (item >= object->items.size()) return false;
        *out = {menu, object, item};
        return true;
    }
    return FindByCommand(menu, item, out, 0);
}

std::string ItemLabel(const MenuItem& item) {
    // Only the first tab splits: "Open\tCtrl+O" gives the label "Open" and the accelerator
    // "Ctrl+O".
    size_t tab = item.text.find('\t');
    return tab == std::string::npos ? item.text : item.text.substr(0, tab);
}

std::string ItemAccelerator(const MenuItem& item) {
    size_t tab = item.text.find('\t');
    return tab == std::string::npos ? std::string() : item.text.substr(tab + 1);
}

char32_t MnemonicOf(const std::string& text) {
    // The i + 1 bound skips a trailing '&', which has no character after it.
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        // "&&" is a literal ampersand and is stepped over whole, so "A&&B" gives 0 while "Save
        // &As" gives 'a'.
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        char32_t c = utf8::DecodeAt(text, i + 1).codePoint;
        // Only ASCII is lower-cased; other code points come back exactly as decoded.
        return c < 128 ? static_cast<char32_t>(std::tolower(static_cast<int>(c))) : c;
    }
    return 0;
}

} // namespace win::user
