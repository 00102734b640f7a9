// The "scrollbar" control: a horizontal (SBS_HORZ) or vertical (SBS_VERT)
// bar that reports to its parent through WM_HSCROLL / WM_VSCROLL with its own
// handle in lParam, or a size box (SBS_SIZEBOX, SBS_SIZEGRIP).
// Not done yet: a size box does not size its parent when dragged; the
// focused bar shows a focus rectangle on its thumb instead of a blinking one.
#include <memory>

#include "platform/controls/ControlData.h"
#include "platform/controls/ControlRepaint.h"
#include "platform/controls/Controls.h"
#include "platform/controls/ScrollBarPaint.h"
#include "platform/controls/ScrollBarTrack.h"
#include "platform/controls/WindowScrollBars.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiDraw.h"

namespace win {
namespace {

using controls::ScrollBarState;
using controls::ScrollPart;

// Returned for WM_GETDLGCODE so a dialog passes arrow keys to the bar instead of moving focus.
constexpr LRESULT kWantArrows = 0x0001; // DLGC_WANTARROWS

// Per-window state, attached at WM_NCCREATE and freed at WM_NCDESTROY.
struct ScrollBarData {
    ScrollBarState bar;
};

ScrollBarData* DataOf(HWND hwnd) {
    return controls::ControlData<ScrollBarData>(hwnd);
}

bool IsVertical(HWND hwnd) {
    return GetWindowStyle(hwnd) & SBS_VERT;
}

bool IsSizeBox(HWND hwnd) {
    return GetWindowStyle(hwnd) & (SBS_SIZEBOX | SBS_SIZEGRIP);
}

Rect ClientOf(HWND hwnd) {
    Rect r;
    GetClientRect(hwnd, &r);
    return r;
}

// Geometry is recomputed from the current client size, orientation and enabled state on every
// call, so nothing needs updating on resize.
controls::ScrollGeometry GeometryOf(HWND hwnd, const ScrollBarData& data) {
    return controls::GeometryOf(data.bar, ClientOf(hwnd), IsVertical(hwnd), IsWindowEnabled(hwnd) != 0);
}

// A size box is drawn as a box or grip only, with no scroll geometry. For a bar, the focus
// rectangle is drawn 3 pixels inside the thumb, and only when there is a thumb.
void Paint(HWND hwnd, HDC hdc) {
    ScrollBarData* data = DataOf(hwnd);
    if (!data || !hdc) return;
    Rect client = ClientOf(hwnd);
    if (IsSizeBox(hwnd)) {
        controls::PaintSizeBox(hdc, client, GetWindowStyle(hwnd) & SBS_SIZEGRIP);
        return;
    }
    controls::ScrollBarLook look;
    look.vertical = IsVertical(hwnd);
    look.enabled = IsWindowEnabled(hwnd) != 0;
    look.disabledArrows = data->bar.disabledArrows;
    look.pressed = data->bar.pressed;
    controls::ScrollGeometry g = GeometryOf(hwnd, *data);
    controls::PaintScrollBar(hdc, client, g, look);
    if (GetFocus() == hwnd && g.HasThumb()) {
        Rect thumb = controls::PartRect(client, look.vertical, g, ScrollPart::Thumb).Inflate(-3, -3);
        DrawFocusRect(hdc, &thumb);
    }
}

// The position travels in the high word of wParam, so only its low 16 bits reach the parent. The
// bar's handle in lParam tells the parent which control scrolled.
void Notify(HWND hwnd, WORD code, int pos = 0) {
    SendMessage(GetParent(hwnd), IsVertical(hwnd) ? WM_VSCROLL : WM_HSCROLL,
                MAKEWPARAM(code, static_cast<WORD>(pos)), reinterpret_cast<LPARAM>(hwnd));
}

// ---- Handlers ----------------------------------------------------------------

LRESULT OnNcCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
    // A new control's range is empty, unlike a window's bars (0 to 100).
    controls::AttachControlData<ScrollBarData>(hwnd)->bar.values.max = 0;
    // Creation continues only if DefWindowProc's answer is passed on.
    return DefWindowProc(hwnd, WM_NCCREATE, wParam, lParam);
}

// Frees the state first; afterwards DataOf returns null, so later messages get default handling.
LRESULT OnNcDestroy(HWND hwnd, WPARAM wParam, LPARAM lParam) {
    controls::FreeControlData<ScrollBarData>(hwnd);
    return DefWindowProc(hwnd, WM_NCDESTROY, wParam, lParam);
}

// A null SCROLLINFO changes nothing and returns the current position. Otherwise the returned
// position is the one left after ApplyScrollInfo clamps it.
LRESULT OnSetScrollInfo(HWND hwnd, ScrollBarData& data, BOOL redraw, const SCROLLINFO* info) {
    if (!info) return data.bar.values.pos;
    controls::ApplyScrollInfo(data.bar.values, *info);
    if (redraw) controls::Repaint(hwnd);
    return data.bar.values.pos;
}

LRESULT OnGetScrollInfo(const ScrollBarData& data, SCROLLINFO* info) {
    // Fails when the mask requests none of range, page, position or track position. The track
    // position comes from ThumbPos, which covers a drag in progress.
    if (!info || !(info->fMask & SIF_ALL)) return FALSE;
    controls::ReadScrollInfo(data.bar.values, data.bar.ThumbPos(), *info);
    return TRUE;
}

// Builds a position-only SCROLLINFO, so range and page stay as they are. lParam is the redraw
// flag, and the position from before the call is returned.
LRESULT OnSetPos(HWND hwnd, ScrollBarData& data, WPARAM pos, LPARAM redraw) {
    int previous = data.bar.values.pos;
    SCROLLINFO info;
    info.fMask = SIF_POS;
    info.nPos = static_cast<int>(pos);
    OnSetScrollInfo(hwnd, data, static_cast<BOOL>(redraw), &info);
    return previous;
}

// Returns the position from before the call. The new range may clamp the position, so it can
// differ afterwards.
LRESULT OnSetRange(HWND hwnd, ScrollBarData& data, WPARAM minPos, LPARAM maxPos, bool redraw) {
    int previous = data.bar.values.pos;
    SCROLLINFO info;
    info.fMask = SIF_RANGE;
    info.nMin = static_cast<int>(minPos);
    info.nMax = static_cast<int>(maxPos);
    OnSetScrollInfo(hwnd, data, redraw, &info);
    return previous;
}

// Either output pointer may be null; only the non-null ones are written.
LRESULT OnGetRange(const ScrollBarData& data, WPARAM minOut, LPARAM maxOut) {
    if (auto* p = reinterpret_cast<int*>(minOut)) *p = data.bar.values.min;
    if (auto* p = reinterpret_cast<int*>(maxOut)) *p = data.bar.values.max;
    return 0;
}

LRESULT OnEnableArrows(HWND hwnd, ScrollBarData& data, WPARAM arrows) {
    // Only the two arrow bits are kept. Returns FALSE when they already match, so nothing is
    // repainted.
    UINT wanted = static_cast<UINT>(arrows) & ESB_DISABLE_BOTH;
    if (wanted == data.bar.disabledArrows) return FALSE;
    data.bar.disabledArrows = wanted;
    controls::Repaint(hwnd);
    return TRUE;
}

// rgstate follows the header's order. Index 0 is the bar, 1 and 5 are the arrows, and 2 to 4 are
// the page areas and the thumb. Without a thumb, those three are marked invisible, replacing any
// disabled flag.
LRESULT OnGetScrollBarInfo(HWND hwnd, const ScrollBarData& data, SCROLLBARINFO* info) {
    if (!info) return FALSE;
    Rect client = ClientOf(hwnd);
    Point origin{0, 0};
    ClientToScreen(hwnd, &origin);
    // The client rectangle is shifted by the client origin's screen position to give screen
    // coordinates.
    info->rcScrollBar = client.Offset(origin.x, origin.y);
    controls::ScrollGeometry g = GeometryOf(hwnd, data);
    info->dxyLineButton = g.arrow;
    info->xyThumbTop = g.thumbStart;
    info->xyThumbBottom = g.thumbStart + g.thumbLength;
    DWORD off = IsWindowEnabled(hwnd) ? 0 : STATE_SYSTEM_UNAVAILABLE;
    for (DWORD& s : info->rgstate)
        s = off;
    if (data.bar.disabledArrows & ESB_DISABLE_LTUP) info->rgstate[1] |= STATE_SYSTEM_UNAVAILABLE;
    if (data.bar.disabledArrows & ESB_DISABLE_RTDN) info->rgstate[5] |= STATE_SYSTEM_UNAVAILABLE;
    if (!g.HasThumb()) info->rgstate[2] = info->rgstate[3] = info->rgstate[4] = STATE_SYSTEM_INVISIBLE;
    if (!(GetWindowStyle(hwnd) & WS_VISIBLE)) info->rgstate[0] |= STATE_SYSTEM_INVISIBLE;
    return TRUE;
}

LRESULT OnLButtonDown(HWND hwnd, LPARAM lParam) {
    // A size box ignores clicks. A bar with WS_TABSTOP takes focus before tracking starts.
    if (IsSizeBox(hwnd)) return 0;
    if (GetWindowStyle(hwnd) & WS_TABSTOP) SetFocus(hwnd);
    controls::ScrollBarSite site;
    site.hwnd = hwnd;
    site.vertical = IsVertical(hwnd);
    site.notify = GetParent(hwnd);
    site.control = reinterpret_cast<LPARAM>(hwnd);
    // The callbacks look up the window and its data each time they run, so if the bar is
    // destroyed, state yields null instead of a freed pointer.
    site.state = [hwnd]() -> ScrollBarState* {
        ScrollBarData* data = IsWindow(hwnd) ? DataOf(hwnd) : nullptr;
        return data ? &data->bar : nullptr;
    };
    site.screenRect = [hwnd] {
        Point origin{0, 0};
        ClientToScreen(hwnd, &origin);
        return ClientOf(hwnd).Offset(origin.x, origin.y);
    };
    site.repaint = [hwnd] { controls::Repaint(hwnd); };
    Point p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    // lParam holds client coordinates; the tracker is handed screen coordinates, matching
    // screenRect.
    ClientToScreen(hwnd, &p);
    controls::TrackScrollBar(site, p);
    return 0;
}

// Arrow keys, Page Up / Down, Home and End scroll a focused bar; the key's
// release ends the scroll.
LRESULT OnKeyDown(HWND hwnd, WPARAM vk) {
    // A size box does not scroll, so it ignores keys. Other keys are left alone.
    if (IsSizeBox(hwnd)) return 0;
    switch (vk) {
    case VK_UP:
    case VK_LEFT: Notify(hwnd, SB_LINEUP); break;
    case VK_DOWN:
    case VK_RIGHT: Notify(hwnd, SB_LINEDOWN); break;
    case VK_PRIOR: Notify(hwnd, SB_PAGEUP); break;
    case VK_NEXT: Notify(hwnd, SB_PAGEDOWN); break;
    case VK_HOME: Notify(hwnd, SB_TOP); break;
    case VK_END: Notify(hwnd, SB_BOTTOM); break;
    default: break;
    }
    return 0;
}

// Only the keys that started a scroll send SB_ENDSCROLL, so the parent gets one end per key press.
LRESULT OnKeyUp(HWND hwnd, WPARAM vk) {
    if (IsSizeBox(hwnd)) return 0;
    switch (vk) {
    case VK_UP:
    case VK_LEFT:
    case VK_DOWN:
    case VK_RIGHT:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_HOME:
    case VK_END: Notify(hwnd, SB_ENDSCROLL); break;
    default: break;
    }
    return 0;
}

// Also used for WM_ENABLE, since both focus and the enabled state change how the bar is drawn.
LRESULT OnFocusChange(HWND hwnd) {
    controls::Repaint(hwnd);
    return 0;
}

LRESULT ScrollBarProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) return OnNcCreate(hwnd, wParam, lParam);
    ScrollBarData* data = DataOf(hwnd);
    // Messages before WM_NCCREATE or after the state is freed get default handling only.
    if (!data) return DefWindowProc(hwnd, message, wParam, lParam);
    switch (message) {
    case WM_NCDESTROY: return OnNcDestroy(hwnd, wParam, lParam);
    case WM_PAINT: controls::PaintFromMessage(hwnd, [hwnd](HDC hdc) { Paint(hwnd, hdc); }); return 0;
    // WM_PRINTCLIENT brings its DC in wParam; Paint returns early if that is null.
    case WM_PRINTCLIENT: Paint(hwnd, reinterpret_cast<HDC>(wParam)); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_ENABLE: return OnFocusChange(hwnd);
    case WM_SETFOCUS:
    case WM_KILLFOCUS: return OnFocusChange(hwnd);
    // The bar asks for arrow keys, as with kWantArrows above.
    case WM_GETDLGCODE: return kWantArrows;
    case WM_LBUTTONDOWN:
    // A double click is treated as a second press. CS_DBLCLKS at registration is what turns it
    // into this message.
    case WM_LBUTTONDBLCLK: return OnLButtonDown(hwnd, lParam);
    case WM_KEYDOWN: return OnKeyDown(hwnd, wParam);
    case WM_KEYUP: return OnKeyUp(hwnd, wParam);
    case SBM_SETSCROLLINFO:
        return OnSetScrollInfo(hwnd, *data, static_cast<BOOL>(wParam),
                               reinterpret_cast<const SCROLLINFO*>(lParam));
    case SBM_GETSCROLLINFO: return OnGetScrollInfo(*data, reinterpret_cast<SCROLLINFO*>(lParam));
    case SBM_SETPOS: return OnSetPos(hwnd, *data, wParam, lParam);
    case SBM_GETPOS: return data->bar.values.pos;
    // The two range messages differ only in whether the bar is repainted.
    case SBM_SETRANGE: return OnSetRange(hwnd, *data, wParam, lParam, false);
    case SBM_SETRANGEREDRAW: return OnSetRange(hwnd, *data, wParam, lParam, true);
    case SBM_GETRANGE: return OnGetRange(*data, wParam, lParam);
    case SBM_ENABLE_ARROWS: return OnEnableArrows(hwnd, *data, wParam);
    case SBM_GETSCROLLBARINFO:
        return OnGetScrollBarInfo(hwnd, *data, reinterpret_cast<SCROLLBARINFO*>(lParam));
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

} // namespace

// Registering the control class also installs the handling of windows' own scroll bars.
void RegisterScrollBarClass() {
    WNDCLASSEX wc = controls::ControlClass(
        "ScrollBar", ScrollBarProc, CS_GLOBALCLASS | CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW | CS_PARENTDC);
    RegisterClassEx(&wc);
    controls::InstallWindowScrollBars();
}

} // namespace win
