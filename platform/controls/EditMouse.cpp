// Mouse handling of the edit control: click, drag with the capture (a timer
// scrolls while the mouse is held outside the text), double click for a
// word, the context menu, the wheel and the window scroll bars.
#include <algorithm>

#include "platform/controls/EditContextMenu.h"
#include "platform/controls/EditHandlers.h"

namespace win::edit {

namespace {

constexpr UINT_PTR kScrollTimer = 1;
constexpr UINT kScrollInterval = 100;

// Scroll-bar codes of WM_HSCROLL / WM_VSCROLL (low word of wParam).
enum ScrollCode : WORD {
    LineBack = 0,
    LineForward = 1,
    PageBack = 2,
    PageForward = 3,
    ThumbPosition = 4,
    ThumbTrack = 5,
    ToStart = 6,
    ToEnd = 7,
};

Point PointOf(LPARAM lParam) {
    return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

// The mouse point moved into the format rectangle, so that a drag outside it
// selects up to the visible edge; the timer scrolls further.
Point ClampToText(const EditState& s, Point p) {
    const Rect& r = s.formatRect;
    p.x = std::clamp(p.x, r.left, std::max(r.left, r.right - 1));
    p.y = std::clamp(p.y, r.top, std::max(r.top, r.bottom - 1));
    return p;
}

// Extends the selection to the character under p; after a double click the
// selection grows by whole words, keeping the first word.
void SelectTo(EditState& s, Point p) {
    size_t index = CharFromPos(s, ClampToText(s, p));
    if (!s.wordSelecting) {
        SetSelection(s, s.anchor, index);
        return;
    }
    auto [first, last] = s.text.WordAt(index);
    if (index < s.wordAnchorStart)
        SetSelection(s, s.wordAnchorEnd, first);
    else
        SetSelection(s, s.wordAnchorStart, std::max(last, s.wordAnchorEnd));
}

void BeginSelecting(EditState& s, bool byWord) {
    s.selecting = true;
    s.wordSelecting = byWord;
    SetCapture(s.hwnd);
    SetTimer(s.hwnd, kScrollTimer, kScrollInterval, nullptr);
}

void EndSelecting(EditState& s) {
    if (!s.selecting) return;
    s.selecting = false;
    KillTimer(s.hwnd, kScrollTimer);
}

long ScrollAmount(EditState& s, WORD code, long page, long thumb, long current, long end) {
    switch (code) {
    case LineBack: return -1;
    case LineForward: return 1;
    case PageBack: return -page;
    case PageForward: return page;
    case ThumbPosition:
    case ThumbTrack: return thumb - current;
    case ToStart: return -current;
    case ToEnd: return end - current;
    default: (void)s; return 0;
    }
}

} // namespace

LRESULT OnLButtonDown(EditState& s, WPARAM keys, LPARAM lParam) {
    if (GetFocus() != s.hwnd) SetFocus(s.hwnd);
    if (!IsWindow(s.hwnd) || GetFocus() != s.hwnd) return 0;
    s.lastMouse = PointOf(lParam);
    size_t index = CharFromPos(s, ClampToText(s, s.lastMouse));
    SetSelection(s, (keys & MK_SHIFT) ? s.anchor : index, index);
    BeginSelecting(s, false);
    return 0;
}

LRESULT OnLButtonDblClk(EditState& s, LPARAM lParam) {
    s.lastMouse = PointOf(lParam);
    auto [first, last] = s.text.WordAt(CharFromPos(s, ClampToText(s, s.lastMouse)));
    SetSelection(s, first, last);
    s.wordAnchorStart = first;
    s.wordAnchorEnd = last;
    BeginSelecting(s, true);
    return 0;
}

LRESULT OnMouseMove(EditState& s, LPARAM lParam) {
    if (!s.selecting || GetCapture() != s.hwnd) return 0;
    s.lastMouse = PointOf(lParam);
    SelectTo(s, s.lastMouse);
    return 0;
}

LRESULT OnLButtonUp(EditState& s) {
    if (!s.selecting) return 0;
    EndSelecting(s);
    if (GetCapture() == s.hwnd) ReleaseCapture();
    return 0;
}

LRESULT OnCaptureChanged(EditState& s) {
    EndSelecting(s);
    return 0;
}

// While the button is held outside the text, each tick scrolls one line or
// one average character towards the mouse and extends the selection.
LRESULT OnTimer(EditState& s, WPARAM id) {
    if (id != kScrollTimer) return DefWindowProc(s.hwnd, WM_TIMER, id, 0);
    if (!s.selecting) return 0;
    const Rect& r = s.formatRect;
    Point p = s.lastMouse;
    long lines = !s.MultiLine() ? 0 : p.y < r.top ? -1 : p.y >= r.bottom ? 1 : 0;
    int pixels = p.x < r.left ? -s.averageWidth : p.x >= r.right ? s.averageWidth : 0;
    if (lines == 0 && pixels == 0) return 0;
    ScrollView(s, lines, pixels);
    SelectTo(s, p);
    return 0;
}

// The right button's release asks for the context menu, as the default
// window procedure does.
LRESULT OnRButtonUp(EditState& s, LPARAM lParam) {
    POINT p = PointOf(lParam);
    ClientToScreen(s.hwnd, &p);
    SendMessage(s.hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(s.hwnd), MAKELPARAM(p.x, p.y));
    return 0;
}

LRESULT OnContextMenu(EditState& s, LPARAM lParam) {
    if (GetFocus() != s.hwnd) SetFocus(s.hwnd);
    if (!IsWindow(s.hwnd)) return 0;
    Point at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    if (lParam == -1) {
        // From the keyboard: under the caret.
        at = {s.caretPos.x, s.caretPos.y + s.lineHeight};
        ClientToScreen(s.hwnd, &at);
    }
    ShowContextMenu(s, at);
    return 0;
}

LRESULT OnMouseWheel(EditState& s, WPARAM wParam) {
    if (!s.MultiLine()) return 0;
    auto delta = static_cast<int16_t>(HIWORD(wParam));
    long lines = -3L * delta / WHEEL_DELTA;
    if (lines != 0 && ScrollView(s, lines, 0)) Notify(s, EN_VSCROLL);
    return 0;
}

LRESULT OnVScroll(EditState& s, WPARAM wParam) {
    if (!s.MultiLine()) return 0;
    long page = static_cast<long>(s.VisibleLines());
    long count = static_cast<long>(s.layout.LineCount());
    long current = static_cast<long>(s.firstLine);
    long lines = ScrollAmount(s, LOWORD(wParam), page, HIWORD(wParam), current, std::max(0L, count - page));
    // The parent hears of the scroll before it shows.
    if (lines != 0) Notify(s, EN_VSCROLL);
    if (IsWindow(s.hwnd)) ScrollView(s, lines, 0);
    return 0;
}

LRESULT OnHScroll(EditState& s, WPARAM wParam) {
    long width = s.formatRect.Width();
    long widest = s.layout.MaxWidth();
    long pixels = ScrollAmount(s, LOWORD(wParam), std::max(1L, width), HIWORD(wParam), s.xOffset,
                               std::max(0L, widest - width));
    if (LOWORD(wParam) == LineBack || LOWORD(wParam) == LineForward) pixels *= s.averageWidth;
    if (pixels != 0) Notify(s, EN_HSCROLL);
    if (IsWindow(s.hwnd)) ScrollView(s, 0, static_cast<int>(pixels));
    return 0;
}

} // namespace win::edit
