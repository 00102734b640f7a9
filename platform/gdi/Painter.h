#pragma once
// The pixel layer under the drawing calls: spans, rectangles and single pixels
// written through a pen mixing mode into a bitmap, limited to a list of clip
// rectangles in surface pixels. The clip rectangles must not overlap (region
// bands never do), so a call touches every pixel at most once.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/gdi/Bitmap.h"

namespace win::gdi {

struct PaintTarget {
    Bitmap& bitmap;
    std::span<const Rect> clip;
};

// What a fill puts down: nothing, one pixel value, or a tile repeated over the
// surface from an origin. Tile pixels with kSkip set leave the destination
// alone (the gaps of a hatched brush in transparent mode).
class Ink {
  public:
    static constexpr uint32_t kSkip = 0x80000000;

    Ink() = default;
    static Ink Solid(uint32_t pixel) { return Ink(1, 1, {pixel}, {}); }
    static Ink Tiled(int32_t width, int32_t height, std::vector<uint32_t> pixels, Point origin) {
        return Ink(width, height, std::move(pixels), origin);
    }

    bool IsEmpty() const { return width_ == 0; }
    bool IsSolid() const { return width_ == 1 && height_ == 1 && !(pixels_[0] & kSkip); }
    uint32_t SolidPixel() const { return pixels_[0]; }
    // The tile pixel that falls on surface pixel (x, y).
    uint32_t At(int32_t x, int32_t y) const;

  private:
    Ink(int32_t width, int32_t height, std::vector<uint32_t> pixels, Point origin);

    int32_t width_ = 0;
    int32_t height_ = 0;
    std::vector<uint32_t> pixels_;
    Point origin_;
};

// Row y, columns [x0, x1).
void PaintSpan(const PaintTarget& target, int32_t y, int32_t x0, int32_t x1, const Ink& ink, int rop2);
void PaintRect(const PaintTarget& target, const Rect& rect, const Ink& ink, int rop2);
void PaintPixel(const PaintTarget& target, int32_t x, int32_t y, const Ink& ink, int rop2);
// Whether (x, y) may be drawn at all.
bool IsPaintable(const PaintTarget& target, int32_t x, int32_t y);

} // namespace win::gdi
