// The list box's vertical scroll bar: the bar follows the item count, the
// page and the top index; WM_VSCROLL and the wheel move the top index.
#include <algorithm>

#include "platform/controls/ListBoxApi.h"
#include "platform/controls/ListBoxState.h"

#include "platform/controls/ScrollBarApi.h"

namespace win::controls {

// Does nothing without WS_VSCROLL or while redraw is off. For example, 20 items with a page of 7
// give range 0 to 19 with page 7, so the thumb reaches its end at position 13, matching
// ListMaxTop.
void ListUpdateScrollBar(ListBoxState& s) {
    DWORD style = ListBoxStyle(s);
    if (!(style & WS_VSCROLL) || !s.redraw) return;
    SCROLLINFO si;
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    if (style & LBS_DISABLENOSCROLL) si.fMask |= SIF_DISABLENOSCROLL;
    si.nMin = 0;
    si.nMax = std::max(0, s.items.Count() - 1);
    si.nPage = static_cast<UINT>(ListPageSize(s));
    si.nPos = s.top;
    SetScrollInfo(s.hwnd, SB_VERT, &si, TRUE);
}

LRESULT ListOnVScroll(ListBoxState& s, WPARAM wParam) {
    int page = ListPageSize(s);
    switch (LOWORD(wParam)) {
    case SB_LINEUP: ListSetTop(s, s.top - 1); break;
    case SB_LINEDOWN: ListSetTop(s, s.top + 1); break;
    case SB_PAGEUP: ListSetTop(s, s.top - page); break;
    case SB_PAGEDOWN: ListSetTop(s, s.top + page); break;
    case SB_THUMBPOSITION:
    // HIWORD carries only a 16-bit position. ListSetTop clamps it like every other case.
    case SB_THUMBTRACK: ListSetTop(s, HIWORD(wParam)); break;
    case SB_TOP: ListSetTop(s, 0); break;
    case SB_BOTTOM: ListSetTop(s, ListMaxTop(s)); break;
    default: break;
    }
    return 0;
}

LRESULT ListOnMouseWheel(ListBoxState& s, WPARAM wParam) {
    auto delta = static_cast<int16_t>(HIWORD(wParam));
    UINT lines = 3;
    SystemParametersInfo(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    // The notch count is taken first by integer division, so a delta below WHEEL_DELTA scrolls
    // nothing. For example, a delta of 240 with 3 lines and a page of 7 scrolls 6 items up. Lines
    // are capped at one page, and 3 stands if the query leaves it unchanged.
    int steps = delta / WHEEL_DELTA * static_cast<int>(std::min<UINT>(lines, ListPageSize(s)));
    ListSetTop(s, s.top - steps);
    return 0;
}

} // namespace win::controls
