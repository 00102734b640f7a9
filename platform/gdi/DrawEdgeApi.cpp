// DrawEdge and DrawFocusRect on a device context.
#include "platform/gdi/DrawEdge.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/PainterDc.h"

namespace win {

// BF_ADJUST moves the caller's rectangle inside the borders drawn.
// SHORTCUT: BF_DIAGONAL edges are not drawn; the call fails.
BOOL DrawEdge(HDC hdc, RECT* rect, UINT edge, UINT flags) {
    auto painter = gdi::DcPainter::For(hdc);
    if (!painter || !rect) return FALSE;
    if (flags & BF_DIAGONAL) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    Rect area = painter->ToSurface(*rect);
    std::vector<Rect> clip = painter->Clip(area);
    Rect inside = gdi::PaintEdge(painter->Target(clip), area, edge, flags);
    if (flags & BF_ADJUST)
        *rect = {rect->left + (inside.left - area.left), rect->top + (inside.top - area.top),
                 rect->right - (area.right - inside.right), rect->bottom - (area.bottom - inside.bottom)};
    return TRUE;
}

// The dots are placed like a pattern brush: they follow the brush origin.
BOOL DrawFocusRect(HDC hdc, const RECT* rect) {
    auto painter = gdi::DcPainter::For(hdc);
    if (!painter || !rect) return FALSE;
    Rect area = painter->ToSurface(*rect);
    std::vector<Rect> clip = painter->Clip(area);
    gdi::PaintFocusRect(painter->Target(clip), area, painter->PatternOrigin());
    return TRUE;
}

} // namespace win
