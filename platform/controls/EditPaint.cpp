/*
 * Paints the visible lines into a device context. ColorsFor asks the parent for the face brush and
 * text colour and falls back on system colours. PaintEdit then fills the client area, selects the
 * font, makes text backgrounds transparent, clips to the format rectangle and hands each visible
 * line to PaintLine. PaintLine splits a line into at most three runs, with the selection's fill
 * drawn under the middle one. Every run is placed through PosFromChar, so painting follows the
 * same scroll and alignment as the caret.
 */
#include "platform/controls/EditPaint.h"

#include <vector>

#include "platform/base/Utf8.h"
#include "platform/controls/EditView.h"
#include "platform/gdi/GdiDraw.h"
#include "platform/text/Text.h"

namespace win::edit {

namespace {

// Draws the characters [start, end) of one line at their laid-out places.
void DrawRun(EditState& s, HDC dc, size_t start, size_t end, COLORREF color) {
    if (start >= end) return;
    std::string bytes;
    std::vector<INT> dx;
    // Each character gets its own advance from CharWidth, so ExtTextOut places glyphs exactly
    // where the layout measured them.
    for (size_t i = start; i < end; ++i) {
        char32_t c = s.text.At(i);
        // Tabs and stray control characters show as a gap of their width.
        utf8::Append(bytes, c < 0x20 ? U' ' : c);
        dx.push_back(CharWidth(s, c));
    }
    Point at = PosFromChar(s, start);
    SetTextColor(dc, color);
    ExtTextOut(dc, at.x, at.y, 0, nullptr, bytes.data(), static_cast<UINT>(bytes.size()), dx.data());
}

void FillSelection(EditState& s, HDC dc, size_t line, size_t start, size_t end, COLORREF face) {
    const EditLine& l = s.layout.Line(line);
    Point left = PosFromChar(s, start);
    Point right = PosFromChar(s, end);
    // A selected line break shows as a little block after the line.
    if (end == l.start + l.length && s.SelEnd() > end && l.breakLength > 0) right.x += s.averageWidth;
    RECT r{left.x, left.y, right.x, left.y + s.lineHeight};
    HBRUSH brush = CreateSolidBrush(face);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

void PaintLine(EditState& s, HDC dc, size_t line, const EditColors& colors, bool showSelection) {
    const EditLine& l = s.layout.Line(line);
    size_t lineEnd = l.start + l.length;
    size_t selStart = std::clamp(s.SelStart(), l.start, lineEnd);
    size_t selEnd = std::clamp(s.SelEnd(), l.start, lineEnd);
    // A line counts as selected when the selection reaches into it or its break and either covers
    // some of its characters or runs past its end; selecting only the break (15 to 16 above) gives
    // an empty run plus the break block.
    bool selected = showSelection && s.HasSelection() && s.SelStart() <= lineEnd + l.breakLength &&
                    s.SelEnd() > l.start && (selStart < selEnd || s.SelEnd() > lineEnd);
    if (!selected) {
        DrawRun(s, dc, l.start, lineEnd, colors.text);
        return;
    }
    DrawRun(s, dc, l.start, selStart, colors.text);
    // The fill comes before the selected text because the background mode is transparent, so the
    // text must be drawn over it.
    FillSelection(s, dc, line, selStart, selEnd, colors.selectionFace);
    DrawRun(s, dc, selStart, selEnd, colors.selectionText);
    DrawRun(s, dc, selEnd, lineEnd, colors.text);
}

} // namespace

EditLook LookOf(const EditState& s) {
    if (!IsWindowEnabled(s.hwnd)) return EditLook::Disabled;
    return s.ReadOnly() ? EditLook::ReadOnly : EditLook::Normal;
}

EditColors ColorsFor(EditState& s, HDC dc) {
    EditLook look = LookOf(s);
    UINT message = look == EditLook::Normal ? WM_CTLCOLOREDIT : WM_CTLCOLORSTATIC;
    EditColors colors;
    if (s.parent) {
        colors.face = reinterpret_cast<HBRUSH>(
            SendMessage(s.parent, message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(s.hwnd)));
    }
    // A null brush means the parent handled nothing; the dc's colours are then set here so
    // GetTextColor below reads them.
    if (!colors.face) {
        int face = look == EditLook::Normal ? COLOR_WINDOW : COLOR_3DFACE;
        colors.face = GetSysColorBrush(face);
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        SetBkColor(dc, GetSysColor(face));
    }
    colors.text = look == EditLook::Disabled ? GetSysColor(COLOR_GRAYTEXT) : GetTextColor(dc);
    colors.selectionText = GetSysColor(COLOR_HIGHLIGHTTEXT);
    colors.selectionFace = GetSysColor(COLOR_HIGHLIGHT);
    return colors;
}

void PaintEdit(EditState& s, HDC dc) {
    int saved = SaveDC(dc);
    EditColors colors = ColorsFor(s, dc);
    RECT client;
    GetClientRect(s.hwnd, &client);
    FillRect(dc, &client, colors.face);
    SelectObject(dc, EffectiveFont(s));
    SetBkMode(dc, TRANSPARENT);
    IntersectClipRect(dc, s.formatRect.left, s.formatRect.top, s.formatRect.right, s.formatRect.bottom);
    bool showSelection = s.focused || (s.style & ES_NOHIDESEL);
    // One line past the visible count paints a partly visible bottom line; the min keeps the loop
    // inside the layout.
    size_t last = std::min(s.layout.LineCount(), s.firstLine + s.VisibleLines() + 1);
    for (size_t line = s.firstLine; line < last; ++line)
        PaintLine(s, dc, line, colors, showSelection);
    // Restoring the saved DC undoes the font, clip, background mode and colours set while
    // painting.
    RestoreDC(dc, saved);
}

} // namespace win::edit
