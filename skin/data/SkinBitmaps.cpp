/*
 * Graying, mirroring, flipping and quarter-turn rotation of skin bitmaps, each changing the bitmap
 * it is given. Mirroring reverses rows in place, while flipping and rotation build a new bitmap
 * through Remap, which asks a coordinate mapping where each result pixel comes from, and then
 * replace the original. Every result pixel has its top byte cleared.
 */
#include "skin/data/SkinBitmaps.h"

#include <algorithm>
#include <utility>

namespace skin {

using win::gdi::Bitmap;

namespace {

constexpr uint32_t kColourBits = 0x00FFFFFF;

// Integer mean of the three channels, truncated: blue 30, green 60, red 91 gives 181 / 3 = 60, so
// the pixel becomes 0x3C3C3C.
uint32_t GrayPixel(uint32_t pixel) {
    const uint32_t blue = pixel & 0xFF;
    const uint32_t green = (pixel >> 8) & 0xFF;
    const uint32_t red = (pixel >> 16) & 0xFF;
    const uint32_t level = (blue + green + red) / 3;
    return level | (level << 8) | (level << 16);
}

// A bitmap of the given size whose pixel (x, y) is source's pixel at sourceOf(x, y).
template <typename SourceOf>
Bitmap Remap(const Bitmap& source, int32_t width, int32_t height, SourceOf sourceOf) {
    // The result keeps the source's bit depth and row order; only the size changes, with width and
    // height swapped for the rotations.
    Bitmap result(width, height, source.BitsPerPixel(), source.IsBottomUp());
    for (int32_t y = 0; y < height; ++y) {
        uint32_t* row = result.Row(y);
        for (int32_t x = 0; x < width; ++x) {
            const auto [sx, sy] = sourceOf(x, y);
            row[x] = source.At(sx, sy) & kColourBits;
        }
    }
    return result;
}

} // namespace

void GrayBitmap(Bitmap& bitmap) {
    // A mono bitmap is first copied into a 32-bit one so that the gray levels have room.
    if (bitmap.IsMono()) {
        Bitmap colour(bitmap.Width(), bitmap.Height(), 32, bitmap.IsBottomUp());
        std::copy(bitmap.Pixels().begin(), bitmap.Pixels().end(), colour.Pixels().begin());
        bitmap = std::move(colour);
    }
    for (uint32_t& pixel : bitmap.Pixels())
        pixel = GrayPixel(pixel);
}

void MirrorBitmap(Bitmap& bitmap) {
    for (int32_t y = 0; y < bitmap.Height(); ++y) {
        uint32_t* row = bitmap.Row(y);
        std::reverse(row, row + bitmap.Width());
        std::for_each(row, row + bitmap.Width(), [](uint32_t& pixel) { pixel &= kColourBits; });
    }
}

void FlipBitmap(Bitmap& bitmap) {
    const int32_t height = bitmap.Height();
    // Remap reads the old bitmap completely before the assignment replaces it, so no source row is
    // overwritten while it is still needed.
    bitmap = Remap(bitmap, bitmap.Width(), height, [height](int32_t x, int32_t y) {
        return std::pair{x, height - 1 - y};
    });
}

void RotateBitmapLeft(Bitmap& bitmap) {
    const int32_t oldWidth = bitmap.Width();
    // For example, with an old width of 4, the new top row (y = 0) is old column 3, read from top
    // to bottom.
    bitmap = Remap(bitmap, bitmap.Height(), oldWidth, [oldWidth](int32_t x, int32_t y) {
        return std::pair{oldWidth - 1 - y, x};
    });
}

void RotateBitmapRight(Bitmap& bitmap) {
    const int32_t oldHeight = bitmap.Height();
    // For example, the new top row (y = 0) is old column 0, read from the bottom row upwards.
    bitmap = Remap(bitmap, oldHeight, bitmap.Width(), [oldHeight](int32_t x, int32_t y) {
        return std::pair{y, oldHeight - 1 - x};
    });
}

} // namespace skin
