#pragma once
// A brush made concrete for drawing into one target: a tile of pixels in the
// target's format, repeated from the brush origin. Solid brushes are a 1 x 1
// tile; hatched brushes an 8 x 8 tile whose background is the DC's
// background colour, or left alone in TRANSPARENT mode; pattern brushes
// their bitmap, with a monochrome bitmap drawn in the DC's text colour (bits
// 0) and background colour (bits 1). Colours become target pixels by the
// drawing layer's rules (PixelForTarget), so FillRect and PatBlt agree.
#include <vector>

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DeviceContext.h"

namespace win::gdi {

class Brush;

class Pattern {
  public:
    // The brush selected in dc, for its target. Null for the null brush or
    // when no brush can be found.
    static Pattern FromDc(const DeviceContext& dc, const Bitmap& target);
    static Pattern FromBrush(const Brush& brush, const DeviceContext& dc, const Bitmap& target);
    static Pattern Solid(uint32_t pixel);

    bool IsNull() const { return tile_.empty(); }
    // Pattern pixels for surface row y from column x on.
    void Row(int32_t x, int32_t y, int32_t count, uint32_t* out) const;
    // Whether some pixels of the tile are not painted (a hatch drawn
    // transparently); then Covers tells which are.
    bool HasGaps() const { return !covered_.empty(); }
    void Covers(int32_t x, int32_t y, int32_t count, uint8_t* out) const;

  private:
    int32_t width_ = 0;
    int32_t height_ = 0;
    Point origin_; // surface position of the tile's top-left pixel
    std::vector<uint32_t> tile_;
    std::vector<uint8_t> covered_;
};

} // namespace win::gdi
