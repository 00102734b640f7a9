/*
 * Paints a scroll bar from a layout worked out elsewhere (ScrollGeometry) and a ScrollBarLook that
 * says which parts are disabled or pressed, and paints the square size box. PaintScrollBar draws
 * both arrows with DrawFrameControl. It then fills either the whole track, when there is no thumb,
 * or the two page areas around a raised thumb. The checkered track brush is built from an 8x8
 * bitmap at each paint and deleted before returning. PaintSizeBox fills with the face colour and
 * can draw diagonal grip ridges with two pens, putting the DC's old pen back before deleting them.
 */
#include "platform/controls/ScrollBarPaint.h"

#include <algorithm>
#include <cstdint>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiDraw.h"

namespace win::controls {
namespace {

// The classic track: every other pixel highlight, the rest face colour.
HBRUSH CreateTrackBrush() {
    // COLORREF keeps red in its low byte; this moves red to bits 16-23 and blue to bits 0-7 to
    // build the 32-bit pixels passed to CreateBitmap.
    auto pixel = [](DWORD c) { return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); };
    const uint32_t light = pixel(GetSysColor(COLOR_3DHILIGHT)), face = pixel(GetSysColor(COLOR_3DFACE));
    uint32_t bits[8 * 8];
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            bits[y * 8 + x] = ((x + y) & 1) ? face : light;
    HBITMAP pattern = CreateBitmap(8, 8, 1, 32, bits);
    HBRUSH brush = CreatePatternBrush(pattern);
    DeleteObject(pattern);
    return brush;
}

// `first` means the top arrow of a vertical bar or the left arrow of a horizontal one.
UINT ArrowGlyph(bool vertical, bool first) {
    if (vertical) return first ? DFCS_SCROLLUP : DFCS_SCROLLDOWN;
    return first ? DFCS_SCROLLLEFT : DFCS_SCROLLRIGHT;
}

void PaintArrow(HDC hdc, Rect r, bool first, const ScrollBarLook& look) {
    if (r.IsEmpty()) return;
    UINT state = ArrowGlyph(look.vertical, first);
    UINT disabledBit = first ? ESB_DISABLE_LTUP : ESB_DISABLE_RTDN;
    // A disabled look takes precedence: an arrow that is inactive never shows pressed, even when
    // look.pressed names it.
    if (!look.enabled || (look.disabledArrows & disabledBit)) {
        state |= DFCS_INACTIVE;
    } else if (look.pressed == (first ? ScrollPart::LineUp : ScrollPart::LineDown)) {
        state |= DFCS_PUSHED | DFCS_FLAT;
    }
    DrawFrameControl(hdc, &r, DFC_SCROLL, state);
}

// A pressed page area is filled with the dark shadow brush instead of the checkered track.
void PaintTrackPart(HDC hdc, const Rect& r, bool pressed, HBRUSH track) {
    if (r.IsEmpty()) return;
    FillRect(hdc, &r, pressed ? GetSysColorBrush(COLOR_3DDKSHADOW) : track);
}

} // namespace

void PaintScrollBar(HDC hdc, const Rect& bar, const ScrollGeometry& g, const ScrollBarLook& look) {
    PaintArrow(hdc, PartRect(bar, look.vertical, g, ScrollPart::LineUp), true, look);
    PaintArrow(hdc, PartRect(bar, look.vertical, g, ScrollPart::LineDown), false, look);
    HBRUSH track = CreateTrackBrush();
    // Without a thumb, the whole span between the arrows is one unpressed fill. For example, a
    // vertical bar 100 high with 17-pixel arrows fills from top+17 to bottom-17, which is 66
    // pixels.
    if (!g.HasThumb()) {
        Rect whole = look.vertical ? Rect{bar.left, bar.top + g.arrow, bar.right, bar.bottom - g.arrow}
                                   : Rect{bar.left + g.arrow, bar.top, bar.right - g.arrow, bar.bottom};
        PaintTrackPart(hdc, whole, false, track);
    } else {
        for (ScrollPart part : {ScrollPart::PageUp, ScrollPart::PageDown})
            PaintTrackPart(hdc, PartRect(bar, look.vertical, g, part), look.pressed == part, track);
        Rect thumb = PartRect(bar, look.vertical, g, ScrollPart::Thumb);
        // BF_MIDDLE fills the thumb's interior as well as drawing its raised edge, so no track
        // shows through it.
        DrawEdge(hdc, &thumb, EDGE_RAISED, BF_RECT | BF_MIDDLE);
    }
    DeleteObject(track);
}

void PaintSizeBox(HDC hdc, const Rect& box, bool grip) {
    FillRect(hdc, &box, GetSysColorBrush(COLOR_3DFACE));
    if (!grip || box.IsEmpty()) return;
    // Three ridges of a highlight line and two shadow lines, 4 pixels apart,
    // running from the bottom edge to the right edge.
    HPEN light = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_3DHILIGHT));
    HPEN shadow = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_3DSHADOW));
    HGDIOBJ old = SelectObject(hdc, light);
    int size = std::min(box.Width(), box.Height());
    for (int ridge = 0; ridge < 3; ++ridge) {
        for (int line = 0; line < 3; ++line) {
            // d is the length of each diagonal line. For a 17-pixel box, ridge 0 draws d = 15, 14,
            // 13, ridge 1 draws 11, 10, 9 and ridge 2 draws 7, 6, 5. In small boxes, lines with d
            // <= 0 are skipped.
            int d = size - 2 - ridge * 4 - line;
            if (d <= 0) continue;
            SelectObject(hdc, line == 0 ? light : shadow);
            // Each line runs at 45 degrees from the bottom edge, d pixels left of the right edge,
            // up to the right edge d pixels above the bottom.
            MoveToEx(hdc, box.right - d, box.bottom - 1, nullptr);
            LineTo(hdc, box.right, box.bottom - 1 - d);
        }
    }
    // The old pen is selected back before the two pens are deleted, so neither is still selected
    // when it is freed.
    SelectObject(hdc, old);
    DeleteObject(light);
    DeleteObject(shadow);
}

} // namespace win::controls
