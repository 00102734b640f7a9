#include "platform/gdi/PainterShape.h"

#include <algorithm>
#include <cmath>

namespace win::gdi {
namespace {

__extension__ typedef unsigned __int128 UInt128;

// The pixels of row y (0-based) of the ellipse inscribed in a w x h box, as
// [x0, x1) from the box's left. Pixel x is inside when
// ((2x + 1 - w) / w)^2 + ((2y + 1 - h) / h)^2 <= 1. Sides reach 2^32 - 1, so
// the squared terms are compared in unsigned 128 bits.
RowSpan EllipseRow(int64_t w, int64_t h, int64_t y) {
    if (w <= 0 || h <= 0 || y < 0 || y >= h) return {};
    int64_t dy = 2 * y + 1 - h;
    UInt128 hh = static_cast<UInt128>(h) * static_cast<UInt128>(h);
    UInt128 dyy = static_cast<UInt128>(dy < 0 ? -dy : dy) * static_cast<UInt128>(dy < 0 ? -dy : dy);
    UInt128 room = static_cast<UInt128>(w) * static_cast<UInt128>(w) * (hh - dyy);
    // The largest |2x + 1 - w| allowed: a floating guess corrected exactly.
    auto fits = [&](int64_t d) { return static_cast<UInt128>(d) * static_cast<UInt128>(d) * hh <= room; };
    auto guess = std::sqrt(static_cast<long double>(room) / static_cast<long double>(hh));
    int64_t d = std::min<int64_t>(static_cast<int64_t>(guess), w);
    while (d > 0 && !fits(d))
        --d;
    while (d < w && fits(d + 1))
        ++d;
    // 2x + 1 - w has the parity of w + 1.
    if ((d - (w + 1)) % 2 != 0) --d;
    if (d < 0) return {};
    return {(w - 1 - d) / 2, (w - 1 + d) / 2 + 1};
}

RowSpan Intersect(RowSpan a, RowSpan b) {
    return {std::max(a.x0, b.x0), std::min(a.x1, b.x1)};
}

void PaintRowSpan(const PaintTarget& target, int32_t y, RowSpan s, const Ink& ink, int rop2) {
    if (s.x0 >= s.x1) return;
    int64_t x0 = std::max<int64_t>(s.x0, 0), x1 = std::min<int64_t>(s.x1, target.bitmap.Width());
    if (x0 < x1) PaintSpan(target, y, static_cast<int32_t>(x0), static_cast<int32_t>(x1), ink, rop2);
}

} // namespace

RowSpan ShapeRow(const RoundedBox& shape, int64_t y) {
    const Rect& r = shape.box;
    if (r.IsEmpty() || y < r.top || y >= r.bottom) return {};
    int64_t width = int64_t{r.right} - r.left, height = int64_t{r.bottom} - r.top;
    int64_t cw = std::clamp<int64_t>(shape.cornerWidth, 0, width);
    int64_t ch = std::clamp<int64_t>(shape.cornerHeight, 0, height);
    if (cw == 0 || ch == 0) return {r.left, r.right};
    // Rows in the upper half of the top corners, or the lower half of the
    // bottom ones, follow the corner ellipse; the rows between are full.
    int64_t fromTop = y - r.top, fromCornerBottom = y - (int64_t{r.bottom} - ch);
    int64_t cornerRow;
    if (2 * fromTop + 1 < ch)
        cornerRow = fromTop;
    else if (2 * fromCornerBottom + 1 > ch)
        cornerRow = fromCornerBottom;
    else
        return {r.left, r.right};
    RowSpan corner = EllipseRow(cw, ch, cornerRow);
    if (corner.x0 >= corner.x1) return {};
    // The left corner's span starts the row; the right one mirrors it.
    return {r.left + corner.x0, r.right - corner.x0};
}

void PaintShape(const PaintTarget& target, const RoundedBox& shape, int32_t penWidth, const Ink& pen,
                const Ink& brush, int rop2) {
    int32_t top = std::max(shape.box.top, 0), bottom = std::min(shape.box.bottom, target.bitmap.Height());
    for (int32_t y = top; y < bottom; ++y) {
        RowSpan row = ShapeRow(shape, y);
        if (row.x0 >= row.x1) continue;
        // Row spans of a convex shape widen and then narrow, so the rows
        // between y - penWidth and y + penWidth all cover what the two
        // outermost of them have in common.
        RowSpan inside = {row.x0 + penWidth, row.x1 - penWidth};
        if (penWidth > 0) {
            inside = Intersect(inside, ShapeRow(shape, int64_t{y} - penWidth));
            inside = Intersect(inside, ShapeRow(shape, int64_t{y} + penWidth));
        }
        if (inside.x0 >= inside.x1) {
            PaintRowSpan(target, y, row, pen, rop2);
            continue;
        }
        PaintRowSpan(target, y, {row.x0, inside.x0}, pen, rop2);
        PaintRowSpan(target, y, inside, brush, rop2);
        PaintRowSpan(target, y, {inside.x1, row.x1}, pen, rop2);
    }
}

} // namespace win::gdi
