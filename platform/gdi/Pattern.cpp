/*
 * Builds a Pattern, a tile of target pixels, from a device context's brush. Solid brushes give a 1
 * x 1 tile, hatched brushes an 8 x 8 tile and pattern brushes a copy of their bitmap. The tile
 * origin is the device origin plus the brush origin. Row fills a run of output pixels by walking
 * the tile from the wrapped start position. Covers walks the coverage bytes the same way; they are
 * filled only for a hatched brush in transparent mode.
 */
#include "platform/gdi/Pattern.h"

#include <algorithm>

#include "platform/gdi/Brush.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/PixelConvert.h"

namespace win::gdi {
namespace {

// The hatch tiles, one byte per row, leftmost pixel in the high bit.
constexpr uint8_t kHatches[6][8] = {
    {0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00}, // HS_HORIZONTAL
    {0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08}, // HS_VERTICAL
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01}, // HS_FDIAGONAL
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80}, // HS_BDIAGONAL
    {0x08, 0x08, 0x08, 0xFF, 0x08, 0x08, 0x08, 0x08}, // HS_CROSS
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81}, // HS_DIAGCROSS
};

// Non-negative remainder, e.g. value -1, size 8 gives 7.
int32_t Wrap(int32_t value, int32_t size) {
    int32_t r = value % size;
    return r < 0 ? r + size : r;
}

} // namespace

Pattern Pattern::Solid(uint32_t pixel) {
    Pattern p;
    p.width_ = p.height_ = 1;
    p.tile_.assign(1, pixel);
    return p;
}

Pattern Pattern::FromDc(const DeviceContext& dc, const Bitmap& target) {
    const Brush* brush = ObjectTable::Instance().Get<Brush>(dc.state.brush);
    // An unknown brush handle gives a default-constructed Pattern.
    return brush ? FromBrush(*brush, dc, target) : Pattern{};
}

Pattern Pattern::FromBrush(const Brush& brush, const DeviceContext& dc, const Bitmap& target) {
    bool mono = target.IsMono();
    Pattern p;
    switch (brush.kind) {
    // A null brush returns before any origin is set.
    case BrushKind::Null: return p;
    case BrushKind::Solid: {
        // System colour brushes follow the current system colours.
        COLORREF color =
            IsSysColorIndex(brush.sysColorIndex) ? 0xFF000000u | brush.sysColorIndex : brush.color;
        p = Solid(PixelForTarget(color, mono));
        break;
    }
    case BrushKind::Hatched: {
        uint32_t line = PixelForTarget(brush.color, mono);
        uint32_t back = PixelForTarget(dc.state.bkColor, mono);
        // Out-of-range styles take the nearest end of the table, e.g. 9 gives the last picture and
        // -1 the first.
        const uint8_t* rows = kHatches[std::clamp(brush.hatchStyle, 0, 5)];
        p.width_ = p.height_ = 8;
        bool transparent = dc.state.bkMode == TRANSPARENT;
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                // Bit 7 - x makes x = 0 the high bit.
                bool on = (rows[y] >> (7 - x)) & 1;
                p.tile_.push_back(on ? line : back);
                // Line pixels are marked 1 and gaps 0, one byte per tile pixel.
                if (transparent) p.covered_.push_back(on ? 1 : 0);
            }
        }
        break;
    }
    case BrushKind::Pattern: {
        const Bitmap* bitmap = brush.pattern.get();
        // A missing or empty bitmap yields an empty pattern with no origin.
        if (!bitmap || bitmap->Width() == 0 || bitmap->Height() == 0) return p;
        uint32_t zero = PixelForTarget(dc.state.textColor, mono);
        uint32_t one = PixelForTarget(dc.state.bkColor, mono);
        p.width_ = bitmap->Width();
        p.height_ = bitmap->Height();
        for (int y = 0; y < p.height_; ++y) {
            for (int x = 0; x < p.width_; ++x) {
                uint32_t v = bitmap->At(x, y) & 0x00FFFFFF;
                if (bitmap->IsMono()) {
                    // Any non-zero value of a monochrome bitmap takes the background colour; zero
                    // takes the text colour.
                    v = v ? one : zero;
                } else if (mono) {
                    // A colour bitmap on a monochrome target is reduced to its nearest monochrome
                    // value.
                    v = NearestMono(v);
                }
                p.tile_.push_back(v);
            }
        }
        break;
    }
    }
    // The origin is set only for brushes that reach this point: solid, hatched, and patterns with
    // a bitmap.
    p.origin_ = {dc.deviceOrigin.x + dc.state.brushOrigin.x, dc.deviceOrigin.y + dc.state.brushOrigin.y};
    return p;
}

void Pattern::Row(int32_t x, int32_t y, int32_t count, uint32_t* out) const {
    // A 1 x 1 tile needs no wrapping, so the run is filled directly.
    if (width_ == 1 && height_ == 1) {
        std::fill_n(out, count, tile_[0]);
        return;
    }
    // The tile row is picked from the wrapped y, then tx wraps by counting rather than a modulo
    // per pixel.
    const uint32_t* row = tile_.data() + static_cast<size_t>(Wrap(y - origin_.y, height_)) * width_;
    int32_t tx = Wrap(x - origin_.x, width_);
    for (int32_t i = 0; i < count; ++i) {
        out[i] = row[tx];
        if (++tx == width_) tx = 0;
    }
}

void Pattern::Covers(int32_t x, int32_t y, int32_t count, uint8_t* out) const {
    // Mirrors Row over the coverage bytes, so out[i] lines up with the pixel Row gives for the
    // same x, y.
    const uint8_t* row = covered_.data() + static_cast<size_t>(Wrap(y - origin_.y, height_)) * width_;
    int32_t tx = Wrap(x - origin_.x, width_);
    for (int32_t i = 0; i < count; ++i) {
        out[i] = row[tx];
        if (++tx == width_) tx = 0;
    }
}

} // namespace win::gdi
