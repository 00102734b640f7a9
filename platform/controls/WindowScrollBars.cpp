/*
 * Keeps each window's scroll bar state in a process-wide map keyed by HWND, and puts handlers for
 * the non-client messages into the default window processing. Each handler defers to the handler
 * it displaced, or to the core DefWindowProc when there was none. Painting, hit testing, mouse
 * tracking and SCROLLBARINFO all take their rectangles from WindowBarRectsOf, which places the
 * bars around the client rectangle's position inside the window rectangle, so all of them agree.
 * Entries are created lazily by WindowBarsOf and dropped on WM_NCDESTROY. The handlers only take
 * effect after InstallWindowScrollBars runs, and it must run again whenever other code replaces
 * them.
 */
#include "platform/controls/WindowScrollBars.h"

#include <unordered_map>

#include "platform/controls/ControlRepaint.h"
#include "platform/controls/ScrollBarPaint.h"
#include "platform/user/Seams.h"

namespace win::controls {
namespace {

// A function-local static, so the map exists for the whole process and is built on first use;
// entries appear only through WindowBarsOf's operator[].
std::unordered_map<HWND, WindowBars>& AllBars() {
    static std::unordered_map<HWND, WindowBars> bars;
    return bars;
}

// Any value other than SB_VERT, SB_BOTH included, counts as the horizontal bar in StyleBit and
// StateOf.
bool IsVerticalBar(int bar) {
    return bar == SB_VERT;
}

DWORD StyleBit(int bar) {
    return IsVerticalBar(bar) ? WS_VSCROLL : WS_HSCROLL;
}

ScrollBarState& StateOf(WindowBars& bars, int bar) {
    return IsVerticalBar(bar) ? bars.vert : bars.horz;
}

// The client rectangle in window coordinates.
Rect ClientInWindow(HWND hwnd) {
    Rect window, client;
    GetWindowRect(hwnd, &window);
    GetClientRect(hwnd, &client);
    Point origin{0, 0};
    ClientToScreen(hwnd, &origin);
    // Example: window at (100,50) on screen, client origin at (108,80), client 200x150 gives
    // (8,30)-(208,180) in window coordinates.
    return client.Offset(origin.x - window.left, origin.y - window.top);
}

Point WindowOrigin(HWND hwnd) {
    Rect window;
    GetWindowRect(hwnd, &window);
    return {window.left, window.top};
}

void RepaintBars(HWND hwnd) {
    RepaintNonClient(hwnd, [hwnd](HDC hdc) { PaintWindowScrollBars(hwnd, hdc); });
}

void FrameChanged(HWND hwnd) {
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void SetStyleBits(HWND hwnd, DWORD bits, bool on) {
    DWORD style = GetWindowStyle(hwnd);
    DWORD wanted = on ? (style | bits) : (style & ~bits);
    // Returning early when nothing changes avoids a SetWindowPos with SWP_FRAMECHANGED, and so a
    // WM_NCCALCSIZE, on every call.
    if (wanted == style) return;
    SetWindowLong(hwnd, GWL_STYLE, static_cast<LONG>(wanted));
    FrameChanged(hwnd);
}

// After the range or page changed: a bar that no longer scrolls is hidden,
// or disabled when the caller asked for SIF_DISABLENOSCROLL.
void UpdateVisibility(HWND hwnd, WindowBars& bars, int bar, UINT mask) {
    ScrollBarState& state = StateOf(bars, bar);
    bool& noScroll = IsVerticalBar(bar) ? bars.vertNoScroll : bars.horzNoScroll;
    if (IsScrollable(state.values)) {
        // Arrows are re-enabled only when this bar had been disabled for not scrolling, so arrows
        // disabled through EnableWindowScrollBar stay disabled.
        if (noScroll) state.disabledArrows = ESB_ENABLE_BOTH;
        noScroll = false;
        SetStyleBits(hwnd, StyleBit(bar), true);
    } else if (mask & SIF_DISABLENOSCROLL) {
        noScroll = true;
        state.disabledArrows = ESB_DISABLE_BOTH;
        SetStyleBits(hwnd, StyleBit(bar), true);
    } else {
        SetStyleBits(hwnd, StyleBit(bar), false);
    }
}

ScrollBarSite SiteOf(HWND hwnd, int bar) {
    ScrollBarSite site;
    site.hwnd = hwnd;
    site.vertical = IsVerticalBar(bar);
    site.notify = hwnd;
    // The state is looked up again on every call and is null once the window is invalid or its
    // entry is erased, so a tracking loop that outlives the window gets null rather than stale
    // state.
    site.state = [hwnd, bar]() -> ScrollBarState* {
        auto it = AllBars().find(hwnd);
        return IsWindow(hwnd) && it != AllBars().end() ? &StateOf(it->second, bar) : nullptr;
    };
    // Recomputed on each call, so a window moved or resized during tracking yields its current
    // screen rectangle.
    site.screenRect = [hwnd, bar] {
        WindowBarRects rects = WindowBarRectsOf(hwnd);
        Point origin = WindowOrigin(hwnd);
        return (IsVerticalBar(bar) ? rects.vert : rects.horz).Offset(origin.x, origin.y);
    };
    site.repaint = [hwnd] { RepaintBars(hwnd); };
    return site;
}

// ---- DefWindowProc's handlers ------------------------------------------------

std::unordered_map<UINT, user::DefaultHandler>& Previous() {
    static std::unordered_map<UINT, user::DefaultHandler> previous;
    return previous;
}

LRESULT CallPrevious(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // operator[] leaves a null entry for a message never saved, which then falls through to the
    // core processing.
    user::DefaultHandler handler = Previous()[message];
    return handler ? handler(hwnd, message, wParam, lParam)
                   : user::CoreDefWindowProc(hwnd, message, wParam, lParam);
}

// The core's own frame already leaves room for the bars; a registered frame
// handler lays out borders and caption only, and the bars are taken from
// the client area it leaves.
void CarveBars(HWND hwnd, RECT& client) {
    DWORD style = GetWindowStyle(hwnd);
    bool left = GetWindowLong(hwnd, GWL_EXSTYLE) & WS_EX_LEFTSCROLLBAR;
    int cx = GetSystemMetrics(SM_CXVSCROLL), cy = GetSystemMetrics(SM_CYHSCROLL);
    // A bar is carved only when the client is at least as wide or tall as it; a client 10 wide
    // with SM_CXVSCROLL 17 keeps its width and the vertical bar shows partly or not at all.
    if ((style & WS_VSCROLL) && client.Width() >= cx) {
        if (left)
            client.left += cx;
        else
            client.right -= cx;
    }
    if ((style & WS_HSCROLL) && client.Height() >= cy) client.bottom -= cy;
}

LRESULT OnNcCalcSize(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = CallPrevious(hwnd, message, wParam, lParam);
    // Carving happens only when a registered handler computed the frame, because the core's own
    // frame already leaves room. Null lParam and minimized windows are left alone. With wParam
    // nonzero, rgrc[0] holds the new client rectangle; otherwise lParam is the RECT itself.
    if (!lParam || !Previous()[message] || (GetWindowStyle(hwnd) & WS_MINIMIZE)) return result;
    RECT* rect =
        wParam ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0] : reinterpret_cast<RECT*>(lParam);
    CarveBars(hwnd, *rect);
    return result;
}

bool IsSizableCorner(HWND hwnd) {
    DWORD style = GetWindowStyle(hwnd);
    return (style & WS_THICKFRAME) && !(style & (WS_MAXIMIZE | WS_CHILD));
}

LRESULT OnNcHitTest(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (GetWindowStyle(hwnd) & (WS_HSCROLL | WS_VSCROLL)) {
        Point origin = WindowOrigin(hwnd);
        // Screen coordinates from lParam are made window-relative to match WindowBarRectsOf; the
        // vertical bar is tested first, then horizontal, then the corner.
        Point p{GET_X_LPARAM(lParam) - origin.x, GET_Y_LPARAM(lParam) - origin.y};
        WindowBarRects rects = WindowBarRectsOf(hwnd);
        if (rects.vert.Contains(p)) return HTVSCROLL;
        if (rects.horz.Contains(p)) return HTHSCROLL;
        // The corner resizes the window only for a thick-framed, non-child, non-maximized window;
        // otherwise it answers as border.
        if (rects.corner.Contains(p)) return IsSizableCorner(hwnd) ? HTGROWBOX : HTBORDER;
    }
    return CallPrevious(hwnd, message, wParam, lParam);
}

LRESULT OnNcPaint(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = CallPrevious(hwnd, message, wParam, lParam);
    // The previous handler paints the frame first, and the bars are then drawn over it.
    if (GetWindowStyle(hwnd) & (WS_HSCROLL | WS_VSCROLL)) RepaintBars(hwnd);
    return result;
}

LRESULT OnNcLButtonDown(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto hit = static_cast<LRESULT>(wParam);
    // wParam carries the hit-test code; kHandlers routes double-clicks here too, so a double-click
    // on a bar tracks like a press.
    if (hit != HTHSCROLL && hit != HTVSCROLL) return CallPrevious(hwnd, message, wParam, lParam);
    if (!WindowBarsOf(hwnd)) return 0;
    TrackScrollBar(SiteOf(hwnd, hit == HTVSCROLL ? SB_VERT : SB_HORZ),
                   {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    return 0;
}

LRESULT OnNcDestroy(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // The state is dropped before chaining, so no entry outlives the window.
    AllBars().erase(hwnd);
    return CallPrevious(hwnd, message, wParam, lParam);
}

struct Handled {
    UINT message;
    user::DefaultHandler handler;
};
// The messages InstallWindowScrollBars puts in front of the default processing, each with its
// handler.
constexpr Handled kHandlers[] = {
    {WM_NCCALCSIZE, OnNcCalcSize},       {WM_NCHITTEST, OnNcHitTest},           {WM_NCPAINT, OnNcPaint},
    {WM_NCLBUTTONDOWN, OnNcLButtonDown}, {WM_NCLBUTTONDBLCLK, OnNcLButtonDown}, {WM_NCDESTROY, OnNcDestroy},
};

} // namespace

WindowBars* WindowBarsOf(HWND hwnd) {
    if (!IsWindow(hwnd)) return nullptr;
    // operator[] inserts default-constructed WindowBars for a window seen for the first time.
    return &AllBars()[hwnd];
}

WindowBarRects WindowBarRectsOf(HWND hwnd) {
    WindowBarRects out;
    DWORD style = GetWindowStyle(hwnd);
    // No scroll style or a minimized window gives three empty rectangles.
    if (!(style & (WS_HSCROLL | WS_VSCROLL)) || (style & WS_MINIMIZE)) return out;
    Rect window;
    GetWindowRect(hwnd, &window);
    Rect bounds{0, 0, window.Width(), window.Height()};
    Rect client = ClientInWindow(hwnd);
    bool left = GetWindowLong(hwnd, GWL_EXSTYLE) & WS_EX_LEFTSCROLLBAR;
    int cx = GetSystemMetrics(SM_CXVSCROLL), cy = GetSystemMetrics(SM_CYHSCROLL);
    if (style & WS_VSCROLL) {
        // WS_EX_LEFTSCROLLBAR puts the vertical bar just left of the client; otherwise just right
        // of it.
        out.vert = left ? Rect{client.left - cx, client.top, client.left, client.bottom}
                        : Rect{client.right, client.top, client.right + cx, client.bottom};
    }
    if (style & WS_HSCROLL) out.horz = {client.left, client.bottom, client.right, client.bottom + cy};
    if ((style & WS_VSCROLL) && (style & WS_HSCROLL))
        out.corner = {out.vert.left, out.horz.top, out.vert.right, out.horz.bottom};
    // A window too small for its bars shows what fits of them.
    out.vert = out.vert.Intersect(bounds);
    out.horz = out.horz.Intersect(bounds);
    out.corner = out.corner.Intersect(bounds);
    return out;
}

void PaintWindowScrollBars(HWND hwnd, HDC hdc) {
    WindowBars* bars = WindowBarsOf(hwnd);
    if (!bars || !hdc) return;
    WindowBarRects rects = WindowBarRectsOf(hwnd);
    bool enabled = IsWindowEnabled(hwnd) != 0;
    for (int bar : {SB_HORZ, SB_VERT}) {
        const Rect& r = IsVerticalBar(bar) ? rects.vert : rects.horz;
        if (r.IsEmpty()) continue;
        const ScrollBarState& state = StateOf(*bars, bar);
        ScrollBarLook look;
        look.vertical = IsVerticalBar(bar);
        look.enabled = enabled;
        look.disabledArrows = state.disabledArrows;
        look.pressed = state.pressed;
        // Geometry is computed from the clipped rectangle, so a partly shown bar lays out its
        // arrows and thumb within what is visible.
        PaintScrollBar(hdc, r, GeometryOf(state, r, look.vertical, enabled), look);
    }
    if (!rects.corner.IsEmpty()) PaintSizeBox(hdc, rects.corner, false);
}

int SetWindowScrollInfo(HWND hwnd, int bar, const SCROLLINFO& info, bool redraw) {
    WindowBars* bars = WindowBarsOf(hwnd);
    if (!bars) return 0;
    ScrollBarState& state = StateOf(*bars, bar);
    ApplyScrollInfo(state.values, info);
    // Only range or page changes can show, hide or disable a bar; a position-only update leaves
    // visibility alone.
    if (info.fMask & (SIF_RANGE | SIF_PAGE)) UpdateVisibility(hwnd, *bars, bar, info.fMask);
    // Repainting is skipped while the bar's style bit is off, i.e. while the bar is hidden.
    if (redraw && (GetWindowStyle(hwnd) & StyleBit(bar))) RepaintBars(hwnd);
    return state.values.pos;
}

BOOL GetWindowScrollInfo(HWND hwnd, int bar, SCROLLINFO& info) {
    if (!IsWindow(hwnd)) return FALSE;
    bool known = AllBars().count(hwnd) != 0;
    // A window with no entry and no style bit for this bar reports no scroll bars. A window with
    // an entry answers even while the bar is hidden.
    if (!known && !(GetWindowStyle(hwnd) & StyleBit(bar))) {
        SetLastError(1447); // ERROR_NO_SCROLLBARS
        return FALSE;
    }
    // At least one SIF_ field must be requested.
    if (!(info.fMask & SIF_ALL)) return FALSE;
    // WindowBarsOf creates the entry here when only the style bit let the call through.
    const ScrollBarState& state = StateOf(*WindowBarsOf(hwnd), bar);
    ReadScrollInfo(state.values, state.ThumbPos(), info);
    return TRUE;
}

BOOL ShowWindowScrollBar(HWND hwnd, int bar, bool show) {
    if (!WindowBarsOf(hwnd)) return FALSE;
    // SB_BOTH changes both bits in one style write, so the frame is recalculated once.
    DWORD bits = bar == SB_BOTH ? (WS_HSCROLL | WS_VSCROLL) : StyleBit(bar);
    SetStyleBits(hwnd, bits, show);
    return TRUE;
}

BOOL EnableWindowScrollBar(HWND hwnd, int bar, UINT arrows) {
    WindowBars* bars = WindowBarsOf(hwnd);
    if (!bars) return FALSE;
    bool changed = false;
    for (int one : {SB_HORZ, SB_VERT}) {
        if (bar != SB_BOTH && bar != one) continue;
        ScrollBarState& state = StateOf(*bars, one);
        // Only the ESB_DISABLE_BOTH bits are kept. The call returns TRUE only when some selected
        // bar's arrows actually changed, and repaints only then.
        UINT wanted = arrows & ESB_DISABLE_BOTH;
        changed |= state.disabledArrows != wanted;
        state.disabledArrows = wanted;
    }
    if (changed) RepaintBars(hwnd);
    return changed ? TRUE : FALSE;
}

BOOL GetWindowScrollBarInfo(HWND hwnd, int bar, SCROLLBARINFO& info) {
    WindowBars* bars = WindowBarsOf(hwnd);
    if (!bars) return FALSE;
    WindowBarRects rects = WindowBarRectsOf(hwnd);
    Rect r = IsVerticalBar(bar) ? rects.vert : rects.horz;
    Point origin = WindowOrigin(hwnd);
    // The bar rectangle is reported in screen coordinates.
    info.rcScrollBar = r.Offset(origin.x, origin.y);
    const ScrollBarState& state = StateOf(*bars, bar);
    ScrollGeometry g = GeometryOf(state, r, IsVerticalBar(bar), IsWindowEnabled(hwnd) != 0);
    info.dxyLineButton = g.arrow;
    info.xyThumbTop = g.thumbStart;
    info.xyThumbBottom = g.thumbStart + g.thumbLength;
    // rgstate slots: 0 whole bar, 1 top or left arrow, 2 to 4 page areas and thumb, 5 bottom or
    // right arrow.
    for (DWORD& s : info.rgstate)
        s = 0;
    if (r.IsEmpty()) info.rgstate[0] = STATE_SYSTEM_INVISIBLE;
    if (state.disabledArrows == ESB_DISABLE_BOTH || !IsWindowEnabled(hwnd))
        info.rgstate[0] |= STATE_SYSTEM_UNAVAILABLE;
    if (state.disabledArrows & ESB_DISABLE_LTUP) info.rgstate[1] |= STATE_SYSTEM_UNAVAILABLE;
    if (state.disabledArrows & ESB_DISABLE_RTDN) info.rgstate[5] |= STATE_SYSTEM_UNAVAILABLE;
    // Without a thumb, both page areas and the thumb are reported invisible.
    if (!g.HasThumb()) info.rgstate[2] = info.rgstate[3] = info.rgstate[4] = STATE_SYSTEM_INVISIBLE;
    return TRUE;
}

void InstallWindowScrollBars() {
    for (const Handled& h : kHandlers) {
        user::DefaultHandler current = user::DefaultProcessing().Find(h.message);
        // Skipping an already installed handler keeps Previous from saving this handler as its own
        // predecessor, which would make CallPrevious call itself.
        if (current == h.handler) continue;
        Previous()[h.message] = current;
        user::DefaultProcessing().Set(h.message, h.handler);
    }
}

} // namespace win::controls
