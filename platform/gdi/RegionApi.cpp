// Region objects: creation, algebra, queries and RGNDATA.
#include <cmath>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiLookup.h"
#include "platform/gdi/RegionObject.h"

namespace win {
namespace {

using gdi::Region;
using gdi::RegionObject;

// Swaps reversed coordinates so the result is well ordered: (10,0,2,5) becomes (2,0,10,5).
Rect Ordered(int left, int top, int right, int bottom) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    return {left, top, right, bottom};
}

// The object table takes ownership; the value it returns serves as the handle.
HRGN AddRegion(Region region) {
    return static_cast<HRGN>(
        gdi::ObjectTable::Instance().Add(std::make_unique<RegionObject>(std::move(region))));
}

// One span per row of an ellipse of size width x height whose top-left is at
// (left, top), used both for elliptic regions and for rounded corners. A row
// covers the pixels whose centres lie inside the ellipse.
std::vector<std::pair<int32_t, int32_t>> EllipseRows(int32_t width, int32_t height) {
    std::vector<std::pair<int32_t, int32_t>> rows;
    double rx = width / 2.0, ry = height / 2.0;
    for (int32_t y = 0; y < height; ++y) {
        // For width 10 and height 4, row 0 has dy = (0.5 - 2) / 2 = -0.75, half = 5 *
        // sqrt(0.4375), about 3.31, and spans [lround(1.69), lround(8.31)) = [2,8).
        double dy = (y + 0.5 - ry) / ry;
        // The max with 0 keeps sqrt's argument from going negative.
        double half = rx * std::sqrt(std::max(0.0, 1.0 - dy * dy));
        auto from = static_cast<int32_t>(std::lround(rx - half));
        auto to = static_cast<int32_t>(std::lround(rx + half));
        // Each pair is a half-open x range measured from the ellipse's left edge.
        rows.emplace_back(from, to);
    }
    return rows;
}

Region RoundRectRegion(const Rect& rect, int32_t ellipseWidth, int32_t ellipseHeight) {
    // Negative sizes count as positive, and the corner ellipse never exceeds the rectangle.
    ellipseWidth = std::min(std::abs(ellipseWidth), rect.Width());
    ellipseHeight = std::min(std::abs(ellipseHeight), rect.Height());
    // A corner ellipse under 2 pixels in either direction leaves the plain rectangle.
    if (ellipseWidth < 2 || ellipseHeight < 2) return Region(rect);
    std::vector<std::pair<int32_t, int32_t>> corner = EllipseRows(ellipseWidth, ellipseHeight);
    std::vector<Rect> rects;
    int32_t halfHeight = ellipseHeight / 2;
    for (int32_t y = 0; y < rect.Height(); ++y) {
        // Rows in the top or bottom arc take the ellipse's inset there.
        int32_t arcRow = y < halfHeight                    ? y
                         : y >= rect.Height() - halfHeight ? ellipseHeight - (rect.Height() - y)
                                                           : -1;
        // With height 20 and ellipseHeight 6, halfHeight is 3: rows 0 to 2 use ellipse rows 0 to
        // 2, rows 17 to 19 use 6 - (20 - y), which is 3 to 5, and the rest are full width.
        int32_t inset = arcRow >= 0 ? corner[static_cast<size_t>(arcRow)].first : 0;
        // The inset from the right is the ellipse width minus the end of its span.
        int32_t rightInset = arcRow >= 0 ? ellipseWidth - corner[static_cast<size_t>(arcRow)].second : 0;
        rects.push_back({rect.left + inset, rect.top + y, rect.right - rightInset, rect.top + y + 1});
    }
    // FromRects merges runs of rows with equal extents into taller rectangles and drops rows that
    // came out empty.
    return Region::FromRects(rects);
}

} // namespace

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
    return AddRegion(Region(Ordered(left, top, right, bottom)));
}

HRGN CreateRectRgnIndirect(const RECT* rect) {
    if (!rect) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom);
}

HRGN CreateEllipticRgn(int left, int top, int right, int bottom) {
    Rect rect = Ordered(left, top, right, bottom);
    // An ellipse is a rounded rectangle whose corner ellipse is the whole rectangle.
    return AddRegion(RoundRectRegion(rect, rect.Width(), rect.Height()));
}

HRGN CreateEllipticRgnIndirect(const RECT* rect) {
    if (!rect) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return CreateEllipticRgn(rect->left, rect->top, rect->right, rect->bottom);
}

HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight) {
    return AddRegion(RoundRectRegion(Ordered(left, top, right, bottom), ellipseWidth, ellipseHeight));
}

BOOL SetRectRgn(HRGN region, int left, int top, int right, int bottom) {
    RegionObject* object = gdi::Lookup<RegionObject>(region);
    if (!object) return FALSE;
    object->region = Region(Ordered(left, top, right, bottom));
    return TRUE;
}

int CombineRgn(HRGN destination, HRGN source1, HRGN source2, int mode) {
    RegionObject* target = gdi::Lookup<RegionObject>(destination);
    // source1 is looked up only when the destination exists; a missing handle for either returns
    // ERROR.
    RegionObject* a = target ? gdi::Lookup<RegionObject>(source1) : nullptr;
    if (!a) return ERROR;
    if (mode < RGN_AND || mode > RGN_COPY) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return ERROR;
    }
    // Copy never reads source2, so that handle need not be valid.
    if (mode == RGN_COPY) {
        target->region = a->region;
        return target->region.Complexity();
    }
    RegionObject* b = gdi::Lookup<RegionObject>(source2);
    if (!b) return ERROR;
    // The cast relies on RegionOp sharing the numbering of the RGN_* modes.
    target->region = Region::Combine(a->region, b->region, static_cast<gdi::RegionOp>(mode));
    return target->region.Complexity();
}

HRGN ExtCreateRegion(const XFORM* transform, DWORD size, const RGNDATA* data) {
    // Only transforms with an identity linear part pass; their translation is applied after the
    // region is built.
    bool translationOnly = !transform || (transform->eM11 == 1.0f && transform->eM22 == 1.0f &&
                                          transform->eM12 == 0.0f && transform->eM21 == 0.0f);
    if (!data || size < sizeof(RGNDATAHEADER) || !translationOnly ||
        data->rdh.dwSize < sizeof(RGNDATAHEADER) || data->rdh.dwSize > size ||
        data->rdh.iType != RDH_RECTANGLES || data->rdh.nCount > (size - data->rdh.dwSize) / sizeof(RECT)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    std::vector<Rect> rects(data->rdh.nCount);
    const auto* bytes = reinterpret_cast<const uint8_t*>(data) + data->rdh.dwSize;
    // Copies the raw RECTs into Rect storage, so this depends on Rect sharing RECT's layout;
    // FromRects accepts them in any order.
    if (!rects.empty()) std::memcpy(rects.data(), bytes, rects.size() * sizeof(RECT));
    Region region = Region::FromRects(rects);
    if (transform)
        region.Offset(static_cast<int32_t>(std::lround(transform->eDx)),
                      static_cast<int32_t>(std::lround(transform->eDy)));
    return AddRegion(std::move(region));
}

DWORD GetRegionData(HRGN region, DWORD size, RGNDATA* data) {
    RegionObject* object = gdi::Lookup<RegionObject>(region);
    if (!object) return 0;
    const std::vector<Rect>& rects = object->region.Rects();
    DWORD needed = static_cast<DWORD>(sizeof(RGNDATAHEADER) + rects.size() * sizeof(RECT));
    // Null data asks only for the size needed, header plus one RECT per rectangle.
    if (!data) return needed;
    if (size < needed) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    data->rdh.dwSize = sizeof(RGNDATAHEADER);
    data->rdh.iType = RDH_RECTANGLES;
    data->rdh.nCount = static_cast<DWORD>(rects.size());
    data->rdh.nRgnSize = static_cast<DWORD>(rects.size() * sizeof(RECT));
    data->rdh.rcBound = object->region.Bounds();
    if (!rects.empty())
        std::memcpy(reinterpret_cast<uint8_t*>(data) + sizeof(RGNDATAHEADER), rects.data(),
                    rects.size() * sizeof(RECT));
    // Returns the caller's size on success, not needed.
    return size;
}

int OffsetRgn(HRGN region, int dx, int dy) {
    RegionObject* object = gdi::Lookup<RegionObject>(region);
    if (!object) return ERROR;
    object->region.Offset(dx, dy);
    // The complexity is unchanged, since an offset keeps the rectangle count.
    return object->region.Complexity();
}

BOOL PtInRegion(HRGN region, int x, int y) {
    RegionObject* object = gdi::Lookup<RegionObject>(region);
    return object && object->region.Contains({x, y}) ? TRUE : FALSE;
}

BOOL RectInRegion(HRGN region, const RECT* rect) {
    RegionObject* object = gdi::Lookup<RegionObject>(region);
    if (!object || !rect) return FALSE;
    // Ordering first makes a rectangle given with reversed corners test the same area.
    return object->region.Intersects(Ordered(rect->left, rect->top, rect->right, rect->bottom)) ? TRUE
                                                                                                : FALSE;
}

int GetRgnBox(HRGN region, RECT* box) {
    RegionObject* object = gdi::Lookup<RegionObject>(region);
    if (!object || !box) {
        // Sets the last error only when the handle is valid but box is null.
        if (object) SetLastError(ERROR_INVALID_PARAMETER);
        return ERROR;
    }
    *box = object->region.Bounds();
    return object->region.Complexity();
}

BOOL EqualRgn(HRGN region1, HRGN region2) {
    RegionObject* a = gdi::Lookup<RegionObject>(region1);
    RegionObject* b = a ? gdi::Lookup<RegionObject>(region2) : nullptr;
    // b is only looked up when a exists, so b being null covers a missing handle on either side.
    if (!b) return ERROR;
    // Normal form makes equal rectangle lists the same as equal pixel coverage.
    return a->region == b->region ? TRUE : FALSE;
}

} // namespace win
