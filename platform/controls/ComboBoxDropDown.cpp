// Opening and closing the drop-down list, the keyboard and the mouse of the
// combo box. Notification order follows Win32: CBN_DROPDOWN before the
// list shows; on closing CBN_SELENDOK or CBN_SELENDCANCEL, then
// CBN_CLOSEUP, then CBN_SELCHANGE for a new choice, and only then does the
// edit show the chosen text. A press on the button (anywhere for
// CBS_DROPDOWNLIST) opens the list and keeps the capture until release; a
// drag into the list hands the capture to it.
#include <algorithm>

#include "platform/controls/ComboBoxApi.h"
#include "platform/controls/ComboBoxState.h"
#include "platform/controls/ListBoxApi.h"
#include "platform/controls/ListControlsCommon.h"

namespace win::controls {

namespace {

// LB_GETCURSEL gives a negative value (LB_ERR) when nothing is selected, so callers test for sel
// >= 0 before they use the index.
int ListSelection(const ComboBoxState& s) {
    return static_cast<int>(SendMessage(s.list, LB_GETCURSEL, 0, 0));
}

// The text in the edit picks the list's selection as the list opens.
void SelectEditTextInList(ComboBoxState& s) {
    std::string text = GetWindowTextString(s.edit);
    // Empty edit text sends LB_ERR to LB_SETCURSEL, which clears the list's selection. Otherwise
    // LB_FINDSTRING with a start of -1 searches the whole list for the first item that begins with
    // the text.
    LRESULT match = text.empty() ? LB_ERR
                                 : SendMessage(s.list, LB_FINDSTRING, static_cast<WPARAM>(-1),
                                               reinterpret_cast<LPARAM>(text.c_str()));
    SendMessage(s.list, LB_SETCURSEL, static_cast<WPARAM>(match), 0);
}

int ListHeight(const ComboBoxState& s, int comboHeight) {
    int itemHeight = std::max(1, static_cast<int>(SendMessage(s.list, LB_GETITEMHEIGHT, 0, 0)));
    int count = static_cast<int>(SendMessage(s.list, LB_GETCOUNT, 0, 0));
    int frame = 2; // WS_BORDER above and below
    // For example, with droppedHeight 150, a combo 21 high and items 16 high: (150 - 21 - 2) / 16
    // = 7 rows. Twenty items give 7 * 16 + 2 = 114, three items give 50, and an empty list still
    // gets one row, 18.
    int rows = std::max(1, (s.droppedHeight - comboHeight - frame) / itemHeight);
    // Here the height is not whole rows. With the numbers above, 20 items give min(129, 322) =
    // 129, and 0 items give max(18, 2) = 18.
    if (ComboStyle(s) & CBS_NOINTEGRALHEIGHT)
        return std::max(itemHeight + frame,
                        std::min(s.droppedHeight - comboHeight, count * itemHeight + frame));
    return std::max(1, std::min(rows, count)) * itemHeight + frame;
}

void PlaceList(ComboBoxState& s) {
    RECT window;
    GetWindowRect(s.hwnd, &window);
    // The list is never narrower than the combo box itself, so a droppedWidth of 0 or less means
    // exactly the combo's width.
    int width = std::max(static_cast<int>(window.right - window.left), s.droppedWidth);
    int height = ListHeight(s, window.bottom - window.top);
    int y = window.bottom;
    // The list flips above the combo only when it would pass the bottom of the screen and also
    // fits above. Otherwise it stays below, even if it is clipped.
    if (y + height > GetSystemMetrics(SM_CYSCREEN) && window.top - height >= 0) y = window.top - height;
    SetWindowPos(s.list, HWND_TOPMOST, window.left, y, width, height, SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

// ok chooses between CBN_SELENDOK and CBN_SELENDCANCEL. picked forces CBN_SELCHANGE even when the
// chosen index equals committedSel, as when the user clicks the item that was already chosen. Any
// notification may destroy the window, which is why IsWindow is checked after each one.
void FinishDrop(ComboBoxState& s, bool ok, bool picked) {
    // dropped and openPress are cleared before anything else, and the list is hidden before the
    // capture is released. Because of this, the capture-change handlers find openPress false or
    // the list invisible, and they do not close the list a second time.
    if (!s.dropped) return;
    s.dropped = false;
    s.openPress = false;
    s.buttonPressed = false;
    ComboNotify(s, ok ? CBN_SELENDOK : CBN_SELENDCANCEL);
    if (!IsWindow(s.hwnd)) return;
    // Cancelling puts back the selection from when the list opened, which undoes any hover or
    // arrow-key moves made while it was open.
    if (!ok) SendMessage(s.list, LB_SETCURSEL, static_cast<WPARAM>(s.committedSel), 0);
    SetWindowPos(s.list, nullptr, 0, 0, 0, 0,
                 SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
    HWND capture = GetCapture();
    if (capture == s.list || capture == s.hwnd) ReleaseCapture();
    Redraw(s.hwnd);
    ComboNotify(s, CBN_CLOSEUP);
    if (!ok || !IsWindow(s.hwnd)) return;
    int sel = ListSelection(s);
    // For example, open with committedSel 2, hover to item 5 and press Enter: 5 != 2, so
    // CBN_SELCHANGE is sent. Clicking item 2 again still sends it, through picked.
    if (picked || sel != s.committedSel) {
        s.committedSel = sel;
        ComboNotify(s, CBN_SELCHANGE);
        if (!IsWindow(s.hwnd)) return;
    }
    // The edit text changes only after CBN_SELCHANGE. With no selection, whatever the user typed
    // stays in the edit.
    if (sel >= 0) ComboShowSelection(s);
}

// Moves the list's selection by a key passed on to the list.
void PassKeyToList(ComboBoxState& s, UINT message, WPARAM key) {
    // The flag is saved and restored so nested calls keep the outer value. While it is set,
    // ComboOnListCommand commits a list selection change through ComboUserSelect instead of
    // closing the list.
    bool was = s.keyboardNav;
    s.keyboardNav = true;
    SendMessage(s.list, message, key, 0);
    s.keyboardNav = was;
}

bool IsNavigationKey(WPARAM vk) {
    switch (vk) {
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_HOME:
    case VK_END:
    case VK_LEFT:
    case VK_RIGHT: return true;
    default: return false;
    }
}

Point PointOf(LPARAM lParam) {
    return Point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

} // namespace

void ComboOpen(ComboBoxState& s) {
    if (s.dropped || !IsWindowEnabled(s.hwnd)) return;
    // CBN_DROPDOWN comes before the selection is read and the list is placed, so whatever the
    // parent does in response is reflected when the list shows.
    ComboNotify(s, CBN_DROPDOWN);
    if (!IsWindow(s.hwnd)) return;
    // This is recorded before the edit text moves the list's selection, so a cancel restores the
    // choice from before the list opened.
    s.committedSel = ListSelection(s);
    if (s.edit) SelectEditTextInList(s);
    s.dropped = true;
    PlaceList(s);
    int sel = ListSelection(s);
    // The selected item becomes the top visible row.
    if (sel >= 0) SendMessage(s.list, LB_SETTOPINDEX, static_cast<WPARAM>(sel), 0);
    Redraw(s.hwnd);
}

void ComboClose(ComboBoxState& s, bool ok) {
    FinishDrop(s, ok, false);
}

void ComboUserSelect(ComboBoxState& s, int index) {
    // A negative index, such as LB_ERR from an empty list, changes nothing. This path never closes
    // the list.
    if (index < 0) return;
    s.committedSel = index;
    ComboNotify(s, CBN_SELCHANGE);
    if (IsWindow(s.hwnd)) ComboShowSelection(s);
}

LRESULT ComboOnListCommand(ComboBoxState& s, WORD code) {
    if (code != LBN_SELCHANGE) return 0;
    // keyboardNav separates a key-driven move, where the list stays open and the parent hears at
    // once, from a release on an item of the open list, which closes it as a choice.
    if (s.keyboardNav)
        ComboUserSelect(s, ListSelection(s));
    else
        FinishDrop(s, true, true); // a click on an item of the open list
    return 0;
}

LRESULT ComboOnKeyDown(ComboBoxState& s, WPARAM vk, bool alt) {
    // Alt+Up, Alt+Down and plain F4 toggle the list. With extendedUi, plain Down also opens it,
    // but never closes it.
    bool toggle = (alt && (vk == VK_UP || vk == VK_DOWN)) || (!alt && vk == VK_F4);
    if (toggle || (!s.dropped && s.extendedUi && vk == VK_DOWN)) {
        if (s.dropped) {
            ComboClose(s, true);
        } else {
            ComboOpen(s);
            // The list takes the capture so that its mouse handlers can track the mouse and close
            // on a press outside.
            if (s.dropped) SetCapture(s.list);
        }
        return 0;
    }
    if (s.dropped && (vk == VK_RETURN || vk == VK_ESCAPE)) {
        ComboClose(s, vk == VK_RETURN);
        return 0;
    }
    // Navigation keys reach the list whether it is open or closed. When it is closed, a selection
    // change comes back as keyboard navigation and is committed at once.
    if (IsNavigationKey(vk)) PassKeyToList(s, WM_KEYDOWN, vk);
    return 0;
}

LRESULT ComboOnChar(ComboBoxState& s, WPARAM ch) {
    if (s.edit) return SendMessage(s.edit, WM_CHAR, ch, 0);
    PassKeyToList(s, WM_CHAR, ch);
    return 0;
}

LRESULT ComboOnLButtonDown(ComboBoxState& s, LPARAM lParam) {
    // Focus moves to the edit if there is one, otherwise to the combo itself. This happens before
    // the open-state check, and changing focus may destroy the window, hence the IsWindow test.
    HWND focusTarget = s.edit ? s.edit : s.hwnd;
    if (GetFocus() != focusTarget) SetFocus(focusTarget);
    if (!IsWindow(s.hwnd) || s.dropped) return 0;
    RECT client;
    GetClientRect(s.hwnd, &client);
    // With an edit child, only a press on the button opens the list. For CBS_DROPDOWNLIST, a press
    // anywhere in the client area opens it.
    if (s.edit && !ComboPlacement(client).button.Contains(PointOf(lParam))) return 0;
    s.buttonPressed = true;
    ComboOpen(s);
    // ComboOpen may decline, for instance when the combo is disabled, so the pushed look is
    // undone.
    if (!s.dropped) {
        s.buttonPressed = false;
        return 0;
    }
    s.openPress = true;
    SetCapture(s.hwnd);
    return 0;
}

LRESULT ComboOnMouseMove(ComboBoxState& s, LPARAM lParam) {
    if (!s.openPress || !s.dropped) return 0;
    Point p = PointOf(lParam);
    MapWindowPoints(s.hwnd, s.list, &p, 1);
    RECT listClient;
    GetClientRect(s.list, &listClient);
    if (!listClient.Contains(p)) return 0;
    // Dragged into the list: the list follows the mouse from here on.
    s.openPress = false;
    s.buttonPressed = false;
    Redraw(s.hwnd);
    SetCapture(s.list);
    // A synthesized press at the mapped point makes the list start tracking and select the item
    // under the mouse.
    SendMessage(s.list, WM_LBUTTONDOWN, MK_LBUTTON,
                MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y)));
    return 0;
}

LRESULT ComboOnLButtonUp(ComboBoxState& s) {
    if (!s.openPress) return 0;
    s.openPress = false;
    s.buttonPressed = false;
    Redraw(s.hwnd);
    // A release without dragging hands the capture to the list. The list stays open, and the next
    // press decides: inside picks an item, outside closes.
    if (s.dropped) SetCapture(s.list);
    return 0;
}

LRESULT ComboOnCaptureChanged(ComboBoxState& s, LPARAM newCapture) {
    // Passing the capture to the list is expected. Losing it to any other window while the opening
    // press is held cancels the open list.
    if (!s.openPress || reinterpret_cast<HWND>(newCapture) == s.list) return 0;
    s.openPress = false;
    s.buttonPressed = false;
    if (s.dropped) ComboClose(s, false);
    Redraw(s.hwnd);
    return 0;
}

} // namespace win::controls
