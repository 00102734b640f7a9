// The "listbox" class: single selection, keyboard and mouse, a vertical
// scroll bar, LB_* messages and LBN_* notifications.
// Not done yet: multiple and extended selection, multi-column lists, tab
// stops, owner-drawn items, LBS_WANTKEYBOARDINPUT (WM_VKEYTOITEM /
// WM_CHARTOITEM), LB_DIR, horizontal scrolling.
#include <algorithm>
#include <cstring>

#include "platform/controls/Controls.h"
#include "platform/controls/ListBoxApi.h"
#include "platform/controls/ListBoxState.h"
#include "platform/controls/ListControlsCommon.h"

namespace win {

namespace controls {

// Reads the state pointer that OnNcCreate stored in the window's single extra slot. It is null
// before WM_NCCREATE and after OnNcDestroy clears the slot.
ListBoxState* ListBoxFrom(HWND hwnd) {
    return reinterpret_cast<ListBoxState*>(GetWindowLongPtr(hwnd, 0));
}

DWORD ListBoxStyle(const ListBoxState& s) {
    return static_cast<DWORD>(GetWindowLong(s.hwnd, GWL_STYLE));
}

// Counts only whole rows, and never fewer than one. For example, a client height of 100 with an
// item height of 13 gives 7. A zero item height is treated as 1 so the division cannot fail.
int ListPageSize(const ListBoxState& s) {
    RECT rc;
    GetClientRect(s.hwnd, &rc);
    return std::max(1, static_cast<int>(rc.bottom - rc.top) / std::max(1, s.itemHeight));
}

// For example, 20 items with a page of 7 give 13. When everything fits on one page, the result is
// 0.
int ListMaxTop(const ListBoxState& s) {
    return std::max(0, s.items.Count() - ListPageSize(s));
}

void ListRedraw(ListBoxState& s) {
    if (s.redraw) Redraw(s.hwnd);
}

// Every scroll request (scroll bar, wheel, LB_SETTOPINDEX, ensure-visible) comes through here and
// is clamped. The early return skips the scroll bar update and repaint when nothing moved.
void ListSetTop(ListBoxState& s, int top) {
    top = std::clamp(top, 0, ListMaxTop(s));
    if (top == s.top) return;
    s.top = top;
    ListUpdateScrollBar(s);
    ListRedraw(s);
}

// Scrolls by the smallest amount that puts the item on screen. For example, with a page of 5, top
// 10 and index 17, top becomes 13, so 17 is the last row.
void ListEnsureVisible(ListBoxState& s, int index) {
    if (!s.items.Valid(index)) return;
    int page = ListPageSize(s);
    if (index < s.top)
        ListSetTop(s, index);
    else if (index >= s.top + page)
        ListSetTop(s, index - page + 1);
}

// The row position is relative to the top index, so items scrolled out of view get a negative y or
// a y below the client area. The rectangle spans the full client width.
Rect ListItemRect(const ListBoxState& s, int index) {
    RECT rc;
    GetClientRect(s.hwnd, &rc);
    int y = (index - s.top) * s.itemHeight;
    return Rect{0, y, rc.right, y + s.itemHeight};
}

// For example, with item height 16, page 5, top 10, 12 items and y = 50: row is 3, and top + row =
// 13 is past the end, so outside is 1. The last visible item is min(12, 15) - 1 = 11, so 13 is
// clamped to 11.
int ListItemAt(const ListBoxState& s, Point client, int* outside) {
    int count = s.items.Count();
    int page = ListPageSize(s);
    int row = client.y < 0 ? -1 : client.y / std::max(1, s.itemHeight);
    int where = 0;
    if (client.y < 0)
        where = -1;
    else if (row >= page || s.top + row >= count)
        where = 1;
    if (outside) *outside = where;
    if (count == 0) return -1;
    int lastVisible = std::min(count, s.top + page) - 1;
    return std::clamp(s.top + row, s.top, lastVisible);
}

// Focus and out-of-memory notices are sent whatever the style. Other codes need LBS_NOTIFY. The
// control ID goes in the low word of wParam, the code in the high word, and the list's own handle
// in lParam.
void ListNotify(ListBoxState& s, WORD code) {
    bool always = code == LBN_SETFOCUS || code == LBN_KILLFOCUS || code == LBN_ERRSPACE;
    if (!always && !(ListBoxStyle(s) & LBS_NOTIFY)) return;
    HWND target = s.combo ? s.combo : GetParent(s.hwnd);
    if (!target) return;
    SendMessage(target, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(s.hwnd)), code),
                reinterpret_cast<LPARAM>(s.hwnd));
}

} // namespace controls

namespace {

using controls::ListBoxFrom;
using controls::ListBoxState;

// A null lParam becomes an empty string, so the item handlers never dereference null.
std::string TextParam(LPARAM lParam) {
    const char* text = reinterpret_cast<const char*>(lParam);
    return text ? std::string(text) : std::string();
}

// Trims the window height so the client area holds whole rows. For example, a client height of 100
// with items of 13 leaves a remainder of 9, so the window loses 9 pixels and 7 rows fill it
// exactly. A repeated call then finds a remainder of 0 and returns. It is skipped for drop-down
// lists, LBS_NOINTEGRALHEIGHT, and clients no taller than one row.
void ShrinkToWholeItems(ListBoxState& s) {
    if (s.combo || (controls::ListBoxStyle(s) & LBS_NOINTEGRALHEIGHT)) return;
    RECT client, window;
    GetClientRect(s.hwnd, &client);
    GetWindowRect(s.hwnd, &window);
    int remainder = client.bottom % std::max(1, s.itemHeight);
    if (remainder == 0 || client.bottom <= s.itemHeight) return;
    SetWindowPos(s.hwnd, nullptr, 0, 0, window.right - window.left, window.bottom - window.top - remainder,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Used after the item count, page size or item height changes. The old top index may now exceed
// ListMaxTop, so it is clamped directly and not through ListSetTop, whose early return would skip
// the scroll bar update.
void AfterCountChange(ListBoxState& s) {
    s.top = std::clamp(s.top, 0, controls::ListMaxTop(s));
    controls::ListUpdateScrollBar(s);
    controls::ListRedraw(s);
}

// The state is allocated at WM_NCCREATE so every later message finds it. The first item height
// comes from the default font's metrics until WM_SETFONT or LB_SETITEMHEIGHT replaces it.
LRESULT OnNcCreate(HWND hwnd, LPARAM lParam) {
    auto* s = new ListBoxState;
    s->hwnd = hwnd;
    s->itemHeight = controls::FontMetrics(nullptr).tmHeight;
    SetWindowLongPtr(hwnd, 0, reinterpret_cast<LONG_PTR>(s));
    return DefWindowProc(hwnd, WM_NCCREATE, 0, lParam);
}

// Clearing the slot after the delete makes ListBoxProc pass any later message straight to
// DefWindowProc, not to freed state.
LRESULT OnNcDestroy(HWND hwnd, LPARAM lParam) {
    delete ListBoxFrom(hwnd);
    SetWindowLongPtr(hwnd, 0, 0);
    return DefWindowProc(hwnd, WM_NCDESTROY, 0, lParam);
}

LRESULT OnCreate(ListBoxState& s) {
    ShrinkToWholeItems(s);
    controls::ListUpdateScrollBar(s);
    return 0;
}

LRESULT OnSize(ListBoxState& s) {
    ShrinkToWholeItems(s);
    AfterCountChange(s);
    return 0;
}

// The item height always follows the new font's height, replacing any LB_SETITEMHEIGHT value. The
// final repaint obeys the message's redraw flag even while WM_SETREDRAW has turned painting off.
LRESULT OnSetFont(ListBoxState& s, WPARAM font, LPARAM redraw) {
    s.font = reinterpret_cast<HFONT>(font);
    s.itemHeight = controls::FontMetrics(s.font).tmHeight;
    ShrinkToWholeItems(s);
    AfterCountChange(s);
    if (redraw) controls::Redraw(s.hwnd);
    return 0;
}

LRESULT OnSetFocus(ListBoxState& s) {
    s.focused = true;
    controls::ListRedraw(s);
    controls::ListNotify(s, LBN_SETFOCUS);
    return 0;
}

LRESULT OnKillFocus(ListBoxState& s) {
    s.focused = false;
    controls::ListRedraw(s);
    controls::ListNotify(s, LBN_KILLFOCUS);
    return 0;
}

// ListUpdateScrollBar does nothing while redraw is off, so turning it back on brings the bar up to
// date before the unconditional repaint.
LRESULT OnSetRedraw(ListBoxState& s, WPARAM on) {
    s.redraw = on != 0;
    if (s.redraw) {
        controls::ListUpdateScrollBar(s);
        controls::Redraw(s.hwnd);
    }
    return 0;
}

// With LBS_SORT the item goes after any equal texts; otherwise it is appended. The selection moves
// down one when the new item lands at or before it. For example, with selected 2 and the item
// inserted at 1, selected becomes 3. An appended item is the last one, so it leaves the selection
// alone.
LRESULT OnAddString(ListBoxState& s, LPARAM lParam) {
    int index = (controls::ListBoxStyle(s) & LBS_SORT) ? s.items.InsertSorted(TextParam(lParam))
                                                       : s.items.Insert(-1, TextParam(lParam));
    if (s.selected >= index && index < s.items.Count() - 1) ++s.selected;
    AfterCountChange(s);
    return index;
}

// Accepts -1 through Count. -1 appends, and Count also inserts at the end. LBS_SORT is not applied
// here, so the caller's position stands.
LRESULT OnInsertString(ListBoxState& s, WPARAM wParam, LPARAM lParam) {
    int at = static_cast<int>(wParam);
    if (at < -1 || at > s.items.Count()) return LB_ERR;
    int index = s.items.Insert(at, TextParam(lParam));
    if (s.selected >= index && index < s.items.Count() - 1) ++s.selected;
    AfterCountChange(s);
    return index;
}

// Deleting the selected item clears the selection, and items after it shift down one. The caret
// shifts too and is then clamped into range, becoming 0 when the list empties. For example, caret
// 4 with index 2 deleted gives 3. Returns the remaining count.
LRESULT OnDeleteString(ListBoxState& s, WPARAM wParam) {
    int index = static_cast<int>(wParam);
    if (!s.items.Valid(index)) return LB_ERR;
    s.items.Delete(index);
    if (s.selected == index)
        s.selected = -1;
    else if (s.selected > index)
        --s.selected;
    if (s.caret > index) --s.caret;
    s.caret = std::clamp(s.caret, 0, std::max(0, s.items.Count() - 1));
    AfterCountChange(s);
    return s.items.Count();
}

// Top is reset here as well, though AfterCountChange would clamp it to 0 anyway for an empty list.
LRESULT OnResetContent(ListBoxState& s) {
    s.items.Clear();
    s.selected = -1;
    s.caret = 0;
    s.top = 0;
    AfterCountChange(s);
    return LB_OKAY;
}

// -1 clears the selection and, as the classic message does, still returns LB_ERR. It repaints only
// if something was selected. A valid index also moves the caret and scrolls it into view.
LRESULT OnSetCurSel(ListBoxState& s, WPARAM wParam) {
    int index = static_cast<int>(wParam);
    if (index == -1) {
        if (s.selected != -1) controls::ListRedraw(s);
        s.selected = -1;
        return LB_ERR;
    }
    if (!s.items.Valid(index)) return LB_ERR;
    s.selected = index;
    s.caret = index;
    controls::ListEnsureVisible(s, index);
    controls::ListRedraw(s);
    return index;
}

// Copies the text with its terminator, so the buffer must hold LB_GETTEXTLEN + 1 bytes. Returns
// the length without the terminator.
LRESULT OnGetText(ListBoxState& s, WPARAM wParam, LPARAM lParam) {
    int index = static_cast<int>(wParam);
    char* buffer = reinterpret_cast<char*>(lParam);
    if (!s.items.Valid(index) || !buffer) return LB_ERR;
    const std::string& text = s.items.At(index).text;
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return static_cast<LRESULT>(text.size());
}

LRESULT OnGetTextLen(ListBoxState& s, WPARAM wParam) {
    int index = static_cast<int>(wParam);
    return s.items.Valid(index) ? static_cast<LRESULT>(s.items.At(index).text.size()) : LB_ERR;
}

// wParam is the item to start after; the search wraps round and -1 starts at the top. Matching
// ignores ASCII case.
LRESULT OnFindString(ListBoxState& s, WPARAM wParam, LPARAM lParam, bool exact) {
    std::string text = TextParam(lParam);
    int found = exact ? s.items.FindExact(static_cast<int>(wParam), text)
                      : s.items.FindPrefix(static_cast<int>(wParam), text);
    return found < 0 ? LB_ERR : found;
}

// Selects through LB_SETCURSEL so the caret and scrolling follow, as for any selection. No
// LBN_SELCHANGE is sent from here.
LRESULT OnSelectString(ListBoxState& s, WPARAM wParam, LPARAM lParam) {
    LRESULT found = OnFindString(s, wParam, lParam, false);
    if (found == LB_ERR) return LB_ERR;
    return SendMessage(s.hwnd, LB_SETCURSEL, static_cast<WPARAM>(found), 0);
}

// The index must name an existing item, but ListSetTop may still place top earlier. For example,
// asking for the last item scrolls only to ListMaxTop.
LRESULT OnSetTopIndex(ListBoxState& s, WPARAM wParam) {
    int index = static_cast<int>(wParam);
    if (!s.items.Valid(index)) return LB_ERR;
    controls::ListSetTop(s, index);
    return LB_OKAY;
}

// Only the low word of lParam counts, and it must be 1 through 255.
LRESULT OnSetItemHeight(ListBoxState& s, LPARAM lParam) {
    int height = LOWORD(lParam);
    if (height == 0 || height > 255) return LB_ERR;
    s.itemHeight = height;
    ShrinkToWholeItems(s);
    AfterCountChange(s);
    return LB_OKAY;
}

// An empty list still answers index 0 with the first row's rectangle.
LRESULT OnGetItemRect(ListBoxState& s, WPARAM wParam, LPARAM lParam) {
    int index = static_cast<int>(wParam);
    RECT* rect = reinterpret_cast<RECT*>(lParam);
    if (!rect || (!s.items.Valid(index) && !(index == 0 && s.items.Count() == 0))) return LB_ERR;
    *rect = controls::ListItemRect(s, index);
    return LB_OKAY;
}

// The low word is the nearest visible item (0 for an empty list). The high word is 1 when the
// point lies left or right of the client area, above or below the items, or the list is empty.
LRESULT OnItemFromPoint(ListBoxState& s, LPARAM lParam) {
    Point p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    int outside = 0;
    int index = controls::ListItemAt(s, p, &outside);
    RECT rc;
    GetClientRect(s.hwnd, &rc);
    bool out = outside != 0 || p.x < 0 || p.x >= rc.right || index < 0;
    return MAKELONG(static_cast<WORD>(std::max(index, 0)), out ? 1 : 0);
}

LRESULT OnGetItemData(ListBoxState& s, WPARAM wParam) {
    int index = static_cast<int>(wParam);
    return s.items.Valid(index) ? static_cast<LRESULT>(s.items.At(index).data) : LB_ERR;
}

LRESULT OnSetItemData(ListBoxState& s, WPARAM wParam, LPARAM lParam) {
    int index = static_cast<int>(wParam);
    if (!s.items.Valid(index)) return LB_ERR;
    s.items.At(index).data = static_cast<ULONG_PTR>(lParam);
    return LB_OKAY;
}

// With single selection, an item is selected only when it is the current selection.
LRESULT OnGetSel(ListBoxState& s, WPARAM wParam) {
    int index = static_cast<int>(wParam);
    if (!s.items.Valid(index)) return LB_ERR;
    return index == s.selected ? 1 : 0;
}

LRESULT OnSetCaretIndex(ListBoxState& s, WPARAM wParam) {
    int index = static_cast<int>(wParam);
    if (!s.items.Valid(index)) return LB_ERR;
    s.caret = index;
    controls::ListEnsureVisible(s, index);
    controls::ListRedraw(s);
    return LB_OKAY;
}

// Keeps arrow keys and characters from dialog navigation so they reach ListOnKeyDown and
// ListOnChar.
LRESULT OnGetDlgCode() {
    return controls::kDlgcWantArrows | controls::kDlgcWantChars;
}

// Messages with no case here fall through to DefWindowProc.
LRESULT ListMessages(ListBoxState& s, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case LB_ADDSTRING: return OnAddString(s, lParam);
    case LB_INSERTSTRING: return OnInsertString(s, wParam, lParam);
    case LB_DELETESTRING: return OnDeleteString(s, wParam);
    case LB_RESETCONTENT: return OnResetContent(s);
    case LB_GETCOUNT: return s.items.Count();
    case LB_GETCURSEL: return s.selected;
    case LB_SETCURSEL: return OnSetCurSel(s, wParam);
    case LB_GETSEL: return OnGetSel(s, wParam);
    case LB_GETTEXT: return OnGetText(s, wParam, lParam);
    case LB_GETTEXTLEN: return OnGetTextLen(s, wParam);
    case LB_FINDSTRING: return OnFindString(s, wParam, lParam, false);
    case LB_FINDSTRINGEXACT: return OnFindString(s, wParam, lParam, true);
    case LB_SELECTSTRING: return OnSelectString(s, wParam, lParam);
    case LB_GETTOPINDEX: return s.top;
    case LB_SETTOPINDEX: return OnSetTopIndex(s, wParam);
    case LB_GETITEMHEIGHT: return s.itemHeight;
    case LB_SETITEMHEIGHT: return OnSetItemHeight(s, lParam);
    case LB_GETITEMRECT: return OnGetItemRect(s, wParam, lParam);
    case LB_ITEMFROMPOINT: return OnItemFromPoint(s, lParam);
    case LB_GETITEMDATA: return OnGetItemData(s, wParam);
    case LB_SETITEMDATA: return OnSetItemData(s, wParam, lParam);
    case LB_GETCARETINDEX: return s.caret;
    case LB_SETCARETINDEX: return OnSetCaretIndex(s, wParam);
    case LB_SETSEL: return LB_ERR; // single selection only
    case LB_GETSELCOUNT: return LB_ERR;
    }
    return DefWindowProc(s.hwnd, message, wParam, lParam);
}

LRESULT WindowMessages(ListBoxState& s, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: return OnCreate(s);
    case WM_SIZE: return OnSize(s);
    case WM_SETFONT: return OnSetFont(s, wParam, lParam);
    case WM_GETFONT: return reinterpret_cast<LRESULT>(s.font);
    case WM_PAINT: return controls::PaintMessage(s.hwnd, wParam, controls::PaintListBox);
    case WM_PRINTCLIENT: return controls::PaintMessage(s.hwnd, wParam, controls::PaintListBox);
    // PaintListBox fills the whole client area itself, so the default erase is suppressed and the
    // background is not painted twice.
    case WM_ERASEBKGND: return 1;
    case WM_SETFOCUS: return OnSetFocus(s);
    case WM_KILLFOCUS: return OnKillFocus(s);
    case WM_SETREDRAW: return OnSetRedraw(s, wParam);
    // A repaint switches item text to or from the grey disabled colour.
    case WM_ENABLE: controls::ListRedraw(s); return 0;
    case WM_GETDLGCODE: return OnGetDlgCode();
    case WM_KEYDOWN: return controls::ListOnKeyDown(s, wParam);
    case WM_CHAR: return controls::ListOnChar(s, wParam);
    case WM_LBUTTONDOWN: return controls::ListOnLButtonDown(s, lParam, false);
    case WM_LBUTTONDBLCLK: return controls::ListOnLButtonDown(s, lParam, true);
    case WM_MOUSEMOVE: return controls::ListOnMouseMove(s, lParam);
    case WM_LBUTTONUP: return controls::ListOnLButtonUp(s, lParam);
    case WM_CAPTURECHANGED: return controls::ListOnCaptureChanged(s);
    case WM_TIMER: return controls::ListOnTimer(s, wParam);
    case WM_VSCROLL: return controls::ListOnVScroll(s, wParam);
    case WM_MOUSEWHEEL: return controls::ListOnMouseWheel(s, wParam);
    }
    return ListMessages(s, message, wParam, lParam);
}

// WM_NCCREATE is handled before the state lookup, because no state exists yet. WM_NCDESTROY is
// checked after the null test, so a window without state never reaches the delete.
LRESULT ListBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!IsWindow(hwnd)) return 0;
    if (message == WM_NCCREATE) return OnNcCreate(hwnd, lParam);
    ListBoxState* s = ListBoxFrom(hwnd);
    if (!s) return DefWindowProc(hwnd, message, wParam, lParam);
    if (message == WM_NCDESTROY) return OnNcDestroy(hwnd, lParam);
    return WindowMessages(*s, message, wParam, lParam);
}

// The drop-down list of a combo box: a list box in a popup window that
// notifies the combo box (passed as the creation parameter) and follows the
// mouse while it holds the capture.
LRESULT ComboListProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // At WM_NCCREATE this lookup sees no state yet; the branch below creates it and reads the
    // owning combo box from the creation parameters.
    if (!IsWindow(hwnd)) return 0;
    ListBoxState* s = ListBoxFrom(hwnd);
    if (message == WM_NCCREATE) {
        LRESULT result = OnNcCreate(hwnd, lParam);
        auto* cs = reinterpret_cast<CREATESTRUCT*>(lParam);
        ListBoxFrom(hwnd)->combo = static_cast<HWND>(cs->lpCreateParams);
        return result;
    }
    if (!s) return DefWindowProc(hwnd, message, wParam, lParam);
    switch (message) {
    // Clicks on the popup list must not activate it, so activation stays with the window that
    // holds the combo box.
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: return controls::ComboListOnLButtonDown(*s, lParam);
    case WM_MOUSEMOVE: return controls::ComboListOnMouseMove(*s, lParam);
    case WM_LBUTTONUP: return controls::ComboListOnLButtonUp(*s, lParam);
    case WM_CAPTURECHANGED: return controls::ComboListOnCaptureChanged(*s);
    case WM_SETFOCUS: return 0; // the focus stays with the combo box
    }
    return ListBoxProc(hwnd, message, wParam, lParam);
}

// CS_DBLCLKS lets WM_LBUTTONDBLCLK arrive, and the one pointer of extra window bytes holds the
// state pointer.
void Register(const char* name, WNDPROC proc, UINT style) {
    WNDCLASS wc;
    wc.style = CS_GLOBALCLASS | CS_DBLCLKS | style;
    wc.lpfnWndProc = proc;
    wc.cbWndExtra = sizeof(void*);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = name;
    RegisterClass(&wc);
}

} // namespace

// Both classes share ListBoxProc. The drop-down class adds CS_SAVEBITS for its popup and its own
// mouse handling in front.
void RegisterListBoxClass() {
    Register("listbox", ListBoxProc, 0);
    Register("ComboLBox", ComboListProc, CS_SAVEBITS);
}

} // namespace win
