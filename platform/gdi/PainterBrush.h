#pragma once
// Brushes and pens turned into inks for one target surface.
#include <span>

#include "platform/base/WinTypes.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/Painter.h"

namespace win::gdi {

// The DC state a brush depends on when it paints.
struct BrushContext {
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF bkColor = RGB(255, 255, 255);
    bool opaqueBackground = true; // bkMode OPAQUE: hatch gaps take the background colour
    Point origin;                 // where the pattern's (0, 0) falls, in surface pixels
};

Ink InkFromColor(const Bitmap& target, COLORREF color);
Ink InkFromColorIndex(const Bitmap& target, int sysColorIndex);
// A null brush gives an empty ink.
Ink InkFromBrush(const Bitmap& target, const Brush& brush, const BrushContext& context);

// Pen styles (PS_*) and the lengths of their dashes and gaps, for one-pixel pens.
enum PenStyle : int {
    kPenSolid = 0,
    kPenDash = 1,
    kPenDot = 2,
    kPenDashDot = 3,
    kPenDashDotDot = 4,
    kPenNull = 5,
    kPenInsideFrame = 6,
    kPenAlternate = 8,
};
constexpr int kPenStyleMask = 0x0F;

// Alternating on and off lengths in pixels; empty for a solid line.
std::span<const uint8_t> PenDashes(int style);

} // namespace win::gdi
