// Keyboard handling of the edit control. Keys that move the caret or act on
// the clipboard arrive as WM_KEYDOWN; typed characters, Backspace and the
// control characters of Ctrl+C / X / V / Z arrive as WM_CHAR, so that a
// subclass filtering characters filters those shortcuts too, as on Windows.
#include "platform/controls/EditHandlers.h"

namespace win::edit {

namespace {

// A key is down when the high bit of its state is set, which makes the returned SHORT negative.
bool KeyDown(int vk) {
    return GetKeyState(vk) < 0;
}

// A "\r\n" pair is stepped over as one unit, so the caret never stops between them: in "ab\r\ncd",
// from 4 it goes to 2.
size_t PreviousPosition(const EditState& s, size_t i) {
    if (i == 0) return 0;
    const std::u32string& t = s.text.Chars();
    if (i >= 2 && t[i - 2] == U'\r' && t[i - 1] == U'\n') return i - 2;
    return i - 1;
}

// Moves forward by the break length LineBreakLength reports at i, or by one character where there
// is no break. The result never passes the end of the text.
size_t NextPosition(const EditState& s, size_t i) {
    if (i >= s.text.Length()) return s.text.Length();
    return i + std::max<size_t>(1, LineBreakLength(s.text.Chars(), i));
}

// With `extend` the anchor stays and the selection grows to the target; otherwise both ends
// collapse onto it.
void MoveTo(EditState& s, size_t target, bool extend) {
    SetSelection(s, extend ? s.anchor : target, target);
}

// The position on the line lines away from the caret's, nearest the caret's x.
size_t Vertical(EditState& s, long lines) {
    // The caret's x is kept and only y moves by whole line heights, so CharFromPos picks the
    // character nearest the same column on the target line.
    Point p = PosFromChar(s, s.caret);
    p.y += static_cast<int>(lines) * s.lineHeight;
    return CharFromPos(s, p);
}

size_t LineHome(const EditState& s) {
    return s.layout.Line(s.layout.LineFromChar(s.caret)).start;
}

size_t LineEnd(const EditState& s) {
    const EditLine& l = s.layout.Line(s.layout.LineFromChar(s.caret));
    return l.start + l.length;
}

// Ctrl moves by words and ignores any selection.
size_t HorizontalTarget(EditState& s, bool right, bool ctrl, bool shift) {
    if (ctrl) return right ? s.text.NextWordStart(s.caret) : s.text.PreviousWordStart(s.caret);
    // Without Shift, an arrow first collapses the selection to its side.
    if (!shift && s.HasSelection()) return right ? s.SelEnd() : s.SelStart();
    return right ? NextPosition(s, s.caret) : PreviousPosition(s, s.caret);
}

// Returns false for keys that are not movement keys, which OnKeyDown then handles itself. In a
// single-line edit Up and Down act as Left and Right, and Page Up and Page Down are not handled.
bool OnMoveKey(EditState& s, WPARAM vk, bool ctrl, bool shift) {
    bool multi = s.MultiLine();
    size_t page = s.VisibleLines();
    size_t target;
    switch (vk) {
    case VK_LEFT: target = HorizontalTarget(s, false, ctrl, shift); break;
    case VK_RIGHT: target = HorizontalTarget(s, true, ctrl, shift); break;
    case VK_UP: target = multi ? Vertical(s, -1) : HorizontalTarget(s, false, ctrl, shift); break;
    case VK_DOWN: target = multi ? Vertical(s, 1) : HorizontalTarget(s, true, ctrl, shift); break;
    // Ctrl+Home, and Home in a single-line edit, go to the start of the whole text; End mirrors
    // this.
    case VK_HOME: target = (multi && !ctrl) ? LineHome(s) : 0; break;
    case VK_END: target = (multi && !ctrl) ? LineEnd(s) : s.text.Length(); break;
    case VK_PRIOR:
        if (!multi) return false;
        // The target is taken from the caret's present position before the view is scrolled by the
        // same number of lines.
        target = Vertical(s, -static_cast<long>(page));
        ScrollView(s, -static_cast<long>(page), 0);
        break;
    case VK_NEXT:
        if (!multi) return false;
        target = Vertical(s, static_cast<long>(page));
        ScrollView(s, static_cast<long>(page), 0);
        break;
    default: return false;
    }
    MoveTo(s, target, shift);
    return true;
}

// The read-only check lives here because OnKeyDown reaches this without one.
void DeleteForward(EditState& s) {
    if (s.ReadOnly()) return;
    if (s.HasSelection()) {
        // An existing selection is removed through WM_CLEAR, so a subclass sees the deletion as a
        // message.
        SendMessage(s.hwnd, WM_CLEAR, 0, 0);
        return;
    }
    size_t next = NextPosition(s, s.caret);
    if (next == s.caret) return;
    // Moving the anchor to the next position selects exactly one character or one line break,
    // which the empty replacement then deletes. No limit is applied because removing text cannot
    // exceed it.
    s.anchor = next;
    ReplaceSelection(s, U"", {.typing = true, .applyLimit = false});
}

// No read-only check here: OnChar returns before reaching this for a read-only edit.
void DeleteBackward(EditState& s) {
    if (!s.HasSelection()) {
        size_t previous = PreviousPosition(s, s.caret);
        if (previous == s.caret) return;
        s.anchor = previous;
    }
    ReplaceSelection(s, U"", {.typing = true, .applyLimit = false});
}

// Only ASCII letters change case; every other character passes through.
char32_t ApplyCase(const EditState& s, char32_t c) {
    if ((s.style & ES_UPPERCASE) && c >= U'a' && c <= U'z') return c - U'a' + U'A';
    if ((s.style & ES_LOWERCASE) && c >= U'A' && c <= U'Z') return c - U'A' + U'a';
    return c;
}

// Control characters that stand for commands.
bool OnCommandChar(EditState& s, WPARAM c) {
    // These are the characters Ctrl+C, Ctrl+V, Ctrl+X and Ctrl+Z produce. They are handled before
    // the read-only check in OnChar, so copying still works in a read-only edit.
    switch (c) {
    case 0x03: SendMessage(s.hwnd, WM_COPY, 0, 0); return true;
    case 0x16: SendMessage(s.hwnd, WM_PASTE, 0, 0); return true;
    case 0x18: SendMessage(s.hwnd, WM_CUT, 0, 0); return true;
    case 0x1A: SendMessage(s.hwnd, WM_UNDO, 0, 0); return true;
    default: return false;
    }
}

} // namespace

// Movement keys are tried first. Of the rest, Shift+Delete cuts, Shift+Insert pastes, Ctrl+Insert
// copies, Ctrl+A selects all and the Apps key asks for the context menu. The result is always 0.
LRESULT OnKeyDown(EditState& s, WPARAM vk) {
    bool ctrl = KeyDown(VK_CONTROL);
    bool shift = KeyDown(VK_SHIFT);
    if (OnMoveKey(s, vk, ctrl, shift)) return 0;
    switch (vk) {
    case VK_DELETE:
        if (shift)
            SendMessage(s.hwnd, WM_CUT, 0, 0);
        else
            DeleteForward(s);
        break;
    case VK_INSERT:
        if (shift) SendMessage(s.hwnd, WM_PASTE, 0, 0);
        if (ctrl) SendMessage(s.hwnd, WM_COPY, 0, 0);
        break;
    case 'A':
        if (ctrl) SendMessage(s.hwnd, EM_SETSEL, 0, -1);
        break;
    case VK_APPS: SendMessage(s.hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(s.hwnd), -1); break;
    default: break;
    }
    return 0;
}

LRESULT OnChar(EditState& s, WPARAM wParam) {
    if (OnCommandChar(s, wParam)) return 0;
    if (s.ReadOnly()) return 0;
    auto c = static_cast<char32_t>(wParam);
    // 0x08 is Backspace.
    if (c == 0x08) {
        DeleteBackward(s);
        return 0;
    }
    // Both '\r' and '\n' insert a "\r\n" pair in a multi-line edit; a single-line edit ignores
    // them.
    if (c == U'\r' || c == U'\n') {
        if (s.MultiLine()) ReplaceSelection(s, U"\r\n", {.typing = true});
        return 0;
    }
    if (c == U'\t' && !s.MultiLine()) return 0;
    // Other control characters and DEL (0x7F) are dropped; a tab gets past this check only in a
    // multi-line edit.
    if ((c < 0x20 && c != U'\t') || c == 0x7F) return 0;
    // ES_NUMBER takes digits only.
    if ((s.style & ES_NUMBER) && !(c >= U'0' && c <= U'9')) return 0;
    // The typed character goes in as a one-character replacement, marked as typing for undo and
    // subject to the text limit.
    char32_t typed = ApplyCase(s, c);
    ReplaceSelection(s, std::u32string_view(&typed, 1), {.typing = true});
    return 0;
}

} // namespace win::edit
