/*
 * Keeps the focus, active window, capture and app-active flag held in the manager's FocusState,
 * and sends the messages that announce their changes. SetFocus, SetActiveWindow and
 * SetForegroundWindow check the target and run CBT hooks, then go through ActivateWindow and
 * SetFocusWindow. Those update the state first and then send WM_KILLFOCUS/WM_SETFOCUS or
 * WM_NCACTIVATE/WM_ACTIVATE/WM_ACTIVATEAPP. Handlers may destroy windows or move the focus, so
 * after each send the window is looked up again. ForgetWindow clears a handle from every slot.
 */
#include "platform/user/Focus.h"

#include "platform/user/Messages.h"
#include "platform/user/WindowManager.h"
#include "platform/user/WindowPos.h"
#include "platform/user/WindowTree.h"

namespace win::user {

// Moves the focus without hooks: WM_KILLFOCUS to the old window, then
// WM_SETFOCUS to the new one, unless the first handler moved it elsewhere.
HWND SetFocusWindow(HWND hwnd) {
    FocusState& state = Manager().focus;
    HWND previous = state.focus;
    if (previous == hwnd) return previous;
    // The state changes before WM_KILLFOCUS so the old window's handler sees the new focus, and a
    // handler that moves it again is detected just below.
    state.focus = hwnd;
    if (previous && Manager().Find(previous)) {
        SendMessage(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
        if (state.focus != hwnd) return previous;
    }
    if (hwnd && Manager().Find(hwnd)) SendMessage(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
    return previous;
}

namespace {

void BroadcastActivateApp(bool active) {
    // The list is copied so handlers that create or destroy top-level windows do not change the
    // vector being walked.
    std::vector<HWND> tops = Manager().DesktopWindow().children;
    for (HWND top : tops)
        if (Manager().Find(top))
            SendMessage(top, WM_ACTIVATEAPP, active ? TRUE : FALSE, GetCurrentThreadId());
}

} // namespace

bool CanActivate(HWND hwnd) {
    Window* w = Manager().Find(hwnd);
    if (!w || hwnd == Manager().Desktop()) return false;
    if (!w->IsVisible() || w->IsDisabled()) return false;
    // A window with WS_CHILD and without WS_POPUP cannot be activated; one with both can.
    return (w->style & (WS_POPUP | WS_CHILD)) != WS_CHILD;
}

bool ActivateWindow(HWND hwnd, bool mouse, bool setFocus) {
    FocusState& state = Manager().focus;
    HWND previous = state.active;
    if (hwnd == previous) return true;
    if (hwnd) {
        CBTACTIVATESTRUCT cbt;
        cbt.fMouse = mouse ? TRUE : FALSE;
        cbt.hWndActive = previous;
        // A nonzero hook result vetoes activation; the window is checked again because the hook
        // may have destroyed it.
        if (CallCbtHooks(HCBT_ACTIVATE, reinterpret_cast<WPARAM>(hwnd), reinterpret_cast<LPARAM>(&cbt)))
            return false;
        if (!Manager().Find(hwnd)) return false;
    }
    if (previous && Manager().Find(previous)) {
        SendMessage(previous, WM_NCACTIVATE, FALSE, reinterpret_cast<LPARAM>(hwnd));
        SendMessage(previous, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, IsIconic(previous) ? 1 : 0),
                    reinterpret_cast<LPARAM>(hwnd));
    }
    // A window destroyed by the deactivation messages leaves no active window at all.
    state.active = hwnd && Manager().Find(hwnd) ? hwnd : nullptr;
    hwnd = state.active;
    if (hwnd) {
        // SWP_NOACTIVATE is passed because the activation is already being done here.
        SetWindowPosInternal({hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE});
        if (!Manager().Find(hwnd)) return false;
    }
    // WM_ACTIVATEAPP goes out only when the app goes from no active window to one or back;
    // switching between two of our windows sends none.
    if (hwnd && !state.appActive) {
        state.appActive = true;
        BroadcastActivateApp(true);
    } else if (!hwnd && state.appActive) {
        state.appActive = false;
        BroadcastActivateApp(false);
    }
    if (hwnd && Manager().Find(hwnd)) {
        SendMessage(hwnd, WM_NCACTIVATE, TRUE, reinterpret_cast<LPARAM>(previous));
        SendMessage(hwnd, WM_ACTIVATE, MAKEWPARAM(mouse ? WA_CLICKACTIVE : WA_ACTIVE, IsIconic(hwnd) ? 1 : 0),
                    reinterpret_cast<LPARAM>(previous));
    }
    if (setFocus && hwnd == state.active) {
        HWND focus = state.focus;
        // The focus stays where it is when it already lies inside the new active window; otherwise
        // the window itself gets it.
        if (!focus || !hwnd || RootOf(focus) != hwnd) SetFocusWindow(hwnd);
    }
    return true;
}

void ActivateOtherWindow(HWND hwnd) {
    HWND next = nullptr;
    Window* w = Manager().Find(hwnd);
    // An owned popup hands activation back to its owner's top-level window; otherwise the first
    // activatable top-level child of the desktop is taken, and failing that no window is active.
    if (w && (w->style & WS_POPUP) && w->owner) {
        HWND owner = RootOf(w->owner);
        if (CanActivate(owner)) next = owner;
    }
    if (!next) {
        for (HWND top : Manager().DesktopWindow().children) {
            if (top != hwnd && CanActivate(top)) {
                next = top;
                break;
            }
        }
    }
    if (!ActivateWindow(next, false, true)) ActivateWindow(nullptr, false, true);
}

void ForgetWindow(HWND hwnd) {
    FocusState& state = Manager().focus;
    if (state.focus == hwnd) state.focus = nullptr;
    if (state.active == hwnd) state.active = nullptr;
    if (state.capture == hwnd) state.capture = nullptr;
    // With no active window the app is no longer active, so GetForegroundWindow then returns null.
    if (!state.active) state.appActive = false;
}

} // namespace win::user

namespace win {

using user::Manager;
using user::Window;

HWND GetFocus() {
    return Manager().focus.focus;
}
HWND GetActiveWindow() {
    return Manager().focus.active;
}
HWND GetForegroundWindow() {
    return Manager().focus.appActive ? Manager().focus.active : nullptr;
}
HWND GetCapture() {
    return Manager().focus.capture;
}

HWND SetFocus(HWND hwnd) {
    HWND previous = Manager().focus.focus;
    if (!hwnd) {
        // Clearing the focus when nothing has it does nothing; the hook may veto clearing it.
        if (!previous) return nullptr;
        if (user::CallCbtHooks(HCBT_SETFOCUS, 0, reinterpret_cast<LPARAM>(previous))) return nullptr;
        return user::SetFocusWindow(nullptr);
    }
    if (!Manager().Get(hwnd)) return nullptr;
    if (hwnd == previous) return previous;
    // Find the top-level window; a minimised or disabled window on the way
    // cannot take the focus.
    HWND top = hwnd;
    for (;;) {
        Window* w = Manager().Find(top);
        if (!w || (w->style & (WS_MINIMIZE | WS_DISABLED))) return nullptr;
        if (!(w->style & WS_CHILD)) break;
        // A child whose parent is the desktop has no top-level window and cannot take the focus.
        if (w->parent == Manager().Desktop()) return nullptr;
        top = w->parent;
    }
    if (user::CallCbtHooks(HCBT_SETFOCUS, reinterpret_cast<WPARAM>(hwnd), reinterpret_cast<LPARAM>(previous)))
        return nullptr;
    if (top != Manager().focus.active) {
        // Another top-level window is activated first without setting the focus, so the focus then
        // goes to hwnd itself; the checks after it catch hwnd destroyed or another window
        // activated meanwhile.
        if (!user::CanActivate(top) || !user::ActivateWindow(top, false, false)) return nullptr;
        if (!IsWindow(hwnd) || top != Manager().focus.active) return nullptr;
    }
    return user::SetFocusWindow(hwnd);
}

HWND SetActiveWindow(HWND hwnd) {
    HWND previous = Manager().focus.active;
    if (hwnd) {
        Window* w = Manager().Get(hwnd);
        if (!w) return nullptr;
        // A plain child is not activated; the current active window is returned unchanged.
        if ((w->style & (WS_POPUP | WS_CHILD)) == WS_CHILD) return previous;
        if (!user::CanActivate(hwnd)) return nullptr;
    }
    if (!user::ActivateWindow(hwnd, false, true)) return nullptr;
    return previous;
}

BOOL SetForegroundWindow(HWND hwnd) {
    if (!Manager().Get(hwnd)) return FALSE;
    if (!user::CanActivate(user::RootOf(hwnd))) return FALSE;
    // The top-level window of hwnd is activated, not hwnd itself.
    return user::ActivateWindow(user::RootOf(hwnd), false, true) ? TRUE : FALSE;
}

HWND SetCapture(HWND hwnd) {
    HWND previous = Manager().focus.capture;
    if (hwnd && !Manager().Get(hwnd)) return nullptr;
    if (previous == hwnd) return previous;
    // The capture changes before WM_CAPTURECHANGED, whose lParam names the new capture window.
    Manager().focus.capture = hwnd;
    if (previous && Manager().Find(previous))
        SendMessage(previous, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hwnd));
    return previous;
}

BOOL ReleaseCapture() {
    HWND previous = Manager().focus.capture;
    // With no capture there is nothing to release and no message is sent.
    if (!previous) return TRUE;
    Manager().focus.capture = nullptr;
    if (Manager().Find(previous)) SendMessage(previous, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

} // namespace win
