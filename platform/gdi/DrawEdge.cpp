#include "platform/gdi/DrawEdge.h"

#include "platform/gdi/GdiDraw.h"
#include "platform/gdi/PainterBrush.h"
#include "platform/gdi/Raster2.h"

namespace win::gdi {
namespace {

// Classic colours: a raised border is light at the top left and dark at the
// bottom right, a sunken one the other way round; the outer line of each is
// the stronger one at the bottom right. BF_SOFT swaps the top-left colours of
// the outer and inner lines. Where both the raised and the sunken bit of a
// line are set, raised wins.
EdgeColors ClassicColors(UINT edge, bool soft) {
    EdgeColors c;
    if (edge & BDR_RAISEDOUTER) {
        c.outerTopLeft = soft ? COLOR_3DHILIGHT : COLOR_3DLIGHT;
        c.outerBottomRight = COLOR_3DDKSHADOW;
    } else if (edge & BDR_SUNKENOUTER) {
        c.outerTopLeft = soft ? COLOR_3DDKSHADOW : COLOR_3DSHADOW;
        c.outerBottomRight = COLOR_3DHILIGHT;
    }
    if (edge & BDR_RAISEDINNER) {
        c.innerTopLeft = soft ? COLOR_3DLIGHT : COLOR_3DHILIGHT;
        c.innerBottomRight = COLOR_3DSHADOW;
    } else if (edge & BDR_SUNKENINNER) {
        c.innerTopLeft = soft ? COLOR_3DSHADOW : COLOR_3DDKSHADOW;
        c.innerBottomRight = COLOR_3DLIGHT;
    }
    return c;
}

// One line of the border on each side the flags name, top and left first so
// that the bottom and right lines own the top-right and bottom-left corners.
void PaintRing(const PaintTarget& target, const Rect& r, UINT flags, int topLeft, int bottomRight) {
    auto fill = [&](const Rect& line, int index) {
        PaintRect(target, line, InkFromColorIndex(target.bitmap, index), R2_COPYPEN);
    };
    if (flags & BF_LEFT) fill({r.left, r.top, r.left + 1, r.bottom}, topLeft);
    if (flags & BF_TOP) fill({r.left, r.top, r.right, r.top + 1}, topLeft);
    if (flags & BF_RIGHT) fill({r.right - 1, r.top, r.right, r.bottom}, bottomRight);
    if (flags & BF_BOTTOM) fill({r.left, r.bottom - 1, r.right, r.bottom}, bottomRight);
}

Rect Shrink(const Rect& r, UINT flags) {
    return {r.left + ((flags & BF_LEFT) ? 1 : 0), r.top + ((flags & BF_TOP) ? 1 : 0),
            r.right - ((flags & BF_RIGHT) ? 1 : 0), r.bottom - ((flags & BF_BOTTOM) ? 1 : 0)};
}

} // namespace

EdgeColors EdgeColorsFor(UINT edge, UINT flags) {
    EdgeColors c = ClassicColors(edge, (flags & BF_SOFT) != 0);
    if (!(flags & (BF_MONO | BF_FLAT))) return c;
    // Flat and mono edges are one colour all round: a dark outer line and an
    // inner line the colour of what it surrounds.
    int outer = (flags & BF_MONO) ? COLOR_WINDOWFRAME : COLOR_3DSHADOW;
    int inner = (flags & BF_MONO) ? COLOR_WINDOW : COLOR_3DFACE;
    if (c.outerTopLeft >= 0) c.outerTopLeft = c.outerBottomRight = outer;
    if (c.innerTopLeft >= 0) c.innerTopLeft = c.innerBottomRight = inner;
    return c;
}

Rect PaintEdge(const PaintTarget& target, const Rect& rect, UINT edge, UINT flags) {
    EdgeColors colors = EdgeColorsFor(edge, flags);
    Rect r = rect;
    if (colors.outerTopLeft >= 0) {
        PaintRing(target, r, flags, colors.outerTopLeft, colors.outerBottomRight);
        r = Shrink(r, flags);
    }
    if (colors.innerTopLeft >= 0) {
        PaintRing(target, r, flags, colors.innerTopLeft, colors.innerBottomRight);
        r = Shrink(r, flags);
    }
    if (flags & BF_MIDDLE)
        PaintRect(target, r,
                  InkFromColorIndex(target.bitmap, (flags & BF_MONO) ? COLOR_WINDOW : COLOR_3DFACE),
                  R2_COPYPEN);
    return r;
}

void PaintFocusRect(const PaintTarget& target, const Rect& rect, Point patternOrigin) {
    if (rect.IsEmpty()) return;
    const Ink white = Ink::Solid(kMonoWhite);
    auto invertDots = [&](const Rect& strip) {
        for (int32_t y = strip.top; y < strip.bottom; ++y)
            for (int32_t x = strip.left; x < strip.right; ++x)
                if (((int64_t{x} - patternOrigin.x + y - patternOrigin.y) & 1) == 0)
                    PaintPixel(target, x, y, white, R2_XORPEN);
    };
    Rect bounds = target.bitmap.Bounds();
    invertDots(Rect{rect.left, rect.top, rect.right, rect.top + 1}.Intersect(bounds));
    invertDots(Rect{rect.left, rect.bottom - 1, rect.right, rect.bottom}.Intersect(bounds));
    invertDots(Rect{rect.left, rect.top + 1, rect.left + 1, rect.bottom - 1}.Intersect(bounds));
    invertDots(Rect{rect.right - 1, rect.top + 1, rect.right, rect.bottom - 1}.Intersect(bounds));
}

} // namespace win::gdi
