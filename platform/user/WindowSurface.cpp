// The surfaces of top-level windows: one 32-bit bitmap of the whole window
// rectangle each, kept the size of the window, and shown on the display
// through the backend. Also how moving, sizing, showing and hiding windows
// turns into update regions.
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/RegionObject.h"
#include "platform/user/DisplayBackend.h"
#include "platform/user/PaintState.h"
#include "platform/user/Painting.h"

namespace win::user {
namespace {

// Tests the style only, so popup and overlapped windows both count as top-level here.
bool IsTopLevel(HWND hwnd) {
    return !(GetWindowStyle(hwnd) & WS_CHILD);
}

// New bitmaps, and any area gained by growing one, show this fill until they are painted.
void FillDesktopColour(gdi::Bitmap& bitmap) {
    std::fill(bitmap.Pixels().begin(), bitmap.Pixels().end(), 0x00C0C0C0u);
}

// Keeps what still fits of the old pixels when a window changes size.
void ResizeSurface(PaintState& state, Size size) {
    // With no surface yet there is nothing to keep; EnsureSurface creates the first one.
    if (!state.surface) return;
    gdi::Bitmap& old = *state.surface;
    // An unchanged size keeps the same bitmap, so DCs selected into it stay attached.
    if (old.Width() == size.cx && old.Height() == size.cy) return;
    auto next = std::make_unique<gdi::Bitmap>(std::max(0, size.cx), std::max(0, size.cy), 32);
    FillDesktopColour(*next);
    // Only the overlapping top-left block is copied, row by row: old 100x50 resized to 80x70
    // copies rows 0 to 49 at 80 pixels each, and rows 50 to 69 keep the fill.
    int w = std::min(old.Width(), next->Width());
    for (int32_t y = 0; y < std::min(old.Height(), next->Height()); ++y)
        std::memcpy(next->Row(y), old.Row(y), sizeof(uint32_t) * static_cast<size_t>(std::max(0, w)));
    // This runs while the old bitmap still exists, before the assignment below destroys it.
    DetachDcsFrom(state.surface.get());
    state.surface = std::move(next);
}

// Having no region, or a handle that no longer names a region, clears the shape; otherwise the
// region's rectangles become the shape.
void ApplyShape(HWND hwnd, const Window& record) {
    std::optional<gdi::Region> shape = WindowRegionOf(record);
    if (!shape) {
        Display().SetSurfaceShape(hwnd, std::nullopt);
        return;
    }
    const std::vector<Rect>& rects = shape->Rects();
    Display().SetSurfaceShape(hwnd, std::span<const Rect>(rects.data(), rects.size()));
}

} // namespace

// Created on first use, so every window record has a PaintState from then on.
PaintState& PaintStateOf(Window& window) {
    if (!window.paintState) window.paintState = std::make_unique<PaintState>();
    return static_cast<PaintState&>(*window.paintState);
}

Rect ScreenWindowRect(HWND hwnd) {
    Rect r;
    GetWindowRect(hwnd, &r);
    return r;
}

// GetClientRect starts at 0,0; moving it to the screen position of the client origin gives screen
// coordinates.
Rect ScreenClientRect(HWND hwnd) {
    Rect r;
    GetClientRect(hwnd, &r);
    Point origin{0, 0};
    ClientToScreen(hwnd, &origin);
    return r.Offset(origin.x, origin.y);
}

// GetAncestor returns null for the desktop or an unknown handle, and then the handle itself is
// used.
HWND RootWindow(HWND hwnd) {
    HWND root = GetAncestor(hwnd, GA_ROOT);
    return root ? root : hwnd;
}

// Returns a copy of the region, so the caller can change it without touching the window's own
// region.
std::optional<gdi::Region> WindowRegionOf(const Window& window) {
    if (!window.windowRegion) return std::nullopt;
    auto* object = gdi::ObjectTable::Instance().Get<gdi::RegionObject>(window.windowRegion);
    if (!object) return std::nullopt;
    return object->region;
}

void PresentDirty(HWND root) {
    Window* record = FindWindowRecord(root);
    if (!record) return;
    PaintState& state = PaintStateOf(*record);
    if (!state.surface || state.dirty.IsEmpty()) return;
    // Dirty parts outside the surface are dropped rather than kept: with a 200x100 surface, dirty
    // (150,80)-(300,120) presents only (150,80)-(200,100).
    gdi::Region dirty = state.dirty.Intersect(state.surface->Bounds());
    state.dirty = gdi::Region();
    if (dirty.IsEmpty()) return;
    const std::vector<Rect>& rects = dirty.Rects();
    Display().Present(root, *state.surface, std::span<const Rect>(rects.data(), rects.size()));
}

// The first call creates the surface at the window's size; later calls resize it and keep the old
// pixels.
void EnsureSurface(HWND root) {
    Window* record = FindWindowRecord(root);
    if (!record) return;
    PaintState& state = PaintStateOf(*record);
    Rect rect = ScreenWindowRect(root);
    if (!state.surface) {
        state.surface =
            std::make_unique<gdi::Bitmap>(std::max(0, rect.Width()), std::max(0, rect.Height()), 32);
        FillDesktopColour(*state.surface);
        return;
    }
    ResizeSurface(state, {rect.Width(), rect.Height()});
}

PaintState::~PaintState() {
    if (surface) DetachDcsFrom(surface.get());
}

void OnWindowDestroyed(HWND hwnd) {
    // The caret is dropped even when the window has no record.
    DropCaretOf(hwnd);
    Window* record = FindWindowRecord(hwnd);
    if (!record) return;
    // The window owns the region it was given by SetWindowRgn, so the region is deleted here.
    if (record->windowRegion) {
        DeleteObject(record->windowRegion);
        record->windowRegion = nullptr;
    }
    // Resetting the state runs ~PaintState, which detaches DCs from the surface.
    record->paintState.reset();
}

namespace {

void TopLevelChanged(HWND hwnd, const Rect& oldWindow, bool wasVisible, UINT flags) {
    Rect now = ScreenWindowRect(hwnd);
    bool visible = (GetWindowStyle(hwnd) & WS_VISIBLE) != 0;
    bool resized = now.Width() != oldWindow.Width() || now.Height() != oldWindow.Height();
    // The surface follows the window's size even while the window is hidden.
    EnsureSurface(hwnd);
    // A pure move does not invalidate, because the surface covers the whole window and keeps its
    // pixels.
    bool repaint = (visible && !wasVisible) || resized || (flags & SWP_FRAMECHANGED);
    if (visible && repaint)
        ApplyRedraw(hwnd, gdi::Region(now), RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

void ChildChanged(HWND hwnd, const Rect& oldWindow, bool wasVisible, UINT flags) {
    HWND parent = GetAncestor(hwnd, GA_PARENT);
    bool visible = (GetWindowStyle(hwnd) & WS_VISIBLE) != 0;
    Rect now;
    GetWindowRect(hwnd, &now);
    Point origin{0, 0};
    ClientToScreen(parent, &origin);
    // oldWindow is relative to the parent's client area: with the parent's client origin at
    // (100,50), (10,10,60,40) becomes (110,60,160,90).
    Rect oldScreen = oldWindow.Offset(origin.x, origin.y);
    bool moved = now != oldScreen;
    // The parent repaints the area the child left, but only if that area was showing before.
    if (wasVisible && (moved || !visible) && !(flags & SWP_NOREDRAW))
        ApplyRedraw(parent, gdi::Region(oldScreen), RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    // Any change in z-order (no SWP_NOZORDER) also repaints, since the child may now cover
    // different siblings.
    bool repaint = (visible && !wasVisible) || moved || (flags & SWP_FRAMECHANGED) || !(flags & SWP_NOZORDER);
    if (visible && repaint && !(flags & SWP_NOREDRAW))
        ApplyRedraw(hwnd, gdi::Region(now), RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

} // namespace

void OnWindowPosChanged(HWND hwnd, const Rect& oldWindow, const Rect&, UINT flags) {
    if (!FindWindowRecord(hwnd)) return;
    bool visible = (GetWindowStyle(hwnd) & WS_VISIBLE) != 0;
    // SWP_SHOWWINDOW means the window was hidden before the call and SWP_HIDEWINDOW means it was
    // shown; otherwise visibility did not change.
    bool wasVisible = (flags & SWP_SHOWWINDOW) ? false : (flags & SWP_HIDEWINDOW) ? true : visible;
    if (IsTopLevel(hwnd))
        TopLevelChanged(hwnd, oldWindow, wasVisible, flags);
    else
        ChildChanged(hwnd, oldWindow, wasVisible, flags);
}

void OnZOrderChanged(HWND hwnd) {
    // A child raised over its siblings shows parts that were covered.
    if (!IsTopLevel(hwnd) && (GetWindowStyle(hwnd) & WS_VISIBLE))
        ApplyRedraw(hwnd, gdi::Region(ScreenWindowRect(hwnd)),
                    RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

} // namespace win::user

namespace win {

// Returns 1 on success and 0 on failure. The window takes ownership of region: the old one is
// deleted unless it is the same handle, and a null region removes the shape.
int SetWindowRgn(HWND hwnd, HRGN region, BOOL redraw) {
    user::Window* record = user::FindWindowRecord(hwnd);
    if (!record) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    if (region && !gdi::ObjectTable::Instance().Get<gdi::RegionObject>(region)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    if (record->windowRegion && record->windowRegion != region) DeleteObject(record->windowRegion);
    record->windowRegion = region;
    // Top-level windows pass the shape to the backend even while hidden, so it is already in place
    // when they are shown.
    if (!(GetWindowLong(hwnd, GWL_STYLE) & WS_CHILD)) user::ApplyShape(hwnd, *record);
    if (!(GetWindowLong(hwnd, GWL_STYLE) & WS_VISIBLE)) return 1;
    Rect window = user::ScreenWindowRect(hwnd);
    if (!(GetWindowLong(hwnd, GWL_STYLE) & WS_CHILD)) {
        // The parts cut away show the desktop (the backend shapes the
        // surface); the rest is painted again when asked.
        if (redraw)
            RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
        return 1;
    }
    // For a child, the parent is invalidated over the window rectangle to repaint the parts that
    // are cut away, and then the child itself is invalidated.
    if (redraw) {
        user::ApplyRedraw(GetAncestor(hwnd, GA_PARENT), gdi::Region(window),
                          RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        user::ApplyRedraw(hwnd, gdi::Region(window),
                          RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    }
    return 1;
}

// Copies the window's region into the caller's region and returns its complexity. When the window
// has no region or the handle is not a region, it returns RGN_ERROR without setting an error.
int GetWindowRgn(HWND hwnd, HRGN region) {
    user::Window* record = user::FindWindowRecord(hwnd);
    if (!record) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return RGN_ERROR;
    }
    auto* target = gdi::ObjectTable::Instance().Get<gdi::RegionObject>(region);
    std::optional<gdi::Region> shape = user::WindowRegionOf(*record);
    if (!target || !shape) return RGN_ERROR;
    target->region = *shape;
    return target->region.Complexity();
}

} // namespace win
