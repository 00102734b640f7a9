#pragma once
// A set of pixels kept as rectangles in normal form: sorted into horizontal
// bands (rectangles of one band share top and bottom), within a band sorted
// by x and neither overlapping nor touching, and no two vertically adjacent
// bands with the same horizontal extents. Two regions cover the same pixels
// exactly when their rectangle lists are equal.
#include <span>
#include <vector>

#include "platform/base/Geometry.h"

namespace win::gdi {

// The values are those of RGN_AND .. RGN_COPY.
enum class RegionOp { And = 1, Or = 2, Xor = 3, Diff = 4, Copy = 5 };

class Region {
  public:
    Region() = default;
    explicit Region(const Rect& rect);
    // The union of any rectangles, in any order, overlapping or not.
    static Region FromRects(std::span<const Rect> rects);
    // a op b; for Copy the result is a.
    static Region Combine(const Region& a, const Region& b, RegionOp op);

    Region Intersect(const Region& other) const { return Combine(*this, other, RegionOp::And); }
    Region Union(const Region& other) const { return Combine(*this, other, RegionOp::Or); }
    Region Xor(const Region& other) const { return Combine(*this, other, RegionOp::Xor); }
    Region Subtract(const Region& other) const { return Combine(*this, other, RegionOp::Diff); }
    Region Intersect(const Rect& rect) const;

    void Offset(int32_t dx, int32_t dy);
    bool Contains(Point point) const;
    bool Intersects(const Rect& rect) const;
    // The smallest rectangle around the region; all zeros when it is empty.
    Rect Bounds() const;
    bool IsEmpty() const { return rects_.empty(); }
    // 1 (NULLREGION), 2 (SIMPLEREGION) or 3 (COMPLEXREGION).
    int Complexity() const { return rects_.empty() ? 1 : rects_.size() == 1 ? 2 : 3; }
    const std::vector<Rect>& Rects() const { return rects_; }

    friend bool operator==(const Region&, const Region&) = default;

  private:
    std::vector<Rect> rects_;
};

} // namespace win::gdi
