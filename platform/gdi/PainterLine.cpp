#include "platform/gdi/PainterLine.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <vector>

namespace win::gdi {
namespace {

__extension__ typedef __int128 Int128;

// Lines may run between the far ends of the 32-bit range, so a step times
// the minor distance needs more than 64 bits.
Int128 FloorDiv(Int128 n, Int128 d) {
    return n / d - ((n % d != 0) && ((n < 0) != (d < 0)));
}

// n / d rounded to the nearest integer, halves going down; d > 0.
int64_t RoundHalfDown(Int128 n, Int128 d) {
    return static_cast<int64_t>(-FloorDiv(d - 2 * n, 2 * d));
}

// Visits the pixels of the line a -> b (b excluded) whose major coordinate
// lies in [lo, hi) of the major axis, as visit(x, y, stepFromA).
template <typename Visit>
void ForEachLinePixel(Point a, Point b, int64_t loX, int64_t hiX, int64_t loY, int64_t hiY, Visit&& visit) {
    int64_t dx = int64_t{b.x} - a.x, dy = int64_t{b.y} - a.y;
    bool xMajor = std::llabs(dx) >= std::llabs(dy);
    int64_t steps = xMajor ? std::llabs(dx) : std::llabs(dy);
    if (steps == 0) return;
    int64_t dir = (xMajor ? dx : dy) > 0 ? 1 : -1;
    int64_t minorDelta = xMajor ? dy : dx;
    int64_t majorStart = xMajor ? a.x : a.y, minorStart = xMajor ? a.y : a.x;
    int64_t lo = xMajor ? loX : loY, hi = xMajor ? hiX : hiY;
    // Only the steps whose major coordinate can land on the surface.
    int64_t first = dir > 0 ? lo - majorStart : majorStart - hi + 1;
    int64_t last = dir > 0 ? hi - majorStart : majorStart - lo + 1;
    first = std::max<int64_t>(first, 0);
    last = std::min(last, steps);
    for (int64_t i = first; i < last; ++i) {
        int64_t major = majorStart + i * dir;
        int64_t minor = minorStart + RoundHalfDown(static_cast<Int128>(i) * minorDelta, steps);
        if (xMajor)
            visit(major, minor, i);
        else
            visit(minor, major, i);
    }
}

bool FitsInt32(int64_t v) {
    return v >= INT32_MIN && v <= INT32_MAX;
}

} // namespace

void LinePainter::Line(Point a, Point b) {
    if (pen_.width > 1)
        WideLine(a, b);
    else
        ThinLine(a, b);
}

bool LinePainter::DashOn(int64_t step) const {
    int64_t period = std::accumulate(pen_.dashes.begin(), pen_.dashes.end(), int64_t{0});
    int64_t at = step % period;
    for (size_t k = 0; k < pen_.dashes.size(); ++k) {
        if (at < pen_.dashes[k]) return k % 2 == 0;
        at -= pen_.dashes[k];
    }
    return true;
}

void LinePainter::ThinLine(Point a, Point b) {
    const Bitmap& bitmap = target_.bitmap;
    bool styled = !pen_.dashes.empty();
    ForEachLinePixel(a, b, 0, bitmap.Width(), 0, bitmap.Height(), [&](int64_t x, int64_t y, int64_t i) {
        if (!FitsInt32(y) || !FitsInt32(x)) return;
        const Ink& ink = !styled || DashOn(dashPosition_ + i) ? pen_.ink : pen_.gapInk;
        PaintPixel(target_, static_cast<int32_t>(x), static_cast<int32_t>(y), ink, rop2_);
    });
    dashPosition_ += std::max(std::llabs(int64_t{b.x} - a.x), std::llabs(int64_t{b.y} - a.y));
}

// A wide pen is a square of the pen's width centred on each pixel of the thin
// line. The squares are gathered into one span per row first so that a
// mixing mode like R2_XORPEN touches each pixel once.
// SHORTCUT: Win32 draws wide lines as polygons with round ends; the square
// pen matches it for horizontal and vertical lines only.
void LinePainter::WideLine(Point a, Point b) {
    const Bitmap& bitmap = target_.bitmap;
    int64_t w = pen_.width, half = w / 2;
    int64_t top = std::max<int64_t>(std::min(a.y, b.y) - half, 0);
    int64_t bottom = std::min<int64_t>(std::max(a.y, b.y) - half + w, bitmap.Height());
    if (top >= bottom) return;
    struct Span {
        int64_t x0 = INT64_MAX, x1 = INT64_MIN;
    };
    std::vector<Span> rows(static_cast<size_t>(bottom - top));
    ForEachLinePixel(a, b, -w, bitmap.Width() + w, -w, bitmap.Height() + w,
                     [&](int64_t x, int64_t y, int64_t) {
                         for (int64_t r = std::max(y - half, top); r < std::min(y - half + w, bottom); ++r) {
                             Span& s = rows[static_cast<size_t>(r - top)];
                             s.x0 = std::min(s.x0, x - half);
                             s.x1 = std::max(s.x1, x - half + w);
                         }
                     });
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].x0 >= rows[i].x1) continue;
        int32_t x0 = static_cast<int32_t>(std::max<int64_t>(rows[i].x0, 0));
        int32_t x1 = static_cast<int32_t>(std::min<int64_t>(rows[i].x1, bitmap.Width()));
        PaintSpan(target_, static_cast<int32_t>(top + static_cast<int64_t>(i)), x0, x1, pen_.ink, rop2_);
    }
}

} // namespace win::gdi
