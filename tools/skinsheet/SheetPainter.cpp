/*
 * Copies parts of bitmaps onto a target bitmap for review pictures. FrameRef::Bounds finds one
 * frame's rectangle in a picture made of equal frames. DrawElement cuts that frame and the target
 * rectangle into a three-by-three grid by the margins and passes each of the nine pairs to
 * StretchPart, while DrawFrame stretches the whole frame at once. StretchPart samples nearest
 * pixels one by one and skips target pixels outside the bitmap, so rectangles may run past its
 * edges.
 */
#include "tools/skinsheet/SheetPainter.h"

namespace skinsheet {

namespace {
// When keyed is set, pixels of this colour (compared without the top byte) are not copied.
constexpr uint32_t kKey = 0xFF00FF;
}

win::Rect FrameRef::Bounds() const {
    // A missing picture or a frame count below one gives an empty rectangle, which callers treat
    // as nothing to draw. Example: in a picture 60 wide with 3 frames, frame 2 is x 20 to 40.
    // Columns left over by the integer division are never used.
    if (!picture || frames < 1) return {};
    if (vertical) {
        int32_t h = picture->Height() / frames;
        return win::Rect::FromSize(0, (frame - 1) * h, picture->Width(), h);
    }
    int32_t w = picture->Width() / frames;
    return win::Rect::FromSize((frame - 1) * w, 0, w, picture->Height());
}

void FillRect(win::gdi::Bitmap& target, const win::Rect& rect, uint32_t colour) {
    // Clipping first keeps every Set call inside the target.
    win::Rect r = rect.Intersect(target.Bounds());
    for (int32_t y = r.top; y < r.bottom; ++y)
        for (int32_t x = r.left; x < r.right; ++x)
            target.Set(x, y, colour);
}

void StretchPart(win::gdi::Bitmap& target, const win::Rect& dst, const win::gdi::Bitmap& source,
                 const win::Rect& src, bool keyed) {
    // Returning on empty rectangles also keeps the scaling below from dividing by zero.
    if (dst.IsEmpty() || src.IsEmpty()) return;
    for (int32_t y = dst.top; y < dst.bottom; ++y) {
        if (y < 0 || y >= target.Height()) continue;
        // Each row is mapped proportionally, computed in 64 bits to avoid overflow. Example: dst
        // height 20 and src height 10 map target rows 0 and 1 to source row 0, and rows 2 and 3 to
        // source row 1.
        int32_t sy = src.top + static_cast<int32_t>(int64_t(y - dst.top) * src.Height() / dst.Height());
        for (int32_t x = dst.left; x < dst.right; ++x) {
            if (x < 0 || x >= target.Width()) continue;
            int32_t sx = src.left + static_cast<int32_t>(int64_t(x - dst.left) * src.Width() / dst.Width());
            uint32_t pixel = source.At(sx, sy) & 0xFFFFFF;
            if (keyed && pixel == kKey) continue;
            target.Set(x, y, pixel);
        }
    }
}

void DrawElement(win::gdi::Bitmap& target, const win::Rect& dst, const FrameRef& frame, Margins m,
                 bool keyed) {
    win::Rect f = frame.Bounds();
    if (f.IsEmpty()) return;
    // When the two margins of one axis do not fit in dst, both are dropped and the frame stretches
    // whole along that axis.
    if (m.left + m.right > dst.Width()) m.left = m.right = 0;
    if (m.top + m.bottom > dst.Height()) m.top = m.bottom = 0;
    // Four cut positions per axis give three spans: margin, stretchable middle, margin. The
    // corners keep their size because source and target margins are equal.
    const int32_t sx[4] = {f.left, f.left + m.left, f.right - m.right, f.right};
    const int32_t sy[4] = {f.top, f.top + m.top, f.bottom - m.bottom, f.bottom};
    const int32_t dx[4] = {dst.left, dst.left + m.left, dst.right - m.right, dst.right};
    const int32_t dy[4] = {dst.top, dst.top + m.top, dst.bottom - m.bottom, dst.bottom};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            StretchPart(target, {dx[column], dy[row], dx[column + 1], dy[row + 1]}, *frame.picture,
                        {sx[column], sy[row], sx[column + 1], sy[row + 1]}, keyed);
}

void DrawFrame(win::gdi::Bitmap& target, const win::Rect& dst, const FrameRef& frame, bool keyed) {
    // With no picture nothing is drawn. An empty Bounds makes StretchPart return at once.
    if (frame.picture) StretchPart(target, dst, *frame.picture, frame.Bounds(), keyed);
}

} // namespace skinsheet
