#pragma once
// Internal entry points of message delivery shared by the window layer.
#include "platform/user/Window.h"

namespace win::user {

// Calls a procedure for a window, keeping the window record alive meanwhile.
LRESULT CallProc(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Posts an input message (mouse, keyboard) with the current time and cursor.
void PostInputMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Runs the WH_CBT chain; nonzero means a hook refused the action.
LRESULT CallCbtHooks(int code, WPARAM wParam, LPARAM lParam);
// Waits until something may be in the queue: display events, the next timer
// or hover check. Returns false when nothing can ever arrive (no display
// events and no timers), which a loop must treat as the end.
bool IdleWait(int maxMs = -1);

} // namespace win::user
