// The list box's vertical scroll bar: the bar follows the item count, the
// page and the top index; WM_VSCROLL and the wheel move the top index.
#include <algorithm>

#include "platform/controls/ListBoxApi.h"
#include "platform/controls/ListBoxState.h"

#if __has_include("platform/controls/ScrollBarApi.h")
#include "platform/controls/ScrollBarApi.h"
#define GRAVIMO_HAS_SCROLLBARS 1
#endif

namespace win::controls {

namespace {

#ifndef GRAVIMO_HAS_SCROLLBARS
// WM_VSCROLL request codes, until the scroll bar code provides them.
constexpr WORD SB_LINEUP = 0;
constexpr WORD SB_LINEDOWN = 1;
constexpr WORD SB_PAGEUP = 2;
constexpr WORD SB_PAGEDOWN = 3;
constexpr WORD SB_THUMBPOSITION = 4;
constexpr WORD SB_THUMBTRACK = 5;
constexpr WORD SB_TOP = 6;
constexpr WORD SB_BOTTOM = 7;
#endif

} // namespace

void ListUpdateScrollBar(ListBoxState& s) {
    DWORD style = ListBoxStyle(s);
    if (!(style & WS_VSCROLL) || !s.redraw) return;
#ifdef GRAVIMO_HAS_SCROLLBARS
    SCROLLINFO si;
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    if (style & LBS_DISABLENOSCROLL) si.fMask |= SIF_DISABLENOSCROLL;
    si.nMin = 0;
    si.nMax = std::max(0, s.items.Count() - 1);
    si.nPage = static_cast<UINT>(ListPageSize(s));
    si.nPos = s.top;
    SetScrollInfo(s.hwnd, SB_VERT, &si, TRUE);
#endif
}

LRESULT ListOnVScroll(ListBoxState& s, WPARAM wParam) {
    int page = ListPageSize(s);
    switch (LOWORD(wParam)) {
    case SB_LINEUP: ListSetTop(s, s.top - 1); break;
    case SB_LINEDOWN: ListSetTop(s, s.top + 1); break;
    case SB_PAGEUP: ListSetTop(s, s.top - page); break;
    case SB_PAGEDOWN: ListSetTop(s, s.top + page); break;
    case SB_THUMBPOSITION:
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
    int steps = delta / WHEEL_DELTA * static_cast<int>(std::min<UINT>(lines, ListPageSize(s)));
    ListSetTop(s, s.top - steps);
    return 0;
}

} // namespace win::controls
