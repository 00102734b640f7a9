#pragma once
// Activation and keyboard focus. One thread owns every window, so the
// foreground window is simply the active window while the program has the
// desktop's focus.
#include "platform/user/User.h"

namespace win::user {

struct FocusState {
    HWND active = nullptr;
    HWND focus = nullptr;
    HWND capture = nullptr;
    // The program is the active application (some window of it is active).
    bool appActive = false;
};

// Makes hwnd the active window (null deactivates), with Win32's messages:
// HCBT_ACTIVATE (which may refuse), WM_NCACTIVATE / WM_ACTIVATE to the old
// window, the new one brought to the top, WM_ACTIVATEAPP when the program
// gains or loses activation, WM_NCACTIVATE / WM_ACTIVATE to the new one, and
// the focus moved into it when setFocus is set. mouse: activation by a click
// (WA_CLICKACTIVE). Returns false when refused.
bool ActivateWindow(HWND hwnd, bool mouse, bool setFocus);
// After the active window was hidden or is being destroyed: activates the
// next candidate (its owner, else the next top-level window in z-order).
void ActivateOtherWindow(HWND hwnd);
// Whether a top-level window may become active: visible, enabled, not a
// child window.
bool CanActivate(HWND hwnd);
// Moves the keyboard focus to hwnd (null: nowhere) with WM_KILLFOCUS and
// WM_SETFOCUS, without hooks or activation. Returns the previous focus.
HWND SetFocusWindow(HWND hwnd);
// A window is going away: focus, activation and capture forget it without
// messages.
void ForgetWindow(HWND hwnd);

} // namespace win::user
