/*
 * Builds the edit control's context menu from its current state and runs a chosen item by sending
 * the item's id to the control as a message, so each choice goes through the same handlers as the
 * keyboard.
 */
#include "platform/controls/EditContextMenu.h"

namespace win::edit {

// Entries with id 0 and empty text are separators. Select all is disabled when the text is empty
// or already wholly selected.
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

// Select all sends EM_SETSEL with 0 and -1; separators (id 0) send nothing.
void RunContextCommand(EditState& s, UINT id) {
    if (id == EM_SETSEL)
        SendMessage(s.hwnd, EM_SETSEL, 0, -1);
    else if (id != 0)
        SendMessage(s.hwnd, id, 0, 0);
}

// The popup menu comes with the menu code; until then the items are built
// and nothing is shown.
void ShowContextMenu(EditState& s, Point) {
    (void)ContextMenuItems(s, IsClipboardFormatAvailable(CF_UNICODETEXT));
}

} // namespace win::edit
