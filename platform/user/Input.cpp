/*
 * Turns raw display events into queued Win32 input messages and keeps the shared input state that
 * the cursor and key-state queries read. A mouse event goes through RouteMouse, which picks the
 * capture window or hit-tests down from the desktop with WM_NCHITTEST. It updates TrackMouseEvent
 * leave tracking and sends WM_PARENTNOTIFY, WM_MOUSEACTIVATE and WM_SETCURSOR synchronously, then
 * posts the client or non-client message, possibly as a double click. Key events update the live
 * array in Manager().input.keys and post key messages to the focus window, or to the active window
 * if there is none. PostInputMessage stores a copy of that array with each message, so GetKeyState
 * shows the state as of the message last retrieved. Hover is timed: TrackMouseEvent sets a due
 * time, and CheckHover posts the hover notice once that time has passed.
 */
#include "platform/user/Input.h"

#include <cstdlib>
#include <vector>

#include "platform/base/Utf8.h"
#include "platform/user/Focus.h"
#include "platform/user/Messages.h"
#include "platform/user/WindowManager.h"
#include "platform/user/WindowTree.h"

namespace win::user {

// Mouse routing; also used by WindowFromPoint and TrackMouseEvent below.
namespace routing {

// Reads bit 0x80 of the live array. vk is used as an index without masking, so it must be in
// 0..255.
bool Down(int vk) {
    return (Manager().input.keys[static_cast<size_t>(vk)] & 0x80) != 0;
}

bool Skipped(HWND hwnd, const std::vector<HWND>& skip) {
    for (HWND s : skip)
        if (s == hwnd) return true;
    return false;
}

// A point inside the window rectangle also has to pass the region callback, if one is installed,
// in window-relative coordinates. For example, rect left 100, top 50 and screen (130, 70) query
// (30, 20). With no callback the rectangle alone decides.
bool PointInWindow(const Window& w, Point screen) {
    Rect rect = ScreenWindowRect(w);
    if (!rect.Contains(screen)) return false;
    auto& contains = Manager().paint.regionContains;
    return !contains || contains(w.handle, {screen.x - rect.left, screen.y - rect.top});
}

// The deepest visible window under a point, not descending into disabled
// children; windows in skip (and their children) are passed over.
HWND WindowAt(HWND parent, Point screen, const std::vector<HWND>& skip) {
    // The first child in the list that qualifies wins, and no later sibling is looked at. A
    // disabled child is passed over entirely, so the point can fall to a later sibling or to the
    // parent. A disabled top-level window is returned itself but never descended into. A point in
    // a child's non-client area returns that child. If no grandchild qualifies, the recursion
    // yields null and the child itself is returned.
    Window* p = Manager().Find(parent);
    if (!p) return nullptr;
    for (HWND child : p->children) {
        Window* c = Manager().Find(child);
        if (!c || !c->IsVisible() || Skipped(child, skip) || !PointInWindow(*c, screen)) continue;
        if (c->IsChild() && c->IsDisabled()) continue;
        // Only points in the client area reach the children.
        Point origin = ClientOrigin(*c);
        Rect client = Rect::FromSize(origin.x, origin.y, c->clientRect.Width(), c->clientRect.Height());
        if (!c->IsDisabled() && client.Contains(screen))
            if (HWND deeper = WindowAt(child, screen, skip)) return deeper;
        return child;
    }
    return nullptr;
}

// The window that gets a mouse message at a point, with its hit-test code.
// A window answering HTTRANSPARENT lets the windows beneath it have the point.
HWND FindTarget(Point screen, LRESULT* hit) {
    // Allows up to 32 rounds. Each window that answers HTTRANSPARENT joins the skip list, and the
    // search restarts from the desktop. After 32 transparent windows the result is null. When the
    // first WindowAt finds nothing, *hit is left unwritten.
    std::vector<HWND> skip;
    for (int tries = 0; tries < 32; ++tries) {
        HWND hwnd = WindowAt(Manager().Desktop(), screen, skip);
        if (!hwnd) return nullptr;
        *hit = SendMessage(hwnd, WM_NCHITTEST, 0,
                           MAKELPARAM(static_cast<WORD>(screen.x), static_cast<WORD>(screen.y)));
        // The WM_NCHITTEST handler may have destroyed the window, so its handle is checked again
        // before it is returned.
        if (!IsWindow(hwnd)) return nullptr;
        if (*hit != HTTRANSPARENT) return hwnd;
        skip.push_back(hwnd);
    }
    return nullptr;
}

bool IsButtonDown(UINT message) {
    return message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN ||
           message == WM_XBUTTONDOWN;
}

// Relies on the non-client mouse messages sitting at the same offsets from WM_NCMOUSEMOVE as the
// client ones sit from WM_MOUSEMOVE. For example, WM_LBUTTONDOWN 0x201 - 0x200 + 0xA0 gives 0xA1,
// which is WM_NCLBUTTONDOWN.
UINT ToNonClient(UINT message) {
    return message - WM_MOUSEMOVE + WM_NCMOUSEMOVE;
}
// Each double-click message lies two above its press, in both the client and non-client ranges:
// 0x201 becomes WM_LBUTTONDBLCLK 0x203, and 0xA1 becomes WM_NCLBUTTONDBLCLK 0xA3.
UINT ToDoubleClick(UINT message) {
    return message + 2;
}

// Each coordinate is cut to 16 bits, so negative screen positions wrap as two's complement within
// the word.
LPARAM PointParam(Point p) {
    return MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y));
}

// Walks up from the target. Each parent gets WM_PARENTNOTIFY with the point in its own client
// coordinates. The walk stops at the first window that is top-level or has WS_EX_NOPARENTNOTIFY,
// so a top-level target notifies no one. The parent is looked up again after each send because a
// handler may destroy windows.
void SendParentNotifyChain(HWND hwnd, UINT message, Point screen) {
    for (Window* w = Manager().Find(hwnd); w && w->IsChild() && !(w->exStyle & WS_EX_NOPARENTNOTIFY);) {
        HWND parent = w->parent;
        Point p = screen;
        ScreenToClient(parent, &p);
        SendMessage(parent, WM_PARENTNOTIFY, MAKEWPARAM(static_cast<WORD>(message), 0), PointParam(p));
        w = Manager().Find(parent);
    }
}

// Whether a press makes a double click with the previous one: same window
// and button, within the double-click time and rectangle.
bool IsDoubleClick(HWND hwnd, UINT message, Point screen, DWORD now) {
    // Every press is recorded, even in a window without CS_DBLCLKS. lastClickWasDouble keeps a
    // third quick press from pairing with the second: presses 1 to 4 come out normal, double,
    // normal, double. Each axis allows half the system rectangle; with SM_CXDOUBLECLK 4, that is
    // within 2 pixels. The time difference is unsigned, so it stays correct when the tick count
    // wraps.
    InputState& in = Manager().input;
    bool dbl = !in.lastClickWasDouble && in.lastClickWindow == hwnd && in.lastClickMessage == message &&
               now - in.lastClickTime <= GetDoubleClickTime() &&
               std::abs(screen.x - in.lastClickPos.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
               std::abs(screen.y - in.lastClickPos.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
    in.lastClickWindow = hwnd;
    in.lastClickMessage = message;
    in.lastClickTime = now;
    in.lastClickPos = screen;
    in.lastClickWasDouble = dbl;
    return dbl;
}

void PostLeave(HWND hwnd, bool nonClient) {
    PostInputMessage(hwnd, nonClient ? WM_NCMOUSELEAVE : WM_MOUSELEAVE, 0, 0);
}

// TME_LEAVE: the tracked window (or its client / non-client part) lost the mouse.
void CheckLeave(HWND target, LRESULT hit) {
    InputState& in = Manager().input;
    if (!in.trackWindow || !(in.trackFlags & TME_LEAVE)) return;
    bool nonClient = (in.trackFlags & TME_NONCLIENT) != 0;
    bool inside = target == in.trackWindow && ((hit == HTCLIENT) != nonClient);
    if (inside) return;
    PostLeave(in.trackWindow, nonClient);
    in.trackWindow = nullptr;
    in.trackFlags = 0;
}

// The hover countdown restarts only when the mouse moves more than 2 pixels from the anchor on
// either axis. With anchor (100, 100), a move to (102, 101) keeps the due time, while (103, 100)
// moves the anchor and sets due to now plus hoverTime.
void RestartHover(Point screen) {
    InputState& in = Manager().input;
    if (!(in.trackFlags & TME_HOVER)) return;
    UINT width = 4, height = 4;
    if (std::abs(screen.x - in.hoverAnchor.x) > static_cast<int>(width / 2) ||
        std::abs(screen.y - in.hoverAnchor.y) > static_cast<int>(height / 2)) {
        in.hoverAnchor = screen;
        in.hoverDue = Manager().GetClock().NowMs() + in.hoverTime;
    }
}

// WM_MOUSEACTIVATE and activation before a press; true when the press is eaten.
bool MouseActivate(HWND target, LRESULT hit, UINT message) {
    HWND top = RootOf(target);
    if (!top || top == Manager().focus.active) return false;
    LRESULT result = SendMessage(target, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(top),
                                 MAKELPARAM(static_cast<WORD>(hit), static_cast<WORD>(message)));
    switch (result) {
    case MA_NOACTIVATEANDEAT: return true;
    case MA_NOACTIVATE: return false;
    case MA_ACTIVATEANDEAT:
        if (CanActivate(top)) ActivateWindow(top, true, true);
        return true;
    default:
        if (CanActivate(top)) return !ActivateWindow(top, true, true);
        return false;
    }
}

// With capture set, the capture window gets every event with hit forced to HTCLIENT, so it always
// gets client coordinates. It gets no parent notices, activation or WM_SETCURSOR. CheckLeave runs
// before the target is validated, so moving over nothing still ends leave tracking.
void RouteMouse(UINT message, Point screen, WORD xButton) {
    WindowManager& m = Manager();
    HWND capture = m.focus.capture;
    LRESULT hit = HTCLIENT;
    HWND target = capture;
    if (!target) target = FindTarget(screen, &hit);
    CheckLeave(target, hit);
    if (!target || !IsWindow(target)) return;
    if (!capture && IsButtonDown(message)) SendParentNotifyChain(target, message, screen);
    Window* w = m.Find(target);
    if (!w) return;
    if (!capture && w->IsDisabled()) {
        // A disabled window (the owner of a modal dialog) gets only the cursor query.
        SendMessage(target, WM_SETCURSOR, reinterpret_cast<WPARAM>(target),
                    MAKELPARAM(static_cast<WORD>(HTERROR), static_cast<WORD>(message)));
        return;
    }
    if (IsButtonDown(message) && !capture && MouseActivate(target, hit, message)) return;
    // MouseActivate and the notices before it run handlers that may destroy the target. That is
    // why the window is checked again here and looked up again after WM_SETCURSOR.
    if (!IsWindow(target)) return;
    if (!capture)
        SendMessage(target, WM_SETCURSOR, reinterpret_cast<WPARAM>(target),
                    MAKELPARAM(static_cast<WORD>(hit), static_cast<WORD>(message)));
    if (!(w = m.Find(target))) return;
    bool nonClient = hit != HTCLIENT;
    // Non-client presses always become double clicks when timing allows; client presses do so only
    // with CS_DBLCLKS. The non-client wParam carries the hit code, and the client wParam carries
    // the MK_ flags, with the X button in the high word.
    UINT posted = nonClient ? ToNonClient(message) : message;
    if (IsButtonDown(message) && IsDoubleClick(target, message, screen, m.Now()) &&
        (nonClient || (w->windowClass->style & CS_DBLCLKS)))
        posted = ToDoubleClick(posted);
    if (message == WM_MOUSEMOVE) RestartHover(screen);
    if (nonClient) {
        PostInputMessage(target, posted, MAKEWPARAM(static_cast<WORD>(hit), xButton), PointParam(screen));
    } else {
        Point client = screen;
        ScreenToClient(target, &client);
        PostInputMessage(target, posted, MAKEWPARAM(static_cast<WORD>(MouseKeyFlags()), xButton),
                         PointParam(client));
    }
}

// The toggle bit flips only on an up-to-down change, so auto-repeat does not flip it again. For
// Caps Lock, 0x00 goes to 0x81 when pressed, to 0x01 when released, and to 0x80 on the next press.
void SetKey(UINT vk, bool down) {
    BYTE& key = Manager().input.keys[vk & 0xFF];
    if (down && !(key & 0x80)) key ^= 0x01;
    key = down ? (key | 0x80) : (key & ~0x80);
}

// Keeps the generic shift, control and Alt keys in step with their sides.
void SetKeyWithSides(UINT vk, bool down) {
    SetKey(vk, down);
    auto generic = [](UINT left, UINT right, UINT both) {
        bool any = Down(static_cast<int>(left)) || Down(static_cast<int>(right));
        BYTE& key = Manager().input.keys[both];
        key = any ? (key | 0x80) : (key & ~0x80);
    };
    if (vk == VK_LSHIFT || vk == VK_RSHIFT) generic(VK_LSHIFT, VK_RSHIFT, VK_SHIFT);
    if (vk == VK_LCONTROL || vk == VK_RCONTROL) generic(VK_LCONTROL, VK_RCONTROL, VK_CONTROL);
    if (vk == VK_LMENU || vk == VK_RMENU) generic(VK_LMENU, VK_RMENU, VK_MENU);
}

} // namespace routing

using namespace routing;

// Built from the live array, not the retrieved-message snapshot, so it reflects the newest event.
WPARAM MouseKeyFlags() {
    WPARAM flags = 0;
    if (Down(VK_LBUTTON)) flags |= MK_LBUTTON;
    if (Down(VK_RBUTTON)) flags |= MK_RBUTTON;
    if (Down(VK_MBUTTON)) flags |= MK_MBUTTON;
    if (Down(VK_XBUTTON1)) flags |= MK_XBUTTON1;
    if (Down(VK_XBUTTON2)) flags |= MK_XBUTTON2;
    if (Down(VK_SHIFT)) flags |= MK_SHIFT;
    if (Down(VK_CONTROL)) flags |= MK_CONTROL;
    return flags;
}

void InputRouter::OnMouseMove(Point screen) {
    Manager().input.cursor = screen;
    RouteMouse(WM_MOUSEMOVE, screen, 0);
}

// The key state is updated before routing, so the posted message's MK_ flags already include this
// change. message + 1 gives the matching release, such as WM_LBUTTONUP or WM_XBUTTONUP.
void InputRouter::OnMouseButton(MouseButton button, bool down, Point screen) {
    Manager().input.cursor = screen;
    UINT vk = VK_LBUTTON, message = WM_LBUTTONDOWN;
    WORD xButton = 0;
    switch (button) {
    case MouseButton::Left: break;
    case MouseButton::Right: vk = VK_RBUTTON, message = WM_RBUTTONDOWN; break;
    case MouseButton::Middle: vk = VK_MBUTTON, message = WM_MBUTTONDOWN; break;
    case MouseButton::X1: vk = VK_XBUTTON1, message = WM_XBUTTONDOWN, xButton = XBUTTON1; break;
    case MouseButton::X2: vk = VK_XBUTTON2, message = WM_XBUTTONDOWN, xButton = XBUTTON2; break;
    }
    SetKey(vk, down);
    RouteMouse(down ? message : message + 1, screen, xButton);
}

// The wheel is not hit-tested; it goes to the focus window, or to the active one if there is none.
// delta is cut to 16 bits, and lParam keeps screen coordinates.
void InputRouter::OnMouseWheel(int delta, Point screen) {
    Manager().input.cursor = screen;
    HWND target = Manager().focus.focus ? Manager().focus.focus : Manager().focus.active;
    if (!target) return;
    PostInputMessage(
        target, WM_MOUSEWHEEL,
        MAKEWPARAM(static_cast<WORD>(MouseKeyFlags()), static_cast<WORD>(static_cast<int16_t>(delta))),
        PointParam(screen));
}

// wasDown is read before the update so bit 30 can report the previous state. lParam holds a repeat
// count of 1, bit 29 for Alt, bit 30 for the previous state (always set on release) and bit 31 on
// release. For example, a first press of F4 with Alt held posts WM_SYSKEYDOWN with 0x20000001.
void InputRouter::OnKey(UINT vk, bool down, bool repeat) {
    bool wasDown = Down(static_cast<int>(vk & 0xFF));
    SetKeyWithSides(vk, down);
    WindowManager& m = Manager();
    bool alt = Down(VK_MENU), ctrl = Down(VK_CONTROL);
    bool sys = (alt && !ctrl) || vk == VK_F10 || vk == VK_MENU || vk == VK_LMENU || vk == VK_RMENU;
    HWND target = m.focus.focus;
    if (!target) {
        // With no focus window, keys go to the active window as system keys.
        target = m.focus.active;
        sys = true;
    }
    if (!target) return;
    UINT message = down ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
    DWORD flags = 1;
    if (alt) flags |= 1u << 29;
    if (down ? (wasDown || repeat) : true) flags |= 1u << 30;
    if (!down) flags |= 1u << 31;
    // Messages name the generic key; the sides show only in the key state.
    UINT generic = vk;
    if (vk == VK_LSHIFT || vk == VK_RSHIFT) generic = VK_SHIFT;
    if (vk == VK_LCONTROL || vk == VK_RCONTROL) generic = VK_CONTROL;
    if (vk == VK_LMENU || vk == VK_RMENU) generic = VK_MENU;
    PostInputMessage(target, message, generic, static_cast<LPARAM>(flags));
}

// Each decoded code point is posted whole as one WM_CHAR with lParam 1. Text typed with no focus
// window is dropped; it does not fall back to the active window as keys do.
void InputRouter::OnText(std::string_view utf8) {
    HWND target = Manager().focus.focus;
    if (!target) return;
    for (char32_t c : utf8::Decode(utf8))
        PostInputMessage(target, WM_CHAR, c, 1);
}

// Maps the reported window to its top-level root. Losing focus deactivates only if that root was
// the active window.
void InputRouter::OnFocusChanged(HWND window, bool gained) {
    HWND root = RootOf(window);
    if (!root) return;
    if (gained) {
        if (root != Manager().focus.active && CanActivate(root)) ActivateWindow(root, false, true);
    } else if (root == Manager().focus.active) {
        ActivateWindow(nullptr, false, true);
    }
}

void InputRouter::OnCloseRequested(HWND window) {
    if (IsWindow(window)) PostMessage(window, WM_SYSCOMMAND, SC_CLOSE, 0);
}

void InputRouter::OnQuitRequested() {
    PostQuitMessage(0);
}

void InputRouter::OnExpose(HWND window, const Rect& windowRect) {
    if (Manager().paint.expose && IsWindow(window)) Manager().paint.expose(window, windowRect);
}

// Created on first use and lives for the rest of the program.
InputRouter& Router() {
    static InputRouter router;
    return router;
}

void PumpDisplayEvents() {
    Display().PumpEvents(Router());
}

// Reports the due time even when it has already passed, so the caller's wait comes out as zero.
bool HoverPending(uint64_t* due) {
    InputState& in = Manager().input;
    if (!in.trackWindow || !(in.trackFlags & TME_HOVER)) return false;
    *due = in.hoverDue;
    return true;
}

// TME_HOVER is cleared before posting, so each TrackMouseEvent call yields at most one hover
// notice. The tracked window stays set only if a leave notice is still wanted. The non-client
// notice carries screen coordinates; the client notice carries client coordinates and MK_ flags.
void CheckHover(uint64_t now) {
    InputState& in = Manager().input;
    if (!in.trackWindow || !(in.trackFlags & TME_HOVER) || now < in.hoverDue) return;
    in.trackFlags &= ~TME_HOVER;
    if (!IsWindow(in.trackWindow)) return;
    if (in.trackFlags & TME_NONCLIENT) {
        PostInputMessage(in.trackWindow, WM_NCMOUSEHOVER, static_cast<WPARAM>(in.trackFlags),
                         PointParam(in.cursor));
    } else {
        Point client = in.cursor;
        ScreenToClient(in.trackWindow, &client);
        PostInputMessage(in.trackWindow, WM_MOUSEHOVER, MouseKeyFlags(), PointParam(client));
    }
    if (!(in.trackFlags & TME_LEAVE)) in.trackWindow = nullptr;
}

void SetTextArrivesSeparately(bool separately) {
    Manager().input.textArrivesSeparately = separately;
}

} // namespace win::user

namespace win {

using user::Manager;

// Runs the same hit-test as mouse routing, so WM_NCHITTEST handlers run during this call.
HWND WindowFromPoint(POINT screen) {
    LRESULT hit;
    return user::routing::FindTarget(screen, &hit);
}

BOOL GetCursorPos(POINT* point) {
    if (!point) return FALSE;
    *point = Manager().input.cursor;
    return TRUE;
}

// Only records the position; it posts no mouse move and does no hit-testing.
BOOL SetCursorPos(int x, int y) {
    Manager().input.cursor = {x, y};
    return TRUE;
}

// TME_QUERY reports the current tracking without changing it. Only one window is tracked at a
// time. TME_CANCEL clears hover and/or leave, and only for the window currently tracked; for any
// other window it returns TRUE with no change. HOVER_DEFAULT becomes 400 ms.
BOOL TrackMouseEvent(TRACKMOUSEEVENT* track) {
    if (!track || track->cbSize != sizeof(TRACKMOUSEEVENT)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    user::InputState& in = Manager().input;
    if (track->dwFlags & TME_QUERY) {
        track->dwFlags = in.trackWindow ? in.trackFlags : 0;
        track->hwndTrack = in.trackWindow;
        track->dwHoverTime = in.hoverTime;
        return TRUE;
    }
    if (!Manager().Get(track->hwndTrack)) return FALSE;
    DWORD wanted = track->dwFlags & (TME_HOVER | TME_LEAVE | TME_NONCLIENT);
    if (track->dwFlags & TME_CANCEL) {
        if (in.trackWindow == track->hwndTrack) {
            in.trackFlags &= ~(wanted & (TME_HOVER | TME_LEAVE));
            if (!(in.trackFlags & (TME_HOVER | TME_LEAVE))) in.trackWindow = nullptr;
        }
        return TRUE;
    }
    // A different window being tracked loses its tracking (and its leave notice).
    if (in.trackWindow && in.trackWindow != track->hwndTrack && (in.trackFlags & TME_LEAVE))
        user::routing::PostLeave(in.trackWindow, (in.trackFlags & TME_NONCLIENT) != 0);
    in.trackWindow = track->hwndTrack;
    in.trackFlags = wanted;
    in.hoverTime = track->dwHoverTime == HOVER_DEFAULT ? 400 : track->dwHoverTime;
    in.hoverDue = Manager().GetClock().NowMs() + in.hoverTime;
    in.hoverAnchor = in.cursor;
    // Asking for a leave notice while the mouse is already elsewhere gets one at once.
    if (wanted & TME_LEAVE) {
        LRESULT hit = HTNOWHERE;
        HWND under = user::routing::FindTarget(in.cursor, &hit);
        user::routing::CheckLeave(under, hit);
    }
    return TRUE;
}

// Reads the snapshot of the last retrieved input message. A byte of 0x81 (down and toggled) gives
// 0x8001, a negative SHORT.
SHORT GetKeyState(int vk) {
    BYTE key = Manager().input.syncKeys[static_cast<size_t>(vk & 0xFF)];
    return static_cast<SHORT>(((key & 0x80) ? 0x8000 : 0) | (key & 0x01));
}

// Reads the live array and reports only the down bit, never the toggle.
SHORT GetAsyncKeyState(int vk) {
    BYTE key = Manager().input.keys[static_cast<size_t>(vk & 0xFF)];
    return static_cast<SHORT>((key & 0x80) ? 0x8000 : 0);
}

// Copies all 256 snapshot bytes, so the caller's buffer must hold 256.
BOOL GetKeyboardState(BYTE* keyState) {
    if (!keyState) return FALSE;
    std::copy(Manager().input.syncKeys.begin(), Manager().input.syncKeys.end(), keyState);
    return TRUE;
}

// Changes only the snapshot: the live array and later messages keep their own state. The next
// input message removed from the queue overwrites it.
BOOL SetKeyboardState(const BYTE* keyState) {
    if (!keyState) return FALSE;
    std::copy(keyState, keyState + 256, Manager().input.syncKeys.begin());
    return TRUE;
}

} // namespace win
