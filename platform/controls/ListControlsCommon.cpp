/*
 * Shared helpers for the list, combo and up-down controls. Paint messages are routed to a caller's
 * paint function, the default GUI font and its metrics are read, and the parent is asked for the
 * control's colours with system colours as the fallback.
 */
#include "platform/controls/ListControlsCommon.h"

#include "platform/gdi/GdiDraw.h"

#include "platform/user/Painting.h"

namespace win::controls {

void Redraw(HWND hwnd) {
    InvalidateRect(hwnd, nullptr, TRUE);
}

// A nonzero wParam is a DC supplied by the sender and is painted directly, without BeginPaint.
// Otherwise BeginPaint validates the update region, and EndPaint is called even when it returns no
// DC.
LRESULT PaintMessage(HWND hwnd, WPARAM dc, PaintFunction paint) {
    if (dc) {
        paint(hwnd, reinterpret_cast<HDC>(dc));
        return 0;
    }
    PAINTSTRUCT ps;
    HDC own = BeginPaint(hwnd, &ps);
    if (own) paint(hwnd, own);
    EndPaint(hwnd, &ps);
    return 0;
}

HFONT DefaultControlFont() {
    return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

// Uses a memory DC compatible with the screen, so no window DC is needed. The previous font is put
// back before the DC is deleted, so the font passed in is never left selected.
TEXTMETRIC FontMetrics(HFONT font) {
    TEXTMETRIC tm;
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font ? font : DefaultControlFont());
    GetTextMetrics(dc, &tm);
    SelectObject(dc, old);
    DeleteDC(dc);
    return tm;
}

// The colours are set before sending, so a parent that sets only some of them keeps the system
// values. If the parent answers 0, they are set again in case it changed them anyway.
HBRUSH ControlColor(HWND control, HDC dc, UINT message, int fallback, int textColor) {
    SetTextColor(dc, GetSysColor(textColor));
    SetBkColor(dc, GetSysColor(fallback));
    HWND parent = GetParent(control);
    LRESULT brush =
        parent ? SendMessage(parent, message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control))
               : 0;
    if (!brush) {
        SetTextColor(dc, GetSysColor(textColor));
        SetBkColor(dc, GetSysColor(fallback));
    }
    // Whatever the parent chose, a disabled list or combo shows grey text,
    // as Windows draws it.
    if (!IsWindowEnabled(control)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    return brush ? reinterpret_cast<HBRUSH>(brush) : GetSysColorBrush(fallback);
}

} // namespace win::controls
