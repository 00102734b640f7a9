/*
 * Helpers for a control talking to its parent: one asks which brush to paint the control's
 * background with, the other sends a WM_COMMAND notification.
 */
#include "platform/controls/ParentBrush.h"

namespace win::controls {

// A control without a parent asks itself. If the answer is 0 and the asked window still exists,
// DefWindowProc supplies the default brush.
HBRUSH AskParentBrush(HWND control, HDC hdc, UINT ctlColorMessage) {
    HWND parent = GetParent(control);
    if (!parent) parent = control;
    auto wParam = reinterpret_cast<WPARAM>(hdc);
    auto lParam = reinterpret_cast<LPARAM>(control);
    auto brush = reinterpret_cast<HBRUSH>(SendMessage(parent, ctlColorMessage, wParam, lParam));
    if (!brush && IsWindow(parent))
        brush = reinterpret_cast<HBRUSH>(DefWindowProc(parent, ctlColorMessage, wParam, lParam));
    return brush;
}

// The identifier is cut to 16 bits to fit the low word of wParam, with the code in the high word.
void NotifyParent(HWND control, WORD code) {
    HWND parent = GetParent(control);
    if (!parent) return;
    auto id = static_cast<WORD>(GetDlgCtrlID(control));
    SendMessage(parent, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(control));
}

} // namespace win::controls
