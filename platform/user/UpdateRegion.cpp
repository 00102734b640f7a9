// Update regions: InvalidateRect and its relatives add to them, BeginPaint
// and the validating calls take from them, and a window whose region is not
// empty gets WM_PAINT when its queue has nothing else to deliver.
#include <vector>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/RegionObject.h"
#include "platform/user/PaintState.h"
#include "platform/user/Painting.h"

namespace win {
namespace {

using user::FindWindowRecord;
using user::PaintState;
using user::PaintStateOf;
using user::ScreenClientRect;
using user::ScreenWindowRect;

// A region handle's region moved to the screen position of hwnd's client area.
std::optional<gdi::Region> ClientRegionOnScreen(HWND hwnd, HRGN region) {
    // A handle that is not a region object gives nullopt, which the callers treat as an empty
    // area.
    auto* object = gdi::ObjectTable::Instance().Get<gdi::RegionObject>(region);
    if (!object) return std::nullopt;
    gdi::Region r = object->region;
    Rect client = ScreenClientRect(hwnd);
    r.Offset(client.left, client.top);
    return r;
}

// What RedrawWindow's rect or region means, in screen coordinates.
gdi::Region RedrawArea(HWND hwnd, const RECT* rect, HRGN region, UINT flags) {
    Rect client = ScreenClientRect(hwnd);
    // A region takes precedence over a rectangle, and both are in client coordinates. For a client
    // area at (110,80), rect (0,0,20,20) becomes (110,80,130,100) on screen. With neither,
    // RDW_FRAME or RDW_VALIDATE selects the whole window; otherwise the client area is used.
    if (region) {
        if (std::optional<gdi::Region> r = ClientRegionOnScreen(hwnd, region)) return *r;
        return {};
    }
    if (rect) return gdi::Region(rect->Offset(client.left, client.top));
    return gdi::Region((flags & RDW_FRAME) || (flags & RDW_VALIDATE) ? ScreenWindowRect(hwnd) : client);
}

bool NeedsPaint(HWND hwnd) {
    user::Window* record = FindWindowRecord(hwnd);
    // A hidden window never needs painting, even with a pending update region.
    if (!record || !(GetWindowStyle(hwnd) & WS_VISIBLE)) return false;
    const PaintState& state = PaintStateOf(*record);
    // Any of three things is owed: a non-empty update region, an internal paint, or a frame
    // repaint.
    return !state.update.IsEmpty() || state.internalPaint || state.ncPaint;
}

// Parents before children, top-level windows from the top of the z-order.
HWND FirstNeedingPaint(HWND hwnd) {
    // A hidden window hides its whole subtree. The search is depth-first, a window before its
    // children, children in GW_CHILD/GW_HWNDNEXT order.
    if (!(GetWindowStyle(hwnd) & WS_VISIBLE)) return nullptr;
    if (NeedsPaint(hwnd)) return hwnd;
    for (HWND child = GetWindow(hwnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (HWND found = FirstNeedingPaint(child)) return found;
    return nullptr;
}

void UpdateNow(HWND hwnd, bool children) {
    if (NeedsPaint(hwnd)) {
        user::Window* record = FindWindowRecord(hwnd);
        const PaintState& state = PaintStateOf(*record);
        // WM_PAINT is sent when the client has something to paint. When only the frame is owed,
        // just WM_NCPAINT goes out through SendNcPaintIfOwed.
        if (!state.update.IsEmpty() || state.internalPaint)
            SendMessage(hwnd, WM_PAINT, 0, 0);
        else
            user::SendNcPaintIfOwed(hwnd);
    }
    // The WM_PAINT handler may have destroyed the window, so its children are not walked
    // afterwards.
    if (!children || !IsWindow(hwnd)) return;
    // The children are collected first and each one is checked with IsWindow, because painting one
    // may destroy or reorder its siblings.
    std::vector<HWND> list;
    for (HWND child = GetWindow(hwnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        list.push_back(child);
    for (HWND child : list)
        if (IsWindow(child)) UpdateNow(child, true);
}

void EraseNow(HWND hwnd) {
    user::SendNcPaintIfOwed(hwnd);
    user::Window* record = FindWindowRecord(hwnd);
    if (!record || !PaintStateOf(*record).erase) return;
    // The flag is cleared before sending, so a nested call made during WM_ERASEBKGND does not
    // erase a second time.
    PaintStateOf(*record).erase = false;
    HDC hdc = GetDCEx(hwnd, nullptr, DCX_USESTYLE);
    if (!hdc) return;
    SendMessage(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(hdc), 0);
    ReleaseDC(hwnd, hdc);
}

bool ValidWindow(HWND hwnd) {
    if (FindWindowRecord(hwnd)) return true;
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return false;
}

} // namespace

namespace user {

// area is in screen coordinates, while the stored update region is kept relative to the window's
// top-left corner.
void ApplyRedraw(HWND hwnd, const gdi::Region& area, UINT flags) {
    Window* record = FindWindowRecord(hwnd);
    if (!record) return;
    PaintState& state = PaintStateOf(*record);
    Rect window = ScreenWindowRect(hwnd);
    Rect client = ScreenClientRect(hwnd);
    if (flags & RDW_INVALIDATE) {
        // Invalidation is limited to the client area unless RDW_FRAME is given, then to the
        // window's region shape, which is window-relative and so is first moved to the screen.
        gdi::Region part = area.Intersect((flags & RDW_FRAME) ? window : client);
        if (std::optional<gdi::Region> shape = WindowRegionOf(*record)) {
            shape->Offset(window.left, window.top);
            part = part.Intersect(*shape);
        }
        if (!part.IsEmpty()) {
            // The frame is owed a repaint when the part does not lie entirely in the client area:
            // with a client area of (10,30,90,90), a part of (0,0,100,100) sets ncPaint.
            bool touchesFrame = !(gdi::Region(client).Intersect(part) == part);
            part.Offset(-window.left, -window.top);
            state.update = state.update.Union(part);
            if (flags & RDW_ERASE) state.erase = true;
            if (touchesFrame) state.ncPaint = true;
        }
    }
    if (flags & RDW_INTERNALPAINT) state.internalPaint = true;
    if (flags & RDW_VALIDATE) {
        // Validation is not limited to the client area, and a pending erase is dropped only when
        // no update is left.
        gdi::Region part = area;
        part.Offset(-window.left, -window.top);
        state.update = state.update.Subtract(part);
        if (state.update.IsEmpty()) state.erase = false;
        if (flags & RDW_NOFRAME) state.ncPaint = false;
    }
    // These flags are applied last, so they override whatever the steps above set.
    if (flags & RDW_NOERASE) state.erase = false;
    if (flags & RDW_NOINTERNALPAINT) state.internalPaint = false;

    // RDW_ALLCHILDREN always recurses. Otherwise the call recurses unless RDW_NOCHILDREN is given
    // or the window has WS_CLIPCHILDREN.
    bool children =
        (flags & RDW_ALLCHILDREN) || (!(flags & RDW_NOCHILDREN) && !(GetWindowStyle(hwnd) & WS_CLIPCHILDREN));
    if (!children) return;
    // A child covered by the area is painted whole, frame included: its
    // parent's erasing may have drawn over its border.
    UINT childFlags = (flags & RDW_INVALIDATE) ? flags | RDW_FRAME : flags;
    gdi::Region inClient = area.Intersect(client);
    for (HWND child = GetWindow(hwnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!(GetWindowStyle(child) & WS_VISIBLE)) continue;
        gdi::Region childArea = inClient.Intersect(ScreenWindowRect(child));
        // Children outside the area are skipped, except that internal-paint flags reach every
        // visible child even with an empty area.
        if (!childArea.IsEmpty() || (flags & (RDW_INTERNALPAINT | RDW_NOINTERNALPAINT)))
            ApplyRedraw(child, childArea, childFlags);
    }
}

bool FindPaintMessage(HWND filter, MSG* msg) {
    HWND found = nullptr;
    if (filter) {
        found = FirstNeedingPaint(filter);
    } else {
        // With no filter, top-level windows are tried from the top of the z-order, and the first
        // window found anywhere in a subtree wins.
        for (HWND top = GetTopWindow(nullptr); top && !found; top = GetWindow(top, GW_HWNDNEXT))
            found = FirstNeedingPaint(top);
    }
    if (!found) return false;
    *msg = MSG{};
    msg->hwnd = found;
    msg->message = WM_PAINT;
    return true;
}

} // namespace user

BOOL RedrawWindow(HWND hwnd, const RECT* rect, HRGN region, UINT flags) {
    // For no window or the desktop, every top-level window is redrawn whole, frame and children
    // included; rect and region are ignored.
    if (!hwnd || hwnd == GetDesktopWindow()) {
        std::vector<HWND> tops;
        for (HWND top = GetTopWindow(nullptr); top; top = GetWindow(top, GW_HWNDNEXT))
            tops.push_back(top);
        for (HWND top : tops)
            RedrawWindow(top, nullptr, nullptr, flags | RDW_FRAME | RDW_ALLCHILDREN);
        return TRUE;
    }
    if (!ValidWindow(hwnd)) return FALSE;
    // Nothing is invalidated on a hidden window, but validation still clears its state.
    if (!(GetWindowStyle(hwnd) & WS_VISIBLE) && !(flags & RDW_VALIDATE)) return TRUE;
    user::ApplyRedraw(hwnd, RedrawArea(hwnd, rect, region, flags), flags);
    if (flags & RDW_UPDATENOW) {
        // Updating reaches the children unless RDW_NOCHILDREN is given without RDW_ALLCHILDREN.
        UpdateNow(hwnd, (flags & RDW_ALLCHILDREN) || !(flags & RDW_NOCHILDREN));
    } else if (flags & RDW_ERASENOW) {
        EraseNow(hwnd);
    }
    return TRUE;
}

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
    return RedrawWindow(hwnd, rect, nullptr, RDW_INVALIDATE | (erase ? RDW_ERASE : 0));
}

BOOL InvalidateRgn(HWND hwnd, HRGN region, BOOL erase) {
    // A null region means the whole client area.
    if (!region) return InvalidateRect(hwnd, nullptr, erase);
    return RedrawWindow(hwnd, nullptr, region, RDW_INVALIDATE | (erase ? RDW_ERASE : 0));
}

BOOL ValidateRect(HWND hwnd, const RECT* rect) {
    // Validation never reaches the children.
    return RedrawWindow(hwnd, rect, nullptr, RDW_VALIDATE | RDW_NOCHILDREN);
}

BOOL ValidateRgn(HWND hwnd, HRGN region) {
    if (!region) return ValidateRect(hwnd, nullptr);
    return RedrawWindow(hwnd, nullptr, region, RDW_VALIDATE | RDW_NOCHILDREN);
}

namespace {

// The client part of the update region, in client coordinates.
gdi::Region ClientUpdate(HWND hwnd) {
    user::Window* record = FindWindowRecord(hwnd);
    if (!record) return {};
    gdi::Region update = PaintStateOf(*record).update;
    Rect window = ScreenWindowRect(hwnd);
    Rect client = ScreenClientRect(hwnd);
    // The stored region is window-relative. With the window at (100,50) and the client area at
    // (104,73), it is shifted by (-4,-23) into client coordinates.
    update.Offset(window.left - client.left, window.top - client.top);
    return update.Intersect(Rect{0, 0, client.Width(), client.Height()});
}

} // namespace

BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL erase) {
    if (!ValidWindow(hwnd)) return FALSE;
    gdi::Region update = ClientUpdate(hwnd);
    if (rect) *rect = update.Bounds();
    // The rectangle is read before erasing, and erasing leaves the update region itself in place.
    if (erase && !update.IsEmpty()) EraseNow(hwnd);
    return update.IsEmpty() ? FALSE : TRUE;
}

int GetUpdateRgn(HWND hwnd, HRGN region, BOOL erase) {
    if (!ValidWindow(hwnd)) return RGN_ERROR;
    auto* object = gdi::ObjectTable::Instance().Get<gdi::RegionObject>(region);
    if (!object) return RGN_ERROR;
    object->region = ClientUpdate(hwnd);
    if (erase && !object->region.IsEmpty()) EraseNow(hwnd);
    // Returns the complexity of the copied region; an unknown region handle gives RGN_ERROR.
    return object->region.Complexity();
}

BOOL UpdateWindow(HWND hwnd) {
    if (!ValidWindow(hwnd)) return FALSE;
    // Paints the window and all its descendants synchronously, each one only if it needs painting.
    return RedrawWindow(hwnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

} // namespace win
