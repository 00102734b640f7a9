/*
 * Paints a classic window frame from a FrameStyle, which FrameStyleOf decodes once from the style
 * bits, and a FrameLayout that holds every rectangle, so nothing here recomputes geometry.
 * PaintFrame draws in a fixed order: the borders, the caption with its icon, text and buttons, the
 * menu bar, and then the sunken client edge. A caption button comes from DrawFrameControl, or from
 * a push button with glyphs drawn here when that call fails. The menu bar goes to a process-wide
 * painter, and is filled with the menu colour while none is set.
 */
#include "platform/user/FramePainter.h"

#include <algorithm>

#include "platform/gdi/Gdi.h"
#include "platform/user/Icon.h"
#include "platform/user/PaintState.h"
#include "platform/user/Painting.h"
#include "platform/text/Text.h"

namespace win::user {
namespace {

// A function-local static, so the hook is null until SetMenuBarPainter stores one; the setter and
// the getter reach it only through this accessor.
MenuBarPainter& MenuBarHook() {
    static MenuBarPainter painter = nullptr;
    return painter;
}

// Parts the layout leaves out are empty rectangles, so callers can pass them without checking
// first.
void Fill(HDC hdc, const Rect& r, int sysColor) {
    if (!r.IsEmpty()) FillRect(hdc, &r, GetSysColorBrush(sysColor));
}

// Fills the ring between outer and inner.
void FillRing(HDC hdc, const Rect& outer, const Rect& inner, int sysColor) {
    // The top and bottom bands span the full width and the side bands only inner's height, so each
    // corner is filled once.
    Fill(hdc, {outer.left, outer.top, outer.right, inner.top}, sysColor);
    Fill(hdc, {outer.left, inner.bottom, outer.right, outer.bottom}, sysColor);
    Fill(hdc, {outer.left, inner.top, inner.left, inner.bottom}, sysColor);
    Fill(hdc, {inner.right, inner.top, outer.right, inner.bottom}, sysColor);
}

void PaintBorders(HDC hdc, const FrameStyle& style, const FrameLayout& layout, bool active) {
    Rect r = layout.window;
    // A frame of kBorder is one line in the window-frame colour; a frame of 0 passes this test and
    // stops at the next one, drawing nothing.
    if (style.frame == metric::kBorder) {
        FrameRect(hdc, &r, GetSysColorBrush(COLOR_WINDOWFRAME));
        return;
    }
    if (style.frame < metric::kFixedFrame) return;
    // BF_ADJUST shrinks r to the area inside the raised edge, so the ring filled next runs from
    // there to the frame's inner boundary, the window inset by style.frame.
    DrawEdge(hdc, &r, EDGE_RAISED, BF_RECT | BF_ADJUST);
    // Only sizing frames change colour with activation; fixed frames use the 3-D face colour
    // either way.
    int colour = style.sizable ? (active ? COLOR_ACTIVEBORDER : COLOR_INACTIVEBORDER) : COLOR_3DFACE;
    FillRing(hdc, r, layout.window.Inflate(-style.frame, -style.frame), colour);
}

void PaintCaptionText(HDC hdc, const Rect& area, const FrameLook& look) {
    if (area.IsEmpty() || !look.text || !*look.text) return;
    // The classic caption font: MS Sans Serif, 8 points, bold.
    HFONT font = CreateFont(-11, 0, 0, 0, FW_BOLD, 0, 0, 0, 1, 0, 0, 0, 0, "MS Sans Serif");
    // Each DC setting changed here is put back below in reverse order, and the font is deselected
    // before DeleteObject removes it.
    HGDIOBJ oldFont = SelectObject(hdc, font);
    int oldMode = SetBkMode(hdc, TRANSPARENT);
    COLORREF oldColour =
        SetTextColor(hdc, GetSysColor(look.active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
    Rect r = area;
    // DT_END_ELLIPSIS shortens a title too long for the space between the icon and the buttons;
    // DT_NOPREFIX shows an ampersand as typed.
    DrawText(hdc, look.text, -1, &r, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_END_ELLIPSIS | DT_NOPREFIX);
    SetTextColor(hdc, oldColour);
    SetBkMode(hdc, oldMode);
    SelectObject(hdc, oldFont);
    DeleteObject(font);
}

// The glyphs of the caption buttons, drawn on a 16 x 14 button.
void GlyphBox(HDC hdc, Rect r, HBRUSH ink) {
    FillRect(hdc, &r, ink);
}

void DrawGlyph(HDC hdc, UINT kind, Point at, HBRUSH ink) {
    int x = at.x, y = at.y;
    switch (kind) {
    case DFCS_CAPTIONCLOSE:
        // Two crossing strokes, two pixels wide.
        for (int i = 0; i < 7; ++i) {
            // Step i puts a 2 x 1 box on each diagonal, one running down-right from (4, 3) and one
            // down-left from (10, 3); at i = 3 both cover x + 7 to x + 9 on row y + 6, where they
            // cross.
            GlyphBox(hdc, {x + 4 + i, y + 3 + i, x + 6 + i, y + 4 + i}, ink);
            GlyphBox(hdc, {x + 10 - i, y + 3 + i, x + 12 - i, y + 4 + i}, ink);
        }
        break;
    case DFCS_CAPTIONMIN: GlyphBox(hdc, {x + 4, y + 9, x + 10, y + 11}, ink); break;
    case DFCS_CAPTIONMAX:
        GlyphBox(hdc, {x + 3, y + 2, x + 12, y + 4}, ink);
        GlyphBox(hdc, {x + 3, y + 4, x + 4, y + 11}, ink);
        GlyphBox(hdc, {x + 11, y + 4, x + 12, y + 11}, ink);
        GlyphBox(hdc, {x + 3, y + 10, x + 12, y + 11}, ink);
        break;
    default: // DFCS_CAPTIONRESTORE: two windows, the front one lower left
        GlyphBox(hdc, {x + 5, y + 1, x + 11, y + 3}, ink);
        GlyphBox(hdc, {x + 10, y + 3, x + 11, y + 7}, ink);
        GlyphBox(hdc, {x + 9, y + 6, x + 11, y + 7}, ink);
        GlyphBox(hdc, {x + 5, y + 3, x + 6, y + 4}, ink);
        GlyphBox(hdc, {x + 3, y + 4, x + 9, y + 6}, ink);
        GlyphBox(hdc, {x + 3, y + 6, x + 4, y + 10}, ink);
        GlyphBox(hdc, {x + 8, y + 6, x + 9, y + 10}, ink);
        GlyphBox(hdc, {x + 3, y + 10, x + 9, y + 11}, ink);
        break;
    }
}

void PaintButton(HDC hdc, Rect r, UINT kind, bool pressed, bool enabled) {
    if (r.IsEmpty()) return;
    // The pressed and disabled states travel as DFCS flags; a true return means the drawing layer
    // drew the whole button, glyph included.
    if (DrawFrameControl(hdc, &r, DFC_CAPTION,
                         kind | (pressed ? DFCS_PUSHED : 0) | (enabled ? 0 : DFCS_INACTIVE)))
        return;
    // The drawing layer has no caption buttons: a push button with our glyph.
    Rect face = r;
    DrawFrameControl(hdc, &face, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));
    Point at{r.left + (pressed ? 1 : 0), r.top + (pressed ? 1 : 0)};
    if (enabled) {
        DrawGlyph(hdc, kind, at, GetSysColorBrush(COLOR_BTNTEXT));
        return;
    }
    // A disabled glyph is embossed: a highlight copy one pixel down and to the right, with the
    // shadow copy over it at the normal place.
    DrawGlyph(hdc, kind, {at.x + 1, at.y + 1}, GetSysColorBrush(COLOR_3DHILIGHT));
    DrawGlyph(hdc, kind, at, GetSysColorBrush(COLOR_3DSHADOW));
}

void PaintCaption(HDC hdc, const FrameStyle& style, const FrameLayout& layout, const FrameLook& look) {
    const Rect& c = layout.caption;
    Fill(hdc, c, look.active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
    // The line between caption and what follows it.
    Fill(hdc, {c.left, c.bottom, c.right, c.bottom + 1}, COLOR_3DFACE);
    int textLeft = c.left + 2;
    if (!layout.icon.IsEmpty()) {
        HICON icon = look.icon ? look.icon : LoadIcon(nullptr, IDI_APPLICATION);
        DrawIconEx(hdc, layout.icon.left, layout.icon.top, icon, metric::kSmallIcon, metric::kSmallIcon, 0,
                   nullptr, DI_NORMAL);
        textLeft = layout.icon.right + 2;
    }
    int textRight = c.right - 2;
    // For a sizable window 200 pixels wide, the caption spans x 4 to 196, with close at 178 to
    // 194, maximise at 160 to 176 and minimise at 144 to 160, so the text stops at 142.
    for (const Rect& b : {layout.closeButton, layout.maxButton, layout.minButton})
        if (!b.IsEmpty()) textRight = std::min(textRight, b.left - 2);
    PaintCaptionText(hdc, {textLeft, c.top, textRight, c.bottom}, look);
    // Close is always enabled and the other two follow their style bits; each shows the restore
    // glyph while the window is in the state that button would bring about.
    PaintButton(hdc, layout.closeButton, DFCS_CAPTIONCLOSE, look.pressed == HTCLOSE, true);
    PaintButton(hdc, layout.maxButton, look.maximized ? DFCS_CAPTIONRESTORE : DFCS_CAPTIONMAX,
                look.pressed == HTMAXBUTTON, style.maxBox);
    PaintButton(hdc, layout.minButton, look.minimized ? DFCS_CAPTIONRESTORE : DFCS_CAPTIONMIN,
                look.pressed == HTMINBUTTON, style.minBox);
}

} // namespace

FrameStyle FrameStyleOf(HWND hwnd) {
    DWORD style = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
    DWORD exStyle = static_cast<DWORD>(GetWindowLong(hwnd, GWL_EXSTYLE));
    FrameStyle f;
    bool dialogFrame = (style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME);
    f.sizable = (style & WS_THICKFRAME) != 0;
    // The first match wins: WS_THICKFRAME, then a dialog frame, then WS_BORDER.
    f.frame = f.sizable             ? metric::kSizeFrame
              : dialogFrame         ? metric::kFixedFrame
              : (style & WS_BORDER) ? metric::kBorder
                                    : 0;
    // WS_CAPTION is WS_BORDER | WS_DLGFRAME, so both bits are needed; a captioned window without
    // WS_THICKFRAME therefore also counts as a dialog frame above.
    f.caption = (style & WS_CAPTION) == WS_CAPTION;
    f.sysMenu = f.caption && (style & WS_SYSMENU);
    f.minBox = (style & WS_MINIMIZEBOX) != 0;
    f.maxBox = (style & WS_MAXIMIZEBOX) != 0;
    f.icon = !(exStyle & WS_EX_DLGMODALFRAME);
    f.clientEdge = (exStyle & WS_EX_CLIENTEDGE) != 0;
    Window* record = FindWindowRecord(hwnd);
    // Child windows never get a menu bar, and a handle with no window record counts as having no
    // menu.
    f.menuBar = !(style & WS_CHILD) && record && record->menu != nullptr;
    f.maximized = (style & WS_MAXIMIZE) != 0;
    return f;
}

void PaintFrame(HDC hdc, const FrameStyle& style, const FrameLayout& layout, const FrameLook& look) {
    PaintBorders(hdc, style, layout, look.active);
    if (style.caption) PaintCaption(hdc, style, layout, look);
    if (!layout.menuBar.IsEmpty()) {
        // PaintFrame is given only the DC, so the painter learns the window from it.
        HWND hwnd = WindowFromDC(hdc);
        if (MenuBarHook())
            MenuBarHook()(hwnd, hdc, layout.menuBar);
        else
            Fill(hdc, layout.menuBar, COLOR_MENU);
    }
    if (style.clientEdge) {
        // LayOutFrame took kClientEdge pixels off each side of the client area, so growing the
        // client area back by that much gives the band where the sunken edge goes.
        Rect edge = layout.client.Inflate(metric::kClientEdge, metric::kClientEdge);
        DrawEdge(hdc, &edge, EDGE_SUNKEN, BF_RECT);
    }
}

void SetMenuBarPainter(MenuBarPainter painter) {
    MenuBarHook() = painter;
}
MenuBarPainter GetMenuBarPainter() {
    return MenuBarHook();
}

} // namespace win::user
