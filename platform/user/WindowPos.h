#pragma once
// Internal parts of window positioning shared with creation and activation.
#include "platform/user/Window.h"

namespace win::user {

// The classic frame around a client area for a style: how far the window
// rectangle extends beyond the client rectangle on each side.
Rect NonClientInsets(DWORD style, DWORD exStyle, bool menu);
// The default MINMAXINFO of a window, after WM_GETMINMAXINFO.
MINMAXINFO GetMinMaxInfo(HWND hwnd);
// The rectangle and SetWindowPos flags for minimising, maximising or
// restoring (HCBT_MINMAX may refuse: then SWP_NOSIZE | SWP_NOMOVE).
UINT MinMaximize(HWND hwnd, int command, Rect* rect);
// SetWindowPos after the handle check.
bool SetWindowPosInternal(WINDOWPOS pos);

} // namespace win::user
