// Lines, the current position and single pixels on a device context.
#include <algorithm>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiLookup.h"
#include "platform/gdi/PainterColor.h"
#include "platform/gdi/PainterDc.h"

namespace win {
namespace {

using gdi::DcPainter;

// The surface area a line of the given pen can touch.
Rect LineArea(Point a, Point b, int32_t penWidth) {
    int64_t reach = penWidth;
    auto clamp = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
    return {clamp(int64_t{std::min(a.x, b.x)} - reach), clamp(int64_t{std::min(a.y, b.y)} - reach),
            clamp(int64_t{std::max(a.x, b.x)} + reach + 1), clamp(int64_t{std::max(a.y, b.y)} + reach + 1)};
}

// Draws the lines through points with the DC's pen and mixing mode, as one
// figure: the dash pattern runs on from line to line.
void DrawLines(const DcPainter& painter, const POINT* points, int count) {
    gdi::LinePen pen = painter.SelectedPen();
    if (pen.ink.IsEmpty() || count < 2) return;
    const gdi::DeviceContext& dc = painter.Dc();
    Rect area = LineArea(painter.ToSurface(points[0]), painter.ToSurface(points[0]), pen.width);
    for (int i = 1; i < count; ++i)
        area = area.Union(LineArea(painter.ToSurface(points[i]), painter.ToSurface(points[i]), pen.width));
    std::vector<Rect> clip = painter.Clip(area);
    gdi::LinePainter lines(painter.Target(clip), std::move(pen), dc.state.rop2);
    for (int i = 1; i < count; ++i)
        lines.Line(painter.ToSurface(points[i - 1]), painter.ToSurface(points[i]));
}

} // namespace

BOOL MoveToEx(HDC hdc, int x, int y, POINT* previous) {
    gdi::DeviceContext* dc = gdi::LookupDc(hdc);
    if (!dc) return FALSE;
    if (previous) *previous = dc->state.currentPosition;
    dc->state.currentPosition = {x, y};
    return TRUE;
}

BOOL GetCurrentPositionEx(HDC hdc, POINT* position) {
    gdi::DeviceContext* dc = gdi::LookupDc(hdc);
    if (!dc || !position) return FALSE;
    *position = dc->state.currentPosition;
    return TRUE;
}

BOOL LineTo(HDC hdc, int x, int y) {
    auto painter = DcPainter::For(hdc);
    if (!painter) return FALSE;
    const POINT points[] = {painter->Dc().state.currentPosition, {x, y}};
    DrawLines(*painter, points, 2);
    painter->Dc().state.currentPosition = {x, y};
    return TRUE;
}

BOOL Polyline(HDC hdc, const POINT* points, int count) {
    auto painter = DcPainter::For(hdc);
    if (!painter) return FALSE;
    if (!points || count < 2) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    DrawLines(*painter, points, count);
    return TRUE;
}

// SetPixel ignores the mixing mode and reports the colour actually stored
// (black or white on a monochrome bitmap); -1 when the point is clipped away.
COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color) {
    auto painter = DcPainter::For(hdc);
    if (!painter) return CLR_INVALID;
    Point p = painter->ToSurface(Point{x, y});
    std::vector<Rect> clip = painter->Clip({p.x, p.y, p.x + 1, p.y + 1});
    if (clip.empty()) return CLR_INVALID;
    uint32_t pixel = gdi::TargetPixel(painter->Surface(), color);
    painter->Surface().Set(p.x, p.y, pixel);
    return gdi::ColorFromPixel(pixel);
}

BOOL SetPixelV(HDC hdc, int x, int y, COLORREF color) {
    return SetPixel(hdc, x, y, color) != CLR_INVALID;
}

COLORREF GetPixel(HDC hdc, int x, int y) {
    auto painter = DcPainter::For(hdc);
    if (!painter) return CLR_INVALID;
    Point p = painter->ToSurface(Point{x, y});
    if (painter->Clip({p.x, p.y, p.x + 1, p.y + 1}).empty()) return CLR_INVALID;
    return gdi::ColorFromPixel(painter->Surface().At(p.x, p.y) & 0x00FFFFFF);
}

} // namespace win
