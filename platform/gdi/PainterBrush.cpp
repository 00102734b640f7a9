/*
 * Turns brushes, colours and pen styles into Inks for one target bitmap. Solid brushes and system
 * colour indices become one-pixel inks through TargetPixel. Hatched brushes become an 8 x 8 tile
 * built from bit rows, and pattern brushes copy their bitmap into a tile; both tiles are anchored
 * at the BrushContext origin. PenDashes maps a pen style to a table of on and off lengths.
 */
#include "platform/gdi/PainterBrush.h"

#include <array>

#include "platform/gdi/PainterColor.h"
#include "platform/gdi/SysColors.h"

namespace win::gdi {
namespace {

// The 8 x 8 hatch pictures by HS_* value, one byte per row, leftmost pixel in
// the high bit: horizontal, vertical, "\", "/", cross, diagonal cross.
constexpr std::array<std::array<uint8_t, 8>, 6> kHatchRows = {{
    {0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00},
    {0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08},
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},
    {0x08, 0x08, 0x08, 0xFF, 0x08, 0x08, 0x08, 0x08},
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},
}};

Ink HatchInk(const Bitmap& target, const Brush& brush, const BrushContext& context) {
    // A style outside the table falls back to the first picture. A negative style turns into a
    // huge size_t and falls back as well.
    const auto& rows =
        kHatchRows[static_cast<size_t>(brush.hatchStyle) < kHatchRows.size() ? brush.hatchStyle : 0];
    uint32_t line = TargetPixel(target, brush.color);
    // In transparent mode the gaps carry kSkip, so PaintSpan and PaintPixel leave those pixels
    // untouched.
    uint32_t gap = context.opaqueBackground ? TargetPixel(target, context.bkColor) : Ink::kSkip;
    std::vector<uint32_t> pixels(64);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            pixels[y * 8 + x] = (rows[y] & (0x80 >> x)) ? line : gap;
    return Ink::Tiled(8, 8, std::move(pixels), context.origin);
}

// A monochrome pattern paints its black bits in the text colour and its white
// bits in the background colour; a colour pattern paints its own pixels.
Ink PatternInk(const Bitmap& target, const Bitmap& pattern, const BrushContext& context) {
    uint32_t zero = TargetPixel(target, context.textColor);
    uint32_t one = TargetPixel(target, context.bkColor);
    std::vector<uint32_t> pixels;
    pixels.reserve(static_cast<size_t>(pattern.Width()) * pattern.Height());
    for (int32_t y = 0; y < pattern.Height(); ++y)
        for (int32_t x = 0; x < pattern.Width(); ++x) {
            // The top byte is masked off, so a pattern pixel never carries kSkip and is always
            // painted.
            uint32_t p = pattern.At(x, y) & 0x00FFFFFF;
            if (pattern.IsMono())
                pixels.push_back((p & 1) ? one : zero);
            else
                pixels.push_back(target.IsMono() ? MonoFromColor(ColorFromPixel(p)) : p);
        }
    // A pattern with zero width or height gives an empty ink, because the Ink constructor rejects
    // non-positive sizes.
    return Ink::Tiled(pattern.Width(), pattern.Height(), std::move(pixels), context.origin);
}

// Each table alternates on and off lengths in pixels, starting with on; kDash is 18 on, 6 off.
constexpr std::array<uint8_t, 2> kDash = {18, 6};
constexpr std::array<uint8_t, 2> kDot = {3, 3};
constexpr std::array<uint8_t, 4> kDashDot = {9, 6, 3, 6};
constexpr std::array<uint8_t, 6> kDashDotDot = {9, 3, 3, 3, 3, 3};
constexpr std::array<uint8_t, 2> kAlternate = {1, 1};

} // namespace

Ink InkFromColor(const Bitmap& target, COLORREF color) {
    return Ink::Solid(TargetPixel(target, color));
}

Ink InkFromColorIndex(const Bitmap& target, int sysColorIndex) {
    // The index is cut to its low byte under a 0xFF high byte, the tagged form that TargetPixel
    // resolves as a system colour.
    return InkFromColor(target, 0xFF000000u | static_cast<COLORREF>(sysColorIndex & 0xFF));
}

Ink InkFromBrush(const Bitmap& target, const Brush& brush, const BrushContext& context) {
    switch (brush.kind) {
    // An empty ink makes every paint call return without drawing.
    case BrushKind::Null: return {};
    case BrushKind::Hatched: return HatchInk(target, brush, context);
    // A pattern brush without a bitmap paints nothing.
    case BrushKind::Pattern: return brush.pattern ? PatternInk(target, *brush.pattern, context) : Ink{};
    case BrushKind::Solid: break;
    }
    // A solid brush with a valid system colour index takes that system colour instead of its own
    // colour.
    COLORREF color =
        IsSysColorIndex(brush.sysColorIndex) ? ResolveColor(0xFF000000u | brush.sysColorIndex) : brush.color;
    return InkFromColor(target, color);
}

std::span<const uint8_t> PenDashes(int style) {
    // Only the low four bits select the style. Solid, null, inside-frame and unknown styles give
    // an empty span, so the line is drawn solid.
    switch (style & kPenStyleMask) {
    case kPenDash: return kDash;
    case kPenDot: return kDot;
    case kPenDashDot: return kDashDot;
    case kPenDashDotDot: return kDashDotDot;
    case kPenAlternate: return kAlternate;
    default: return {};
    }
}

} // namespace win::gdi
