// The scroll bar calls: SB_CTL goes to the control through its SBM_
// messages (so that a subclass sees them), SB_HORZ / SB_VERT to the
// window's own bars.
#include "platform/controls/ScrollBarApi.h"

#include "platform/controls/WindowScrollBars.h"

namespace win {
namespace {

// Only the window's own horizontal and vertical bars; SB_CTL and SB_BOTH are handled by each
// caller.
bool IsWindowBar(int bar) {
    return bar == SB_HORZ || bar == SB_VERT;
}

// Sets the thread's last error, then returns FALSE.
BOOL Fail(DWORD error) {
    SetLastError(error);
    return FALSE;
}

} // namespace

// A null SCROLLINFO returns 0 without setting an error. For SB_CTL, the return value is the
// control's answer, its position after the change.
int SetScrollInfo(HWND hwnd, int bar, const SCROLLINFO* info, BOOL redraw) {
    if (!info) return 0;
    if (bar == SB_CTL)
        return static_cast<int>(SendMessage(hwnd, SBM_SETSCROLLINFO, redraw, reinterpret_cast<LPARAM>(info)));
    if (!IsWindowBar(bar)) return Fail(ERROR_INVALID_PARAMETER);
    return controls::SetWindowScrollInfo(hwnd, bar, *info, redraw != 0);
}

BOOL GetScrollInfo(HWND hwnd, int bar, SCROLLINFO* info) {
    if (!info) return Fail(ERROR_INVALID_PARAMETER);
    if (bar == SB_CTL)
        return static_cast<BOOL>(SendMessage(hwnd, SBM_GETSCROLLINFO, 0, reinterpret_cast<LPARAM>(info)));
    if (!IsWindowBar(bar)) return Fail(ERROR_INVALID_PARAMETER);
    return controls::GetWindowScrollInfo(hwnd, bar, *info);
}

// Reads the current position first so it can be returned. A failed read returns 0, which looks the
// same as a previous position of 0.
int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw) {
    SCROLLINFO info;
    info.fMask = SIF_POS;
    if (!GetScrollInfo(hwnd, bar, &info)) return 0;
    int previous = info.nPos;
    info.nPos = pos;
    SetScrollInfo(hwnd, bar, &info, redraw);
    return previous;
}

int GetScrollPos(HWND hwnd, int bar) {
    SCROLLINFO info;
    info.fMask = SIF_POS;
    return GetScrollInfo(hwnd, bar, &info) ? info.nPos : 0;
}

// The difference is taken in 64 bits so it cannot overflow. For example, min -1 and max 0x7FFFFFFF
// give a span of 0x80000000, which fails with error 1448.
BOOL SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, BOOL redraw) {
    if (static_cast<int64_t>(maxPos) - minPos > 0x7FFFFFFF)
        return Fail(1448); // ERROR_INVALID_SCROLLBAR_RANGE
    SCROLLINFO info;
    info.fMask = SIF_RANGE;
    info.nMin = minPos;
    info.nMax = maxPos;
    if (bar == SB_CTL) {
        if (!IsWindow(hwnd)) return FALSE;
        // For a live control, the result is TRUE whatever the control does with the message.
        SendMessage(hwnd, redraw ? SBM_SETRANGEREDRAW : SBM_SETRANGE, static_cast<WPARAM>(minPos), maxPos);
        return TRUE;
    }
    if (!IsWindowBar(bar) || !IsWindow(hwnd)) return Fail(ERROR_INVALID_PARAMETER);
    controls::SetWindowScrollInfo(hwnd, bar, info, redraw != 0);
    return TRUE;
}

// Both outputs are required. On failure, both are set to 0 before FALSE is returned.
BOOL GetScrollRange(HWND hwnd, int bar, int* minPos, int* maxPos) {
    if (!minPos || !maxPos) return Fail(ERROR_INVALID_PARAMETER);
    SCROLLINFO info;
    info.fMask = SIF_RANGE;
    if (!GetScrollInfo(hwnd, bar, &info)) {
        *minPos = *maxPos = 0;
        return FALSE;
    }
    *minPos = info.nMin;
    *maxPos = info.nMax;
    return TRUE;
}

// For SB_CTL, the control window itself is shown or hidden. For a window's bars, SB_BOTH is also
// accepted.
BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show) {
    if (bar == SB_CTL) {
        if (!IsWindow(hwnd)) return FALSE;
        ShowWindow(hwnd, show ? SW_SHOW : SW_HIDE);
        return TRUE;
    }
    if (!IsWindowBar(bar) && bar != SB_BOTH) return Fail(ERROR_INVALID_PARAMETER);
    return controls::ShowWindowScrollBar(hwnd, bar, show != 0);
}

// For SB_CTL, the control's answer is returned: FALSE when the arrows were already in that state.
BOOL EnableScrollBar(HWND hwnd, UINT bars, UINT arrows) {
    int bar = static_cast<int>(bars);
    if (bar == SB_CTL) return static_cast<BOOL>(SendMessage(hwnd, SBM_ENABLE_ARROWS, arrows, 0));
    if (!IsWindowBar(bar) && bar != SB_BOTH) return Fail(ERROR_INVALID_PARAMETER);
    return controls::EnableWindowScrollBar(hwnd, bar, arrows);
}

// OBJID_CLIENT addresses a scroll bar control through its message. The other two object IDs
// address the window's own bars.
BOOL GetScrollBarInfo(HWND hwnd, LONG object, SCROLLBARINFO* info) {
    if (!info) return Fail(ERROR_INVALID_PARAMETER);
    if (object == OBJID_CLIENT)
        return static_cast<BOOL>(SendMessage(hwnd, SBM_GETSCROLLBARINFO, 0, reinterpret_cast<LPARAM>(info)));
    if (object == OBJID_HSCROLL) return controls::GetWindowScrollBarInfo(hwnd, SB_HORZ, *info);
    if (object == OBJID_VSCROLL) return controls::GetWindowScrollBarInfo(hwnd, SB_VERT, *info);
    return Fail(ERROR_INVALID_PARAMETER);
}

} // namespace win
