// The arrows of a single-line tab control whose tabs do not fit: an up-down
// control ("msctls_updown32", UDS_HORZ) made as a child at the right end of
// the row the first time the row overflows, shown while it does and hidden
// when the tabs fit again. Its position is the first visible tab; its
// WM_HSCROLL moves the row. Being a real child window, it can be found by
// its class name and subclassed like any other up-down.
#include <algorithm>

#include "platform/controls/ScrollBarApi.h"
#include "platform/controls/TabControlData.h"
#include "platform/controls/UpDownApi.h"

namespace win::controls {
namespace {

constexpr int kScrollerId = 1;

bool Shown(HWND hwnd) {
    return (GetWindowLong(hwnd, GWL_STYLE) & WS_VISIBLE) != 0;
}

void Hide(const TabControlData& data) {
    if (data.scroller && Shown(data.scroller)) ShowWindow(data.scroller, SW_HIDE);
}

HWND CreateScroller(HWND tabs, const Rect& r) {
    return CreateWindowEx(0, UPDOWN_CLASS, "", WS_CHILD | UDS_HORZ, r.left, r.top, r.Width(), r.Height(),
                          tabs, reinterpret_cast<HMENU>(static_cast<uintptr_t>(kScrollerId)), nullptr,
                          nullptr);
}

void Place(HWND scroller, const Rect& r) {
    RECT now;
    GetWindowRect(scroller, &now);
    MapWindowPoints(nullptr, GetParent(scroller), reinterpret_cast<POINT*>(&now), 2);
    if (now != r) MoveWindow(scroller, r.left, r.top, r.Width(), r.Height(), TRUE);
}

} // namespace

void UpdateTabScroller(HWND hwnd, TabControlData& data) {
    if (data.scroller && !IsWindow(data.scroller)) data.scroller = nullptr;
    TabRow row = TabRowOf(hwnd, data);
    data.firstVisible = row.overflow ? std::clamp(data.firstVisible, 0, row.lastFirstVisible) : 0;
    bool multiLine = (GetWindowLong(hwnd, GWL_STYLE) & TCS_MULTILINE) != 0;
    if (!row.overflow || multiLine) {
        Hide(data);
        return;
    }
    if (!data.scroller) data.scroller = CreateScroller(hwnd, row.arrows);
    if (!data.scroller) return;
    Place(data.scroller, row.arrows);
    SendMessage(data.scroller, UDM_SETRANGE32, 0, row.lastFirstVisible);
    SendMessage(data.scroller, UDM_SETPOS32, 0, data.firstVisible);
    if (!Shown(data.scroller)) ShowWindow(data.scroller, SW_SHOWNA);
}

bool ScrollTabsFrom(HWND hwnd, TabControlData& data, WPARAM wParam, LPARAM lParam) {
    if (!data.scroller || reinterpret_cast<HWND>(lParam) != data.scroller) return false;
    if (LOWORD(wParam) != SB_THUMBPOSITION) return false;
    int first = static_cast<int16_t>(HIWORD(wParam));
    if (first == data.firstVisible) return false;
    data.firstVisible = first;
    UpdateTabScroller(hwnd, data);
    return true;
}

} // namespace win::controls
