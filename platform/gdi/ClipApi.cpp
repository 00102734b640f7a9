// The DC's clip region. It is kept in DC (device) coordinates; no clip region
// at all means the whole DC may be drawn into.
#include <utility>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiLookup.h"
#include "platform/gdi/RegionObject.h"

namespace win {
namespace {

using gdi::DeviceContext;
using gdi::Region;

int ClipComplexity(const DeviceContext& dc) {
    return dc.DrawableRegion().Complexity();
}

// A logical rectangle in DC coordinates, with its corners put in order.
Rect ToDcRect(const DeviceContext& dc, int left, int top, int right, int bottom) {
    // Both corners go through the same translation, so the swaps only put a reversed rectangle in
    // order: logical (10, 0, 5, 4) with no origins set becomes (5, 0, 10, 4).
    Point a = dc.ToDc({left, top});
    Point b = dc.ToDc({right, bottom});
    if (a.x > b.x) std::swap(a.x, b.x);
    if (a.y > b.y) std::swap(a.y, b.y);
    return {a.x, a.y, b.x, b.y};
}

// With no clip the whole DC counts as clipped-in, so combining or excluding starts from the full
// area instead of from nothing.
Region CurrentClipOrWhole(const DeviceContext& dc) {
    return dc.state.clip ? *dc.state.clip : Region(dc.DcBounds());
}

} // namespace

int SelectClipRgn(HDC hdc, HRGN region) {
    return ExtSelectClipRgn(hdc, region, RGN_COPY);
}

int ExtSelectClipRgn(HDC hdc, HRGN region, int mode) {
    DeviceContext* dc = gdi::LookupDc(hdc);
    if (!dc) return ERROR;
    // A null region is accepted only with RGN_COPY, where it removes the clip; any mode outside
    // RGN_AND..RGN_COPY fails.
    if (mode < RGN_AND || mode > RGN_COPY || (!region && mode != RGN_COPY)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return ERROR;
    }
    if (!region) {
        dc->state.clip.reset();
        return ClipComplexity(*dc);
    }
    gdi::RegionObject* object = gdi::Lookup<gdi::RegionObject>(region);
    if (!object) return ERROR;
    if (mode == RGN_COPY) {
        // The region is assigned by value, so later changes to the HRGN leave this clip as it is.
        dc->state.clip = object->region;
    } else {
        // The RGN_* mode is cast straight to gdi::RegionOp, so both must share their numbering.
        dc->state.clip =
            Region::Combine(CurrentClipOrWhole(*dc), object->region, static_cast<gdi::RegionOp>(mode));
    }
    // The result is the complexity of the whole drawable region, not of the clip alone.
    return ClipComplexity(*dc);
}

int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom) {
    DeviceContext* dc = gdi::LookupDc(hdc);
    if (!dc) return ERROR;
    Rect rect = ToDcRect(*dc, left, top, right, bottom);
    // An absent clip means everything, and everything intersected with rect is rect itself.
    dc->state.clip = dc->state.clip ? dc->state.clip->Intersect(rect) : Region(rect);
    return ClipComplexity(*dc);
}

int ExcludeClipRect(HDC hdc, int left, int top, int right, int bottom) {
    DeviceContext* dc = gdi::LookupDc(hdc);
    if (!dc) return ERROR;
    Rect rect = ToDcRect(*dc, left, top, right, bottom);
    dc->state.clip = CurrentClipOrWhole(*dc).Subtract(Region(rect));
    return ClipComplexity(*dc);
}

int OffsetClipRgn(HDC hdc, int dx, int dy) {
    DeviceContext* dc = gdi::LookupDc(hdc);
    if (!dc) return ERROR;
    // The offset is in DC units; with no clip there is nothing to move, but the complexity is
    // still returned.
    if (dc->state.clip) dc->state.clip->Offset(dx, dy);
    return ClipComplexity(*dc);
}

int GetClipBox(HDC hdc, RECT* box) {
    DeviceContext* dc = gdi::LookupDc(hdc);
    if (!dc || !box) {
        if (dc) SetLastError(ERROR_INVALID_PARAMETER);
        return ERROR;
    }
    Region drawable = dc->DrawableRegion();
    Rect bounds = drawable.Bounds();
    // An empty drawable region yields an all-zero box.
    if (drawable.IsEmpty()) {
        *box = {};
        return NULLREGION;
    }
    // The device-coordinate bounds are mapped back to logical coordinates for the caller.
    Point a = dc->FromDc({bounds.left, bounds.top});
    Point b = dc->FromDc({bounds.right, bounds.bottom});
    *box = {a.x, a.y, b.x, b.y};
    return drawable.Complexity();
}

int GetClipRgn(HDC hdc, HRGN region) {
    DeviceContext* dc = gdi::LookupDc(hdc);
    gdi::RegionObject* object = dc ? gdi::Lookup<gdi::RegionObject>(region) : nullptr;
    // A bad DC or region gives -1. When there is no clip, the result is 0 and the region is left
    // untouched. Otherwise the region receives the clip in DC coordinates and the result is 1.
    if (!object) return -1;
    if (!dc->state.clip) return 0;
    object->region = *dc->state.clip;
    return 1;
}

BOOL PtVisible(HDC hdc, int x, int y) {
    DeviceContext* dc = gdi::LookupDc(hdc);
    return dc && dc->DrawableRegion().Contains(dc->ToDc({x, y})) ? TRUE : FALSE;
}

BOOL RectVisible(HDC hdc, const RECT* rect) {
    DeviceContext* dc = gdi::LookupDc(hdc);
    if (!dc || !rect) return FALSE;
    return dc->DrawableRegion().Intersects(ToDcRect(*dc, rect->left, rect->top, rect->right, rect->bottom));
}

} // namespace win
