// DrawFrameControl in the classic look: push buttons, check boxes and
// scroll-bar arrow buttons.
// Not done yet: caption buttons, radio buttons, menu glyphs and the size
// grip; the call fails for them.
#include <algorithm>
#include <array>

#include "platform/gdi/DrawEdge.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/PainterBrush.h"
#include "platform/gdi/PainterDc.h"

namespace win {
namespace {

using gdi::PaintTarget;

UINT EdgeLook(UINT state) {
    return (state & DFCS_FLAT ? BF_FLAT : 0) | (state & DFCS_MONO ? BF_MONO : 0);
}

void Fill(const PaintTarget& target, const Rect& r, int colorIndex) {
    gdi::PaintRect(target, r, gdi::InkFromColorIndex(target.bitmap, colorIndex), R2_COPYPEN);
}

// A raised button face, sunk while pushed or checked; returns its inside.
Rect PushButton(const PaintTarget& target, const Rect& r, UINT state) {
    UINT edge = (state & (DFCS_PUSHED | DFCS_CHECKED)) ? EDGE_SUNKEN : EDGE_RAISED;
    return gdi::PaintEdge(target, r, edge, BF_RECT | BF_SOFT | BF_MIDDLE | EdgeLook(state));
}

// The classic 7 x 7 check mark, one byte per row, leftmost pixel in bit 6.
constexpr std::array<uint8_t, 7> kCheckMark = {0x01, 0x03, 0x47, 0x6E, 0x7C, 0x38, 0x10};

void CheckBox(const PaintTarget& target, const Rect& r, UINT state) {
    int32_t side = std::min(r.Width(), r.Height());
    Rect box = Rect::FromSize(r.left, r.top + (r.Height() - side) / 2, side, side);
    Rect inside = gdi::PaintEdge(target, box, EDGE_SUNKEN, BF_RECT | EdgeLook(state));
    bool grey = state & (DFCS_PUSHED | DFCS_INACTIVE);
    Fill(target, inside, grey ? COLOR_3DFACE : COLOR_WINDOW);
    if (!(state & DFCS_CHECKED)) return;
    bool greyMark = (state & DFCS_INACTIVE) || (state & DFCS_BUTTON3STATE);
    gdi::Ink ink = gdi::InkFromColorIndex(target.bitmap, greyMark ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT);
    int32_t left = inside.left + (inside.Width() - 7) / 2, top = inside.top + (inside.Height() - 7) / 2;
    for (int32_t y = 0; y < 7; ++y)
        for (int32_t x = 0; x < 7; ++x)
            if ((kCheckMark[y] >> (6 - x)) & 1 && inside.Contains({left + x, top + y}))
                gdi::PaintPixel(target, left + x, top + y, ink, R2_COPYPEN);
}

// A solid triangle pointing up, down, left or right, centred in r: rows of
// 1, 3, 5 ... pixels, as many as fit a quarter of the button.
void Arrow(const PaintTarget& target, const Rect& r, UINT kind, const gdi::Ink& ink, Point shift) {
    int32_t side = std::min(r.Width(), r.Height());
    int32_t rows = std::max(1, (side - 4) / 4);
    int32_t cx = r.left + (r.Width() - 1) / 2 + shift.x, cy = r.top + (r.Height() - rows) / 2 + shift.y;
    int32_t cxv = r.left + (r.Width() - rows) / 2 + shift.x, cyv = r.top + (r.Height() - 1) / 2 + shift.y;
    for (int32_t i = 0; i < rows; ++i) {
        switch (kind) {
        case DFCS_SCROLLUP: gdi::PaintSpan(target, cy + i, cx - i, cx + i + 1, ink, R2_COPYPEN); break;
        case DFCS_SCROLLDOWN:
        case DFCS_SCROLLCOMBOBOX:
            gdi::PaintSpan(target, cy + rows - 1 - i, cx - i, cx + i + 1, ink, R2_COPYPEN);
            break;
        case DFCS_SCROLLLEFT:
            gdi::PaintRect(target, {cxv + i, cyv - i, cxv + i + 1, cyv + i + 1}, ink, R2_COPYPEN);
            break;
        default:
            gdi::PaintRect(target, {cxv + rows - 1 - i, cyv - i, cxv + rows - i, cyv + i + 1}, ink,
                           R2_COPYPEN);
            break;
        }
    }
}

// Pushed arrows move one pixel down and right; disabled ones are grey with a
// white copy one pixel down and right behind them.
void ScrollButton(const PaintTarget& target, const Rect& r, UINT state) {
    PushButton(target, r, state & ~DFCS_CHECKED);
    UINT kind = state & 0xFF;
    Point shift = (state & DFCS_PUSHED) ? Point{1, 1} : Point{0, 0};
    if (state & DFCS_INACTIVE) {
        Arrow(target, r, kind, gdi::InkFromColorIndex(target.bitmap, COLOR_3DHILIGHT),
              {shift.x + 1, shift.y + 1});
        Arrow(target, r, kind, gdi::InkFromColorIndex(target.bitmap, COLOR_GRAYTEXT), shift);
        return;
    }
    Arrow(target, r, kind, gdi::InkFromColorIndex(target.bitmap, COLOR_BTNTEXT), shift);
}

} // namespace

BOOL DrawFrameControl(HDC hdc, RECT* rect, UINT type, UINT state) {
    auto painter = gdi::DcPainter::For(hdc);
    if (!painter || !rect) return FALSE;
    Rect area = painter->ToSurface(*rect);
    std::vector<Rect> clip = painter->Clip(area);
    PaintTarget target = painter->Target(clip);
    UINT kind = state & 0xFF;
    if (type == DFC_BUTTON && (kind & DFCS_BUTTONPUSH)) {
        Rect inside = PushButton(target, area, state);
        if (state & DFCS_ADJUSTRECT)
            *rect = {rect->left + (inside.left - area.left), rect->top + (inside.top - area.top),
                     rect->right - (area.right - inside.right), rect->bottom - (area.bottom - inside.bottom)};
        return TRUE;
    }
    if (type == DFC_BUTTON && (kind == DFCS_BUTTONCHECK || kind == DFCS_BUTTON3STATE)) {
        CheckBox(target, area, state);
        return TRUE;
    }
    if (type == DFC_SCROLL && (kind <= DFCS_SCROLLRIGHT || kind == DFCS_SCROLLCOMBOBOX)) {
        ScrollButton(target, area, state);
        return TRUE;
    }
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
}

} // namespace win
