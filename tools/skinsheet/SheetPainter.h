#pragma once
// Just enough painting to review skin pictures: one frame of an element
// drawn into a rectangle with its unstretched margins (nearest-neighbour
// scaling), optionally leaving key-coloured pixels out.
#include <cstdint>

#include "platform/base/Geometry.h"
#include "platform/gdi/Bitmap.h"

namespace skinsheet {

struct Margins {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
};

struct FrameRef {
    const win::gdi::Bitmap* picture = nullptr;
    int32_t frames = 1;
    int32_t frame = 1; // 1-based
    bool vertical = false;
    win::Rect Bounds() const; // the frame's rectangle inside the picture
};

void FillRect(win::gdi::Bitmap& target, const win::Rect& rect, uint32_t colour);
// Copies source part src stretched onto dst; keyed drops 0xFF00FF pixels.
void StretchPart(win::gdi::Bitmap& target, const win::Rect& dst, const win::gdi::Bitmap& source,
                 const win::Rect& src, bool keyed);
// Nine-slice painting of one frame; margins wider than the target are dropped.
void DrawElement(win::gdi::Bitmap& target, const win::Rect& dst, const FrameRef& frame, Margins margins,
                 bool keyed);
// A frame stretched whole into dst.
void DrawFrame(win::gdi::Bitmap& target, const win::Rect& dst, const FrameRef& frame, bool keyed);

} // namespace skinsheet
