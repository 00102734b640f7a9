#pragma once
// 3D edges and focus rectangles on the pixel layer, in surface pixels.
#include "platform/base/WinTypes.h"
#include "platform/gdi/Painter.h"

namespace win::gdi {

// The system colour indices of the four border lines of an edge; -1 where a
// line is not drawn.
struct EdgeColors {
    int outerTopLeft = -1;
    int outerBottomRight = -1;
    int innerTopLeft = -1;
    int innerBottomRight = -1;
};
EdgeColors EdgeColorsFor(UINT edge, UINT flags);

// Draws the borders (and with BF_MIDDLE the inside) of an edge on the sides
// the flags name, and returns the rectangle left inside those borders.
Rect PaintEdge(const PaintTarget& target, const Rect& rect, UINT edge, UINT flags);

// Inverts the pixels of the rectangle's one-pixel border whose x + y, counted
// from patternOrigin, is even: the top and bottom rows in full width, the
// side columns between them, each once.
void PaintFocusRect(const PaintTarget& target, const Rect& rect, Point patternOrigin);

} // namespace win::gdi
