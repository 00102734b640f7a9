#pragma once
// The edit control's context menu: "撤销(U)", "剪切(T)", "复制(C)", "粘贴(P)",
// "删除(D)" and "全选(A)", enabled by the state of the control. Each item's
// id is the message the control sends itself when the item is chosen
// (WM_UNDO, WM_CUT, WM_COPY, WM_PASTE, WM_CLEAR, and EM_SETSEL for select all).
#include <string>
#include <vector>

#include "platform/controls/EditState.h"

namespace win::edit {

struct ContextMenuItem {
    UINT id = 0; // 0 for a separator
    std::string text;
    bool enabled = false;
};

std::vector<ContextMenuItem> ContextMenuItems(const EditState& s, bool clipboardHasText);
// Sends the message of a chosen item to the control.
void RunContextCommand(EditState& s, UINT id);
// Shows the menu at a screen point and runs the chosen item.
void ShowContextMenu(EditState& s, Point screen);

} // namespace win::edit
