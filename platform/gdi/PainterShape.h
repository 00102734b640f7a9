#pragma once
// Filled and outlined shapes that are convex row by row: rectangles, ellipses
// and rectangles with elliptic corners. A pixel belongs to the shape when its
// centre lies inside it; the outline of a pen of width w is what is left
// after the shape is shrunk by w pixels along each axis.
#include "platform/gdi/Painter.h"

namespace win::gdi {

// The box [left, right) x [top, bottom) with corners cut by quarters of a
// cornerWidth x cornerHeight ellipse. Corners as large as the box make an
// ellipse; zero corners a plain rectangle.
struct RoundedBox {
    Rect box;
    int64_t cornerWidth = 0;
    int64_t cornerHeight = 0;

    static RoundedBox Ellipse(const Rect& r) {
        return {r, int64_t{r.right} - r.left, int64_t{r.bottom} - r.top};
    }
};

// Columns [x0, x1) of the shape on row y; empty when x0 >= x1.
struct RowSpan {
    int64_t x0 = 0;
    int64_t x1 = 0;
};
RowSpan ShapeRow(const RoundedBox& shape, int64_t y);

// Paints the shape: its outline of penWidth pixels with the pen ink and the
// inside with the brush ink. penWidth 0 paints the whole shape with the brush.
void PaintShape(const PaintTarget& target, const RoundedBox& shape, int32_t penWidth, const Ink& pen,
                const Ink& brush, int rop2);

} // namespace win::gdi
