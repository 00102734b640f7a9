#include "platform/controls/ListControlsCommon.h"

#include "platform/gdi/GdiDraw.h"

#if __has_include("platform/user/Painting.h")
#include "platform/user/Painting.h"
#define GRAVIMO_HAS_PAINTING 1
#endif

namespace win::controls {

void Redraw(HWND hwnd) {
#ifdef GRAVIMO_HAS_PAINTING
    InvalidateRect(hwnd, nullptr, TRUE);
#else
    (void)hwnd; // SHORTCUT: without update regions there is nothing to invalidate.
#endif
}

LRESULT PaintMessage(HWND hwnd, WPARAM dc, PaintFunction paint) {
    if (dc) {
        paint(hwnd, reinterpret_cast<HDC>(dc));
        return 0;
    }
#ifdef GRAVIMO_HAS_PAINTING
    PAINTSTRUCT ps;
    HDC own = BeginPaint(hwnd, &ps);
    if (own) paint(hwnd, own);
    EndPaint(hwnd, &ps);
#endif
    return 0;
}

HFONT DefaultControlFont() {
    return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

TEXTMETRIC FontMetrics(HFONT font) {
    TEXTMETRIC tm;
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font ? font : DefaultControlFont());
    GetTextMetrics(dc, &tm);
    SelectObject(dc, old);
    DeleteDC(dc);
    return tm;
}

HBRUSH ControlColor(HWND control, HDC dc, UINT message, int fallback, int textColor) {
    SetTextColor(dc, GetSysColor(textColor));
    SetBkColor(dc, GetSysColor(fallback));
    HWND parent = GetParent(control);
    LRESULT brush =
        parent ? SendMessage(parent, message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control))
               : 0;
    if (brush) return reinterpret_cast<HBRUSH>(brush);
    SetTextColor(dc, GetSysColor(textColor));
    SetBkColor(dc, GetSysColor(fallback));
    return GetSysColorBrush(fallback);
}

} // namespace win::controls
