// The "#32770" class and DefDlgProc: the dialog procedure (DWLP_DLGPROC) is
// asked first (its answer in DWLP_MSGRESULT), then the default dialog handling: the
// default button (DM_GETDEFID / DM_SETDEFID), the focus kept across
// activation, WM_NEXTDLGCTL, Esc and the close box as IDCANCEL, and the
// background from WM_CTLCOLORDLG.
#include <memory>
#include <string_view>

#include "platform/gdi/GdiDraw.h"
#include "platform/user/CtlColor.h"
#include "platform/user/dialog/DialogInternal.h"

namespace win {
namespace dialog {
namespace {

// After the three public slots (message result, procedure, user data).
constexpr int kStateOffset = DWLP_USER + sizeof(LONG_PTR);
// With 8-byte pointers the record pointer sits at offset 24 and ends at 32, inside the 48 extra
// bytes the class reserves, so reading or writing it never runs past the window's extra bytes.
static_assert(kStateOffset + static_cast<int>(sizeof(void*)) <= DLGWINDOWEXTRA);

// The 16-byte buffer holds "#32770" and its terminator; a longer class name is cut short and then
// never compares equal.
bool IsClassDialog(HWND hwnd) {
    char name[16] = {};
    return GetClassName(hwnd, name, sizeof name) && std::string_view(name) == "#32770";
}

// Messages whose answer is the dialog procedure's return value itself
// rather than DWLP_MSGRESULT.
bool AnswersDirectly(UINT message) {
    // For the WM_CTLCOLOR range and WM_INITDIALOG, DefDlgProc hands back the procedure's nonzero
    // return as it is; for every other message it reads DWLP_MSGRESULT.
    return (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) || message == WM_INITDIALOG;
}

HWND FirstTabItem(HWND dialog) {
    return GetNextDlgTabItem(dialog, nullptr, FALSE);
}

LRESULT OnActivate(HWND dialog, DialogState& state, WPARAM wParam) {
    // On deactivation the focused descendant is remembered; a focus outside the dialog leaves the
    // earlier saved control in place.
    if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus && IsChild(dialog, focus)) state.savedFocus = focus;
        return 0;
    }
    // The remembered control is used only while it is still a descendant; otherwise the first tab
    // stop takes the focus, and with no tab stop the dialog window itself does.
    HWND target =
        state.savedFocus && IsChild(dialog, state.savedFocus) ? state.savedFocus : FirstTabItem(dialog);
    if (target)
        SetDialogFocus(dialog, target);
    else
        SetFocus(dialog);
    return 0;
}

LRESULT OnNextDlgCtl(HWND dialog, WPARAM wParam, LPARAM lParam) {
    // A nonzero LOWORD(lParam) means wParam is the control to focus, as MessageBox uses it;
    // otherwise a nonzero wParam means the previous tab stop from the current focus.
    HWND target =
        LOWORD(lParam) ? reinterpret_cast<HWND>(wParam) : GetNextDlgTabItem(dialog, GetFocus(), wParam != 0);
    if (target) SetDialogFocus(dialog, target);
    return 0;
}

// Only a button reporting DLGC_DEFPUSHBUTTON is demoted and only one reporting
// DLGC_UNDEFPUSHBUTTON promoted, so other controls are left alone; the id is stored even when no
// child has it.
LRESULT OnSetDefId(HWND dialog, DialogState& state, WPARAM id) {
    HWND old = state.defaultId ? GetDlgItem(dialog, state.defaultId) : nullptr;
    if (old && (SendMessage(old, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON))
        SendMessage(old, kBmSetStyle, kBsPushButton, TRUE);
    state.defaultId = static_cast<WORD>(id);
    HWND now = GetDlgItem(dialog, static_cast<int>(id));
    if (now && (SendMessage(now, WM_GETDLGCODE, 0, 0) & DLGC_UNDEFPUSHBUTTON))
        SendMessage(now, kBmSetStyle, kBsDefPushButton, TRUE);
    return TRUE;
}

LRESULT OnClose(HWND dialog) {
    // The close box posts IDCANCEL unless a Cancel button exists but is disabled; with no Cancel
    // button lParam is null.
    HWND cancel = GetDlgItem(dialog, IDCANCEL);
    if (!cancel || IsWindowEnabled(cancel))
        PostMessage(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, 0), reinterpret_cast<LPARAM>(cancel));
    return 0;
}

LRESULT OnEraseBackground(HWND dialog, WPARAM wParam) {
    auto hdc = reinterpret_cast<HDC>(wParam);
    // WM_CTLCOLORDLG goes back through DefDlgProc, so the dialog procedure picks the brush; with
    // none, the 3D face brush fills the client area, and returning 1 reports the erase as done.
    auto brush = reinterpret_cast<HBRUSH>(
        SendMessage(dialog, WM_CTLCOLORDLG, wParam, reinterpret_cast<LPARAM>(dialog)));
    if (!brush) brush = GetSysColorBrush(COLOR_3DFACE);
    RECT client;
    GetClientRect(dialog, &client);
    FillRect(hdc, &client, brush);
    return 1;
}

LRESULT DefaultHandling(HWND dialog, DialogState& state, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case DM_GETDEFID: return state.defaultId ? MAKELPARAM(state.defaultId, DC_HASDEFID) : 0;
    case DM_SETDEFID: return OnSetDefId(dialog, state, wParam);
    case WM_NEXTDLGCTL: return OnNextDlgCtl(dialog, wParam, lParam);
    case WM_ACTIVATE: return OnActivate(dialog, state, wParam);
    // Focus given to the dialog frame itself is passed on the same way as on activation.
    case WM_SETFOCUS: return OnActivate(dialog, state, WA_ACTIVE);
    case WM_CLOSE: return OnClose(dialog);
    case WM_ERASEBKGND: return OnEraseBackground(dialog, wParam);
    case WM_SETFONT: state.font = reinterpret_cast<HFONT>(wParam); return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(state.font);
    default: return DefWindowProc(dialog, message, wParam, lParam);
    }
}

} // namespace

DialogState* StateOf(HWND dialog) {
    // The class check keeps the extra bytes of windows of other classes from being read as a
    // record.
    if (!IsWindow(dialog) || !IsClassDialog(dialog)) return nullptr;
    return reinterpret_cast<DialogState*>(GetWindowLongPtr(dialog, kStateOffset));
}

} // namespace dialog

void RegisterDialogClass() {
    WNDCLASSEX existing;
    if (GetClassInfoEx(nullptr, "#32770", &existing)) return;
    user::InstallControlColourDefaults();
    WNDCLASSEX wc;
    wc.style = CS_GLOBALCLASS | CS_DBLCLKS | CS_SAVEBITS;
    wc.lpfnWndProc = DefDlgProc;
    wc.cbWndExtra = DLGWINDOWEXTRA;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = "#32770";
    RegisterClassEx(&wc);
}

LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    using dialog::DialogState;
    if (!IsWindow(dialog)) return 0;
    // The record is made at WM_NCCREATE so it exists for WM_CREATE and every later message, and
    // only for "#32770" windows, whose class reserves the extra bytes.
    if (message == WM_NCCREATE && dialog::IsClassDialog(dialog))
        SetWindowLongPtr(dialog, dialog::kStateOffset, reinterpret_cast<LONG_PTR>(new DialogState));
    DialogState* state = dialog::StateOf(dialog);
    if (!state) return DefWindowProc(dialog, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        // Freed at WM_NCDESTROY, the window's last message; the cleared slot makes later StateOf
        // calls return null.
        std::unique_ptr<DialogState> owned(state);
        SetWindowLongPtr(dialog, dialog::kStateOffset, 0);
        return DefWindowProc(dialog, message, wParam, lParam);
    }
    if (auto proc = reinterpret_cast<DLGPROC>(GetWindowLongPtr(dialog, DWLP_DLGPROC))) {
        // Reset first, so a procedure that returns TRUE without setting a result answers 0 rather
        // than the previous message's result.
        SetWindowLongPtr(dialog, DWLP_MSGRESULT, 0);
        INT_PTR handled = proc(dialog, message, wParam, lParam);
        // The procedure may have destroyed the dialog, which frees the record, so nothing more is
        // touched.
        if (!IsWindow(dialog)) return 0;
        if (handled)
            return dialog::AnswersDirectly(message) ? handled : GetWindowLongPtr(dialog, DWLP_MSGRESULT);
        state = dialog::StateOf(dialog);
        if (!state) return 0;
    }
    return dialog::DefaultHandling(dialog, *state, message, wParam, lParam);
}

BOOL EndDialog(HWND dialog, INT_PTR result) {
    dialog::DialogState* state = dialog::StateOf(dialog);
    if (!state) return FALSE;
    // The window is not destroyed here: the modal loop sees ended, returns result, and its caller
    // destroys the box.
    state->ended = true;
    state->result = result;
    // Wakes a modal loop that waits for a message.
    PostMessage(dialog, WM_NULL, 0, 0);
    return TRUE;
}

} // namespace win
