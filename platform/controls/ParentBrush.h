#pragma once
// Controls ask their parent how to paint their background: WM_CTLCOLORBTN,
// WM_CTLCOLORSTATIC and friends, with the control's DC in wParam. A parent
// that answers 0 gets the default treatment of DefWindowProc.
#include "platform/gdi/Gdi.h"
#include "platform/user/User.h"

namespace win::controls {

HBRUSH AskParentBrush(HWND control, HDC hdc, UINT ctlColorMessage);

// Sends WM_COMMAND with the control's identifier and a notification code to
// its parent.
void NotifyParent(HWND control, WORD code);

} // namespace win::controls
