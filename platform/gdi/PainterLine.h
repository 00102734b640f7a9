#pragma once
// Line rasterisation with Win32's rules: one pixel per step along the major
// axis, the end point left out, and a point exactly halfway between two pixels
// on the minor axis going to the smaller coordinate (up or left). So a line
// and its reverse differ only by their end pixels.
#include <span>
#include <utility>

#include "platform/gdi/Painter.h"

namespace win::gdi {

struct LinePen {
    Ink ink;                         // the pen colour
    Ink gapInk;                      // gaps of a styled pen; empty when the background is transparent
    std::span<const uint8_t> dashes; // alternating on / off lengths; empty for a solid pen
    int32_t width = 1;
};

class LinePainter {
  public:
    LinePainter(const PaintTarget& target, LinePen pen, int rop2)
        : target_(target), pen_(std::move(pen)), rop2_(rop2) {}

    // From a to b, b excluded. The dash pattern carries on from the previous
    // line of the same painter, as it does along a polyline.
    void Line(Point a, Point b);

  private:
    void ThinLine(Point a, Point b);
    void WideLine(Point a, Point b);
    bool DashOn(int64_t step) const;

    PaintTarget target_;
    LinePen pen_;
    int rop2_;
    int64_t dashPosition_ = 0;
};

} // namespace win::gdi
