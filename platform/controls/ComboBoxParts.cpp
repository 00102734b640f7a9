// The parts of a combo box: where the selection field (or edit child) and
// the button go, the drop-down list and edit child windows, and the edit
// child's keys that belong to the combo box (arrows, F4, Alt+arrows, and
// Enter / Esc while the list is open), caught by a subclass of the edit.
#include <string>

#include "platform/controls/ComboBoxApi.h"
#include "platform/controls/ComboBoxState.h"
#include "platform/controls/ListBoxApi.h"
#include "platform/controls/ListControlsCommon.h"
#include "platform/user/Subclass.h"

namespace win::controls {

namespace {

// This inset is applied on every side of the client rectangle in ComboPlacement.
constexpr int kBorder = 2;

// Up, Down and F4 always go to the combo box. Enter, Esc, Page Up and Page Down go to it only
// while the list is open; otherwise the edit keeps them.
bool IsComboKey(const ComboBoxState& s, WPARAM vk) {
    switch (vk) {
    case VK_UP:
    case VK_DOWN:
    case VK_F4: return true;
    case VK_RETURN:
    case VK_ESCAPE:
    case VK_PRIOR:
    case VK_NEXT: return s.dropped;
    default: return false;
    }
}

void GotFocus(ComboBoxState& s) {
    // The guard stops repeated focus messages from sending CBN_SETFOCUS twice. kEmSetSel with 0
    // and -1 selects all of the edit's text.
    if (s.focused) return;
    s.focused = true;
    SendMessage(s.edit, kEmSetSel, 0, -1);
    Redraw(s.hwnd);
    ComboNotify(s, CBN_SETFOCUS);
}

void LostFocus(ComboBoxState& s, HWND to) {
    // Focus moving to the combo itself or to its list does not count as leaving. Any real loss of
    // focus cancels an open list before CBN_KILLFOCUS is sent.
    if (!s.focused || to == s.hwnd || to == s.list) return;
    if (s.dropped) ComboClose(s, false);
    s.focused = false;
    Redraw(s.hwnd);
    ComboNotify(s, CBN_KILLFOCUS);
}

LRESULT EditSubclass(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR ref) {
    HWND combo = reinterpret_cast<HWND>(ref);
    // ref holds the combo's handle. Once the combo is gone, the edit behaves as a plain edit.
    ComboBoxState* s = IsWindow(combo) ? ComboBoxFrom(combo) : nullptr;
    if (!s) return DefSubclassProc(edit, message, wParam, lParam);
    switch (message) {
    case WM_KEYDOWN:
        // The combo's result is returned directly, so the edit never handles these keys itself.
        if (IsComboKey(*s, wParam)) return SendMessage(combo, WM_KEYDOWN, wParam, lParam);
        break;
    case WM_SYSKEYDOWN:
        if (wParam == VK_UP || wParam == VK_DOWN) return SendMessage(combo, WM_SYSKEYDOWN, wParam, lParam);
        break;
    case WM_CHAR:
        // While the list is open, Enter and Esc characters are dropped instead of reaching the
        // edit.
        if (s->dropped && (wParam == '\r' || wParam == 0x1B)) return 0;
        break;
    case WM_GETDLGCODE:
        // While the list is open, the edit adds kDlgcWantMessage, so the keys that close the list
        // come to it rather than to the dialog.
        return DefSubclassProc(edit, message, wParam, lParam) | (s->dropped ? kDlgcWantMessage : 0);
    case WM_SETFOCUS: {
        LRESULT result = DefSubclassProc(edit, message, wParam, lParam);
        GotFocus(*s);
        return result;
    }
    case WM_KILLFOCUS: {
        LRESULT result = DefSubclassProc(edit, message, wParam, lParam);
        LostFocus(*s, reinterpret_cast<HWND>(wParam));
        return result;
    }
    // The subclass id 1 here matches the one installed in CreateEdit.
    case WM_NCDESTROY: RemoveWindowSubclass(edit, EditSubclass, 1); break;
    }
    return DefSubclassProc(edit, message, wParam, lParam);
}

HWND CreateList(ComboBoxState& s, DWORD style) {
    // LBS_NOINTEGRALHEIGHT lets ListHeight choose the size. CBS_SORT and CBS_DISABLENOSCROLL carry
    // over to the list's own styles.
    DWORD listStyle = WS_POPUP | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_COMBOBOX | LBS_NOINTEGRALHEIGHT;
    if (style & CBS_SORT) listStyle |= LBS_SORT;
    if (style & CBS_DISABLENOSCROLL) listStyle |= LBS_DISABLENOSCROLL;
    // The combo's handle is passed as both the popup's owner and its creation parameter.
    return CreateWindowEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, "ComboLBox", "", listStyle, 0, 0, 100, 100,
                          s.hwnd, nullptr, nullptr, s.hwnd);
}

HWND CreateEdit(ComboBoxState& s, DWORD style) {
    DWORD editStyle = WS_CHILD | WS_VISIBLE | ((style & CBS_AUTOHSCROLL) ? kEsAutoHScroll : 0);
    // An edit created inside a disabled combo starts disabled as well.
    if (style & WS_DISABLED) editStyle |= WS_DISABLED;
    HWND edit = CreateWindowEx(0, "edit", "", editStyle, 0, 0, 10, 10, s.hwnd,
                               MakeHandle<HMENU>(static_cast<uintptr_t>(kComboEditId)), nullptr, nullptr);
    if (edit) SetWindowSubclass(edit, EditSubclass, 1, reinterpret_cast<DWORD_PTR>(s.hwnd));
    return edit;
}

} // namespace

ComboParts ComboPlacement(const Rect& client) {
    // For example, a client area of 0..120 by 0..21 with a scroll bar 17 wide gives a button of
    // {101,2,118,19} and an item of {3,3,100,18}.
    int buttonWidth = GetSystemMetrics(SM_CXVSCROLL);
    ComboParts parts;
    parts.button = Rect{client.right - kBorder - buttonWidth, client.top + kBorder, client.right - kBorder,
                        client.bottom - kBorder};
    parts.item = Rect{client.left + kBorder + 1, client.top + kBorder + 1, parts.button.left - 1,
                      client.bottom - kBorder - 1};
    return parts;
}

void ComboLayout(ComboBoxState& s) {
    if (!s.edit) return;
    RECT client;
    GetClientRect(s.hwnd, &client);
    Rect item = ComboPlacement(client).item;
    MoveWindow(s.edit, item.left, item.top, item.Width(), item.Height(), TRUE);
}

void ComboCreateParts(ComboBoxState& s, DWORD style) {
    s.list = CreateList(s, style);
    // The low two style bits hold the combo type. Every type except CBS_DROPDOWNLIST gets an edit
    // child.
    if ((style & 3) != CBS_DROPDOWNLIST) s.edit = CreateEdit(s, style);
}

void ComboSetEditText(ComboBoxState& s, const std::string& text) {
    if (!s.edit) return;
    bool wasQuiet = s.quietEdit;
    // While quietEdit is set, the edit's change does not become CBN_EDITCHANGE. The old value is
    // restored so nested calls keep it.
    s.quietEdit = true;
    SetWindowText(s.edit, text.c_str());
    s.quietEdit = wasQuiet;
}

void ComboShowSelection(ComboBoxState& s) {
    if (s.edit) {
        int sel = static_cast<int>(SendMessage(s.list, LB_GETCURSEL, 0, 0));
        std::string text;
        if (sel >= 0) {
            text.resize(static_cast<size_t>(SendMessage(s.list, LB_GETTEXTLEN, static_cast<WPARAM>(sel), 0)));
            SendMessage(s.list, LB_GETTEXT, static_cast<WPARAM>(sel), reinterpret_cast<LPARAM>(text.data()));
        }
        ComboSetEditText(s, text);
        // When the combo has the focus, the new text is selected whole, just as on gaining focus.
        if (s.focused) SendMessage(s.edit, kEmSetSel, 0, -1);
    }
    Redraw(s.hwnd);
}

void ComboNotify(ComboBoxState& s, WORD code) {
    HWND parent = GetParent(s.hwnd);
    // Without a parent, no notification is sent. Otherwise the control ID goes in the low word and
    // the code in the high word.
    if (!parent) return;
    SendMessage(parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(s.hwnd)), code),
                reinterpret_cast<LPARAM>(s.hwnd));
}

} // namespace win::controls
