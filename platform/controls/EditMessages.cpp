// Edit control handlers for the clipboard and undo messages and for the EM_*
// messages about selection, limits, flags and margins.
#include "platform/base/Utf8.h"
#include "platform/controls/EditHandlers.h"

namespace win::edit {

LRESULT OnCut(EditState& s) {
    if (s.ReadOnly() || !s.HasSelection()) return 0;
    CopySelection(s);
    ReplaceSelection(s, U"", {.applyLimit = false});
    return 0;
}

LRESULT OnCopy(EditState& s) {
    CopySelection(s);
    return 0;
}

LRESULT OnPaste(EditState& s) {
    if (!s.ReadOnly()) PasteClipboard(s);
    return 0;
}

LRESULT OnClear(EditState& s) {
    if (s.ReadOnly() || !s.HasSelection()) return 0;
    ReplaceSelection(s, U"", {.applyLimit = false});
    return 0;
}

// A read-only edit undoes nothing; a single-line edit still answers TRUE, as
// Windows does.
LRESULT OnUndo(EditState& s) {
    if (s.ReadOnly()) return s.MultiLine() ? FALSE : TRUE;
    bool undone = UndoLast(s);
    return (undone || !s.MultiLine()) ? TRUE : FALSE;
}

LRESULT OnEmGetSel(EditState& s, WPARAM wParam, LPARAM lParam) {
    auto start = static_cast<DWORD>(s.SelStart());
    auto end = static_cast<DWORD>(s.SelEnd());
    if (auto* p = reinterpret_cast<DWORD*>(wParam)) *p = start;
    if (auto* p = reinterpret_cast<DWORD*>(lParam)) *p = end;
    if (start > 0xFFFF || end > 0xFFFF) return -1;
    return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(start), static_cast<WORD>(end)));
}

// wParam is where the selection starts (its anchor), lParam where it ends
// (the caret); -1 as the end means the end of the text, -1 as the start
// removes the selection and leaves the caret.
LRESULT OnEmSetSel(EditState& s, WPARAM wParam, LPARAM lParam) {
    auto start = static_cast<long>(static_cast<int>(wParam));
    auto end = static_cast<long>(static_cast<int>(lParam));
    if (start < 0) {
        SetSelection(s, s.caret, s.caret);
        return 0;
    }
    size_t n = s.text.Length();
    size_t caret = end < 0 ? n : std::min(static_cast<size_t>(end), n);
    SetSelection(s, std::min(static_cast<size_t>(start), n), caret);
    return 0;
}

LRESULT OnEmReplaceSel(EditState& s, WPARAM wParam, LPARAM lParam) {
    auto* text = reinterpret_cast<const char*>(lParam);
    std::u32string insert = text ? utf8::Decode(text) : std::u32string();
    ReplaceSelection(s, insert, {.canUndo = wParam != 0});
    return 0;
}

// 0 lifts the limit to the largest a control of its kind takes.
LRESULT OnEmLimitText(EditState& s, WPARAM wParam) {
    if (wParam != 0)
        s.limit = wParam;
    else
        s.limit = s.MultiLine() ? 0xFFFFFFFFu : 0x7FFFFFFEu;
    return 0;
}

LRESULT OnEmGetLimitText(EditState& s) {
    return static_cast<LRESULT>(s.limit);
}

LRESULT OnEmSetReadOnly(EditState& s, WPARAM wParam) {
    LONG style = GetWindowLong(s.hwnd, GWL_STYLE);
    style = wParam ? (style | static_cast<LONG>(ES_READONLY)) : (style & ~static_cast<LONG>(ES_READONLY));
    SetWindowLong(s.hwnd, GWL_STYLE, style);
    s.style = static_cast<DWORD>(style);
    Redraw(s);
    return TRUE;
}

LRESULT OnEmGetModify(EditState& s) {
    return s.modified ? TRUE : FALSE;
}

LRESULT OnEmSetModify(EditState& s, WPARAM wParam) {
    s.modified = wParam != 0;
    return 0;
}

LRESULT OnEmCanUndo(EditState& s) {
    return s.undo.CanUndo() ? TRUE : FALSE;
}

LRESULT OnEmEmptyUndoBuffer(EditState& s) {
    s.undo.Clear();
    return 0;
}

// EC_USEFONTINFO gives margins of half an average character.
LRESULT OnEmSetMargins(EditState& s, WPARAM wParam, LPARAM lParam) {
    if (wParam == EC_USEFONTINFO) {
        s.leftMargin = s.rightMargin = s.averageWidth / 2;
    } else {
        if (wParam & EC_LEFTMARGIN) s.leftMargin = LOWORD(lParam);
        if (wParam & EC_RIGHTMARGIN) s.rightMargin = HIWORD(lParam);
    }
    Relayout(s);
    return 0;
}

LRESULT OnEmGetMargins(EditState& s) {
    return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(s.leftMargin), static_cast<WORD>(s.rightMargin)));
}

LRESULT OnEmGetRect(EditState& s, LPARAM lParam) {
    if (auto* r = reinterpret_cast<RECT*>(lParam)) *r = s.formatRect;
    return 0;
}

} // namespace win::edit
