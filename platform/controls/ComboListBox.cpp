// The mouse in the drop-down list of a combo box. The list holds the
// capture while it is open: moving over it selects the item under the
// mouse, a release on an item picks it (the list tells the combo box with
// LBN_SELCHANGE), a press outside closes the list without a choice, and a
// press on its scroll bar lends the capture to the scroll bar meanwhile.
#include "platform/controls/ComboBoxApi.h"
#include "platform/controls/ListBoxApi.h"
#include "platform/controls/ListBoxState.h"

namespace win::controls {

namespace {

Point PointOf(LPARAM lParam) {
    return Point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

bool InClient(const ListBoxState& s, Point p) {
    RECT rc;
    GetClientRect(s.hwnd, &rc);
    return p.x >= rc.left && p.x < rc.right && p.y >= rc.top && p.y < rc.bottom;
}

void HoverSelect(ListBoxState& s, Point p) {
    int index = ListItemAt(s, p);
    if (index >= 0 && index != s.selected) SendMessage(s.hwnd, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void PressOnFrame(ListBoxState& s, Point screen) {
    LPARAM where = MAKELPARAM(static_cast<WORD>(screen.x), static_cast<WORD>(screen.y));
    LRESULT hit = SendMessage(s.hwnd, WM_NCHITTEST, 0, where);
    s.nonClientPress = true;
    ReleaseCapture();
    SendMessage(s.hwnd, WM_NCLBUTTONDOWN, static_cast<WPARAM>(hit), where);
    s.nonClientPress = false;
    if (IsWindow(s.hwnd) && IsWindowVisible(s.hwnd)) SetCapture(s.hwnd);
}

} // namespace

LRESULT ComboListOnLButtonDown(ListBoxState& s, LPARAM lParam) {
    Point p = PointOf(lParam);
    if (InClient(s, p)) {
        s.tracking = true;
        HoverSelect(s, p);
        return 0;
    }
    Point screen = p;
    ClientToScreen(s.hwnd, &screen);
    RECT window;
    GetWindowRect(s.hwnd, &window);
    if (window.Contains(screen))
        PressOnFrame(s, screen);
    else
        SendMessage(s.combo, CB_SHOWDROPDOWN, FALSE, 0);
    return 0;
}

LRESULT ComboListOnMouseMove(ListBoxState& s, LPARAM lParam) {
    if (s.tracking) return ListOnMouseMove(s, lParam);
    Point p = PointOf(lParam);
    if (InClient(s, p)) HoverSelect(s, p);
    return 0;
}

LRESULT ComboListOnLButtonUp(ListBoxState& s, LPARAM lParam) {
    bool picked = s.tracking && InClient(s, PointOf(lParam)) && s.items.Count() > 0;
    s.tracking = false;
    if (s.trackDirection != 0) KillTimer(s.hwnd, kListScrollTimer);
    s.trackDirection = 0;
    if (picked) ListNotify(s, LBN_SELCHANGE);
    return 0;
}

LRESULT ComboListOnCaptureChanged(ListBoxState& s) {
    ListOnCaptureChanged(s);
    if (!s.nonClientPress && IsWindowVisible(s.hwnd)) SendMessage(s.combo, CB_SHOWDROPDOWN, FALSE, 0);
    return 0;
}

} // namespace win::controls
