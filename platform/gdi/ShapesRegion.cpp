// Filling, framing and inverting regions on a device context.
#include <optional>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiLookup.h"
#include "platform/gdi/PainterDc.h"
#include "platform/gdi/RegionObject.h"
#include "platform/gdi/SysColors.h"

namespace win {
namespace {

using gdi::DcPainter;
using gdi::Ink;
using gdi::Region;

// The region moved from logical coordinates onto the surface.
std::optional<Region> SurfaceRegion(const DcPainter& painter, HRGN region) {
    const gdi::RegionObject* object = gdi::Lookup<gdi::RegionObject>(region);
    if (!object) return std::nullopt;
    Region moved = object->region;
    Point origin = painter.ToSurface(Point{0, 0});
    moved.Offset(origin.x, origin.y);
    return moved;
}

// Region rectangles never overlap, nor do the clip rectangles of one of
// them, so an inverting mode reaches every pixel once.
void PaintRegion(const DcPainter& painter, const Region& region, const Ink& ink, int rop2) {
    for (const Rect& rect : region.Rects()) {
        std::vector<Rect> clip = painter.Clip(rect);
        gdi::PaintRect(painter.Target(clip), rect, ink, rop2);
    }
}

Region Moved(const Region& region, int32_t dx, int32_t dy) {
    Region moved = region;
    moved.Offset(dx, dy);
    return moved;
}

} // namespace

BOOL FillRgn(HDC hdc, HRGN region, HBRUSH brush) {
    auto painter = DcPainter::For(hdc);
    if (!painter) return FALSE;
    auto surface = SurfaceRegion(*painter, region);
    if (!surface || !DcPainter::IsBrush(brush)) return FALSE;
    PaintRegion(*painter, *surface, painter->BrushInk(brush), R2_COPYPEN);
    return TRUE;
}

BOOL PaintRgn(HDC hdc, HRGN region) {
    auto painter = DcPainter::For(hdc);
    if (!painter) return FALSE;
    auto surface = SurfaceRegion(*painter, region);
    if (!surface) return FALSE;
    PaintRegion(*painter, *surface, painter->SelectedBrushInk(), painter->Dc().state.rop2);
    return TRUE;
}

BOOL InvertRgn(HDC hdc, HRGN region) {
    auto painter = DcPainter::For(hdc);
    if (!painter) return FALSE;
    auto surface = SurfaceRegion(*painter, region);
    if (!surface) return FALSE;
    PaintRegion(*painter, *surface, Ink::Solid(0), R2_NOT);
    return TRUE;
}

// The frame is the part of the region that does not survive moving it width
// pixels left and right and height pixels up and down.
BOOL FrameRgn(HDC hdc, HRGN region, HBRUSH brush, int width, int height) {
    auto painter = DcPainter::For(hdc);
    if (!painter) return FALSE;
    auto surface = SurfaceRegion(*painter, region);
    if (!surface || !DcPainter::IsBrush(brush)) return FALSE;
    if (width <= 0 || height <= 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    Region inside = surface->Intersect(Moved(*surface, width, 0))
                        .Intersect(Moved(*surface, -width, 0))
                        .Intersect(Moved(*surface, 0, height))
                        .Intersect(Moved(*surface, 0, -height));
    PaintRegion(*painter, surface->Subtract(inside), painter->BrushInk(brush), R2_COPYPEN);
    return TRUE;
}

} // namespace win
