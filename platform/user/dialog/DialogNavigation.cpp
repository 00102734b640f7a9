// Keyboard navigation for any window that holds controls: Tab and Shift+Tab
// through the WS_TABSTOP controls (descending into WS_EX_CONTROLPARENT
// children), arrows within a WS_GROUP group, Enter for the default button,
// Esc for IDCANCEL, and mnemonics (Alt+letter, or the letter alone when the
// focused control does not take characters).
#include <vector>

#include "platform/user/dialog/DialogInternal.h"

namespace win {
namespace dialog {
namespace {

LRESULT DialogCode(HWND hwnd, MSG* msg = nullptr) {
    WPARAM key = msg ? msg->wParam : 0;
    return SendMessage(hwnd, WM_GETDLGCODE, key, reinterpret_cast<LPARAM>(msg));
}

bool Usable(HWND hwnd) {
    return IsWindowVisible(hwnd) && IsWindowEnabled(hwnd);
}

// Every control of the dialog in tab order: children in z-order, with the
// controls of a visible, enabled WS_EX_CONTROLPARENT child in its place.
void CollectControls(HWND parent, std::vector<HWND>& out) {
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        bool container = (GetWindowLong(child, GWL_EXSTYLE) & WS_EX_CONTROLPARENT) && Usable(child);
        if (container) {
            CollectControls(child, out);
        } else {
            out.push_back(child);
        }
    }
}

bool IsTabStop(HWND hwnd) {
    return (GetWindowStyle(hwnd) & WS_TABSTOP) && Usable(hwnd);
}

// The siblings of control that form its group: from the nearest WS_GROUP
// sibling at or before it up to the next WS_GROUP sibling.
std::vector<HWND> GroupOf(HWND control) {
    HWND first = control;
    while (!(GetWindowStyle(first) & WS_GROUP)) {
        HWND previous = GetWindow(first, GW_HWNDPREV);
        if (!previous) break;
        first = previous;
    }
    std::vector<HWND> group;
    for (HWND sibling = first; sibling; sibling = GetWindow(sibling, GW_HWNDNEXT)) {
        if (sibling != first && (GetWindowStyle(sibling) & WS_GROUP)) break;
        group.push_back(sibling);
    }
    return group;
}

// The next window of the list after `from` (before it when backwards) that
// passes the test, going round; `from` itself when no other does.
template <typename Test>
HWND NextInCycle(const std::vector<HWND>& list, HWND from, bool backwards, Test test) {
    size_t count = list.size();
    size_t start = count;
    for (size_t i = 0; i < count; ++i)
        if (list[i] == from) start = i;
    if (start == count) start = backwards ? 0 : count - 1;
    for (size_t step = 1; step <= count; ++step) {
        size_t i = backwards ? (start + count - step % count) % count : (start + step) % count;
        if (list[i] != from && test(list[i])) return list[i];
    }
    return from;
}

// The mnemonic of a caption: the character after a single '&', lower-cased
// when it is an ASCII letter; 0 when there is none.
char32_t MnemonicOf(const std::string& text) {
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        auto c = static_cast<unsigned char>(text[i + 1]);
        if (c < 0x80) return static_cast<char32_t>(c >= 'A' && c <= 'Z' ? c + 32 : c);
        // A multi-byte character: decode it.
        int length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        if (i + 1 + static_cast<size_t>(length) > text.size()) return 0;
        char32_t code = c & (0x3F >> (length - 1));
        for (int k = 1; k < length; ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + 1 + k]) & 0x3F);
        return code;
    }
    return 0;
}

bool SendsMnemonic(HWND control, char32_t key) {
    if (!Usable(control)) return false;
    LRESULT code = DialogCode(control);
    if ((code & DLGC_STATIC) && (GetWindowStyle(control) & kSsNoPrefix)) return false;
    return MnemonicOf(GetWindowTextString(control)) == key;
}

bool HandleMnemonic(HWND dialog, WPARAM character) {
    auto key = static_cast<char32_t>(character >= 'A' && character <= 'Z' ? character + 32 : character);
    std::vector<HWND> controls;
    CollectControls(dialog, controls);
    if (controls.empty()) return false;
    HWND found = NextInCycle(controls, GetFocus(), false, [key](HWND c) { return SendsMnemonic(c, key); });
    if (!found || !SendsMnemonic(found, key)) return false;
    LRESULT code = DialogCode(found);
    if (code & DLGC_STATIC) {
        // A label or a group box hands the focus to the control after it.
        HWND next = NextInCycle(controls, found, false, IsTabStop);
        if (next != found) SetDialogFocus(dialog, next);
    } else if (code & (DLGC_BUTTON | DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON | DLGC_RADIOBUTTON)) {
        SendMessage(found, kBmClick, 0, 0);
    } else {
        SetDialogFocus(dialog, found);
    }
    return true;
}

bool HandleEnter(HWND dialog) {
    HWND button = DefaultButton(dialog);
    if (button && !IsWindowEnabled(button)) return true;
    int id = button ? GetDlgCtrlID(button) : IDOK;
    HWND target = button ? GetParent(button) : dialog;
    SendMessage(target, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), 0), reinterpret_cast<LPARAM>(button));
    return true;
}

bool HandleArrow(HWND dialog, HWND focus, UINT key) {
    bool backwards = key == VK_LEFT || key == VK_UP;
    HWND next = GetNextDlgGroupItem(dialog, focus, backwards);
    if (!next || next == focus) return true;
    SetDialogFocus(dialog, next);
    if (IsWindow(next) && (DialogCode(next) & DLGC_RADIOBUTTON)) SendMessage(next, kBmClick, 0, 0);
    return true;
}

bool HandleKeyDown(HWND dialog, MSG* msg) {
    HWND focus = msg->hwnd;
    LRESULT code = DialogCode(focus, msg);
    if (code & DLGC_WANTMESSAGE) return false;
    switch (msg->wParam) {
    case VK_TAB: {
        if (code & DLGC_WANTTAB) return false;
        HWND next = GetNextDlgTabItem(dialog, focus, GetKeyState(VK_SHIFT) < 0);
        if (next) SetDialogFocus(dialog, next);
        return true;
    }
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
        if (code & DLGC_WANTARROWS) return false;
        return HandleArrow(dialog, focus, static_cast<UINT>(msg->wParam));
    case VK_RETURN: return HandleEnter(dialog);
    case VK_ESCAPE: {
        HWND cancel = GetDlgItem(dialog, IDCANCEL);
        SendMessage(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, 0), reinterpret_cast<LPARAM>(cancel));
        return true;
    }
    default: return false;
    }
}

bool IsPushButton(LRESULT code) {
    return (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

// With a dialog that names a default button, the push button that has the
// focus wears the default look; when the focus goes elsewhere the named one
// gets it back.
void MoveDefaultLook(HWND dialog, HWND focus) {
    LRESULT id = SendMessage(dialog, DM_GETDEFID, 0, 0);
    if (HIWORD(id) != DC_HASDEFID) return;
    HWND wanted = IsPushButton(DialogCode(focus)) ? focus : GetDlgItem(dialog, LOWORD(id));
    std::vector<HWND> controls;
    CollectControls(dialog, controls);
    for (HWND control : controls) {
        LRESULT code = DialogCode(control);
        if (control != wanted && (code & DLGC_DEFPUSHBUTTON))
            SendMessage(control, kBmSetStyle, kBsPushButton, TRUE);
    }
    if (wanted && (DialogCode(wanted) & DLGC_UNDEFPUSHBUTTON))
        SendMessage(wanted, kBmSetStyle, kBsDefPushButton, TRUE);
}

} // namespace

void SetDialogFocus(HWND dialog, HWND control) {
    if (!IsWindow(control)) return;
    SetFocus(control);
    if (!IsWindow(control)) return;
    if (DialogCode(control) & DLGC_HASSETSEL) SendMessage(control, kEmSetSel, 0, -1);
    if (IsWindow(dialog)) MoveDefaultLook(dialog, control);
}

HWND DefaultButton(HWND dialog) {
    HWND focus = GetFocus();
    if (focus && IsChild(dialog, focus) && IsPushButton(DialogCode(focus))) return focus;
    LRESULT id = SendMessage(dialog, DM_GETDEFID, 0, 0);
    if (HIWORD(id) == DC_HASDEFID) return GetDlgItem(dialog, LOWORD(id));
    std::vector<HWND> controls;
    CollectControls(dialog, controls);
    for (HWND control : controls)
        if (DialogCode(control) & DLGC_DEFPUSHBUTTON) return control;
    return nullptr;
}

} // namespace dialog

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
    if (!IsWindow(dialog)) return nullptr;
    std::vector<HWND> controls;
    dialog::CollectControls(dialog, controls);
    if (controls.empty()) return nullptr;
    if (control && IsChild(dialog, control))
        return dialog::NextInCycle(controls, control, previous, dialog::IsTabStop);
    // From nowhere: the first tab stop, or the last one backwards.
    if (previous) {
        for (auto it = controls.rbegin(); it != controls.rend(); ++it)
            if (dialog::IsTabStop(*it)) return *it;
    } else {
        for (HWND c : controls)
            if (dialog::IsTabStop(c)) return c;
    }
    return nullptr;
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
    if (!IsWindow(dialog)) return nullptr;
    if (!control || !IsChild(dialog, control)) {
        std::vector<HWND> controls;
        dialog::CollectControls(dialog, controls);
        for (HWND c : controls)
            if (dialog::Usable(c)) return c;
        return nullptr;
    }
    return dialog::NextInCycle(dialog::GroupOf(control), control, previous, dialog::Usable);
}

BOOL IsDialogMessage(HWND dialog, MSG* msg) {
    if (!msg || !IsWindow(dialog)) return FALSE;
    if (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd)) return FALSE;
    switch (msg->message) {
    case WM_KEYDOWN:
        if (dialog::HandleKeyDown(dialog, msg)) return TRUE;
        break;
    case WM_SYSCHAR:
        if (dialog::HandleMnemonic(dialog, msg->wParam)) return TRUE;
        break;
    case WM_CHAR:
        if (!(dialog::DialogCode(msg->hwnd, msg) & (DLGC_WANTCHARS | DLGC_WANTMESSAGE)) &&
            dialog::HandleMnemonic(dialog, msg->wParam))
            return TRUE;
        break;
    default: break;
    }
    TranslateMessage(msg);
    DispatchMessage(msg);
    return TRUE;
}

} // namespace win
