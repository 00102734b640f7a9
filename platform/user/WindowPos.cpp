/*
 * Window geometry, stacking order and visibility state. NonClientInsets turns style bits into
 * frame thickness, which GetMinMaxInfo and AdjustWindowRectEx both build on. SetWindowPosInternal
 * is the one path that moves, sizes, restacks, shows or hides a window: it fills in defaults,
 * sends WM_WINDOWPOSCHANGING, normalises the flags, asks WM_NCCALCSIZE for the client area, stores
 * the rectangles, restacks, notifies surfaces and the paint seam, activates, and finally sends
 * WM_WINDOWPOSCHANGED. ShowWindow builds its flags through ShowCommandFlags and MinMaximize, which
 * flip WS_MINIMIZE and WS_MAXIMIZE before the move. Because any sent message can destroy the
 * window, the record is looked up again after each send instead of keeping the pointer.
 */
#include "platform/user/WindowPos.h"

#include <algorithm>

#include "platform/user/Focus.h"
#include "platform/user/Messages.h"
#include "platform/user/Surfaces.h"
#include "platform/user/WindowManager.h"
#include "platform/user/WindowTree.h"

namespace win::user {

// Only the horizontal frame metrics are used, for all four sides. For example, WS_OVERLAPPEDWINDOW
// with SM_CXFRAME 4 and SM_CXDLGFRAME 3 gives 2 + 1 + 1 = 4 on each side, plus the caption height
// on top.
Rect NonClientInsets(DWORD style, DWORD exStyle, bool menu) {
    int adjust = 0;
    if ((exStyle & (WS_EX_STATICEDGE | WS_EX_DLGMODALFRAME)) == WS_EX_STATICEDGE)
        adjust = 1;
    else if ((exStyle & WS_EX_DLGMODALFRAME) || (style & (WS_THICKFRAME | WS_DLGFRAME)))
        adjust = 2;
    if (style & WS_THICKFRAME) adjust += GetSystemMetrics(SM_CXFRAME) - GetSystemMetrics(SM_CXDLGFRAME);
    if ((style & (WS_BORDER | WS_DLGFRAME)) || (exStyle & WS_EX_DLGMODALFRAME)) ++adjust;
    Rect insets{adjust, adjust, adjust, adjust};
    // WS_CAPTION spans two bits, and a caption is counted only when both are set. Tool windows use
    // the small caption height.
    if ((style & WS_CAPTION) == WS_CAPTION)
        insets.top += GetSystemMetrics((exStyle & WS_EX_TOOLWINDOW) ? SM_CYSMCAPTION : SM_CYCAPTION);
    if (menu) insets.top += GetSystemMetrics(SM_CYMENU);
    if (exStyle & WS_EX_CLIENTEDGE) {
        insets.left += GetSystemMetrics(SM_CXEDGE);
        insets.right += GetSystemMetrics(SM_CXEDGE);
        insets.top += GetSystemMetrics(SM_CYEDGE);
        insets.bottom += GetSystemMetrics(SM_CYEDGE);
    }
    // Scroll bars widen the side they sit on. Callers that want only the frame clear WS_VSCROLL
    // and WS_HSCROLL first.
    if (style & WS_VSCROLL) {
        if (exStyle & WS_EX_LEFTSCROLLBAR)
            insets.left += GetSystemMetrics(SM_CXVSCROLL);
        else
            insets.right += GetSystemMetrics(SM_CXVSCROLL);
    }
    if (style & WS_HSCROLL) insets.bottom += GetSystemMetrics(SM_CYHSCROLL);
    return insets;
}

// Builds defaults and then lets the procedure change them through WM_GETMINMAXINFO. If the window
// is gone, a default-constructed MINMAXINFO is returned with no message sent.
MINMAXINFO GetMinMaxInfo(HWND hwnd) {
    MINMAXINFO info;
    Window* w = Manager().Find(hwnd);
    if (!w) return info;
    DWORD style = w->style;
    // A maximised window keeps its caption on the screen: only the borders
    // go past the edges.
    if ((style & WS_CAPTION) == WS_CAPTION) style &= ~WS_BORDER;
    // With the caption bits no longer complete, no caption height is added, so ptMaxPosition.y
    // leaves the caption on the screen.
    Rect insets = NonClientInsets(style & ~(WS_VSCROLL | WS_HSCROLL), w->exStyle, false);
    Rect area;
    // The area is the work area for a top-level window, or the parent's client size for a child.
    if (IsTopLevel(*w)) {
        SystemParametersInfo(SPI_GETWORKAREA, 0, &area, 0);
    } else if (Window* parent = Manager().Find(w->parent)) {
        area = {0, 0, parent->clientRect.Width(), parent->clientRect.Height()};
    }
    info.ptReserved = {w->windowRect.left, w->windowRect.top};
    // The maximised size covers the area plus both insets, so the frame falls outside it. For
    // example, a 1024-wide area with 4-pixel sides gives a width of 1032 at x = -4.
    info.ptMaxSize = {area.Width() + insets.left + insets.right, area.Height() + insets.top + insets.bottom};
    info.ptMaxPosition = {area.left - insets.left, area.top - insets.top};
    if (style & (WS_DLGFRAME | WS_BORDER))
        info.ptMinTrackSize = {GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
    else
        info.ptMinTrackSize = {insets.left + insets.right, insets.top + insets.bottom};
    info.ptMaxTrackSize = {GetSystemMetrics(SM_CXMAXTRACK), GetSystemMetrics(SM_CYMAXTRACK)};
    SendMessage(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    // Whatever the procedure wrote, the maximum track size is never left below the minimum.
    info.ptMaxTrackSize.x = std::max(info.ptMaxTrackSize.x, info.ptMinTrackSize.x);
    info.ptMaxTrackSize.y = std::max(info.ptMaxTrackSize.y, info.ptMinTrackSize.y);
    return info;
}

namespace {

Point IconPosition(const Window& w) {
    // An explicit minimised position is used unless both coordinates are -1. Otherwise the icon
    // goes at the bottom-left of the area, one minimised height up.
    if (w.minPosition.x != -1 || w.minPosition.y != -1) return w.minPosition;
    Rect area;
    if (IsTopLevel(w)) {
        SystemParametersInfo(SPI_GETWORKAREA, 0, &area, 0);
    } else if (Window* parent = Manager().Find(w.parent)) {
        area = {0, 0, parent->clientRect.Width(), parent->clientRect.Height()};
    }
    return {area.left, area.bottom - GetSystemMetrics(SM_CYMINIMIZED)};
}

Rect IconRect(const Window& w) {
    Point p = IconPosition(w);
    return Rect::FromSize(p.x, p.y, GetSystemMetrics(SM_CXMINIMIZED), GetSystemMetrics(SM_CYMINIMIZED));
}

// Also records ptMaxPosition on the window so that GetWindowPlacement can report it.
Rect MaximizedRect(HWND hwnd) {
    MINMAXINFO info = GetMinMaxInfo(hwnd);
    if (Window* w = Manager().Find(hwnd)) w->maxPosition = info.ptMaxPosition;
    return Rect::FromSize(info.ptMaxPosition.x, info.ptMaxPosition.y, info.ptMaxSize.x, info.ptMaxSize.y);
}

bool IsMinimizeCommand(int command) {
    return command == SW_MINIMIZE || command == SW_SHOWMINIMIZED || command == SW_SHOWMINNOACTIVE ||
           command == SW_FORCEMINIMIZE;
}

} // namespace

// Updates the minimised or maximised bits, writes the target rectangle to rect, and returns SWP
// flags to merge. SWP_NOSIZE | SWP_NOMOVE means no state change, which is also what a CBT hook
// veto returns.
UINT MinMaximize(HWND hwnd, int command, Rect* rect) {
    if (CallCbtHooks(HCBT_MINMAX, reinterpret_cast<WPARAM>(hwnd), command)) return SWP_NOSIZE | SWP_NOMOVE;
    Window* w = Manager().Find(hwnd);
    if (!w) return SWP_NOSIZE | SWP_NOMOVE;
    UINT flags = 0;
    DWORD old = w->style;
    if (IsMinimizeCommand(command)) {
        if (old & WS_MINIMIZE) {
            *rect = IconRect(*w);
            return SWP_NOSIZE | SWP_NOMOVE;
        }
        // Remembers a maximised state so that restoring from the icon goes back to maximised.
        w->restoreToMaximized = (old & WS_MAXIMIZE) != 0;
        // Focus leaves the window before it is minimised, going to the parent for a child and to
        // nobody for a top-level window. SetFocus sends messages, hence the lookup that follows.
        if (GetFocus() == hwnd) SetFocus(w->IsChild() ? w->parent : nullptr);
        if (!(w = Manager().Find(hwnd))) return SWP_NOSIZE | SWP_NOMOVE;
        w->style = (w->style | WS_MINIMIZE) & ~WS_MAXIMIZE;
        *rect = IconRect(*w);
        return flags | SWP_STATECHANGED | SWP_NOCOPYBITS;
    }
    if (command == SW_MAXIMIZE) {
        if ((old & WS_MAXIMIZE) && (old & WS_VISIBLE)) return SWP_NOSIZE | SWP_NOMOVE;
        *rect = MaximizedRect(hwnd);
        if (!(w = Manager().Find(hwnd))) return SWP_NOSIZE | SWP_NOMOVE;
        w->style = (w->style | WS_MAXIMIZE) & ~WS_MINIMIZE;
        if (old & WS_MINIMIZE) w->restoreToMaximized = true;
        // A maximised but hidden window returns 0, so it is shown without a state change.
        return (old & WS_MAXIMIZE) ? 0u : SWP_STATECHANGED;
    }
    // Restore (SW_SHOWNORMAL, SW_RESTORE, SW_SHOWDEFAULT, SW_SHOWNOACTIVATE).
    if (command == SW_SHOWNOACTIVATE) w->restoreToMaximized = false;
    w->style &= ~(WS_MINIMIZE | WS_MAXIMIZE);
    // Both bits were cleared just above. The restore-to-maximised case puts WS_MAXIMIZE back after
    // computing the maximised rectangle.
    if ((old & WS_MINIMIZE) && w->restoreToMaximized) {
        *rect = MaximizedRect(hwnd);
        if ((w = Manager().Find(hwnd))) w->style |= WS_MAXIMIZE;
        return SWP_STATECHANGED;
    }
    // A window that was neither minimised nor maximised keeps the caller's rect, and 0 is
    // returned.
    if (!(old & (WS_MINIMIZE | WS_MAXIMIZE))) return flags;
    *rect = w->normalRect;
    return SWP_STATECHANGED;
}

namespace {

// Moves the owned windows of a top-level window above it, keeping their order.
void RaiseOwnedWindows(HWND owner) {
    // Works on a copy because LinkWindow reorders the real list. Walking from the bottom and
    // raising each owned window to the top in turn keeps their relative order, and the recursion
    // brings their own owned windows up with them.
    std::vector<HWND> tops = Manager().DesktopWindow().children;
    for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
        Window* w = Manager().Find(*it);
        if (w && w->owner == owner && *it != owner) {
            LinkWindow(*w, HWND_TOP);
            RaiseOwnedWindows(*it);
        }
    }
}

// After WM_WINDOWPOSCHANGING: flags that turn out to change nothing are set,
// as Win32 reports them in WM_WINDOWPOSCHANGED.
void NormaliseFlags(const Window& w, WINDOWPOS& pos) {
    // Asking to show a visible window or hide a hidden one is dropped.
    if (w.IsVisible())
        pos.flags &= ~SWP_SHOWWINDOW;
    else
        pos.flags &= ~SWP_HIDEWINDOW;
    if (pos.cx < 0) pos.cx = 0;
    if (pos.cy < 0) pos.cy = 0;
    // Sizes and positions equal to the current ones become NOSIZE and NOMOVE.
    if (w.windowRect.Width() == pos.cx && w.windowRect.Height() == pos.cy) pos.flags |= SWP_NOSIZE;
    if (w.windowRect.left == pos.x && w.windowRect.top == pos.y) pos.flags |= SWP_NOMOVE;
    // Child windows and the already active window are never activated.
    if ((w.style & (WS_CHILD | WS_POPUP)) == WS_CHILD || w.handle == Manager().focus.active)
        pos.flags |= SWP_NOACTIVATE;
    bool child = (w.style & (WS_CHILD | WS_POPUP)) == WS_CHILD;
    // A window being activated comes to the top.
    if (!child && !(pos.flags & (SWP_NOACTIVATE | SWP_HIDEWINDOW)) &&
        ((pos.flags & SWP_NOZORDER) ||
         (pos.hwndInsertAfter != HWND_TOPMOST && pos.hwndInsertAfter != HWND_NOTOPMOST))) {
        pos.flags &= ~SWP_NOZORDER;
        pos.hwndInsertAfter = HWND_TOP;
    }
    if (pos.flags & SWP_NOZORDER) return;
    // Children have no topmost band, so these requests become HWND_TOP.
    if (w.IsChild() && (pos.hwndInsertAfter == HWND_TOPMOST || pos.hwndInsertAfter == HWND_NOTOPMOST))
        pos.hwndInsertAfter = HWND_TOP;
    Window* parent = Manager().Find(w.parent);
    int index = ZIndex(w);
    bool topmost = (w.exStyle & WS_EX_TOPMOST) != 0;
    auto above = [&]() -> Window* {
        return parent && index > 0 ? Manager().Find(parent->children[static_cast<size_t>(index - 1)])
                                   : nullptr;
    };
    // A window at index 0, or a non-topmost top-level window directly below a topmost one, is
    // already as high as HWND_TOP can take it. For example, with siblings [T topmost, A], A is
    // first in its band.
    bool firstInBand =
        index == 0 || (!topmost && IsTopLevel(w) && above() && (above()->exStyle & WS_EX_TOPMOST));
    HWND after = pos.hwndInsertAfter;
    if (after == HWND_TOP && firstInBand) pos.flags |= SWP_NOZORDER;
    if (after == HWND_TOPMOST && topmost && index == 0) pos.flags |= SWP_NOZORDER;
    if (after == HWND_NOTOPMOST && !topmost) pos.flags |= SWP_NOZORDER;
    if (after == HWND_BOTTOM && parent && index == static_cast<int>(parent->children.size()) - 1 && !topmost)
        pos.flags |= SWP_NOZORDER;
    // Inserting a window after itself, or after the sibling already directly above it, changes
    // nothing.
    if (after == w.handle || (above() && after == above()->handle)) pos.flags |= SWP_NOZORDER;
}

// True when nothing moved, resized, restacked, reframed, showed or hid. Both the paint seam call
// and WM_WINDOWPOSCHANGED are skipped in that case.
bool IsNoChange(UINT flags) {
    const UINT status = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOCLIENTSIZE | SWP_NOCLIENTMOVE |
                        SWP_FRAMECHANGED | SWP_SHOWWINDOW | SWP_HIDEWINDOW;
    return (flags & status) == (SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOCLIENTSIZE | SWP_NOCLIENTMOVE);
}

Rect CalcClient(HWND hwnd, WINDOWPOS& pos, const Rect& newWindow, const Rect& oldWindow,
                const Rect& oldClient) {
    // A pure move shifts the client area by the window's offset without WM_NCCALCSIZE. For
    // example, a window moved from (10,10) to (30,15) takes the client from (14,40) to (34,45).
    if ((pos.flags & SWP_NOSIZE) && !(pos.flags & SWP_FRAMECHANGED))
        return oldClient.Offset(newWindow.left - oldWindow.left, newWindow.top - oldWindow.top);
    NCCALCSIZE_PARAMS params;
    params.rgrc[0] = newWindow;
    params.rgrc[1] = oldWindow;
    params.rgrc[2] = oldClient;
    params.lppos = &pos;
    // The procedure returns the new client rectangle in rgrc[0].
    SendMessage(hwnd, WM_NCCALCSIZE, TRUE, reinterpret_cast<LPARAM>(&params));
    return params.rgrc[0];
}

void ApplyZOrder(Window& w, HWND insertAfter, UINT flags) {
    // HWND_TOPMOST sets the band, while HWND_NOTOPMOST and HWND_BOTTOM clear it.
    if (insertAfter == HWND_TOPMOST) {
        w.exStyle |= WS_EX_TOPMOST;
    } else if (insertAfter == HWND_NOTOPMOST || insertAfter == HWND_BOTTOM) {
        w.exStyle &= ~WS_EX_TOPMOST;
    } else if (insertAfter != HWND_TOP) {
        // Placed below a sibling: takes that sibling's band.
        if (Window* after = Manager().Find(insertAfter); after && IsTopLevel(w))
            w.exStyle = (w.exStyle & ~WS_EX_TOPMOST) | (after->exStyle & WS_EX_TOPMOST);
    }
    LinkWindow(w, insertAfter);
    bool raised = insertAfter == HWND_TOP || insertAfter == HWND_TOPMOST || insertAfter == HWND_NOTOPMOST;
    // Owned windows follow their owner up only for raising inserts, and not under
    // SWP_NOOWNERZORDER.
    if (IsTopLevel(w) && raised && !(flags & SWP_NOOWNERZORDER)) RaiseOwnedWindows(w.handle);
}

} // namespace

// Returns false only when the window vanishes before its new state is stored. A window destroyed
// during activation still returns true.
bool SetWindowPosInternal(WINDOWPOS pos) {
    HWND hwnd = pos.hwnd;
    Window* w = Manager().Find(hwnd);
    if (!w) return false;
    // Filling in the current values lets the procedure see a complete position and lets
    // NormaliseFlags compare like with like.
    if (pos.flags & SWP_NOMOVE) {
        pos.x = w->windowRect.left;
        pos.y = w->windowRect.top;
    }
    if (pos.flags & SWP_NOSIZE) {
        pos.cx = w->windowRect.Width();
        pos.cy = w->windowRect.Height();
    }
    if (!(pos.flags & SWP_NOSENDCHANGING)) {
        SendMessage(hwnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
        if (!(w = Manager().Find(hwnd))) return false;
        // Puts back pos.hwnd after the procedure has had the chance to change it.
        pos.hwnd = hwnd;
    }
    NormaliseFlags(*w, pos);
    Rect oldWindow = w->windowRect, oldClient = w->clientRect;
    Rect newWindow = oldWindow;
    if (!(pos.flags & SWP_NOMOVE))
        newWindow = newWindow.Offset(pos.x - oldWindow.left, pos.y - oldWindow.top);
    if (!(pos.flags & SWP_NOSIZE)) {
        newWindow.right = newWindow.left + std::max(pos.cx, 0);
        newWindow.bottom = newWindow.top + std::max(pos.cy, 0);
    }
    Rect newClient = CalcClient(hwnd, pos, newWindow, oldWindow, oldClient);
    // WM_NCCALCSIZE may have destroyed the window.
    if (!(w = Manager().Find(hwnd))) return false;

    w->windowRect = newWindow;
    w->clientRect = newClient;
    // normalRect follows the window only while it is neither minimised nor maximised, and
    // restoring uses it.
    if (!(w->style & (WS_MINIMIZE | WS_MAXIMIZE))) w->normalRect = newWindow;
    // The client status flags are worked out here, since SetWindowPos strips any the caller
    // passes.
    if (newClient.left == oldClient.left && newClient.top == oldClient.top) pos.flags |= SWP_NOCLIENTMOVE;
    if (newClient.Width() == oldClient.Width() && newClient.Height() == oldClient.Height())
        pos.flags |= SWP_NOCLIENTSIZE;
    if (!(pos.flags & SWP_NOZORDER)) ApplyZOrder(*w, pos.hwndInsertAfter, pos.flags);
    if (pos.flags & SWP_SHOWWINDOW) w->style |= WS_VISIBLE;
    if (pos.flags & SWP_HIDEWINDOW) w->style &= ~WS_VISIBLE;

    if (oldWindow != newWindow) SurfaceMoved(*w);
    if (!(pos.flags & SWP_NOZORDER) && IsTopLevel(*w)) SurfacesRestacked();
    if (pos.flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW)) SurfaceShown(*w, !(pos.flags & SWP_NOACTIVATE));
    // The paint seam is optional and is called only when it is installed.
    if (!IsNoChange(pos.flags) && Manager().paint.windowPosChanged)
        Manager().paint.windowPosChanged(hwnd, oldWindow, oldClient, pos.flags);
    if (!(pos.flags & SWP_NOZORDER) && Manager().paint.zOrderChanged) Manager().paint.zOrderChanged(hwnd);

    if (!(pos.flags & SWP_NOACTIVATE)) {
        // A child receives WM_CHILDACTIVATE, while any other window goes through ActivateWindow.
        if ((w->style & (WS_CHILD | WS_POPUP)) == WS_CHILD)
            SendMessage(hwnd, WM_CHILDACTIVATE, 0, 0);
        else
            ActivateWindow(hwnd, false, true);
        if (!(w = Manager().Find(hwnd))) return true;
    }
    if (!IsNoChange(pos.flags)) {
        // WM_WINDOWPOSCHANGED reports the rectangle as stored, which may differ from the request.
        pos.x = w->windowRect.left;
        pos.y = w->windowRect.top;
        pos.cx = w->windowRect.Width();
        pos.cy = w->windowRect.Height();
        SendMessage(hwnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
    }
    return true;
}

} // namespace win::user

namespace win {

using user::Manager;
using user::Window;

BOOL GetWindowRect(HWND hwnd, RECT* rect) {
    Window* w = Manager().Get(hwnd);
    if (!w) return FALSE;
    if (!rect) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *rect = user::ScreenWindowRect(*w);
    return TRUE;
}

BOOL GetClientRect(HWND hwnd, RECT* rect) {
    Window* w = Manager().Get(hwnd);
    if (!w) return FALSE;
    if (!rect) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *rect = {0, 0, w->clientRect.Width(), w->clientRect.Height()};
    return TRUE;
}

BOOL ClientToScreen(HWND hwnd, POINT* point) {
    Window* w = Manager().Get(hwnd);
    if (!w || !point) return FALSE;
    Point o = user::ClientOrigin(*w);
    point->x += o.x;
    point->y += o.y;
    return TRUE;
}

BOOL ScreenToClient(HWND hwnd, POINT* point) {
    Window* w = Manager().Get(hwnd);
    if (!w || !point) return FALSE;
    Point o = user::ClientOrigin(*w);
    point->x -= o.x;
    point->y -= o.y;
    return TRUE;
}

// A null handle adds no client origin. The result packs dx into the low word and dy into the high
// word: dx -10 and dy 5 give 0xFFF6 and 0x0005. ERROR_SUCCESS is set so that a zero offset can be
// told apart from failure.
int MapWindowPoints(HWND from, HWND to, POINT* points, UINT count) {
    Point a, b;
    if (from) {
        Window* w = Manager().Get(from);
        if (!w) return 0;
        a = user::ClientOrigin(*w);
    }
    if (to) {
        Window* w = Manager().Get(to);
        if (!w) return 0;
        b = user::ClientOrigin(*w);
    }
    int dx = a.x - b.x, dy = a.y - b.y;
    for (UINT i = 0; points && i < count; ++i) {
        points[i].x += dx;
        points[i].y += dy;
    }
    SetLastError(ERROR_SUCCESS);
    return static_cast<int>(MAKELONG(static_cast<WORD>(dx), static_cast<WORD>(dy)));
}

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
    if (!Manager().Get(hwnd)) return FALSE;
    if (hwnd == Manager().Desktop()) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    WINDOWPOS pos;
    pos.hwnd = hwnd;
    pos.hwndInsertAfter = insertAfter;
    pos.x = x;
    pos.y = y;
    pos.cx = cx;
    pos.cy = cy;
    // These are status flags that SetWindowPosInternal computes, so any the caller passes are
    // cleared.
    pos.flags = flags & ~(SWP_NOCLIENTSIZE | SWP_NOCLIENTMOVE | SWP_STATECHANGED);
    return user::SetWindowPosInternal(pos) ? TRUE : FALSE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
    // Leaves the stacking order and activation alone, and SWP_NOREDRAW is added only when repaint
    // is FALSE.
    return SetWindowPos(hwnd, nullptr, x, y, width, height,
                        SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0u : static_cast<UINT>(SWP_NOREDRAW)));
}

BOOL BringWindowToTop(HWND hwnd) {
    // NormaliseFlags will still activate the window unless it is a child or already active.
    return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

namespace {

// The SetWindowPos flags and rectangle for a ShowWindow command; false when
// there is nothing to do.
bool ShowCommandFlags(HWND hwnd, int command, UINT* swp, Rect* rect, bool* showFlag) {
    // Expects a window that ShowWindow has already validated. swp accumulates flags, and rect
    // starts as the current window rectangle.
    Window* w = Manager().Find(hwnd);
    DWORD style = w->style;
    bool wasVisible = (style & WS_VISIBLE) != 0;
    *showFlag = command != SW_HIDE;
    *rect = w->windowRect;
    switch (command) {
    case SW_HIDE:
        if (!wasVisible) return false;
        *swp |= SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER;
        return true;
    case SW_SHOWMINNOACTIVE:
    case SW_MINIMIZE:
    // The non-activating minimise commands add NOACTIVATE and NOZORDER, then share the minimise
    // path.
    case SW_FORCEMINIMIZE: *swp |= SWP_NOACTIVATE | SWP_NOZORDER; [[fallthrough]];
    case SW_SHOWMINIMIZED:
        *swp |= SWP_SHOWWINDOW | SWP_FRAMECHANGED;
        *swp |= user::MinMaximize(hwnd, command, rect);
        // Returns true unless the window was already minimised and visible.
        return !((style & WS_MINIMIZE) && wasVisible);
    case SW_SHOWMAXIMIZED:
        if (!wasVisible) *swp |= SWP_SHOWWINDOW;
        *swp |= SWP_FRAMECHANGED;
        *swp |= user::MinMaximize(hwnd, SW_MAXIMIZE, rect);
        return !((style & WS_MAXIMIZE) && wasVisible);
    case SW_SHOWNA:
        *swp |= SWP_NOACTIVATE | SWP_SHOWWINDOW | SWP_NOSIZE | SWP_NOMOVE;
        if (style & WS_CHILD) *swp |= SWP_NOZORDER;
        return true;
    case SW_SHOW:
        if (wasVisible) return false;
        *swp |= SWP_SHOWWINDOW | SWP_NOSIZE | SWP_NOMOVE;
        if (style & WS_CHILD) *swp |= SWP_NOACTIVATE | SWP_NOZORDER;
        return true;
    // SW_SHOWNOACTIVATE adds its flags and then takes the restore path.
    case SW_SHOWNOACTIVATE: *swp |= SWP_NOACTIVATE | SWP_NOZORDER; [[fallthrough]];
    case SW_RESTORE:
    case SW_SHOWNORMAL:
    case SW_SHOWDEFAULT:
        if (!wasVisible) *swp |= SWP_SHOWWINDOW;
        // Restoring from a minimised or maximised state goes through MinMaximize. A normal window
        // that is already visible needs nothing.
        if (style & (WS_MINIMIZE | WS_MAXIMIZE)) {
            *swp |= SWP_FRAMECHANGED;
            *swp |= user::MinMaximize(hwnd, command, rect);
        } else {
            if (wasVisible) return false;
            *swp |= SWP_NOSIZE | SWP_NOMOVE;
        }
        // A child whose state did not change is neither activated nor restacked.
        if ((style & WS_CHILD) && !(*swp & SWP_STATECHANGED)) *swp |= SWP_NOACTIVATE | SWP_NOZORDER;
        return true;
    default: return false;
    }
}

void SendDelayedSize(HWND hwnd) {
    Window* w = Manager().Find(hwnd);
    // needSize is cleared before sending, so a nested call cannot send a second WM_SIZE.
    if (!w || !w->needSize) return;
    w->needSize = false;
    WPARAM kind = SIZE_RESTORED;
    LPARAM size =
        MAKELPARAM(static_cast<WORD>(w->clientRect.Width()), static_cast<WORD>(w->clientRect.Height()));
    if (w->style & WS_MAXIMIZE) {
        kind = SIZE_MAXIMIZED;
    } else if (w->style & WS_MINIMIZE) {
        kind = SIZE_MINIMIZED;
        // A minimised window reports a size of 0. Otherwise a 200 by 100 client gives a low word
        // of 200 and a high word of 100.
        size = 0;
    }
    // The client origin is captured before WM_SIZE, since the procedure may move the window.
    Point client{w->clientRect.left, w->clientRect.top};
    SendMessage(hwnd, WM_SIZE, kind, size);
    SendMessage(hwnd, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(client.x), static_cast<WORD>(client.y)));
}

void AfterHide(HWND hwnd) {
    // A hidden active window passes activation on. Focus held inside it moves to its parent, or to
    // nobody when the parent is the desktop.
    if (hwnd == Manager().focus.active) user::ActivateOtherWindow(hwnd);
    HWND focus = Manager().focus.focus;
    if (focus && (focus == hwnd || IsChild(hwnd, focus))) {
        Window* w = Manager().Find(hwnd);
        HWND parent = w ? w->parent : nullptr;
        SetFocus(parent == Manager().Desktop() ? nullptr : parent);
    }
}

} // namespace

// Returns the previous visibility, not success. The desktop is left as it is and returns TRUE.
BOOL ShowWindow(HWND hwnd, int command) {
    Window* w = Manager().Get(hwnd);
    if (!w) return FALSE;
    if (hwnd == Manager().Desktop()) return TRUE;
    bool wasVisible = w->IsVisible();
    UINT swp = 0;
    Rect rect;
    bool showFlag = true;
    if (!ShowCommandFlags(hwnd, command, &swp, &rect, &showFlag)) {
        // Even when there is nothing to do, a pending WM_SIZE is still sent.
        SendDelayedSize(hwnd);
        return wasVisible;
    }
    // WM_SHOWWINDOW is sent only when visibility flips without a minimise or maximise state
    // change.
    if (showFlag != wasVisible && !(swp & SWP_STATECHANGED)) {
        SendMessage(hwnd, WM_SHOWWINDOW, showFlag ? TRUE : FALSE, 0);
        if (!IsWindow(hwnd)) return wasVisible;
    }
    // Children are neither activated nor restacked except under SW_MAXIMIZE.
    if ((w = Manager().Find(hwnd)) && w->IsChild() && command != SW_MAXIMIZE)
        swp |= SWP_NOACTIVATE | SWP_NOZORDER;
    WINDOWPOS pos;
    pos.hwnd = hwnd;
    pos.hwndInsertAfter = HWND_TOP;
    pos.x = rect.left;
    pos.y = rect.top;
    pos.cx = rect.Width();
    pos.cy = rect.Height();
    pos.flags = swp;
    user::SetWindowPosInternal(pos);
    if (command == SW_HIDE) {
        // Hiding passes focus and activation on, and it skips the delayed size.
        AfterHide(hwnd);
        return wasVisible;
    }
    SendDelayedSize(hwnd);
    return wasVisible;
}

BOOL GetWindowPlacement(HWND hwnd, WINDOWPLACEMENT* placement) {
    Window* w = Manager().Get(hwnd);
    if (!w) return FALSE;
    if (!placement) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    placement->flags = w->restoreToMaximized ? WPF_RESTORETOMAXIMIZED : 0;
    // A minimised state is reported ahead of a maximised one.
    if (w->style & WS_MINIMIZE)
        placement->showCmd = SW_SHOWMINIMIZED;
    else if (w->style & WS_MAXIMIZE)
        placement->showCmd = SW_SHOWMAXIMIZED;
    else
        placement->showCmd = SW_SHOWNORMAL;
    placement->ptMinPosition = w->minPosition;
    placement->ptMaxPosition = w->maxPosition;
    placement->rcNormalPosition = w->normalRect;
    return TRUE;
}

BOOL SetWindowPlacement(HWND hwnd, const WINDOWPLACEMENT* placement) {
    Window* w = Manager().Get(hwnd);
    if (!w) return FALSE;
    if (!placement) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // The minimised position changes only with WPF_SETMINPOSITION, while the maximised position
    // and the normal rectangle are always stored.
    if (placement->flags & WPF_SETMINPOSITION) w->minPosition = placement->ptMinPosition;
    w->maxPosition = placement->ptMaxPosition;
    w->restoreToMaximized = (placement->flags & WPF_RESTORETOMAXIMIZED) != 0;
    Rect normal = placement->rcNormalPosition;
    w->normalRect = normal;
    // The window is moved only while it is normal. A minimised or maximised window picks up the
    // new normal rectangle when it is restored.
    if (!(w->style & (WS_MINIMIZE | WS_MAXIMIZE)))
        SetWindowPos(hwnd, nullptr, normal.left, normal.top, normal.Width(), normal.Height(),
                     SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(hwnd, static_cast<int>(placement->showCmd));
    return TRUE;
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
    Window* w = Manager().Get(hwnd);
    if (!w) return FALSE;
    // Returns the previous disabled state, not success.
    bool wasDisabled = w->IsDisabled();
    if (enable && wasDisabled) {
        w->style &= ~WS_DISABLED;
        SendMessage(hwnd, WM_ENABLE, TRUE, 0);
    } else if (!enable && !wasDisabled) {
        // WM_CANCELMODE goes first, and the window may not survive it.
        SendMessage(hwnd, WM_CANCELMODE, 0, 0);
        if (!(w = Manager().Find(hwnd))) return FALSE;
        w->style |= WS_DISABLED;
        // A disabled window can hold neither the focus nor the capture.
        HWND focus = Manager().focus.focus;
        // The focus is cleared when it is on this window or one of its descendants.
        if (focus && (focus == hwnd || IsChild(hwnd, focus))) SetFocus(nullptr);
        if (Manager().focus.capture == hwnd) ReleaseCapture();
        SendMessage(hwnd, WM_ENABLE, FALSE, 0);
    }
    return wasDisabled ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND hwnd) {
    Window* w = Manager().Find(hwnd);
    if (!w) return FALSE;
    // Walks up the parents and stops at the desktop. A parent that cannot be found ends the walk
    // with TRUE.
    for (; w; w = Manager().Find(w->parent)) {
        if (!w->IsVisible()) return FALSE;
        if (w->handle == Manager().Desktop()) break;
    }
    return TRUE;
}

BOOL IsWindowEnabled(HWND hwnd) {
    Window* w = Manager().Find(hwnd);
    return w && !w->IsDisabled() ? TRUE : FALSE;
}

BOOL IsIconic(HWND hwnd) {
    Window* w = Manager().Find(hwnd);
    return w && (w->style & WS_MINIMIZE) ? TRUE : FALSE;
}

BOOL IsZoomed(HWND hwnd) {
    Window* w = Manager().Find(hwnd);
    return w && (w->style & WS_MAXIMIZE) ? TRUE : FALSE;
}

BOOL AdjustWindowRectEx(RECT* rect, DWORD style, BOOL menu, DWORD exStyle) {
    if (!rect) return FALSE;
    // Scroll bars are left out of the insets. For example, a 100 by 50 client with 4-pixel sides
    // grows by 8 in width and by 8 plus the caption in height.
    Rect insets = user::NonClientInsets(style & ~(WS_VSCROLL | WS_HSCROLL), exStyle, menu != FALSE);
    rect->left -= insets.left;
    rect->top -= insets.top;
    rect->right += insets.right;
    rect->bottom += insets.bottom;
    return TRUE;
}

} // namespace win
