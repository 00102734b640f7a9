/*
 * Carries the geometry shared by memory and window DCs: which bitmap is drawn into, the DC's area
 * in DC coordinates, and which surface rectangles drawing may touch. DcBounds feeds
 * DrawableRegion, which the clip calls use. ClipRects moves between surface pixels and DC
 * coordinates by the device origin.
 */
#include "platform/gdi/DeviceContext.h"

#include "platform/gdi/BitmapObject.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/StockObjects.h"

namespace win::gdi {

void DeviceContext::InitState() {
    state = DcState{};
    saved.clear();
    state.brush = static_cast<HBRUSH>(StockObject(WHITE_BRUSH));
    state.pen = static_cast<HPEN>(StockObject(BLACK_PEN));
    state.font = static_cast<HFONT>(StockObject(SYSTEM_FONT));
    // A window DC draws into its surface, so it gets no bitmap.
    if (!surface) state.bitmap = DefaultBitmap();
}

Bitmap* DeviceContext::Target() const {
    if (surface) return surface;
    auto* object = ObjectTable::Instance().Get<BitmapObject>(state.bitmap);
    return object ? &object->bitmap : nullptr;
}

Rect DeviceContext::DcBounds() const {
    if (surface) {
        if (visRegion) return visRegion->Bounds();
        // Example: an 800 x 600 surface with device origin (100, 50) gives (-100, -50, 700, 550).
        return surface->Bounds().Offset(-deviceOrigin.x, -deviceOrigin.y);
    }
    Bitmap* target = Target();
    return target ? target->Bounds() : Rect{};
}

Region DeviceContext::DrawableRegion() const {
    Region region(DcBounds());
    // For a window DC this also keeps drawing on the surface when the visible region reaches past
    // it.
    if (surface) region = region.Intersect(surface->Bounds().Offset(-deviceOrigin.x, -deviceOrigin.y));
    if (visRegion) region = region.Intersect(*visRegion);
    if (state.clip) region = region.Intersect(*state.clip);
    return region;
}

std::vector<Rect> DeviceContext::ClipRects(const Rect& surfaceRect) const {
    Bitmap* target = Target();
    if (!target) return {};
    Rect area = surfaceRect.Intersect(target->Bounds());
    if (area.IsEmpty()) return {};
    if (!state.clip && !visRegion) return {area};
    // Surface pixels become DC coordinates for the intersections, then go back to surface pixels
    // at the end.
    Region region(area.Offset(-deviceOrigin.x, -deviceOrigin.y));
    if (visRegion) region = region.Intersect(*visRegion);
    if (state.clip) region = region.Intersect(*state.clip);
    region.Offset(deviceOrigin.x, deviceOrigin.y);
    return region.Rects();
}

} // namespace win::gdi
