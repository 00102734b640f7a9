/*
 * Writes pixels into a Bitmap through a pen mixing mode, limited to a list of clip rectangles. An
 * Ink is either a single pixel or a tile, and its At wraps surface coordinates around the tile
 * origin. PaintRect splits a rectangle into rows and hands each to PaintSpan. PaintSpan clips the
 * row against each clip rectangle and the bitmap, then writes a solid run or per-pixel tile
 * values. PaintPixel first checks IsPaintable. Tile pixels carrying kSkip leave the destination
 * unchanged.
 */
#include "platform/gdi/Painter.h"

#include <algorithm>

#include "platform/gdi/Raster2.h"

namespace win::gdi {
namespace {

// Remainder made non-negative, e.g. value -3, size 8: -3 % 8 is -3, plus 8 gives 5. Size must be
// positive; the paint calls check IsEmpty before reaching At.
int32_t Wrap(int64_t value, int32_t size) {
    int64_t m = value % size;
    return static_cast<int32_t>(m < 0 ? m + size : m);
}

void StoreRun(uint32_t* row, int32_t x0, int32_t x1, uint32_t pixel, int rop2) {
    // When the mode ignores the destination, the result is computed once against a zero
    // destination and filled across the run.
    if (Rop2IgnoresDestination(rop2)) {
        std::fill(row + x0, row + x1, Rop2ForPen(rop2, pixel).Apply(0));
        return;
    }
    // The masks depend only on the mode and the pixel, so they are built once per run, not once
    // per pixel.
    Rop2Masks masks = Rop2ForPen(rop2, pixel);
    for (int32_t x = x0; x < x1; ++x)
        row[x] = masks.Apply(row[x]);
}

void StoreTiled(uint32_t* row, int32_t y, int32_t x0, int32_t x1, const Ink& ink, int rop2) {
    for (int32_t x = x0; x < x1; ++x) {
        uint32_t pixel = ink.At(x, y);
        // Each tile pixel may differ, so the masks are rebuilt per pixel; kSkip pixels are left as
        // they are.
        if (!(pixel & Ink::kSkip)) row[x] = Rop2ForPen(rop2, pixel).Apply(row[x]);
    }
}

// The row part [x0, x1) inside one clip rectangle and the bitmap, or false.
bool ClipRow(const Bitmap& bitmap, const Rect& clip, int32_t y, int32_t& x0, int32_t& x1) {
    // Intersecting with the bitmap bounds keeps every index inside the row buffer.
    Rect r = clip.Intersect(bitmap.Bounds());
    if (y < r.top || y >= r.bottom) return false;
    x0 = std::max(x0, r.left);
    x1 = std::min(x1, r.right);
    return x0 < x1;
}

} // namespace

Ink::Ink(int32_t width, int32_t height, std::vector<uint32_t> pixels, Point origin)
    : width_(width), height_(height), pixels_(std::move(pixels)), origin_(origin) {
    // A non-positive size or a pixel count other than width * height makes an empty ink. For
    // example, 8 x 8 with 63 pixels becomes empty, so At on a non-empty ink never indexes out of
    // range.
    if (width_ <= 0 || height_ <= 0 || pixels_.size() != static_cast<size_t>(width_) * height_) {
        width_ = height_ = 0;
        pixels_.clear();
    }
}

uint32_t Ink::At(int32_t x, int32_t y) const {
    // The subtraction is done in 64 bits so x - origin.x cannot overflow.
    int32_t tx = Wrap(static_cast<int64_t>(x) - origin_.x, width_);
    int32_t ty = Wrap(static_cast<int64_t>(y) - origin_.y, height_);
    return pixels_[static_cast<size_t>(ty) * width_ + tx];
}

void PaintSpan(const PaintTarget& target, int32_t y, int32_t x0, int32_t x1, const Ink& ink, int rop2) {
    if (ink.IsEmpty() || x0 >= x1) return;
    for (const Rect& clip : target.clip) {
        // The bounds are reset for each clip rectangle, because ClipRow narrows them in place.
        int32_t a = x0, b = x1;
        if (!ClipRow(target.bitmap, clip, y, a, b)) continue;
        uint32_t* row = target.bitmap.Row(y);
        // IsSolid rejects a 1 x 1 tile with kSkip set, so such an ink goes through StoreTiled and
        // is skipped there.
        if (ink.IsSolid())
            StoreRun(row, a, b, ink.SolidPixel(), rop2);
        else
            StoreTiled(row, y, a, b, ink, rop2);
    }
}

void PaintRect(const PaintTarget& target, const Rect& rect, const Ink& ink, int rop2) {
    if (ink.IsEmpty() || rect.IsEmpty()) return;
    // Only rows are clamped here; columns are clamped per clip rectangle by PaintSpan.
    int32_t top = std::max(rect.top, 0), bottom = std::min(rect.bottom, target.bitmap.Height());
    for (int32_t y = top; y < bottom; ++y)
        PaintSpan(target, y, rect.left, rect.right, ink, rop2);
}

bool IsPaintable(const PaintTarget& target, int32_t x, int32_t y) {
    if (!target.bitmap.Bounds().Contains({x, y})) return false;
    // The pixel is paintable when it lies in the bitmap and in at least one clip rectangle; an
    // empty clip list allows nothing.
    return std::any_of(target.clip.begin(), target.clip.end(), [&](const Rect& r) {
        return r.Contains({x, y});
    });
}

void PaintPixel(const PaintTarget& target, int32_t x, int32_t y, const Ink& ink, int rop2) {
    if (ink.IsEmpty() || !IsPaintable(target, x, y)) return;
    uint32_t pixel = ink.At(x, y);
    if (pixel & Ink::kSkip) return;
    uint32_t& dst = target.bitmap.Row(y)[x];
    dst = Rop2ForPen(rop2, pixel).Apply(dst);
}

} // namespace win::gdi
