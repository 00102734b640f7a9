/*
 * DcPainter ties a device context to its target bitmap, and For must succeed before any other
 * member is used. It translates logical coordinates to surface pixels from the DC's viewport,
 * window and device origins. It builds the BrushContext from DC state. It resolves brush handles,
 * including system colour indices passed in their place, and the selected pen into inks for that
 * bitmap.
 */
#include "platform/gdi/PainterDc.h"

#include <algorithm>

#include "platform/gdi/Brush.h"
#include "platform/gdi/GdiLookup.h"
#include "platform/gdi/SysColors.h"

namespace win::gdi {
namespace {

// The bkMode value that Brushes and SelectedPen treat as opaque.
constexpr int kOpaque = 2;

int32_t Clamp32(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

} // namespace

std::optional<DcPainter> DcPainter::For(HDC hdc) {
    DeviceContext* dc = LookupDc(hdc);
    if (!dc) return std::nullopt;
    Bitmap* bitmap = dc->Target();
    if (!bitmap) return std::nullopt;
    return DcPainter(dc, bitmap);
}

Point DcPainter::ToSurface(Point logical) const {
    const DcState& s = dc_->state;
    // The offset is summed in 64 bits, e.g. viewport 10, window 4, device 100: logical 0 maps to
    // 106, and Clamp32 bounds the result.
    int64_t dx = int64_t{s.viewportOrigin.x} - s.windowOrigin.x + dc_->deviceOrigin.x;
    int64_t dy = int64_t{s.viewportOrigin.y} - s.windowOrigin.y + dc_->deviceOrigin.y;
    return {Clamp32(logical.x + dx), Clamp32(logical.y + dy)};
}

Rect DcPainter::ToSurface(const Rect& logical) const {
    Point a = ToSurface(Point{logical.left, logical.top});
    Point b = ToSurface(Point{logical.right, logical.bottom});
    return {a.x, a.y, b.x, b.y};
}

Point DcPainter::PatternOrigin() const {
    // The brush origin is shifted by the device origin only; window and viewport origins do not
    // move patterns.
    return {dc_->deviceOrigin.x + dc_->state.brushOrigin.x, dc_->deviceOrigin.y + dc_->state.brushOrigin.y};
}

BrushContext DcPainter::Brushes() const {
    const DcState& s = dc_->state;
    return {s.textColor, s.bkColor, s.bkMode == kOpaque, PatternOrigin()};
}

bool DcPainter::IsBrush(HBRUSH brush) {
    uintptr_t value = HandleValue(brush);
    // Handle values 1 to kSysColorCount count as brushes without any table lookup.
    return (value >= 1 && value <= static_cast<uintptr_t>(kSysColorCount)) ||
           ObjectTable::Instance().Get<Brush>(brush) != nullptr;
}

Ink DcPainter::BrushInk(HBRUSH brush) const {
    uintptr_t value = HandleValue(brush);
    if (value >= 1 && value <= static_cast<uintptr_t>(kSysColorCount))
        return InkFromColorIndex(*bitmap_, static_cast<int>(value - 1));
    const Brush* object = ObjectTable::Instance().Get<Brush>(brush);
    return object ? InkFromBrush(*bitmap_, *object, Brushes()) : Ink{};
}

int DcPainter::SelectedPenStyle() const {
    const Pen* pen = ObjectTable::Instance().Get<Pen>(dc_->state.pen);
    // An unknown pen handle reports kPenNull.
    return pen ? (pen->style & kPenStyleMask) : kPenNull;
}

LinePen DcPainter::SelectedPen() const {
    const Pen* pen = ObjectTable::Instance().Get<Pen>(dc_->state.pen);
    // A default LinePen has an empty ink, so the line draws nothing.
    if (!pen || (pen->style & kPenStyleMask) == kPenNull) return {};
    LinePen line;
    line.ink = InkFromColor(*bitmap_, pen->color);
    // Wider than any surface needs; keeps the work of a line bounded.
    constexpr int32_t kWidestPen = 1 << 16;
    // A width of zero or less draws as one pixel.
    line.width = std::clamp(pen->width, 1, kWidestPen);
    // Styled pens wider than one pixel draw solid, as on Win32.
    if (line.width == 1) line.dashes = PenDashes(pen->style);
    // In transparent mode gapInk stays empty, so the gaps of a styled thin line are skipped by
    // PaintPixel.
    if (dc_->state.bkMode == kOpaque) line.gapInk = InkFromColor(*bitmap_, dc_->state.bkColor);
    return line;
}

} // namespace win::gdi
