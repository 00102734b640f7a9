// The "combobox" class: CBS_DROPDOWN (an edit child, a button and a
// drop-down list) and CBS_DROPDOWNLIST (a selection field instead of the
// edit). The list is a popup window of its own ("ComboLBox") shown without
// activation; CB_* messages go on to its LB_* messages and to the edit.
// Not done yet: CBS_SIMPLE (drawn and handled as CBS_DROPDOWN), owner-drawn
// items, CBS_UPPERCASE / CBS_LOWERCASE, CB_DIR, the mouse wheel on a
// closed list.
#include <algorithm>
#include <cstring>
#include <string>

#include "platform/controls/ComboBoxApi.h"
#include "platform/controls/ComboBoxState.h"
#include "platform/controls/Controls.h"
#include "platform/controls/ListBoxApi.h"
#include "platform/controls/ListControlsCommon.h"

namespace win {

namespace controls {

// The state pointer lives in the window's single extra-bytes slot; it is null before WM_NCCREATE
// and after WM_NCDESTROY.
ComboBoxState* ComboBoxFrom(HWND hwnd) {
    return reinterpret_cast<ComboBoxState*>(GetWindowLongPtr(hwnd, 0));
}

// Reads the style from the window on each call, so style changes made after creation are seen.
DWORD ComboStyle(const ComboBoxState& s) {
    return static_cast<DWORD>(GetWindowLong(s.hwnd, GWL_STYLE));
}

bool HasEdit(const ComboBoxState& s) {
    return s.edit != nullptr;
}

// Example: a field height of 18 gives a closed window height of 24.
int ComboWindowHeight(const ComboBoxState& s) {
    return s.fieldHeight + 6;
}

} // namespace controls

namespace {

using controls::ComboBoxFrom;
using controls::ComboBoxState;

// Results come back unchanged, so list errors reach CB_* callers as LB_ERR, which has the same
// value as CB_ERR.
LRESULT ToList(ComboBoxState& s, UINT message, WPARAM wParam, LPARAM lParam) {
    return SendMessage(s.list, message, wParam, lParam);
}

// Returns -1 when the list has no selection.
int ListSelection(ComboBoxState& s) {
    return static_cast<int>(ToList(s, LB_GETCURSEL, 0, 0));
}

// The state is allocated on WM_NCCREATE so every later message finds it; the window owns it until
// OnNcDestroy.
LRESULT OnNcCreate(HWND hwnd, LPARAM lParam) {
    auto* s = new ComboBoxState;
    s->hwnd = hwnd;
    SetWindowLongPtr(hwnd, 0, reinterpret_cast<LONG_PTR>(s));
    return DefWindowProc(hwnd, WM_NCCREATE, 0, lParam);
}

LRESULT OnNcDestroy(HWND hwnd, LPARAM lParam) {
    // The slot is cleared after the delete so any message arriving later finds no state and goes
    // to DefWindowProc in ComboBoxProc.
    delete ComboBoxFrom(hwnd);
    SetWindowLongPtr(hwnd, 0, 0);
    return DefWindowProc(hwnd, WM_NCDESTROY, 0, lParam);
}

LRESULT OnCreate(ComboBoxState& s, LPARAM lParam) {
    auto* cs = reinterpret_cast<CREATESTRUCT*>(lParam);
    // The first field height comes from the default font's metrics, plus two pixels.
    s.fieldHeight = controls::FontMetrics(nullptr).tmHeight + 2;
    controls::ComboCreateParts(s, static_cast<DWORD>(cs->style));
    // Returning -1 fails the window's creation when no list was made.
    if (!s.list) return -1;
    // This resize goes through OnWindowPosChanging, which records cs->cy as the dropped height and
    // shrinks the window; for example cy 150 with field height 18 stores 150 and leaves the window
    // 24 high.
    SetWindowPos(s.hwnd, nullptr, 0, 0, cs->cx, cs->cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    controls::ComboLayout(s);
    return 0;
}

LRESULT OnDestroy(ComboBoxState& s) {
    // The list popup is destroyed explicitly here and its handle cleared.
    if (s.list) DestroyWindow(s.list);
    s.list = nullptr;
    return 0;
}

// The height asked for is the height with the list dropped; the window
// itself keeps the height of its selection field.
LRESULT OnWindowPosChanging(ComboBoxState& s, LPARAM lParam) {
    auto* pos = reinterpret_cast<WINDOWPOS*>(lParam);
    // Any resize to a height other than the closed height is taken as the new dropped height, and
    // the window is held at the closed height.
    if (!(pos->flags & SWP_NOSIZE) && pos->cy != controls::ComboWindowHeight(s)) {
        s.droppedHeight = pos->cy;
        pos->cy = controls::ComboWindowHeight(s);
    }
    return DefWindowProc(s.hwnd, WM_WINDOWPOSCHANGING, 0, lParam);
}

void ApplyFieldHeight(ComboBoxState& s) {
    RECT window;
    GetWindowRect(s.hwnd, &window);
    // The dropped height is saved and put back around the resize so resizing to the new field
    // height cannot replace it.
    int keepDropped = s.droppedHeight;
    SetWindowPos(s.hwnd, nullptr, 0, 0, window.right - window.left, controls::ComboWindowHeight(s),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    s.droppedHeight = keepDropped;
    controls::ComboLayout(s);
    controls::Redraw(s.hwnd);
}

LRESULT OnSetFont(ComboBoxState& s, WPARAM font, LPARAM redraw) {
    s.font = reinterpret_cast<HFONT>(font);
    // The edit gets the caller's redraw flag; the list is not redrawn because it is shown only
    // when dropped.
    if (s.edit) SendMessage(s.edit, WM_SETFONT, font, redraw);
    ToList(s, WM_SETFONT, font, FALSE);
    // The field height follows the new font, and the window is then resized and laid out again.
    s.fieldHeight = controls::FontMetrics(s.font).tmHeight + 2;
    ApplyFieldHeight(s);
    return 0;
}

LRESULT OnSetFocus(ComboBoxState& s) {
    // With an edit the focus moves to it, and s.focused and CBN_SETFOCUS are left untouched here.
    if (s.edit) {
        SetFocus(s.edit);
        return 0;
    }
    s.focused = true;
    controls::Redraw(s.hwnd);
    controls::ComboNotify(s, CBN_SETFOCUS);
    return 0;
}

LRESULT OnKillFocus(ComboBoxState& s, WPARAM newFocus) {
    HWND to = reinterpret_cast<HWND>(newFocus);
    // Nothing happens unless the combo itself holds focus, and focus moving into its own edit is
    // not a loss of focus.
    if (!s.focused || to == s.edit) return 0;
    if (s.dropped) controls::ComboClose(s, false);
    s.focused = false;
    controls::Redraw(s.hwnd);
    controls::ComboNotify(s, CBN_KILLFOCUS);
    return 0;
}

LRESULT OnEnable(ComboBoxState& s, WPARAM enabled) {
    if (s.edit) EnableWindow(s.edit, enabled != 0);
    // Disabling the control closes an open list.
    if (!enabled && s.dropped) controls::ComboClose(s, false);
    controls::Redraw(s.hwnd);
    return 0;
}

LRESULT OnEditCommand(ComboBoxState& s, WORD code) {
    // While s.quietEdit is set, edit notifications are dropped entirely and nothing is forwarded.
    if (s.quietEdit) return 0;
    if (code == controls::kEnUpdate) {
        controls::ComboNotify(s, CBN_EDITUPDATE);
    } else if (code == controls::kEnChange) {
        // Typing clears the selection; an open list shows the first item the
        // text begins with.
        std::string text = GetWindowTextString(s.edit);
        // LB_FINDSTRING with -1 searches the whole list for an item starting with the text; empty
        // text matches nothing.
        int match = text.empty() ? -1
                                 : static_cast<int>(ToList(s, LB_FINDSTRING, static_cast<WPARAM>(-1),
                                                           reinterpret_cast<LPARAM>(text.c_str())));
        // Only an open list selects the match; a closed one has its selection cleared. Example:
        // typing "ap" with item 3 "apple" selects 3 and scrolls it to the top when dropped, or
        // clears the selection with the caret on 3 when closed.
        ToList(s, LB_SETCURSEL, static_cast<WPARAM>(s.dropped ? match : -1), 0);
        ToList(s, LB_SETCARETINDEX, static_cast<WPARAM>(std::max(match, 0)), 0);
        if (match >= 0) ToList(s, LB_SETTOPINDEX, static_cast<WPARAM>(match), 0);
        if (!s.dropped) s.committedSel = -1;
        controls::ComboNotify(s, CBN_EDITCHANGE);
    }
    return 0;
}

LRESULT OnCommand(ComboBoxState& s, WPARAM wParam, LPARAM lParam) {
    HWND from = reinterpret_cast<HWND>(lParam);
    // Commands are routed by the sending window; anything from neither child is ignored.
    if (from && from == s.edit) return OnEditCommand(s, HIWORD(wParam));
    if (from && from == s.list) return controls::ComboOnListCommand(s, HIWORD(wParam));
    return 0;
}

LRESULT OnSetText(ComboBoxState& s, LPARAM lParam) {
    const char* text = reinterpret_cast<const char*>(lParam);
    // A null text is treated as an empty string.
    std::string value = text ? text : "";
    if (s.edit) {
        controls::ComboSetEditText(s, value);
        ToList(s, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
        s.committedSel = -1;
        return TRUE;
    }
    // Without an edit the text must match an item exactly; on a match the selection goes through
    // CB_SETCURSEL so the committed selection and the field are updated.
    LRESULT found =
        ToList(s, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(value.c_str()));
    // When no item matches, CB_ERR is returned and the selection is left as it was.
    if (found == LB_ERR) return CB_ERR;
    SendMessage(s.hwnd, CB_SETCURSEL, static_cast<WPARAM>(found), 0);
    return TRUE;
}

std::string FieldText(ComboBoxState& s) {
    // With an edit the field text is the edit's text; otherwise it is the selected item's text,
    // empty when nothing is selected.
    if (s.edit) return GetWindowTextString(s.edit);
    int sel = ListSelection(s);
    if (sel < 0) return {};
    // A negative length from the list is clamped to zero, so the string is never sized from an
    // error value.
    std::string text(static_cast<size_t>(std::max<LRESULT>(0, ToList(s, LB_GETTEXTLEN, sel, 0))), '\0');
    ToList(s, LB_GETTEXT, static_cast<WPARAM>(sel), reinterpret_cast<LPARAM>(text.data()));
    return text;
}

LRESULT OnGetText(ComboBoxState& s, WPARAM size, LPARAM lParam) {
    char* buffer = reinterpret_cast<char*>(lParam);
    // A null buffer or zero size copies nothing and returns 0.
    if (!buffer || size == 0) return 0;
    std::string text = FieldText(s);
    // The copy is cut to size - 1 characters and always terminated; example: size 5 and "orange"
    // copy "oran" and return 4.
    size_t n = std::min(text.size(), static_cast<size_t>(size) - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return static_cast<LRESULT>(n);
}

LRESULT OnSetCurSel(ComboBoxState& s, WPARAM wParam) {
    int index = static_cast<int>(wParam);
    LRESULT result = ToList(s, LB_SETCURSEL, wParam, 0);
    // LB_SETCURSEL also returns LB_ERR when clearing with -1, so only a failure for a real index
    // is reported as CB_ERR.
    if (result == LB_ERR && index != -1) return CB_ERR;
    // The committed selection is re-read from the list, so a cleared selection records -1.
    s.committedSel = ListSelection(s);
    controls::ComboShowSelection(s);
    return result;
}

LRESULT OnSelectString(ComboBoxState& s, WPARAM wParam, LPARAM lParam) {
    // wParam is the index to search after, passed through unchanged; the match is by prefix.
    LRESULT found = ToList(s, LB_FINDSTRING, wParam, lParam);
    if (found == LB_ERR) return CB_ERR;
    return OnSetCurSel(s, static_cast<WPARAM>(found));
}

LRESULT AfterListChange(ComboBoxState& s, LRESULT result) {
    // Adding, inserting or deleting can move or clear the selection, so the committed selection is
    // re-read afterwards.
    s.committedSel = ListSelection(s);
    controls::Redraw(s.hwnd);
    return result;
}

LRESULT OnResetContent(ComboBoxState& s) {
    ToList(s, LB_RESETCONTENT, 0, 0);
    s.committedSel = -1;
    if (s.edit) controls::ComboSetEditText(s, "");
    controls::Redraw(s.hwnd);
    // Resetting also empties the edit text and clears the committed selection.
    return CB_OKAY;
}

LRESULT OnSetItemHeight(ComboBoxState& s, WPARAM wParam, LPARAM lParam) {
    int height = LOWORD(lParam);
    // Heights from 1 to 255 are accepted; anything else returns CB_ERR.
    if (height == 0 || height > 255) return CB_ERR;
    // Any index other than -1 sets the list's item height; -1 sets the selection field height and
    // resizes the window. Example: -1 with 20 gives a field of 20 and a window of 26.
    if (static_cast<int>(wParam) != -1) return ToList(s, LB_SETITEMHEIGHT, 0, lParam);
    s.fieldHeight = height;
    ApplyFieldHeight(s);
    return CB_OKAY;
}

LRESULT OnGetItemHeight(ComboBoxState& s, WPARAM wParam) {
    if (static_cast<int>(wParam) == -1) return s.fieldHeight;
    return ToList(s, LB_GETITEMHEIGHT, 0, 0);
}

int ComboWidth(ComboBoxState& s) {
    RECT window;
    GetWindowRect(s.hwnd, &window);
    // The dropped width only widens the list; a value narrower than the window has no effect.
    return std::max(static_cast<int>(window.right - window.left), s.droppedWidth);
}

LRESULT OnGetDroppedControlRect(ComboBoxState& s, LPARAM lParam) {
    auto* rect = reinterpret_cast<RECT*>(lParam);
    if (!rect) return CB_ERR;
    RECT window;
    GetWindowRect(s.hwnd, &window);
    *rect = RECT{window.left, window.top, window.left + ComboWidth(s),
                 window.top + std::max(s.droppedHeight, static_cast<int>(window.bottom - window.top))};
    return TRUE;
}

LRESULT OnGetEditSel(ComboBoxState& s, WPARAM wParam, LPARAM lParam) {
    if (!s.edit) return CB_ERR;
    return SendMessage(s.edit, controls::kEmGetSel, wParam, lParam);
}

LRESULT OnSetEditSel(ComboBoxState& s, LPARAM lParam) {
    if (!s.edit) return CB_ERR;
    // Both words are sign-extended so -1 survives: 0xFFFF becomes -1 before being sent to the
    // edit.
    auto start = static_cast<int16_t>(LOWORD(lParam));
    auto end = static_cast<int16_t>(HIWORD(lParam));
    SendMessage(s.edit, controls::kEmSetSel, static_cast<WPARAM>(static_cast<intptr_t>(start)),
                static_cast<LPARAM>(end));
    return TRUE;
}

LRESULT OnLimitText(ComboBoxState& s, WPARAM limit) {
    if (!s.edit) return CB_ERR;
    SendMessage(s.edit, controls::kEmLimitText, limit, 0);
    return TRUE;
}

LRESULT OnShowDropDown(ComboBoxState& s, WPARAM show) {
    if (show && !s.dropped) {
        controls::ComboOpen(s);
        // The mouse is captured by the list only if ComboOpen really dropped it.
        if (s.dropped) SetCapture(s.list);
    } else if (!show && s.dropped) {
        controls::ComboClose(s, false);
    }
    return TRUE;
}

LRESULT OnGetComboBoxInfo(ComboBoxState& s, LPARAM lParam) {
    auto* info = reinterpret_cast<COMBOBOXINFO*>(lParam);
    // The caller's cbSize must match this structure's size exactly.
    if (!info || info->cbSize != sizeof(COMBOBOXINFO)) return FALSE;
    RECT client;
    GetClientRect(s.hwnd, &client);
    // The item and button rectangles are computed from the current client area rather than stored.
    controls::ComboParts parts = controls::ComboPlacement(client);
    info->rcItem = parts.item;
    info->rcButton = parts.button;
    info->stateButton = s.buttonPressed ? STATE_SYSTEM_PRESSED : 0;
    info->hwndCombo = s.hwnd;
    // hwndItem is null when there is no edit.
    info->hwndItem = s.edit;
    info->hwndList = s.list;
    return TRUE;
}

LRESULT OnGetDlgCode(ComboBoxState& s) {
    return controls::kDlgcWantArrows | controls::kDlgcWantChars |
           (s.dropped ? controls::kDlgcWantMessage : 0);
}

LRESULT OnSysKeyDown(ComboBoxState& s, WPARAM vk, LPARAM lParam) {
    // Alt+Up and Alt+Down go to the key handler with the system-key flag set; other system keys
    // get default handling.
    if (vk == VK_UP || vk == VK_DOWN) return controls::ComboOnKeyDown(s, vk, true);
    return DefWindowProc(s.hwnd, WM_SYSKEYDOWN, vk, lParam);
}

LRESULT ForwardColor(ComboBoxState& s, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND parent = GetParent(s.hwnd);
    // The parent's brush is used when it returns one; otherwise default handling picks the colour.
    LRESULT brush = parent ? SendMessage(parent, message, wParam, lParam) : 0;
    return brush ? brush : DefWindowProc(s.hwnd, message, wParam, lParam);
}

// Most CB_* messages map one to one onto the matching LB_* message with their parameters
// unchanged; unknown messages go to DefWindowProc.
LRESULT ComboMessages(ComboBoxState& s, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case CB_ADDSTRING: return AfterListChange(s, ToList(s, LB_ADDSTRING, wParam, lParam));
    case CB_INSERTSTRING: return AfterListChange(s, ToList(s, LB_INSERTSTRING, wParam, lParam));
    case CB_DELETESTRING: return AfterListChange(s, ToList(s, LB_DELETESTRING, wParam, lParam));
    case CB_RESETCONTENT: return OnResetContent(s);
    case CB_GETCOUNT: return ToList(s, LB_GETCOUNT, 0, 0);
    case CB_GETCURSEL: return ToList(s, LB_GETCURSEL, 0, 0);
    case CB_SETCURSEL: return OnSetCurSel(s, wParam);
    case CB_GETLBTEXT: return ToList(s, LB_GETTEXT, wParam, lParam);
    case CB_GETLBTEXTLEN: return ToList(s, LB_GETTEXTLEN, wParam, lParam);
    case CB_FINDSTRING: return ToList(s, LB_FINDSTRING, wParam, lParam);
    case CB_FINDSTRINGEXACT: return ToList(s, LB_FINDSTRINGEXACT, wParam, lParam);
    case CB_SELECTSTRING: return OnSelectString(s, wParam, lParam);
    case CB_GETITEMDATA: return ToList(s, LB_GETITEMDATA, wParam, lParam);
    case CB_SETITEMDATA: return ToList(s, LB_SETITEMDATA, wParam, lParam);
    case CB_GETTOPINDEX: return ToList(s, LB_GETTOPINDEX, 0, 0);
    case CB_SETTOPINDEX: return ToList(s, LB_SETTOPINDEX, wParam, 0);
    case CB_SHOWDROPDOWN: return OnShowDropDown(s, wParam);
    case CB_GETDROPPEDSTATE: return s.dropped ? TRUE : FALSE;
    case CB_GETDROPPEDCONTROLRECT: return OnGetDroppedControlRect(s, lParam);
    case CB_SETITEMHEIGHT: return OnSetItemHeight(s, wParam, lParam);
    case CB_GETITEMHEIGHT: return OnGetItemHeight(s, wParam);
    // The new width is stored and the effective width, never narrower than the window, is
    // returned.
    case CB_SETDROPPEDWIDTH: s.droppedWidth = static_cast<int>(wParam); return ComboWidth(s);
    case CB_GETDROPPEDWIDTH: return ComboWidth(s);
    case CB_SETEXTENDEDUI: s.extendedUi = wParam != 0; return CB_OKAY;
    case CB_GETEXTENDEDUI: return s.extendedUi ? TRUE : FALSE;
    case CB_GETEDITSEL: return OnGetEditSel(s, wParam, lParam);
    case CB_SETEDITSEL: return OnSetEditSel(s, lParam);
    case CB_LIMITTEXT: return OnLimitText(s, wParam);
    case CB_GETCOMBOBOXINFO: return OnGetComboBoxInfo(s, lParam);
    }
    return DefWindowProc(s.hwnd, message, wParam, lParam);
}

LRESULT WindowMessages(ComboBoxState& s, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: return OnCreate(s, lParam);
    case WM_DESTROY: return OnDestroy(s);
    case WM_WINDOWPOSCHANGING: return OnWindowPosChanging(s, lParam);
    case WM_SIZE: controls::ComboLayout(s); return 0;
    case WM_SETFONT: return OnSetFont(s, wParam, lParam);
    case WM_GETFONT: return reinterpret_cast<LRESULT>(s.font);
    case WM_SETTEXT: return OnSetText(s, lParam);
    case WM_GETTEXT: return OnGetText(s, wParam, lParam);
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(FieldText(s).size());
    case WM_PAINT: return controls::PaintMessage(s.hwnd, wParam, controls::PaintComboBox);
    case WM_PRINTCLIENT: return controls::PaintMessage(s.hwnd, wParam, controls::PaintComboBox);
    // Returning 1 reports the background as erased without filling it here.
    case WM_ERASEBKGND: return 1;
    case WM_SETFOCUS: return OnSetFocus(s);
    case WM_KILLFOCUS: return OnKillFocus(s, wParam);
    case WM_ENABLE: return OnEnable(s, wParam);
    case WM_COMMAND: return OnCommand(s, wParam, lParam);
    case WM_GETDLGCODE: return OnGetDlgCode(s);
    case WM_KEYDOWN: return controls::ComboOnKeyDown(s, wParam, false);
    case WM_SYSKEYDOWN: return OnSysKeyDown(s, wParam, lParam);
    case WM_CHAR: return controls::ComboOnChar(s, wParam);
    case WM_LBUTTONDOWN:
    // Double clicks arrive because the class has CS_DBLCLKS and are handled as a second button
    // press.
    case WM_LBUTTONDBLCLK: return controls::ComboOnLButtonDown(s, lParam);
    case WM_MOUSEMOVE: return controls::ComboOnMouseMove(s, lParam);
    case WM_LBUTTONUP: return controls::ComboOnLButtonUp(s);
    case WM_CAPTURECHANGED: return controls::ComboOnCaptureChanged(s, lParam);
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSTATIC: return ForwardColor(s, message, wParam, lParam);
    }
    // Messages this switch does not handle go on to the CB_* dispatcher.
    return ComboMessages(s, message, wParam, lParam);
}

LRESULT ComboBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // WM_NCCREATE is handled before the state lookup because it creates the state; messages before
    // it or after WM_NCDESTROY find no state and get default handling.
    if (!IsWindow(hwnd)) return 0;
    if (message == WM_NCCREATE) return OnNcCreate(hwnd, lParam);
    ComboBoxState* s = ComboBoxFrom(hwnd);
    if (!s) return DefWindowProc(hwnd, message, wParam, lParam);
    if (message == WM_NCDESTROY) return OnNcDestroy(hwnd, lParam);
    return WindowMessages(*s, message, wParam, lParam);
}

} // namespace

BOOL GetComboBoxInfo(HWND combo, COMBOBOXINFO* info) {
    // Fails for an invalid window or a null info pointer; otherwise the control's own answer is
    // returned as TRUE or FALSE.
    if (!IsWindow(combo) || !info) return FALSE;
    return SendMessage(combo, CB_GETCOMBOBOXINFO, 0, reinterpret_cast<LPARAM>(info)) ? TRUE : FALSE;
}

void RegisterComboBoxClass() {
    WNDCLASS wc;
    wc.style = CS_GLOBALCLASS | CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = ComboBoxProc;
    // One pointer-sized slot holds the ComboBoxState pointer read by ComboBoxFrom.
    wc.cbWndExtra = sizeof(void*);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = "combobox";
    RegisterClass(&wc);
}

} // namespace win
