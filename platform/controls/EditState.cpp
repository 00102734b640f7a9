/*
 * Geometry, scrolling and selection shared by the message handlers. Relayout re-reads the style,
 * recomputes the format rectangle from the client area and margins, rebuilds the layout with
 * cached character widths, then keeps the caret in view and repaints, in that order. PosFromChar
 * and CharFromPos map between characters and client points through the same firstLine, xOffset and
 * alignment offset, so they are inverses on the shown lines. ScrollView and ScrollCaretIntoView
 * both clamp firstLine and xOffset to the layout's size.
 */
#include "platform/controls/EditState.h"

#include <algorithm>

#include "platform/base/Utf8.h"
#include "platform/controls/EditView.h"
#include "platform/text/Text.h"

namespace win::edit {

namespace {

// The pixels a line is shifted right by its alignment.
int AlignOffset(const EditState& s, size_t line) {
    // With a 100-pixel format width and a 60-pixel line, room is 40: ES_RIGHT shifts by 40 and
    // ES_CENTER by 20.
    int room = s.formatRect.Width() - s.layout.Line(line).width;
    if (room <= 0) return 0;
    if (s.style & ES_RIGHT) return room;
    if (s.style & ES_CENTER) return room / 2;
    return 0;
}

bool WrapsWords(const EditState& s) {
    // Words wrap only in a multi-line edit that has neither ES_AUTOHSCROLL nor a horizontal scroll
    // bar.
    return s.MultiLine() && !(s.style & (ES_AUTOHSCROLL | WS_HSCROLL));
}

} // namespace

size_t EditState::VisibleLines() const {
    // A 40-pixel height with 13-pixel lines gives 3; a rectangle smaller than one line still
    // counts as 1.
    return static_cast<size_t>(std::max(1, formatRect.Height() / std::max(1, lineHeight)));
}

EditState* StateOf(HWND hwnd) {
    return reinterpret_cast<EditState*>(GetWindowLongPtr(hwnd, 0));
}

void Notify(EditState& s, WORD code) {
    if (!s.parent) return;
    auto id = static_cast<WORD>(GetWindowLongPtr(s.hwnd, GWLP_ID));
    SendMessage(s.parent, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(s.hwnd));
}

int CharWidth(EditState& s, char32_t c) {
    auto it = s.widths.find(c);
    if (it != s.widths.end()) return it->second;
    // Each character is measured once with the font and kept in widths.
    int width = MeasureChar(s.font, c);
    s.widths.emplace(c, width);
    return width;
}

void UpdateFormatRect(EditState& s) {
    RECT client;
    GetClientRect(s.hwnd, &client);
    Rect r{client.left + s.leftMargin, client.top, client.right - s.rightMargin, client.bottom};
    if (!s.MultiLine()) {
        // A single-line edit keeps its text one pixel below the top edge when
        // there is room for it.
        if (r.Height() >= s.lineHeight + 2) r.top += 1;
        r.bottom = std::min(client.bottom, r.top + s.lineHeight);
    }
    // Margins wider than the client area leave a zero-width rectangle instead of a negative one.
    r.right = std::max(r.left, r.right);
    s.formatRect = r;
}

void Relayout(EditState& s) {
    s.style = static_cast<DWORD>(GetWindowLong(s.hwnd, GWL_STYLE));
    UpdateFormatRect(s);
    // The width is at least 1 because a wrap width of 0 would mean no wrapping at all.
    int wrap = WrapsWords(s) ? std::max(1, s.formatRect.Width()) : 0;
    s.layout.Build(
        s.text.Chars(), [&s](char32_t c) { return CharWidth(s, c); }, s.MultiLine(), wrap);
    // After the text shrinks, this keeps firstLine on a line that still exists.
    s.firstLine = std::min(s.firstLine, s.layout.LineCount() - 1);
    ScrollCaretIntoView(s);
    UpdateCaret(s);
    Redraw(s);
}

Point PosFromChar(const EditState& s, size_t index) {
    index = std::min(index, s.text.Length());
    size_t line = s.layout.LineFromChar(index);
    int y = s.formatRect.top + (static_cast<int>(line) - static_cast<int>(s.firstLine)) * s.lineHeight;
    int x = s.formatRect.left + AlignOffset(s, line) + s.layout.XInLine(line, index) - s.xOffset;
    return {x, y};
}

size_t CharFromPos(const EditState& s, Point client) {
    // Points above the top round downwards: with top 10 and 13-pixel lines, y 9 and y -3 give row
    // -1 and y -4 gives row -2.
    long row = client.y >= s.formatRect.top
                   ? (client.y - s.formatRect.top) / std::max(1, s.lineHeight)
                   : -1 - (s.formatRect.top - client.y - 1) / std::max(1, s.lineHeight);
    long line = static_cast<long>(s.firstLine) + row;
    line = std::clamp(line, 0L, static_cast<long>(s.layout.LineCount()) - 1);
    auto l = static_cast<size_t>(line);
    int x = client.x - s.formatRect.left - AlignOffset(s, l) + s.xOffset;
    return s.layout.CharAtX(l, x);
}

bool ScrollView(EditState& s, long lines, int pixels) {
    size_t visible = s.VisibleLines();
    size_t count = s.layout.LineCount();
    // With 10 lines and 3 visible, firstLine stops at 7, so the last page stays full.
    long maxFirst = static_cast<long>(count > visible ? count - visible : 0);
    long first = std::clamp(static_cast<long>(s.firstLine) + lines, 0L, maxFirst);
    // One pixel more than the widest line leaves room for the caret after it.
    int maxX = std::max(0, s.layout.MaxWidth() + 1 - s.formatRect.Width());
    int x = std::clamp(s.xOffset + pixels, 0, maxX);
    bool moved = static_cast<size_t>(first) != s.firstLine || x != s.xOffset;
    s.firstLine = static_cast<size_t>(first);
    s.xOffset = x;
    if (moved) {
        UpdateCaret(s);
        Redraw(s);
    }
    return moved;
}

bool ScrollCaretIntoView(EditState& s) {
    size_t oldFirst = s.firstLine;
    int oldX = s.xOffset;
    size_t line = s.layout.LineFromChar(s.caret);
    if (s.MultiLine()) {
        size_t visible = s.VisibleLines();
        if (line < s.firstLine) s.firstLine = line;
        // Puts the caret's line on the bottom visible row.
        if (line >= s.firstLine + visible) s.firstLine = line - visible + 1;
    }
    int width = s.formatRect.Width();
    int caretX = AlignOffset(s, line) + s.layout.XInLine(line, s.caret);
    if (caretX - s.xOffset < 0) {
        // Going past the left edge shows a quarter of the width before the caret.
        s.xOffset = std::max(0, caretX - width / 4);
    } else if (caretX - s.xOffset >= width) {
        // With width 100, xOffset 100 and caretX 250, xOffset becomes 151, which puts the caret on
        // the last visible pixel.
        s.xOffset = caretX - width + 1;
    }
    int maxX = std::max(0, s.layout.MaxWidth() + 1 - width);
    s.xOffset = std::clamp(s.xOffset, 0, maxX);
    bool moved = oldFirst != s.firstLine || oldX != s.xOffset;
    if (moved) Redraw(s);
    return moved;
}

void UpdateCaret(EditState& s) {
    Point p = PosFromChar(s, s.caret);
    // A caret after the last pixel of the format rectangle stays on its edge.
    p.x = std::min(p.x, std::max(s.formatRect.left, s.formatRect.right - 1));
    s.caretPos = p;
    PlaceCaret(s);
}

void SetSelection(EditState& s, size_t anchor, size_t caret) {
    size_t n = s.text.Length();
    anchor = std::min(anchor, n);
    caret = std::min(caret, n);
    // An unchanged selection returns early, so it neither scrolls nor repaints.
    if (anchor == s.anchor && caret == s.caret) return;
    s.anchor = anchor;
    s.caret = caret;
    ScrollCaretIntoView(s);
    UpdateCaret(s);
    Redraw(s);
}

} // namespace win::edit
