#include "platform/controls/EditContextMenu.h"

#include "platform/user/menu/Menu.h"

namespace win::edit {

std::vector<ContextMenuItem> ContextMenuItems(const EditState& s, bool clipboardHasText) {
    bool selection = s.HasSelection();
    bool writable = !s.ReadOnly();
    bool allSelected = s.SelStart() == 0 && s.SelEnd() == s.text.Length();
    return {
        {WM_UNDO, "撤销(&U)", writable && s.undo.CanUndo()},
        {0, "", false},
        {WM_CUT, "剪切(&T)", writable && selection},
        {WM_COPY, "复制(&C)", selection},
        {WM_PASTE, "粘贴(&P)", writable && clipboardHasText},
        {WM_CLEAR, "删除(&D)", writable && selection},
        {0, "", false},
        {EM_SETSEL, "全选(&A)", s.text.Length() > 0 && !allSelected},
    };
}

void RunContextCommand(EditState& s, UINT id) {
    if (id == EM_SETSEL)
        SendMessage(s.hwnd, EM_SETSEL, 0, -1);
    else if (id != 0)
        SendMessage(s.hwnd, id, 0, 0);
}

namespace {

HMENU BuildMenu(const std::vector<ContextMenuItem>& items) {
    HMENU menu = CreatePopupMenu();
    for (const ContextMenuItem& item : items) {
        if (item.id == 0)
            AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
        else
            AppendMenu(menu, MF_STRING | (item.enabled ? MF_ENABLED : MF_GRAYED), item.id, item.text.c_str());
    }
    return menu;
}

} // namespace

// The menu returns the chosen item instead of posting it, so that the
// command reaches this control and not its parent. The control may be gone
// when the menu closes.
void ShowContextMenu(EditState& s, Point screen) {
    HWND hwnd = s.hwnd;
    HMENU menu = BuildMenu(ContextMenuItems(s, IsClipboardFormatAvailable(CF_UNICODETEXT)));
    auto chosen = static_cast<UINT>(
        TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, screen.x, screen.y, 0, hwnd, nullptr));
    DestroyMenu(menu);
    if (chosen == 0 || !IsWindow(hwnd)) return;
    if (EditState* still = StateOf(hwnd)) RunContextCommand(*still, chosen);
}

} // namespace win::edit
