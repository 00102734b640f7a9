// ScrollDC and ScrollWindowEx: pixels move inside a DC, and what the move
// uncovers becomes the update region (of the call, and of the window).
#include "platform/gdi/GdiLookup.h"
#include "platform/gdi/RegionObject.h"
#include "platform/user/PaintState.h"
#include "platform/user/Painting.h"

namespace win {
namespace {

// Copies through a temporary bitmap, so that source and destination may overlap.
void MovePixels(HDC hdc, const Rect& source, int dx, int dy) {
    // With an empty source there is nothing to copy, and no memory DC or bitmap is created.
    if (source.IsEmpty()) return;
    HDC memory = CreateCompatibleDC(hdc);
    HBITMAP bitmap = CreateBitmap(source.Width(), source.Height(), 1, 32, nullptr);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, source.Width(), source.Height(), hdc, source.left, source.top, SRCCOPY);
    BitBlt(hdc, source.left + dx, source.top + dy, source.Width(), source.Height(), memory, 0, 0, SRCCOPY);
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
}

void Store(const gdi::Region& update, HRGN updateRegion, RECT* updateRect) {
    // A handle that is not a region object, null included, gets nothing, and a null rect pointer
    // is skipped, so callers may pass either output alone.
    if (auto* object = gdi::ObjectTable::Instance().Get<gdi::RegionObject>(updateRegion))
        object->region = update;
    if (updateRect) *updateRect = update.Bounds();
}

// The uncovered part, in logical coordinates of the DC.
gdi::Region Scrolled(HDC hdc, int dx, int dy, const RECT* scroll, const RECT* clip) {
    gdi::DeviceContext* dc = gdi::LookupDc(hdc);
    // An unknown DC yields an empty uncovered area and moves no pixels.
    if (!dc) return {};
    // What the DC shows, moved to logical coordinates.
    gdi::Region visible = dc->DrawableRegion();
    // FromDc maps the device origin to logical coordinates, so offsetting the device-space
    // drawable region by it expresses it in the same logical space as the scroll and clip
    // rectangles.
    Point origin = dc->FromDc({0, 0});
    visible.Offset(origin.x, origin.y);
    Rect box = visible.Bounds();
    // A null scroll or clip rectangle means the bounds of everything the DC shows.
    Rect source = scroll ? *scroll : box;
    Rect limit = clip ? *clip : box;
    // Example: visible (0,0,100,100), no rectangles, dy=10: moved is (0,10,100,110), area is the
    // whole square, and the result is the strip (0,0,100,10) that nothing was moved into.
    gdi::Region moved = visible.Intersect(source);
    moved.Offset(dx, dy);
    gdi::Region area = visible.Intersect(source).Intersect(limit);
    // The clip is narrowed only for the move; SaveDC/RestoreDC hands the caller's own clip back
    // afterwards.
    int saved = SaveDC(hdc);
    IntersectClipRect(hdc, limit.left, limit.top, limit.right, limit.bottom);
    MovePixels(hdc, source, dx, dy);
    RestoreDC(hdc, saved);
    return area.Subtract(moved.Intersect(limit));
}

} // namespace

BOOL ScrollDC(HDC hdc, int dx, int dy, const RECT* scroll, const RECT* clip, HRGN updateRegion,
              RECT* updateRect) {
    // The DC is checked here as well so that an unknown DC fails instead of storing an empty
    // region.
    if (!gdi::LookupDc(hdc)) return FALSE;
    Store(Scrolled(hdc, dx, dy, scroll, clip), updateRegion, updateRect);
    return TRUE;
}

int ScrollWindowEx(HWND hwnd, int dx, int dy, const RECT* scroll, const RECT* clip, HRGN updateRegion,
                   RECT* updateRect, UINT flags) {
    user::Window* record = user::FindWindowRecord(hwnd);
    if (!record) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return RGN_ERROR;
    }
    gdi::Region update;
    // A hidden window moves no pixels and leaves the update empty, so nothing is invalidated and
    // an empty region is stored; children still move when asked.
    if (IsWindowVisible(hwnd)) {
        HDC hdc = GetDCEx(hwnd, nullptr, DCX_CACHE | DCX_USESTYLE);
        update = Scrolled(hdc, dx, dy, scroll, clip);
        ReleaseDC(hwnd, hdc);
    }
    if (flags & SW_SCROLLCHILDREN) {
        // Each child's screen rectangle is turned into hwnd's client coordinates before the test.
        // Without a scroll rectangle every child moves; with one, only children that overlap it
        // move.
        for (HWND child = GetWindow(hwnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            Rect r = user::ScreenWindowRect(child);
            Point at{r.left, r.top};
            ScreenToClient(hwnd, &at);
            Rect inClient = Rect::FromSize(at.x, at.y, r.Width(), r.Height());
            if (scroll && inClient.Intersect(*scroll).IsEmpty()) continue;
            SetWindowPos(child, nullptr, at.x + dx, at.y + dy, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    if ((flags & SW_INVALIDATE) && !update.IsEmpty()) {
        // RedrawWindow reads regions only through handles, so a temporary region object carries
        // the update, taken as client coordinates, and is deleted right after.
        HRGN region = CreateRectRgn(0, 0, 0, 0);
        gdi::ObjectTable::Instance().Get<gdi::RegionObject>(region)->region = update;
        RedrawWindow(hwnd, nullptr, region, RDW_INVALIDATE | ((flags & SW_ERASE) ? RDW_ERASE : 0));
        DeleteObject(region);
    }
    Store(update, updateRegion, updateRect);
    return update.Complexity();
}

BOOL ScrollWindow(HWND hwnd, int dx, int dy, const RECT* scroll, const RECT* clip) {
    // Children move only when the whole client area scrolls, and the uncovered part is always
    // invalidated and erased.
    UINT flags = SW_INVALIDATE | SW_ERASE | (scroll ? 0 : SW_SCROLLCHILDREN);
    return ScrollWindowEx(hwnd, dx, dy, scroll, clip, nullptr, nullptr, flags) != RGN_ERROR;
}

} // namespace win
