// Rectangles, ellipses and rounded rectangles on a device context.
#include <algorithm>
#include <utility>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/PainterDc.h"
#include "platform/gdi/PainterShape.h"
#include "platform/gdi/SysColors.h"

namespace win {
namespace {

using gdi::DcPainter;
using gdi::Ink;
using gdi::RoundedBox;

void PaintArea(const DcPainter& painter, const Rect& area, const Ink& ink, int rop2) {
    std::vector<Rect> clip = painter.Clip(area);
    gdi::PaintRect(painter.Target(clip), area, ink, rop2);
}

// The outline of a dashed pen one pixel wide runs round the rectangle as
// four lines; the pattern carries on round the corners.
void DashedOutline(const DcPainter& painter, const Rect& box, gdi::LinePen pen, int rop2) {
    std::vector<Rect> clip = painter.Clip(box);
    gdi::LinePainter lines(painter.Target(clip), std::move(pen), rop2);
    const Point corners[] = {{box.left, box.top},
                             {box.right - 1, box.top},
                             {box.right - 1, box.bottom - 1},
                             {box.left, box.bottom - 1},
                             {box.left, box.top}};
    for (int i = 0; i < 4; ++i)
        lines.Line(corners[i], corners[i + 1]);
}

// Rectangle, Ellipse and RoundRect: the box is normalised, and the outline
// of a one-pixel pen lies inside it with the right and bottom edges left out.
// A wider pen is centred on that outline (PS_INSIDEFRAME keeps it inside the
// box); without a pen the brush fills the box less its right column and
// bottom row.
BOOL DrawShape(HDC hdc, Rect logical, int64_t cornerWidth, int64_t cornerHeight, bool ellipse) {
    auto painter = DcPainter::For(hdc);
    if (!painter) return FALSE;
    if (logical.left > logical.right) std::swap(logical.left, logical.right);
    if (logical.top > logical.bottom) std::swap(logical.top, logical.bottom);
    Rect box = painter->ToSurface(logical);
    if (box.IsEmpty()) return TRUE;
    if (ellipse) {
        cornerWidth = int64_t{box.right} - box.left;
        cornerHeight = int64_t{box.bottom} - box.top;
    }
    int rop2 = painter->Dc().state.rop2;
    Ink brush = painter->SelectedBrushInk();
    gdi::LinePen pen = painter->SelectedPen();
    if (pen.ink.IsEmpty()) {
        RoundedBox shape{{box.left, box.top, box.right - 1, box.bottom - 1}, cornerWidth, cornerHeight};
        if (ellipse) shape = RoundedBox::Ellipse(shape.box);
        std::vector<Rect> clip = painter->Clip(shape.box);
        gdi::PaintShape(painter->Target(clip), shape, 0, {}, brush, rop2);
        return TRUE;
    }
    int32_t w = pen.width;
    Rect outer = box;
    if (painter->SelectedPenStyle() != gdi::kPenInsideFrame) {
        auto clamp = [](int64_t v) {
            return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
        };
        int64_t before = w / 2, after = w - 1 - w / 2;
        outer = {clamp(box.left - before), clamp(box.top - before), clamp(box.right + after),
                 clamp(box.bottom + after)};
    }
    RoundedBox shape = ellipse ? RoundedBox::Ellipse(outer) : RoundedBox{outer, cornerWidth, cornerHeight};
    std::vector<Rect> clip = painter->Clip(outer);
    // SHORTCUT: dashed pens draw dashes on plain rectangles only; curves get a solid outline.
    bool dashed = !pen.dashes.empty() && shape.cornerWidth == 0;
    gdi::PaintShape(painter->Target(clip), shape, w, dashed ? Ink{} : pen.ink, brush, rop2);
    if (dashed) DashedOutline(*painter, outer, std::move(pen), rop2);
    return TRUE;
}

} // namespace

int FillRect(HDC hdc, const RECT* rect, HBRUSH brush) {
    auto painter = DcPainter::For(hdc);
    if (!painter || !rect) return FALSE;
    if (!DcPainter::IsBrush(brush)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    PaintArea(*painter, painter->ToSurface(*rect), painter->BrushInk(brush), R2_COPYPEN);
    return TRUE;
}

int FrameRect(HDC hdc, const RECT* rect, HBRUSH brush) {
    auto painter = DcPainter::For(hdc);
    if (!painter || !rect) return FALSE;
    if (!DcPainter::IsBrush(brush)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    Rect r = painter->ToSurface(*rect);
    if (r.IsEmpty()) return TRUE;
    Ink ink = painter->BrushInk(brush);
    PaintArea(*painter, {r.left, r.top, r.right, r.top + 1}, ink, R2_COPYPEN);
    if (r.Height() > 1) PaintArea(*painter, {r.left, r.bottom - 1, r.right, r.bottom}, ink, R2_COPYPEN);
    PaintArea(*painter, {r.left, r.top + 1, r.left + 1, r.bottom - 1}, ink, R2_COPYPEN);
    if (r.Width() > 1) PaintArea(*painter, {r.right - 1, r.top + 1, r.right, r.bottom - 1}, ink, R2_COPYPEN);
    return TRUE;
}

BOOL InvertRect(HDC hdc, const RECT* rect) {
    auto painter = DcPainter::For(hdc);
    if (!painter || !rect) return FALSE;
    PaintArea(*painter, painter->ToSurface(*rect), Ink::Solid(0), R2_NOT);
    return TRUE;
}

BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom) {
    return DrawShape(hdc, {left, top, right, bottom}, 0, 0, false);
}

BOOL Ellipse(HDC hdc, int left, int top, int right, int bottom) {
    return DrawShape(hdc, {left, top, right, bottom}, 0, 0, true);
}

BOOL RoundRect(HDC hdc, int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight) {
    return DrawShape(hdc, {left, top, right, bottom}, std::max(ellipseWidth, 0), std::max(ellipseHeight, 0),
                     false);
}

} // namespace win
