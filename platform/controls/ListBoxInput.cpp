// Keyboard and mouse of the list box: arrows, pages, Home / End and
// type-ahead by first letter move the selection; a press selects and, with
// the capture, the selection follows the mouse, scrolling on a timer while
// the mouse is above or below the items.
#include <algorithm>

#include "platform/controls/ListBoxApi.h"
#include "platform/controls/ListBoxState.h"

namespace win::controls {

namespace {

// The item a navigation key moves to from the caret; -1 for other keys.
int KeyTarget(const ListBoxState& s, WPARAM vk) {
    int count = s.items.Count();
    int page = ListPageSize(s);
    // With nothing selected the first move selects the caret item itself.
    int from = s.caret;
    int step = s.selected < 0 ? 0 : 1;
    int target = -1;
    switch (vk) {
    case VK_UP:
    case VK_LEFT: target = from - step; break;
    case VK_DOWN:
    case VK_RIGHT: target = from + step; break;
    case VK_PRIOR: target = from - std::max(1, page - 1) * step; break;
    case VK_NEXT: target = from + std::max(1, page - 1) * step; break;
    case VK_HOME: target = 0; break;
    case VK_END: target = count - 1; break;
    default: return -1;
    }
    return std::clamp(target, 0, count - 1);
}

// Selects an item the user moved to and tells the parent when it changed.
void UserSelect(ListBoxState& s, int index) {
    if (index < 0) return;
    if (index == s.selected) {
        ListEnsureVisible(s, index);
        return;
    }
    SendMessage(s.hwnd, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
    ListNotify(s, LBN_SELCHANGE);
}

Point PointOf(LPARAM lParam) {
    return Point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

void StopScrollTimer(ListBoxState& s) {
    if (s.trackDirection != 0) KillTimer(s.hwnd, kListScrollTimer);
    s.trackDirection = 0;
}

} // namespace

LRESULT ListOnKeyDown(ListBoxState& s, WPARAM vk) {
    if (s.items.Count() == 0) return 0;
    UserSelect(s, KeyTarget(s, vk));
    return 0;
}

LRESULT ListOnChar(ListBoxState& s, WPARAM ch) {
    if (ch < 0x20 || s.items.Count() == 0) return 0;
    UserSelect(s, s.items.FindFirstChar(s.caret, static_cast<char32_t>(ch)));
    return 0;
}

LRESULT ListOnLButtonDown(ListBoxState& s, LPARAM lParam, bool doubleClick) {
    if (GetFocus() != s.hwnd) SetFocus(s.hwnd);
    if (!IsWindow(s.hwnd)) return 0;
    int index = ListItemAt(s, PointOf(lParam));
    if (index >= 0) SendMessage(s.hwnd, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
    s.tracking = true;
    SetCapture(s.hwnd);
    if (doubleClick) ListNotify(s, LBN_DBLCLK);
    return 0;
}

LRESULT ListOnMouseMove(ListBoxState& s, LPARAM lParam) {
    if (!s.tracking) return 0;
    int outside = 0;
    int index = ListItemAt(s, PointOf(lParam), &outside);
    bool pastItems = outside > 0 && s.top + ListPageSize(s) < s.items.Count();
    int direction = outside < 0 ? -1 : (pastItems ? 1 : 0);
    if (direction != s.trackDirection) {
        StopScrollTimer(s);
        if (direction != 0) SetTimer(s.hwnd, kListScrollTimer, kListScrollDelay, nullptr);
        s.trackDirection = direction;
    }
    if (index >= 0 && index != s.selected) SendMessage(s.hwnd, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
    return 0;
}

LRESULT ListOnTimer(ListBoxState& s, WPARAM id) {
    if (id != kListScrollTimer || !s.tracking || s.trackDirection == 0) return 0;
    int next = s.trackDirection < 0 ? s.top - 1 : s.top + ListPageSize(s);
    if (s.items.Valid(next)) SendMessage(s.hwnd, LB_SETCURSEL, static_cast<WPARAM>(next), 0);
    return 0;
}

LRESULT ListOnLButtonUp(ListBoxState& s, LPARAM) {
    if (!s.tracking) return 0;
    s.tracking = false;
    StopScrollTimer(s);
    if (GetCapture() == s.hwnd) ReleaseCapture();
    if (s.items.Count() > 0) ListNotify(s, LBN_SELCHANGE);
    return 0;
}

LRESULT ListOnCaptureChanged(ListBoxState& s) {
    s.tracking = false;
    StopScrollTimer(s);
    return 0;
}

} // namespace win::controls
