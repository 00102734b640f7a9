// Edit control handlers for the EM_* messages about lines, scrolling and
// positions. A single-line edit is one line whatever its text holds.
#include <cstring>

#include "platform/controls/EditHandlers.h"

namespace win::edit {

namespace {

size_t LineEnd(const EditState& s, size_t line) {
    const EditLine& l = s.layout.Line(line);
    return l.start + l.length;
}

} // namespace

LRESULT OnEmGetLineCount(EditState& s) {
    return s.MultiLine() ? static_cast<LRESULT>(s.layout.LineCount()) : 1;
}

// -1 asks for the caret's line; a line past the last gives -1.
LRESULT OnEmLineIndex(EditState& s, WPARAM wParam) {
    auto line = static_cast<long>(static_cast<int>(wParam));
    if (line < 0) line = static_cast<long>(s.layout.LineFromChar(s.caret));
    if (static_cast<size_t>(line) >= s.layout.LineCount()) return -1;
    return static_cast<LRESULT>(s.layout.Line(static_cast<size_t>(line)).start);
}

// -1 asks for the characters on the selection's lines that are not selected.
LRESULT OnEmLineLength(EditState& s, WPARAM wParam) {
    if (!s.MultiLine()) return static_cast<LRESULT>(s.text.Length());
    auto index = static_cast<long>(static_cast<int>(wParam));
    if (index < 0) {
        size_t first = s.layout.LineFromChar(s.SelStart());
        size_t last = s.layout.LineFromChar(s.SelEnd());
        size_t before = s.SelStart() - s.layout.Line(first).start;
        size_t after = LineEnd(s, last) > s.SelEnd() ? LineEnd(s, last) - s.SelEnd() : 0;
        return static_cast<LRESULT>(before + after);
    }
    if (static_cast<size_t>(index) > s.text.Length()) return 0;
    return static_cast<LRESULT>(s.layout.Line(s.layout.LineFromChar(static_cast<size_t>(index))).length);
}

// The buffer's first WORD holds its size in bytes; the line is copied as
// UTF-8 without a terminating NUL, and never cut inside a character.
LRESULT OnEmGetLine(EditState& s, WPARAM wParam, LPARAM lParam) {
    auto* buffer = reinterpret_cast<char*>(lParam);
    if (!buffer) return 0;
    WORD size = 0;
    std::memcpy(&size, buffer, sizeof(size));
    size_t line = s.MultiLine() ? wParam : 0;
    if (line >= s.layout.LineCount()) return 0;
    const EditLine& l = s.layout.Line(line);
    std::string text = s.text.Utf8(l.start, l.start + l.length);
    size_t n = std::min(text.size(), static_cast<size_t>(size));
    while (n > 0 && n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
        --n;
    std::memcpy(buffer, text.data(), n);
    return static_cast<LRESULT>(n);
}

// -1 asks for the line of the selection's start (the caret's without one).
LRESULT OnEmLineFromChar(EditState& s, WPARAM wParam) {
    if (!s.MultiLine()) return 0;
    auto index = static_cast<long>(static_cast<int>(wParam));
    size_t at = index < 0 ? s.SelStart() : std::min(static_cast<size_t>(index), s.text.Length());
    return static_cast<LRESULT>(s.layout.LineFromChar(at));
}

// wParam: characters to scroll right, lParam: lines to scroll down.
LRESULT OnEmLineScroll(EditState& s, WPARAM wParam, LPARAM lParam) {
    if (!s.MultiLine()) return FALSE;
    ScrollView(s, static_cast<long>(static_cast<int>(lParam)),
               static_cast<int>(static_cast<int>(wParam) * s.averageWidth));
    return TRUE;
}

// Scrolls like the vertical scroll bar's line and page codes; answers the
// lines moved in the low word and TRUE in the high word.
LRESULT OnEmScroll(EditState& s, WPARAM wParam) {
    if (!s.MultiLine()) return FALSE;
    long page = static_cast<long>(s.VisibleLines());
    long lines = 0;
    switch (LOWORD(wParam)) {
    case 0: lines = -1; break;
    case 1: lines = 1; break;
    case 2: lines = -page; break;
    case 3: lines = page; break;
    default: return FALSE;
    }
    size_t before = s.firstLine;
    ScrollView(s, lines, 0);
    auto moved = static_cast<long>(s.firstLine) - static_cast<long>(before);
    return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(moved), TRUE));
}

LRESULT OnEmScrollCaret(EditState& s) {
    ScrollCaretIntoView(s);
    UpdateCaret(s);
    return TRUE;
}

// A single-line edit answers the first character it shows.
LRESULT OnEmGetFirstVisibleLine(EditState& s) {
    if (s.MultiLine()) return static_cast<LRESULT>(s.firstLine);
    return static_cast<LRESULT>(s.layout.CharAtX(0, s.xOffset));
}

// Client coordinates of a character's top left corner; the end of the text
// is a valid position, anything past it gives -1.
LRESULT OnEmPosFromChar(EditState& s, WPARAM wParam) {
    if (wParam > s.text.Length()) return -1;
    Point p = PosFromChar(s, wParam);
    return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(p.x), static_cast<WORD>(p.y)));
}

// The character nearest a client point in the low word, its line in the
// high word.
LRESULT OnEmCharFromPos(EditState& s, LPARAM lParam) {
    size_t index = CharFromPos(s, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    size_t line = s.MultiLine() ? s.layout.LineFromChar(index) : 0;
    return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(index), static_cast<WORD>(line)));
}

} // namespace win::edit
