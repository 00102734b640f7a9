#pragma once
// The "#32768" popup-menu window: a real owned popup window that shows one
// menu. It is never activated; its procedure draws the items in its client
// area and the raised 3-D frame in its non-client area, answers MN_GETHMENU
// and is otherwise an ordinary window that a subclass can take over.
#include "platform/user/User.h"

namespace win::user {

void RegisterPopupMenuClass();
// Creates the window for menu, hidden, with the given client size.
HWND CreatePopupMenuWindow(HMENU menu, HWND owner, Size client);
// The highlighted item (or -1); redraws the items that changed.
void SetPopupSelection(HWND popup, int item);
int PopupSelection(HWND popup);
HMENU PopupMenuOf(HWND popup);

} // namespace win::user
