/*
 * Draws the four system-menu glyphs into a 64 x 16 strip and cuts strips into equal images.
 * MakeMenuGlyphStrip whitens the strip, then gives each draw function a GlyphPen whose origin is
 * the glyph's index times 16, so each glyph lands in its own cell. TSkinImageList::Load later
 * slices such a strip left to right.
 */
#include "skin/data/SkinMenuImages.h"

#include <algorithm>

namespace skin {
namespace {

using win::gdi::Bitmap;
using win::gdi::kMonoBlack;

constexpr int32_t kGlyph = 16;

// Small pen on one 16 x 16 cell of the strip.
class GlyphPen {
  public:
    GlyphPen(Bitmap& strip, int index) : strip_(strip), originX_(index * kGlyph) {}

    // Fills columns left to right - 1 and rows top to bottom - 1, clipped to the cell, so a shape
    // never spills into the next glyph.
    void Fill(int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t value = kMonoBlack) {
        for (int32_t y = std::max(top, 0); y < std::min(bottom, kGlyph); ++y)
            for (int32_t x = std::max(left, 0); x < std::min(right, kGlyph); ++x)
                strip_.Set(originX_ + x, y, value);
    }
    // A window outline: one-pixel sides and a two-pixel title edge.
    void Window(int32_t left, int32_t top, int32_t right, int32_t bottom) {
        Fill(left, top, right, top + 2);
        Fill(left, bottom - 1, right, bottom);
        Fill(left, top, left + 1, bottom);
        Fill(right - 1, top, right, bottom);
    }

  private:
    Bitmap& strip_;
    int32_t originX_;
};

void DrawRestore(GlyphPen pen) {
    pen.Window(6, 3, 13, 10);                     // the window behind
    pen.Fill(4, 6, 11, 13, win::gdi::kMonoWhite); // the front window hides it
    pen.Window(4, 6, 11, 13);
}

void DrawMaximize(GlyphPen pen) {
    pen.Window(4, 4, 13, 12);
}

void DrawMinimize(GlyphPen pen) {
    pen.Fill(5, 10, 11, 12);
}

void DrawClose(GlyphPen pen) {
    // Draws two diagonals of 2 x 1 dashes over rows 5 to 11. The first runs from x 5..6 down to
    // 11..12, the second from 10..11 down to 4..5.
    for (int32_t i = 0; i < 7; ++i) {
        pen.Fill(5 + i, 5 + i, 7 + i, 6 + i);
        pen.Fill(10 - i, 5 + i, 12 - i, 6 + i);
    }
}

} // namespace

Bitmap MakeMenuGlyphStrip() {
    Bitmap strip(4 * kGlyph, kGlyph, 1);
    for (uint32_t& pixel : strip.Pixels())
        pixel = win::gdi::kMonoWhite;
    DrawRestore(GlyphPen(strip, kMenuImageRestore));
    DrawMaximize(GlyphPen(strip, kMenuImageMaximize));
    DrawMinimize(GlyphPen(strip, kMenuImageMinimize));
    DrawClose(GlyphPen(strip, kMenuImageClose));
    return strip;
}

void TSkinImageList::Load(const Bitmap& strip, int32_t width, int32_t height, win::COLORREF transparent) {
    Width = width;
    Height = height;
    TransparentColour = transparent;
    Images.clear();
    if (width <= 0 || height <= 0) return;
    // Only whole images are cut: a trailing part narrower than width is dropped, and rows past the
    // strip's height are not copied.
    for (int32_t left = 0; left + width <= strip.Width(); left += width) {
        Bitmap image(width, height, strip.BitsPerPixel());
        for (int32_t y = 0; y < height && y < strip.Height(); ++y)
            for (int32_t x = 0; x < width; ++x)
                image.Set(x, y, strip.At(left + x, y));
        Images.push_back(std::move(image));
    }
}

} // namespace skin
