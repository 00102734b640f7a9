// Window device contexts: GetDC, GetWindowDC, GetDCEx and ReleaseDC. A window
// DC draws into the surface bitmap of the window's top-level window, with its
// origin at the window's (or client area's) top-left corner, limited to the
// part of the window that shows: inside its parent's client areas, inside
// window regions, and without the siblings and children the clipping styles
// and flags exclude. Top-level windows have surfaces of their own, so they
// never clip against each other.
#include <algorithm>
#include <vector>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiLookup.h"
#include "platform/gdi/RegionObject.h"
#include "platform/user/PaintState.h"
#include "platform/user/Painting.h"

namespace win {
namespace {

using user::FindWindowRecord;
using user::PaintStateOf;
using user::ScreenClientRect;
using user::ScreenWindowRect;

// Window DCs handed out and not yet released. Their surfaces belong to
// windows, so a window that goes away must cut its DCs loose first.
std::vector<HDC>& OpenDcs() {
    static std::vector<HDC> dcs;
    return dcs;
}

bool IsChildWindow(HWND hwnd) {
    return (GetWindowStyle(hwnd) & WS_CHILD) != 0;
}

gdi::Region ScreenShape(HWND hwnd) {
    Rect window = ScreenWindowRect(hwnd);
    user::Window* record = FindWindowRecord(hwnd);
    std::optional<gdi::Region> shape = record ? user::WindowRegionOf(*record) : std::nullopt;
    if (!shape) return gdi::Region(window);
    shape->Offset(window.left, window.top);
    return shape->Intersect(window);
}

// Visible siblings above hwnd in the z-order, as screen regions.
gdi::Region SiblingsAbove(HWND hwnd) {
    gdi::Region above;
    for (HWND w = GetWindow(hwnd, GW_HWNDPREV); w; w = GetWindow(w, GW_HWNDPREV))
        if (GetWindowStyle(w) & WS_VISIBLE) above = above.Union(ScreenShape(w));
    return above;
}

gdi::Region VisibleChildren(HWND hwnd) {
    gdi::Region children;
    for (HWND w = GetWindow(hwnd, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT))
        if (GetWindowStyle(w) & WS_VISIBLE) children = children.Union(ScreenShape(w));
    return children;
}

struct DcRequest {
    bool window = false;
    bool clipChildren = false;
    bool clipSiblings = false;
};

DcRequest ReadFlags(HWND hwnd, DWORD flags) {
    DcRequest request;
    request.window = (flags & DCX_WINDOW) != 0;
    request.clipChildren = (flags & DCX_CLIPCHILDREN) != 0;
    request.clipSiblings = (flags & DCX_CLIPSIBLINGS) != 0;
    if (flags & DCX_USESTYLE) {
        DWORD style = GetWindowStyle(hwnd);
        // The window DC of a window never leaves out its children: they
        // may be drawn over on purpose (a frame painted across them).
        request.clipChildren |= !request.window && (style & WS_CLIPCHILDREN);
        request.clipSiblings |= (style & WS_CLIPSIBLINGS) != 0;
    }
    return request;
}

// The visible part of the window (or of its client area), in screen coordinates.
gdi::Region VisibleRegion(HWND hwnd, const DcRequest& request) {
    if (!IsWindowVisible(hwnd)) return {};
    gdi::Region visible(request.window ? ScreenWindowRect(hwnd) : ScreenClientRect(hwnd));
    visible = visible.Intersect(ScreenShape(hwnd));
    if (request.clipSiblings && IsChildWindow(hwnd)) visible = visible.Subtract(SiblingsAbove(hwnd));
    for (HWND child = hwnd; IsChildWindow(child);) {
        HWND parent = GetAncestor(child, GA_PARENT);
        if (!parent || parent == GetDesktopWindow()) break;
        visible = visible.Intersect(gdi::Region(ScreenClientRect(parent))).Intersect(ScreenShape(parent));
        if (IsChildWindow(parent) && (GetWindowStyle(parent) & WS_CLIPSIBLINGS))
            visible = visible.Subtract(SiblingsAbove(parent));
        child = parent;
    }
    if (request.clipChildren) visible = visible.Subtract(VisibleChildren(hwnd));
    return visible;
}

std::optional<gdi::Region> RegionOf(HRGN region) {
    auto* object = gdi::ObjectTable::Instance().Get<gdi::RegionObject>(region);
    if (!object) return std::nullopt;
    return object->region;
}

HDC MakeWindowDc(HWND hwnd, HRGN clip, DWORD flags) {
    HWND root = user::RootWindow(hwnd);
    user::Window* rootRecord = FindWindowRecord(root);
    if (!rootRecord) return nullptr;
    user::EnsureSurface(root);
    user::PaintState& rootState = PaintStateOf(*rootRecord);
    if (!rootState.surface) return nullptr;

    DcRequest request = ReadFlags(hwnd, flags);
    gdi::Region visible = VisibleRegion(hwnd, request);
    if (std::optional<gdi::Region> extra = RegionOf(clip)) {
        if (flags & DCX_INTERSECTRGN) visible = visible.Intersect(*extra);
        if (flags & DCX_EXCLUDERGN) visible = visible.Subtract(*extra);
    }
    // The DC takes over the region it was given, as on Win32.
    if (clip && (flags & (DCX_INTERSECTRGN | DCX_EXCLUDERGN))) DeleteObject(clip);

    Rect area = request.window ? ScreenWindowRect(hwnd) : ScreenClientRect(hwnd);
    Rect rootRect = ScreenWindowRect(root);
    visible.Offset(-area.left, -area.top);

    auto dc = std::make_unique<gdi::DeviceContext>();
    dc->surface = rootState.surface.get();
    dc->deviceOrigin = {area.left - rootRect.left, area.top - rootRect.top};
    dc->visRegion = std::move(visible);
    dc->window = hwnd;
    dc->InitState();
    HDC hdc = static_cast<HDC>(gdi::ObjectTable::Instance().Add(std::move(dc)));
    OpenDcs().push_back(hdc);
    return hdc;
}

// A DC for the whole screen (GetDC(NULL)): what the skin code and the
// bitmap helpers use to read bitmaps; it draws nowhere visible.
HDC MakeScreenDc() {
    HDC hdc = CreateCompatibleDC(nullptr);
    if (!hdc) return nullptr;
    gdi::LookupDc(hdc)->window = GetDesktopWindow();
    OpenDcs().push_back(hdc);
    return hdc;
}

} // namespace

HDC GetDCEx(HWND hwnd, HRGN region, DWORD flags) {
    if (!hwnd || hwnd == GetDesktopWindow()) return MakeScreenDc();
    if (!FindWindowRecord(hwnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    return MakeWindowDc(hwnd, region, flags);
}

HDC GetDC(HWND hwnd) {
    return GetDCEx(hwnd, nullptr, DCX_USESTYLE);
}

HDC GetWindowDC(HWND hwnd) {
    return GetDCEx(hwnd, nullptr, DCX_WINDOW | DCX_USESTYLE);
}

HWND WindowFromDC(HDC hdc) {
    gdi::DeviceContext* dc = gdi::LookupDc(hdc);
    return dc ? dc->window : nullptr;
}

int ReleaseDC(HWND, HDC hdc) {
    std::vector<HDC>& open = OpenDcs();
    auto it = std::find(open.begin(), open.end(), hdc);
    if (it == open.end()) return 0;
    open.erase(it);
    gdi::DeviceContext* dc = gdi::LookupDc(hdc);
    HWND root = dc && dc->surface ? user::RootWindow(dc->window) : nullptr;
    if (root && dc->visRegion) {
        gdi::Region touched = *dc->visRegion;
        touched.Offset(dc->deviceOrigin.x, dc->deviceOrigin.y);
        if (user::Window* record = FindWindowRecord(root)) {
            user::PaintState& state = PaintStateOf(*record);
            state.dirty = state.dirty.Union(touched);
        }
    }
    DeleteDC(hdc);
    if (root) user::PresentDirty(root);
    return 1;
}

namespace user {

// Called when a top-level window's surface goes away or is replaced: DCs
// still open on it draw nowhere from now on.
void DetachDcsFrom(const gdi::Bitmap* surface) {
    for (HDC hdc : OpenDcs()) {
        gdi::DeviceContext* dc = gdi::LookupDc(hdc);
        if (dc && dc->surface == surface) {
            dc->surface = nullptr;
            dc->visRegion = gdi::Region();
        }
    }
}

} // namespace user
} // namespace win
