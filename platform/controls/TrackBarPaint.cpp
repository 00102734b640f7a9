/*
 * Draws a track bar's parts from a layout into a device context in system colours. Ticks and the
 * pointed thumb are drawn pixel by pixel through BarPen, whose coordinate swap lets one routine
 * serve both orientations. The channel and the box thumb use DrawEdge. Each function stands alone,
 * so TrackBar's Paint can skip any of them as the custom-draw answers ask.
 */
#include "platform/controls/TrackBarPaint.h"

#include "platform/controls/TrackBarApi.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiDraw.h"

namespace win::controls {
namespace {

// Draws in bar space: x along the bar, y across it, mapped for vertical bars.
struct BarPen {
    HDC hdc;
    bool vertical;
    Point Map(int along, int across) const { return vertical ? Point{across, along} : Point{along, across}; }
    // Colours the half-open run [acrossFrom, acrossTo) at one along-coordinate, one SetPixelV per
    // pixel.
    void Span(int colour, int along, int acrossFrom, int acrossTo) const {
        for (int a = acrossFrom; a < acrossTo; ++a) {
            Point p = Map(along, a);
            SetPixelV(hdc, p.x, p.y, GetSysColor(colour));
        }
    }
    void Dot(int colour, int along, int across) const { Span(colour, along, across, across + 1); }
};

// A raised thumb whose far end narrows to a point: the body as a raised box
// open at the far side, then rows one pixel narrower on each side.
void PaintPointedThumb(const BarPen& pen, int from, int to, int acrossFrom, int acrossTo, int face) {
    int width = to - from;
    int half = width / 2;
    int bodyEnd = acrossTo - half;
    for (int along = from; along < to; ++along)
        pen.Span(face, along, acrossFrom, bodyEnd);
    pen.Span(COLOR_3DHILIGHT, from, acrossFrom, bodyEnd);
    for (int along = from; along < to; ++along)
        pen.Dot(COLOR_3DHILIGHT, along, acrossFrom);
    pen.Span(COLOR_3DDKSHADOW, to - 1, acrossFrom, bodyEnd);
    pen.Span(COLOR_3DSHADOW, to - 2, acrossFrom + 1, bodyEnd);
    for (int k = 0; k < half; ++k) {
        int across = bodyEnd + k;
        for (int along = from + k + 1; along < to - k - 2; ++along)
            pen.Dot(face, along, across);
        pen.Dot(COLOR_3DHILIGHT, from + k, across);
        pen.Dot(COLOR_3DSHADOW, to - k - 2, across);
        pen.Dot(COLOR_3DDKSHADOW, to - k - 1, across);
    }
    pen.Dot(COLOR_3DDKSHADOW, from + half, bodyEnd + half);
}

} // namespace

void PaintTrackTicks(HDC hdc, DWORD style, const TrackBarLayout& layout) {
    BarPen pen{hdc, (style & TBS_VERT) != 0};
    for (const Rect& area : {layout.ticksArea, layout.ticksArea2}) {
        if (area.IsEmpty()) continue;
        int acrossFrom = pen.vertical ? area.left : area.top,
            acrossTo = pen.vertical ? area.right : area.bottom;
        for (int at : layout.ticks)
            pen.Span(COLOR_BTNTEXT, at, acrossFrom, acrossTo);
    }
}

void PaintTrackChannel(HDC hdc, const TrackBarLayout& layout) {
    RECT channel = layout.channel;
    DrawEdge(hdc, &channel, EDGE_SUNKEN, BF_RECT | BF_MIDDLE);
}

void PaintTrackThumb(HDC hdc, DWORD style, const Rect& thumb, bool pressed, bool enabled) {
    if (style & TBS_NOTHUMB) return;
    // A pressed or disabled thumb shows the checkered highlight face.
    int face = (pressed || !enabled) ? COLOR_3DLIGHT : COLOR_3DFACE;
    // Pointed only when the ticks are on the second side alone: not TBS_TOP, not TBS_BOTH, and
    // ticks present.
    bool pointed = !(style & (TBS_BOTH | TBS_NOTICKS | TBS_TOP));
    if (!pointed) {
        RECT r = thumb;
        DrawEdge(hdc, &r, EDGE_RAISED, BF_RECT | BF_SOFT | BF_MIDDLE);
        return;
    }
    bool vertical = style & TBS_VERT;
    BarPen pen{hdc, vertical};
    if (vertical)
        PaintPointedThumb(pen, thumb.top, thumb.bottom, thumb.left, thumb.right, face);
    else
        PaintPointedThumb(pen, thumb.left, thumb.right, thumb.top, thumb.bottom, face);
}

} // namespace win::controls
