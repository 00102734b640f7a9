#pragma once
// A small painting surface for drawing skin pictures: colours with alpha,
// shapes sampled 4 x 4 times per pixel for smooth edges, and a final step
// that flattens the picture onto the colour it will be shown over, turning
// the uncovered pixels into the key colour where the element is transparent.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/gdi/Bitmap.h"

namespace skinart {

// Straight (not premultiplied) colour, components 0..255, alpha 0..1.
struct Colour {
    float r = 0, g = 0, b = 0, a = 0;
};

constexpr Colour Rgb(int r, int g, int b, float a = 1.0f) {
    return {static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), a};
}
Colour Mix(Colour from, Colour to, float t);
Colour WithAlpha(Colour c, float a);

// A colour that may vary over the picture (gradients).
using Paint = std::function<Colour(float x, float y)>;
Paint Solid(Colour c);
Paint VerticalGradient(float top, float bottom, Colour from, Colour to);
Paint HorizontalGradient(float left, float right, Colour from, Colour to);

// An area given by its inside test at a sample point.
using Shape = std::function<bool(float x, float y)>;
Shape RoundRectShape(float left, float top, float right, float bottom, float radius);
// Rounded only at the corners selected: bit 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left.
Shape RoundRectShape(float left, float top, float right, float bottom, float radius, unsigned corners);
Shape RingShape(float left, float top, float right, float bottom, float radius, float width);
Shape CircleShape(float cx, float cy, float radius);
Shape LineShape(float x0, float y0, float x1, float y1, float width);
Shape PolygonShape(std::vector<std::pair<float, float>> points);
Shape Union(Shape a, Shape b);
Shape Minus(Shape a, Shape b);

class Canvas {
  public:
    Canvas(int32_t width, int32_t height)
        : width_(width), height_(height), pixels_(Index(0, height)), cover_(Index(0, height)) {}

    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    const Colour& At(int32_t x, int32_t y) const { return pixels_[Index(x, y)]; }

    // Paints shape with paint, 16 samples per pixel.
    void Fill(const Shape& shape, const Paint& paint);
    void Fill(const Shape& shape, Colour colour) { Fill(shape, Solid(colour)); }
    // Axis-aligned pixel rectangle, no smoothing.
    void FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom, const Paint& paint);
    void FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom, Colour colour) {
        FillRect(left, top, right, bottom, Solid(colour));
    }
    void Pixel(int32_t x, int32_t y, Colour colour, float coverage = 1.0f);

    // Shows the picture over matte. When keyed, pixels that shapes cover less
    // than half (whatever the paint's alpha) become the key colour; the rest
    // are blended with the matte colour.
    win::gdi::Bitmap Flatten(const Paint& matte, bool keyed) const;

  private:
    size_t Index(int32_t x, int32_t y) const {
        return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
    }

    int32_t width_;
    int32_t height_;
    std::vector<Colour> pixels_;
    std::vector<float> cover_; // how much of each pixel any shape has covered
};

// Lays frames side by side (or stacked when vertical) into one picture.
win::gdi::Bitmap JoinFrames(const std::vector<win::gdi::Bitmap>& frames, bool vertical = false);
// A plain part of a picture.
win::gdi::Bitmap Crop(const win::gdi::Bitmap& source, int32_t left, int32_t top, int32_t width,
                      int32_t height);

} // namespace skinart
