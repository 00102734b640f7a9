#pragma once
// A device context: the drawing state over one target surface. Memory DCs
// draw into the bitmap selected into them; window DCs (made by the window
// layer) draw into a window surface at a device origin, limited to the
// window's visible region. Coordinates given to drawing calls are logical;
// ToDevice turns them into surface pixels, and ClipRects hands primitives the
// rectangles of the surface they may touch.
#include <optional>
#include <vector>

#include "platform/base/WinTypes.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/GdiObject.h"
#include "platform/gdi/Region.h"

namespace win::gdi {

// Everything SaveDC keeps and RestoreDC puts back.
struct DcState {
    HBITMAP bitmap = nullptr;
    HBRUSH brush = nullptr;
    HPEN pen = nullptr;
    HFONT font = nullptr;
    COLORREF bkColor = RGB(255, 255, 255);
    COLORREF textColor = RGB(0, 0, 0);
    int bkMode = 2;       // OPAQUE
    int stretchMode = 1;  // BLACKONWHITE
    int rop2 = 13;        // R2_COPYPEN
    UINT textAlign = 0;   // TA_LEFT | TA_TOP | TA_NOUPDATECP
    Point viewportOrigin; // added to logical coordinates
    Point windowOrigin;   // subtracted from logical coordinates
    Point brushOrigin;
    Point currentPosition;      // for MoveToEx / LineTo, logical
    std::optional<Region> clip; // application clip region, in device (DC) coordinates
};

class DeviceContext : public GdiObject {
  public:
    static constexpr ObjectKind kKind = ObjectKind::DC;
    DeviceContext() : GdiObject(kKind) {}

    DcState state;
    std::vector<DcState> saved;

    // Set by the window layer for window DCs: the surface drawn into, where
    // the DC's (0, 0) lies on it, and which part of it the DC may touch
    // (in DC coordinates). A memory DC has no surface and draws into its
    // selected bitmap with the origin at (0, 0) and no visible-region limit.
    Bitmap* surface = nullptr;
    Point deviceOrigin;
    std::optional<Region> visRegion;
    HWND window = nullptr;

    // The bitmap drawn into, or null when there is none (a memory DC starts
    // with a 1 x 1 monochrome stock bitmap, so in practice never null).
    Bitmap* Target() const;
    // Puts the state of a fresh DC in place: white brush, black pen, system
    // font, and for a memory DC (no surface) the 1 x 1 stock bitmap. The
    // saved states are dropped. Nothing is released: call on a new DC.
    void InitState();

    // Logical point -> DC (device) coordinates, which clip regions use.
    Point ToDc(Point logical) const {
        return {logical.x - state.windowOrigin.x + state.viewportOrigin.x,
                logical.y - state.windowOrigin.y + state.viewportOrigin.y};
    }
    Point FromDc(Point dc) const {
        return {dc.x + state.windowOrigin.x - state.viewportOrigin.x,
                dc.y + state.windowOrigin.y - state.viewportOrigin.y};
    }
    // The whole area of the DC in DC coordinates: the selected bitmap, or for
    // a window DC the visible region's bounds (the surface when it has none).
    Rect DcBounds() const;
    // What drawing may touch, in DC coordinates: DcBounds, the clip region
    // and the visible region intersected.
    Region DrawableRegion() const;

    // Logical point -> surface pixel.
    Point ToDevice(Point logical) const {
        return {logical.x - state.windowOrigin.x + state.viewportOrigin.x + deviceOrigin.x,
                logical.y - state.windowOrigin.y + state.viewportOrigin.y + deviceOrigin.y};
    }
    Rect ToDevice(const Rect& r) const {
        Point a = ToDevice(Point{r.left, r.top});
        return {a.x, a.y, a.x + r.Width(), a.y + r.Height()};
    }
    // The parts of surfaceRect (surface pixels) that drawing may change: the
    // target's bounds, the clip region and the visible region, intersected.
    std::vector<Rect> ClipRects(const Rect& surfaceRect) const;
};

} // namespace win::gdi
