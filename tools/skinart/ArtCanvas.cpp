/*
 * Provides raster painting helpers for skin art. Colours are floats, a Paint maps a point to a
 * colour, and a Shape maps a point to inside or outside. Shapes combine through Union and Minus.
 * Canvas::Fill supersamples each pixel against a Shape and hands the resulting coverage to Pixel,
 * which blends colour into pixels_ and accumulates coverage in cover_. Flatten composites that
 * state onto a matte as a 32-bit bitmap and can key weakly covered pixels. JoinFrames and Crop
 * rearrange finished bitmaps.
 */
#include "tools/skinart/ArtCanvas.h"

#include <algorithm>
#include <cmath>

namespace skinart {

Colour Mix(Colour from, Colour to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

Colour WithAlpha(Colour c, float a) {
    return {c.r, c.g, c.b, a};
}

Paint Solid(Colour c) {
    return [c](float, float) { return c; };
}

// The divisor is at least 1, so a zero-height gradient does not divide by zero. With top 0 and
// bottom 10, y=5.5 gives t=0.55.
Paint VerticalGradient(float top, float bottom, Colour from, Colour to) {
    return [=](float, float y) { return Mix(from, to, (y - top) / std::max(bottom - top, 1.0f)); };
}

Paint HorizontalGradient(float left, float right, Colour from, Colour to) {
    return [=](float x, float) { return Mix(from, to, (x - left) / std::max(right - left, 1.0f)); };
}

// corners is a bitmask: 1 is top-left, 2 top-right, 4 bottom-right and 8 bottom-left. A point
// within radius of two edges is tested against that corner's circle only if its bit is set. The
// bounds are inclusive.
Shape RoundRectShape(float left, float top, float right, float bottom, float radius, unsigned corners) {
    return [=](float x, float y) {
        if (x < left || x > right || y < top || y > bottom) return false;
        bool atLeft = x<left + radius, atRight = x> right - radius;
        bool atTop = y<top + radius, atBottom = y> bottom - radius;
        float cx = 0, cy = 0;
        unsigned corner = 0;
        if (atTop && atLeft)
            corner = 1, cx = left + radius, cy = top + radius;
        else if (atTop && atRight)
            corner = 2, cx = right - radius, cy = top + radius;
        else if (atBottom && atRight)
            corner = 4, cx = right - radius, cy = bottom - radius;
        else if (atBottom && atLeft)
            corner = 8, cx = left + radius, cy = bottom - radius;
        // Outside every corner zone, corner stays 0, so the test passes and the point counts as
        // inside.
        if (!(corners & corner)) return true;
        float dx = x - cx, dy = y - cy;
        return dx * dx + dy * dy <= radius * radius;
    };
}

// 0xF sets all four corner bits.
Shape RoundRectShape(float left, float top, float right, float bottom, float radius) {
    return RoundRectShape(left, top, right, bottom, radius, 0xF);
}

// The inner rectangle is inset by width and its radius shrinks by width but not below 0. With
// radius 4 and width 6, the inner corners are square.
Shape RingShape(float left, float top, float right, float bottom, float radius, float width) {
    return Minus(RoundRectShape(left, top, right, bottom, radius),
                 RoundRectShape(left + width, top + width, right - width, bottom - width,
                                std::max(radius - width, 0.0f)));
}

Shape CircleShape(float cx, float cy, float radius) {
    return [=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius; };
}

// A stroke with round ends: the points within width / 2 of the segment.
Shape LineShape(float x0, float y0, float x1, float y1, float width) {
    return [=](float x, float y) {
        float dx = x1 - x0, dy = y1 - y0;
        float length2 = dx * dx + dy * dy;
        // t is the projection of the point onto the segment clamped to [0,1], giving the nearest
        // segment point. A zero-length segment becomes a circle around x0,y0.
        float t = length2 > 0 ? std::clamp(((x - x0) * dx + (y - y0) * dy) / length2, 0.0f, 1.0f) : 0.0f;
        float px = x0 + t * dx - x, py = y0 + t * dy - y;
        // The squared distance is compared with (width/2)², which avoids a square root.
        return px * px + py * py <= width * width / 4;
    };
}

// Even-odd rule: each edge from j to i that straddles y, using the strict > test, and crosses to
// the right of x flips inside.
Shape PolygonShape(std::vector<std::pair<float, float>> points) {
    return [points = std::move(points)](float x, float y) {
        bool inside = false;
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            auto [xi, yi] = points[i];
            auto [xj, yj] = points[j];
            if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
        }
        return inside;
    };
}

Shape Union(Shape a, Shape b) {
    return [=](float x, float y) { return a(x, y) || b(x, y); };
}

Shape Minus(Shape a, Shape b) {
    return [=](float x, float y) { return a(x, y) && !b(x, y); };
}

// Coverage accumulates as c + k(1 - c), so two 0.5 hits give 0.75. Colour uses source-over with
// unpremultiplied channels divided by the new alpha. When that alpha is 0 only coverage changes.
void Canvas::Pixel(int32_t x, int32_t y, Colour colour, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    float& cover = cover_[Index(x, y)];
    cover = cover + coverage * (1 - cover);
    Colour& d = pixels_[Index(x, y)];
    float a = colour.a * coverage;
    float outA = a + d.a * (1 - a);
    if (outA <= 0) return;
    auto blend = [&](float s, float t) { return (s * a + t * d.a * (1 - a)) / outA; };
    d = {blend(colour.r, d.r), blend(colour.g, d.g), blend(colour.b, d.b), outA};
}

// Each pixel is sampled at 16 sub-pixel centres (0.125, 0.375, and so on), giving coverage
// hits/16, so 8 hits is 0.5. The paint is evaluated once at the pixel centre.
void Canvas::Fill(const Shape& shape, const Paint& paint) {
    constexpr int kSamples = 4;
    for (int32_t y = 0; y < height_; ++y) {
        for (int32_t x = 0; x < width_; ++x) {
            int hits = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx)
                    hits += shape(x + (sx + 0.5f) / kSamples, y + (sy + 0.5f) / kSamples) ? 1 : 0;
            if (hits) Pixel(x, y, paint(x + 0.5f, y + 0.5f), hits / float(kSamples * kSamples));
        }
    }
}

// The rectangle is clipped to the canvas and half-open, so right and bottom are excluded. Coverage
// is left at Pixel's default.
void Canvas::FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom, const Paint& paint) {
    for (int32_t y = std::max(top, 0); y < std::min(bottom, height_); ++y)
        for (int32_t x = std::max(left, 0); x < std::min(right, width_); ++x)
            Pixel(x, y, paint(x + 0.5f, y + 0.5f));
}

// When keyed, pixels with coverage below 0.5 become the key colour. Otherwise each channel is
// composited over the matte by the pixel's alpha, clamped to 0..255, rounded and packed as
// 0xRRGGBB.
win::gdi::Bitmap Canvas::Flatten(const Paint& matte, bool keyed) const {
    constexpr uint32_t kKey = 0xFF00FF;
    win::gdi::Bitmap out(width_, height_, 32);
    for (int32_t y = 0; y < height_; ++y) {
        for (int32_t x = 0; x < width_; ++x) {
            const Colour& c = At(x, y);
            if (keyed && cover_[Index(x, y)] < 0.5f) {
                out.Set(x, y, kKey);
                continue;
            }
            Colour m = matte(x + 0.5f, y + 0.5f);
            auto channel = [&](float s, float t) {
                return static_cast<uint32_t>(std::lround(std::clamp(s * c.a + t * (1 - c.a), 0.0f, 255.0f)));
            };
            uint32_t value = channel(c.r, m.r) << 16 | channel(c.g, m.g) << 8 | channel(c.b, m.b);
            // A painted pixel must never read as transparent.
            if (value == kKey) value = 0xFE00FF;
            out.Set(x, y, value);
        }
    }
    return out;
}

// Every frame is taken to be the size of the first. For example, three 16x16 frames laid out
// horizontally make a 48x16 bitmap, with frame 2 starting at x=32.
win::gdi::Bitmap JoinFrames(const std::vector<win::gdi::Bitmap>& frames, bool vertical) {
    if (frames.empty()) return win::gdi::Bitmap(0, 0, 32);
    int32_t fw = frames[0].Width(), fh = frames[0].Height();
    int32_t n = static_cast<int32_t>(frames.size());
    win::gdi::Bitmap out(vertical ? fw : fw * n, vertical ? fh * n : fh, 32);
    for (int32_t i = 0; i < n; ++i) {
        int32_t ox = vertical ? 0 : i * fw, oy = vertical ? i * fh : 0;
        for (int32_t y = 0; y < fh; ++y)
            for (int32_t x = 0; x < fw; ++x)
                out.Set(ox + x, oy + y, frames[static_cast<size_t>(i)].At(x, y));
    }
    return out;
}

// Copies the width-by-height rectangle whose top-left is left,top in the source.
win::gdi::Bitmap Crop(const win::gdi::Bitmap& source, int32_t left, int32_t top, int32_t width,
                      int32_t height) {
    win::gdi::Bitmap out(width, height, 32);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            out.Set(x, y, source.At(left + x, top + y));
    return out;
}

} // namespace skinart
