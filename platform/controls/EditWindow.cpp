// Edit control handlers for the window's lifetime, text, font and focus.
#include <cstring>

#include "platform/base/Utf8.h"
#include "platform/controls/EditHandlers.h"
#include "platform/controls/EditPaint.h"
#include "platform/controls/EditView.h"
#include "platform/user/Painting.h"

namespace win::edit {

LRESULT OnNcCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
    auto* s = new EditState;
    s->hwnd = hwnd;
    SetWindowLongPtr(hwnd, 0, reinterpret_cast<LONG_PTR>(s));
    // An edit asked for a plain border gets the sunken client edge instead.
    LONG style = GetWindowLong(hwnd, GWL_STYLE);
    if (style & WS_BORDER) {
        SetWindowLong(hwnd, GWL_STYLE, style & ~static_cast<LONG>(WS_BORDER));
        SetWindowLong(hwnd, GWL_EXSTYLE, GetWindowLong(hwnd, GWL_EXSTYLE) | WS_EX_CLIENTEDGE);
    }
    if (auto* cs = reinterpret_cast<CREATESTRUCT*>(lParam); cs && (cs->style & WS_BORDER)) {
        cs->style &= ~static_cast<LONG>(WS_BORDER);
        cs->dwExStyle |= WS_EX_CLIENTEDGE;
    }
    return DefWindowProc(hwnd, WM_NCCREATE, wParam, lParam);
}

LRESULT OnNcDestroy(HWND hwnd, WPARAM wParam, LPARAM lParam) {
    delete StateOf(hwnd);
    SetWindowLongPtr(hwnd, 0, 0);
    return DefWindowProc(hwnd, WM_NCDESTROY, wParam, lParam);
}

LRESULT OnCreate(EditState& s, LPARAM lParam) {
    auto* cs = reinterpret_cast<CREATESTRUCT*>(lParam);
    s.parent = cs ? cs->hwndParent : GetParent(s.hwnd);
    MeasureFont(s);
    // The initial text is taken whole and without notifications; the caret
    // starts before it.
    if (cs && cs->lpszName && !IS_INTRESOURCE(cs->lpszName)) s.text.Assign(utf8::Decode(cs->lpszName));
    Relayout(s);
    return 0;
}

LRESULT OnSize(EditState& s) {
    Relayout(s);
    return 0;
}

LRESULT OnStyleChanged(EditState& s) {
    Relayout(s);
    return 0;
}

LRESULT OnSetFont(EditState& s, WPARAM wParam, LPARAM) {
    s.font = reinterpret_cast<HFONT>(wParam);
    MeasureFont(s);
    Relayout(s);
    // The caret takes the height of the new font.
    if (s.focused) CreateEditCaret(s);
    return 0;
}

LRESULT OnGetFont(EditState& s) {
    return reinterpret_cast<LRESULT>(s.font);
}

// Setting the text ignores the text limit, empties the undo buffer, clears
// the modified flag and puts the caret at the start.
LRESULT OnSetText(EditState& s, LPARAM lParam) {
    auto* text = reinterpret_cast<const char*>(lParam);
    s.text.Assign(text ? utf8::Decode(text) : std::u32string());
    s.anchor = s.caret = 0;
    s.xOffset = 0;
    s.firstLine = 0;
    s.undo.Clear();
    s.modified = false;
    Relayout(s);
    HWND hwnd = s.hwnd;
    Notify(s, EN_UPDATE);
    if (IsWindow(hwnd)) Notify(s, EN_CHANGE);
    return TRUE;
}

LRESULT OnGetText(EditState& s, WPARAM wParam, LPARAM lParam) {
    auto* buffer = reinterpret_cast<char*>(lParam);
    if (!buffer || wParam == 0) return 0;
    std::string text = s.text.Utf8();
    size_t n = std::min(text.size(), static_cast<size_t>(wParam - 1));
    // Never cut a character in half.
    while (n > 0 && n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
        --n;
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return static_cast<LRESULT>(n);
}

LRESULT OnGetTextLength(EditState& s) {
    return static_cast<LRESULT>(s.text.Utf8().size());
}

LRESULT OnSetFocus(EditState& s) {
    s.focused = true;
    CreateEditCaret(s);
    Redraw(s);
    Notify(s, EN_SETFOCUS);
    return 0;
}

LRESULT OnKillFocus(EditState& s) {
    s.focused = false;
    if (s.selecting && GetCapture() == s.hwnd) ReleaseCapture();
    s.selecting = false;
    DestroyEditCaret(s);
    Redraw(s);
    Notify(s, EN_KILLFOCUS);
    return 0;
}

LRESULT OnEnable(EditState& s) {
    Redraw(s);
    return 0;
}

// Edits take characters and arrows from the dialog manager; a multi-line edit
// takes every key but Tab, Escape, and Enter when it does not want Enter
// (ES_WANTRETURN off): those stay with the dialog manager. DLGC_HASSETSEL asks the
// dialog manager to select the whole text when Tab brings the focus.
LRESULT OnGetDlgCode(EditState& s, LPARAM lParam) {
    LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    if (!s.MultiLine()) return code;
    const auto* msg = reinterpret_cast<const MSG*>(lParam);
    bool enter = msg && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN;
    if (enter && !(GetWindowLong(s.hwnd, GWL_STYLE) & ES_WANTRETURN)) return code;
    if (msg && msg->message == WM_KEYDOWN && (msg->wParam == VK_ESCAPE || msg->wParam == VK_TAB)) return code;
    return code | DLGC_WANTALLKEYS;
}

} // namespace win::edit

namespace win::edit {

// WM_PAINT with a device context in wParam (and WM_PRINTCLIENT) paints into
// that device context.
LRESULT OnPaint(EditState& s, WPARAM wParam) {
    if (auto dc = reinterpret_cast<HDC>(wParam)) {
        PaintEdit(s, dc);
        return 0;
    }
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(s.hwnd, &paint);
    if (dc) PaintEdit(s, dc);
    EndPaint(s.hwnd, &paint);
    return 0;
}

// The face is filled by the paint itself, with the colours of the moment.
LRESULT OnEraseBkgnd(EditState&) {
    return TRUE;
}

} // namespace win::edit
