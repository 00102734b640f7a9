#pragma once
// What the drawing calls take from a device context: the target bitmap, the
// clip rectangles of the area they touch, and the selected pen and brush as
// inks for that target.
#include <optional>
#include <vector>

#include "platform/base/WinTypes.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Painter.h"
#include "platform/gdi/PainterBrush.h"
#include "platform/gdi/PainterLine.h"

namespace win::gdi {

class DcPainter {
  public:
    // Null (with ERROR_INVALID_HANDLE) when hdc is not a DC or has no target.
    static std::optional<DcPainter> For(HDC hdc);

    DeviceContext& Dc() const { return *dc_; }
    // Logical -> surface pixels, held within the 32-bit range however far
    // out the coordinates are.
    Point ToSurface(Point logical) const;
    Rect ToSurface(const Rect& logical) const;
    Bitmap& Surface() const { return *bitmap_; }
    // The clip rectangles within area (surface pixels); keep the result alive
    // while the target is used.
    std::vector<Rect> Clip(const Rect& surfaceArea) const { return dc_->ClipRects(surfaceArea); }
    PaintTarget Target(const std::vector<Rect>& clip) const { return {*bitmap_, clip}; }

    // A brush handle, or a system colour index + 1 in its place.
    static bool IsBrush(HBRUSH brush);

    BrushContext Brushes() const;
    // An HBRUSH, or a system colour index + 1 in its place. Empty for a null
    // or unknown brush.
    Ink BrushInk(HBRUSH brush) const;
    Ink SelectedBrushInk() const { return BrushInk(dc_->state.brush); }
    // The selected pen; its ink is empty for PS_NULL or an unknown pen.
    LinePen SelectedPen() const;
    int SelectedPenStyle() const;
    // Where the DC's brush origin lies on the surface.
    Point PatternOrigin() const;

  private:
    DcPainter(DeviceContext* dc, Bitmap* bitmap) : dc_(dc), bitmap_(bitmap) {}

    DeviceContext* dc_;
    Bitmap* bitmap_;
};

} // namespace win::gdi
