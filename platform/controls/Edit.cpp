// The "edit" window class: its procedure only routes each message to its
// handler.
//
// Not done yet: password edits (ES_PASSWORD), EM_SETRECT / EM_SETTABSTOPS /
// EM_SETWORDBREAKPROC / EM_SETHANDLE, input method composition in place.
#include "platform/controls/Controls.h"
#include "platform/controls/EditHandlers.h"

namespace win {

namespace {

using namespace edit;

// Sends each message to its handler and returns the handler's result as the window procedure's.
// Messages without a case here go to DefWindowProc with the control's own hwnd.
LRESULT Route(EditState& s, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: return OnCreate(s, lParam);
    case WM_SIZE: return OnSize(s);
    case WM_STYLECHANGED: return OnStyleChanged(s);
    case WM_SETFONT: return OnSetFont(s, wParam, lParam);
    case WM_GETFONT: return OnGetFont(s);
    case WM_SETTEXT: return OnSetText(s, lParam);
    case WM_GETTEXT: return OnGetText(s, wParam, lParam);
    case WM_GETTEXTLENGTH: return OnGetTextLength(s);
    case WM_SETFOCUS: return OnSetFocus(s);
    case WM_KILLFOCUS: return OnKillFocus(s);
    case WM_ENABLE: return OnEnable(s);
    case WM_GETDLGCODE: return OnGetDlgCode(s, lParam);
    // WM_PAINT and WM_PRINTCLIENT share one handler, which gets wParam so it can tell the two
    // apart.
    case WM_PAINT:
    case WM_PRINTCLIENT: return OnPaint(s, wParam);
    case WM_ERASEBKGND: return OnEraseBkgnd(s);
    case WM_KEYDOWN: return OnKeyDown(s, wParam);
    case WM_CHAR: return OnChar(s, wParam);
    case WM_LBUTTONDOWN: return OnLButtonDown(s, wParam, lParam);
    case WM_LBUTTONDBLCLK: return OnLButtonDblClk(s, lParam);
    case WM_MOUSEMOVE: return OnMouseMove(s, lParam);
    case WM_LBUTTONUP: return OnLButtonUp(s);
    case WM_CAPTURECHANGED: return OnCaptureChanged(s);
    case WM_TIMER: return OnTimer(s, wParam);
    case WM_RBUTTONUP: return OnRButtonUp(s, lParam);
    case WM_CONTEXTMENU: return OnContextMenu(s, lParam);
    case WM_MOUSEWHEEL: return OnMouseWheel(s, wParam);
    case WM_VSCROLL: return OnVScroll(s, wParam);
    case WM_HSCROLL: return OnHScroll(s, wParam);
    case WM_CUT: return OnCut(s);
    case WM_COPY: return OnCopy(s);
    case WM_PASTE: return OnPaste(s);
    case WM_CLEAR: return OnClear(s);
    // WM_UNDO and EM_UNDO run the same undo, which is also what the context menu's undo item and
    // Ctrl+Z end in.
    case WM_UNDO:
    case EM_UNDO: return OnUndo(s);
    case EM_GETSEL: return OnEmGetSel(s, wParam, lParam);
    case EM_SETSEL: return OnEmSetSel(s, wParam, lParam);
    case EM_REPLACESEL: return OnEmReplaceSel(s, wParam, lParam);
    case EM_LIMITTEXT: return OnEmLimitText(s, wParam);
    case EM_GETLIMITTEXT: return OnEmGetLimitText(s);
    case EM_SETREADONLY: return OnEmSetReadOnly(s, wParam);
    case EM_GETMODIFY: return OnEmGetModify(s);
    case EM_SETMODIFY: return OnEmSetModify(s, wParam);
    case EM_CANUNDO: return OnEmCanUndo(s);
    case EM_EMPTYUNDOBUFFER: return OnEmEmptyUndoBuffer(s);
    case EM_SETMARGINS: return OnEmSetMargins(s, wParam, lParam);
    case EM_GETMARGINS: return OnEmGetMargins(s);
    case EM_GETRECT: return OnEmGetRect(s, lParam);
    case EM_GETLINECOUNT: return OnEmGetLineCount(s);
    case EM_LINEINDEX: return OnEmLineIndex(s, wParam);
    case EM_LINELENGTH: return OnEmLineLength(s, wParam);
    case EM_GETLINE: return OnEmGetLine(s, wParam, lParam);
    case EM_LINEFROMCHAR: return OnEmLineFromChar(s, wParam);
    case EM_LINESCROLL: return OnEmLineScroll(s, wParam, lParam);
    case EM_SCROLL: return OnEmScroll(s, wParam);
    case EM_SCROLLCARET: return OnEmScrollCaret(s);
    case EM_GETFIRSTVISIBLELINE: return OnEmGetFirstVisibleLine(s);
    case EM_POSFROMCHAR: return OnEmPosFromChar(s, wParam);
    case EM_CHARFROMPOS: return OnEmCharFromPos(s, lParam);
    default: return DefWindowProc(s.hwnd, message, wParam, lParam);
    }
}

// Runs for every "Edit" window; a handle that is no longer a window gets 0 without any further
// work.
LRESULT EditWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!IsWindow(hwnd)) return 0;
    // WM_NCCREATE and WM_NCDESTROY are dispatched before the state lookup, since their handlers
    // take the bare window handle and raw parameters rather than an EditState.
    if (message == WM_NCCREATE) return OnNcCreate(hwnd, wParam, lParam);
    if (message == WM_NCDESTROY) return OnNcDestroy(hwnd, wParam, lParam);
    EditState* s = StateOf(hwnd);
    // Any message that finds no state goes to DefWindowProc instead of a handler, so Route always
    // has a state to work on.
    if (!s) return DefWindowProc(hwnd, message, wParam, lParam);
    return Route(*s, message, wParam, lParam);
}

} // namespace

// Registers the global "Edit" class, with one extra pointer-sized slot for the state and the
// I-beam cursor.
void RegisterEditClass() {
    WNDCLASSEX existing;
    // An existing "Edit" class is left as it is, so calling this again, or after another
    // registration of the name, does nothing.
    if (GetClassInfoEx(nullptr, "Edit", &existing)) return;
    WNDCLASSEX wc;
    // CS_DBLCLKS is what makes double clicks arrive as WM_LBUTTONDBLCLK, which Route hands to
    // OnLButtonDblClk.
    wc.style = CS_DBLCLKS | CS_GLOBALCLASS;
    wc.lpfnWndProc = EditWndProc;
    wc.cbWndExtra = sizeof(EditState*);
    wc.hCursor = LoadCursor(nullptr, IDC_IBEAM);
    wc.lpszClassName = "Edit";
    RegisterClassEx(&wc);
}

} // namespace win
