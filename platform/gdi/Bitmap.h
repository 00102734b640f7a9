#pragma once
// Pixel storage behind HBITMAP. Every bitmap keeps one 32-bit value per pixel,
// rows top-down, in memory order blue, green, red, alpha (0xAARRGGBB as a
// little-endian uint32_t). A monochrome (1 bit per pixel) bitmap uses the same
// storage but only ever holds 0x00000000 (black, bit 0) or 0x00FFFFFF (white,
// bit 1); raster operations on such values stay black or white bit for bit,
// so one set of blitters serves both formats.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/base/WinTypes.h"

namespace win::gdi {

constexpr uint32_t kMonoBlack = 0x00000000;
constexpr uint32_t kMonoWhite = 0x00FFFFFF;

// COLORREF (0x00BBGGRR) <-> pixel value (0x00RRGGBB with alpha byte zero).
constexpr uint32_t PixelFromColor(COLORREF c) {
    return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}
constexpr COLORREF ColorFromPixel(uint32_t p) {
    return ((p >> 16) & 0xFF) | (p & 0xFF00) | ((p & 0xFF) << 16);
}

class Bitmap {
  public:
    // bottomUp: rows are stored bottom row first, as a bottom-up DIB section
    // hands them to its creator; Row(y) still counts y from the top.
    Bitmap(int32_t width, int32_t height, int bitsPerPixel, bool bottomUp = false);

    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    int BitsPerPixel() const { return bitsPerPixel_; }
    bool IsMono() const { return bitsPerPixel_ == 1; }
    Rect Bounds() const { return {0, 0, width_, height_}; }

    uint32_t* Row(int32_t y) { return pixels_.data() + RowOffset(y); }
    const uint32_t* Row(int32_t y) const { return pixels_.data() + RowOffset(y); }
    bool IsBottomUp() const { return bottomUp_; }
    // The raw storage, in storage row order (what a DIB section's bits pointer sees).
    uint32_t* Data() { return pixels_.data(); }
    std::span<uint32_t> Pixels() { return pixels_; }
    std::span<const uint32_t> Pixels() const { return pixels_; }

    // Unchecked single-pixel access; callers clip first.
    uint32_t At(int32_t x, int32_t y) const { return Row(y)[x]; }
    void Set(int32_t x, int32_t y, uint32_t value) { Row(y)[x] = value; }

    // Changes the size, keeping nothing of the old content (filled black).
    void Resize(int32_t width, int32_t height);
    // Bitwise raster operations on black and white keep all 24 colour bits
    // equal, so bit 0 decides; writers into a mono bitmap normalise with this.
    static uint32_t NormaliseMono(uint32_t value) { return (value & 1) ? kMonoWhite : kMonoBlack; }

  private:
    size_t RowOffset(int32_t y) const {
        return static_cast<size_t>(bottomUp_ ? height_ - 1 - y : y) * static_cast<size_t>(width_);
    }

    int32_t width_;
    int32_t height_;
    int bitsPerPixel_;
    bool bottomUp_;
    std::vector<uint32_t> pixels_;
};

} // namespace win::gdi
