// DefWindowProc's part for painting and the non-client area: frame sizes,
// hit-testing, frame painting, WM_PRINT, system commands, and the caption
// buttons. The move and size loops are in MoveSizeLoop.cpp.
#include <string>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/RegionObject.h"
#include "platform/user/FramePainter.h"
#include "platform/user/Icon.h"
#include "platform/user/NonClient.h"
#include "platform/user/PaintState.h"
#include "platform/user/Painting.h"

namespace win::user {
namespace {

// Window rectangle in screen coordinates gives only the size here; the layout it produces is
// relative to the window's top-left, which is what hit-testing and frame painting expect.
FrameLayout LayoutOf(HWND hwnd, const FrameStyle& style) {
    Rect window = ScreenWindowRect(hwnd);
    return LayOutFrame(style, {window.Width(), window.Height()});
}

// The buffer is zeroed first, so a window without text gives an empty string; longer text is cut
// to fit the 512-character buffer.
std::string WindowTextOf(HWND hwnd) {
    char text[512] = {};
    GetWindowText(hwnd, text, sizeof text);
    return text;
}

// With calcValid set, lParam points to NCCALCSIZE_PARAMS and only rgrc[0] is rewritten; otherwise
// it is a bare RECT. The layout's client rectangle is relative to the window, so it is shifted by
// the proposed origin: proposed (100,50)-(400,350) with a layout client of (4,30)-(296,296)
// becomes (104,80)-(396,346). A null lParam is left alone.
LRESULT OnNcCalcSize(HWND hwnd, WPARAM calcValid, LPARAM lParam) {
    if (!lParam) return 0;
    RECT* proposed =
        calcValid ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0] : reinterpret_cast<RECT*>(lParam);
    FrameLayout layout = LayOutFrame(FrameStyleOf(hwnd), {proposed->Width(), proposed->Height()});
    *proposed = layout.client.Offset(proposed->left, proposed->top);
    return 0;
}

// lParam is a screen point; it is made window-relative so it can be tested against the window
// region and the frame layout.
LRESULT OnNcHitTest(HWND hwnd, LPARAM lParam) {
    Rect window = ScreenWindowRect(hwnd);
    Point p{GET_X_LPARAM(lParam) - window.left, GET_Y_LPARAM(lParam) - window.top};
    Window* record = FindWindowRecord(hwnd);
    // A point outside the window's region is HTNOWHERE before any frame part is tried.
    if (record)
        if (std::optional<gdi::Region> shape = WindowRegionOf(*record); shape && !shape->Contains(p))
            return HTNOWHERE;
    FrameStyle style = FrameStyleOf(hwnd);
    return HitTestFrame(style, LayoutOf(hwnd, style), p);
}

// The caption icon is taken from the first one set: small icon from WM_SETICON, big icon, class
// small icon, class icon. look.text points into text, so the caller must keep that string alive
// until PaintFrame returns.
FrameLook LookOf(HWND hwnd, const PaintState& state, const std::string& text) {
    FrameLook look;
    look.active = state.active;
    look.pressed = state.pressedButton;
    look.icon = state.smallIcon ? state.smallIcon : state.bigIcon;
    if (!look.icon) look.icon = reinterpret_cast<HICON>(GetClassLongPtr(hwnd, GCLP_HICONSM));
    if (!look.icon) look.icon = reinterpret_cast<HICON>(GetClassLongPtr(hwnd, GCLP_HICON));
    look.text = text.c_str();
    look.maximized = IsZoomed(hwnd) != 0;
    look.minimized = IsIconic(hwnd) != 0;
    return look;
}

void DrawFrameOn(HWND hwnd, HDC hdc) {
    Window* record = FindWindowRecord(hwnd);
    // No record or a failed GetDCEx means nothing is drawn; ReleaseDC is still called by the
    // caller.
    if (!record || !hdc) return;
    FrameStyle style = FrameStyleOf(hwnd);
    std::string text = WindowTextOf(hwnd);
    PaintFrame(hdc, style, LayoutOf(hwnd, style), LookOf(hwnd, PaintStateOf(*record), text));
}

// WM_NCPAINT's wParam 0 or 1 means no clip region (the whole frame); anything above 1 is taken as
// a region handle.
LRESULT OnNcPaint(HWND hwnd, WPARAM region) {
    HRGN clip = nullptr;
    if (region > 1) {
        // GetDCEx takes over the region it gets; WM_NCPAINT's belongs to the
        // sender, so hand over a copy.
        clip = CreateRectRgn(0, 0, 0, 0);
        CombineRgn(clip, reinterpret_cast<HRGN>(region), nullptr, RGN_COPY);
    }
    // DCX_INTERSECTRGN is only asked for when a copy was made, so GetDCEx never receives a null
    // region to intersect with.
    HDC hdc = GetDCEx(hwnd, clip, DCX_WINDOW | DCX_USESTYLE | (clip ? DCX_INTERSECTRGN : 0));
    DrawFrameOn(hwnd, hdc);
    ReleaseDC(hwnd, hdc);
    return 0;
}

// The active flag drives how the caption is drawn; a visible window's whole frame is painted at
// once. TRUE is returned in every case, so the activation change always goes ahead.
LRESULT OnNcActivate(HWND hwnd, WPARAM active) {
    Window* record = FindWindowRecord(hwnd);
    if (!record) return TRUE;
    PaintStateOf(*record).active = active != 0;
    if (GetWindowStyle(hwnd) & WS_VISIBLE) OnNcPaint(hwnd, 1);
    return TRUE;
}

LRESULT OnEraseBackground(HWND hwnd, HDC hdc) {
    auto brush = static_cast<uintptr_t>(GetClassLongPtr(hwnd, GCLP_HBRBACKGROUND));
    // A class without a background brush reports that nothing was erased (0), which leaves the
    // erasing to the window.
    if (!brush) return 0;
    // A class brush below 32 is a system colour index plus one.
    HBRUSH handle =
        brush <= 31 ? GetSysColorBrush(static_cast<int>(brush) - 1) : reinterpret_cast<HBRUSH>(brush);
    Rect client;
    GetClientRect(hwnd, &client);
    FillRect(hdc, &client, handle);
    return 1;
}

// BeginPaint and EndPaint with nothing drawn in between validate the update region, so the queue
// stops producing WM_PAINT for this window.
LRESULT OnPaint(HWND hwnd) {
    PAINTSTRUCT ps;
    BeginPaint(hwnd, &ps);
    EndPaint(hwnd, &ps);
    return 0;
}

// WM_PRINT: the window draws itself, as it would on the screen, into any DC
// whose origin is the window's top-left.
LRESULT OnPrint(HWND hwnd, HDC hdc, LPARAM flags) {
    if ((flags & PRF_CHECKVISIBLE) && !IsWindowVisible(hwnd)) return 0;
    Rect window = ScreenWindowRect(hwnd);
    Rect client = ScreenClientRect(hwnd);
    if (flags & PRF_NONCLIENT) {
        FrameStyle style = FrameStyleOf(hwnd);
        Window* record = FindWindowRecord(hwnd);
        std::string text = WindowTextOf(hwnd);
        if (record) PaintFrame(hdc, style, LayoutOf(hwnd, style), LookOf(hwnd, PaintStateOf(*record), text));
    }
    // The frame was drawn with the DC's own origin at the window's top-left; from here the
    // viewport moves to the client origin and is clipped to the client size, so erase and
    // WM_PRINTCLIENT draw in client coordinates.
    int saved = SaveDC(hdc);
    OffsetViewportOrgEx(hdc, client.left - window.left, client.top - window.top, nullptr);
    IntersectClipRect(hdc, 0, 0, client.Width(), client.Height());
    if (flags & PRF_ERASEBKGND) SendMessage(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(hdc), 0);
    if (flags & PRF_CLIENT) SendMessage(hwnd, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(hdc), flags);
    if (flags & PRF_CHILDREN) {
        // Bottom of the z-order first, so that upper children end on top.
        HWND last = GetWindow(hwnd, GW_CHILD);
        // Walk to the last sibling, which is the bottom of the z-order.
        for (HWND next = last; next; next = GetWindow(next, GW_HWNDNEXT))
            last = next;
        for (HWND child = last; child; child = GetWindow(child, GW_HWNDPREV)) {
            if (!(GetWindowStyle(child) & WS_VISIBLE)) continue;
            Rect r = ScreenWindowRect(child);
            int childSaved = SaveDC(hdc);
            // The offset adds to the client offset already in place, so each child draws at its
            // own window position inside the parent's client area; RestoreDC undoes it before the
            // next child.
            OffsetViewportOrgEx(hdc, r.left - client.left, r.top - client.top, nullptr);
            // Children always print frame and client; PRF_CHILDREN passes on when set, so the walk
            // recurses through all descendants.
            SendMessage(child, WM_PRINT, reinterpret_cast<WPARAM>(hdc), flags | PRF_NONCLIENT | PRF_CLIENT);
            RestoreDC(hdc, childSaved);
        }
    }
    RestoreDC(hdc, saved);
    return 0;
}

LRESULT OnSysCommand(HWND hwnd, WPARAM command, LPARAM lParam) {
    // The low four bits carry extra data (the edge for SC_SIZE) and are masked for the choice, but
    // the move and size loop gets the full command.
    switch (command & 0xFFF0) {
    case SC_CLOSE: SendMessage(hwnd, WM_CLOSE, 0, 0); return 0;
    case SC_MINIMIZE: ShowWindow(hwnd, SW_MINIMIZE); return 0;
    case SC_MAXIMIZE: ShowWindow(hwnd, SW_MAXIMIZE); return 0;
    case SC_RESTORE: ShowWindow(hwnd, SW_RESTORE); return 0;
    case SC_MOVE: RunMoveSizeLoop(hwnd, command, lParam); return 0;
    case SC_SIZE: RunMoveSizeLoop(hwnd, command, lParam); return 0;
    case SC_KEYMENU:
    case SC_MOUSEMENU:
        // Without a registered handler the menu commands are swallowed.
        if (SystemMenuHook()) SystemMenuHook()(hwnd, command, lParam);
        return 0;
    default: return 0;
    }
}

WPARAM ButtonCommand(HWND hwnd, LRESULT hit) {
    switch (hit) {
    case HTCLOSE: return SC_CLOSE;
    // The same button restores when the window is already in that state.
    case HTMINBUTTON: return IsIconic(hwnd) ? SC_RESTORE : SC_MINIMIZE;
    case HTMAXBUTTON: return IsZoomed(hwnd) ? SC_RESTORE : SC_MAXIMIZE;
    default: return 0;
    }
}

LRESULT OnNcLButtonDown(HWND hwnd, WPARAM hit, LPARAM lParam) {
    auto code = static_cast<LRESULT>(hit);
    // Non-child windows are activated by a caption click; maximized windows are not moved.
    if (code == HTCAPTION) {
        if (!(GetWindowStyle(hwnd) & WS_CHILD)) SetActiveWindow(hwnd);
        if (!IsZoomed(hwnd)) SendMessage(hwnd, WM_SYSCOMMAND, SC_MOVE + HTCAPTION, lParam);
    } else if (code >= HTLEFT && code <= HTBOTTOMRIGHT) {
        // HTLEFT..HTBOTTOMRIGHT run in the same order as WMSZ_LEFT..WMSZ_BOTTOMRIGHT, so HTTOPLEFT
        // (13) - HTLEFT (10) + WMSZ_LEFT (1) = 4, WMSZ_TOPLEFT.
        SendMessage(hwnd, WM_SYSCOMMAND, SC_SIZE + static_cast<WPARAM>(code - HTLEFT + WMSZ_LEFT), lParam);
    } else if (code == HTCLOSE || code == HTMINBUTTON || code == HTMAXBUTTON) {
        FrameStyle style = FrameStyleOf(hwnd);
        // Close is always enabled; minimize and maximize only when the frame style shows the box.
        // The command is sent only when the mouse is released over the button.
        bool enabled = code == HTCLOSE || (code == HTMINBUTTON ? style.minBox : style.maxBox);
        if (enabled && TrackCaptionButton(hwnd, code))
            SendMessage(hwnd, WM_SYSCOMMAND, ButtonCommand(hwnd, code), lParam);
    } else if (code == HTSYSMENU) {
        SendMessage(hwnd, WM_SYSCOMMAND, SC_MOUSEMENU + HTSYSMENU, lParam);
    }
    return 0;
}

LRESULT OnNcLButtonDblClk(HWND hwnd, WPARAM hit, LPARAM lParam) {
    auto code = static_cast<LRESULT>(hit);
    if (code == HTCAPTION) {
        DWORD style = GetWindowStyle(hwnd);
        // A caption double-click restores a maximized or minimized window and otherwise maximizes,
        // only if the style has WS_MAXIMIZEBOX.
        if (IsZoomed(hwnd) || IsIconic(hwnd))
            SendMessage(hwnd, WM_SYSCOMMAND, SC_RESTORE, lParam);
        else if (style & WS_MAXIMIZEBOX)
            SendMessage(hwnd, WM_SYSCOMMAND, SC_MAXIMIZE, lParam);
    } else if (code == HTSYSMENU) {
        SendMessage(hwnd, WM_SYSCOMMAND, SC_CLOSE, lParam);
    }
    return 0;
}

LRESULT OnIcon(HWND hwnd, UINT message, WPARAM which, LPARAM icon) {
    Window* record = FindWindowRecord(hwnd);
    if (!record) return 0;
    PaintState& state = PaintStateOf(*record);
    if (message == WM_GETICON) {
        if (which == ICON_BIG) return reinterpret_cast<LRESULT>(state.bigIcon);
        if (which == ICON_SMALL) return reinterpret_cast<LRESULT>(state.smallIcon);
        // Any other type (ICON_SMALL2) falls back to the big icon when no small one is set.
        return reinterpret_cast<LRESULT>(state.smallIcon ? state.smallIcon : state.bigIcon); // ICON_SMALL2
    }
    // WM_SETICON with any type other than ICON_BIG fills the small slot; the previous handle is
    // returned to the sender.
    HICON& slot = which == ICON_BIG ? state.bigIcon : state.smallIcon;
    HICON previous = slot;
    slot = reinterpret_cast<HICON>(icon);
    if ((GetWindowStyle(hwnd) & WS_VISIBLE) && FrameStyleOf(hwnd).caption) OnNcPaint(hwnd, 1);
    return reinterpret_cast<LRESULT>(previous);
}

// The caption shows the window text: after WM_SETTEXT it is drawn again.
void FrameOwesPaint(HWND hwnd) {
    // Only the frame (window minus client, screen coordinates) is invalidated, not painted now;
    // DefWindowProcPaint returns false for WM_SETTEXT so the rest of the default handling still
    // runs.
    if (!(GetWindowStyle(hwnd) & WS_VISIBLE) || !FrameStyleOf(hwnd).caption) return;
    Rect window = ScreenWindowRect(hwnd);
    gdi::Region frame = gdi::Region(window).Subtract(gdi::Region(ScreenClientRect(hwnd)));
    ApplyRedraw(hwnd, frame, RDW_INVALIDATE | RDW_FRAME | RDW_NOCHILDREN);
}

} // namespace

void RepaintFrame(HWND hwnd) {
    // Draws the whole frame synchronously, outside the update-region bookkeeping.
    OnNcPaint(hwnd, 1);
}

SystemMenuHandler& SystemMenuHook() {
    // Null until the menu code assigns through the returned reference; callers test it before
    // calling.
    static SystemMenuHandler handler = nullptr;
    return handler;
}

// True means *result was set; WM_SETTEXT only schedules a frame repaint and returns false with
// *result untouched.
bool DefWindowProcPaint(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    switch (message) {
    case WM_NCCALCSIZE: *result = OnNcCalcSize(hwnd, wParam, lParam); return true;
    case WM_NCHITTEST: *result = OnNcHitTest(hwnd, lParam); return true;
    case WM_NCPAINT: *result = OnNcPaint(hwnd, wParam); return true;
    case WM_NCACTIVATE: *result = OnNcActivate(hwnd, wParam); return true;
    case WM_PAINT: *result = OnPaint(hwnd); return true;
    case WM_ERASEBKGND: *result = OnEraseBackground(hwnd, reinterpret_cast<HDC>(wParam)); return true;
    case WM_PRINT: *result = OnPrint(hwnd, reinterpret_cast<HDC>(wParam), lParam); return true;
    // By default a window prints no client content.
    case WM_PRINTCLIENT: *result = 0; return true;
    case WM_SYSCOMMAND: *result = OnSysCommand(hwnd, wParam, lParam); return true;
    case WM_NCLBUTTONDOWN: *result = OnNcLButtonDown(hwnd, wParam, lParam); return true;
    case WM_NCLBUTTONDBLCLK: *result = OnNcLButtonDblClk(hwnd, wParam, lParam); return true;
    case WM_GETICON:
    case WM_SETICON: *result = OnIcon(hwnd, message, wParam, lParam); return true;
    case WM_SETTEXT: FrameOwesPaint(hwnd); return false;
    case WM_CLOSE:
        DestroyWindow(hwnd);
        *result = 0;
        return true;
    default: return false;
    }
}

} // namespace win::user
