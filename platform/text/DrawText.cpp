// DrawText: the layout of TextLayout drawn line by line.
#include "platform/text/DcText.h"
#include "platform/text/Text.h"

namespace win {
namespace {
// The DC's bkMode is compared with this to decide whether each line's cell is filled with the
// background colour before its glyphs are drawn.
constexpr int kOpaque = 2; // background mode OPAQUE
} // namespace

int DrawText(HDC dc, const char* text, int count, RECT* rect, UINT format) {
    auto context = text::DcText::For(dc);
    auto chars = text::DecodeCounted(text, count);
    if (!context || !chars || !rect) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // Zero characters return 0 after the handle checks, without setting an error.
    if (count == 0) return 0;
    text::Font& font = context->Realised();
    const text::FontMetrics& m = font.Metrics();
    text::LayoutMetrics metrics{[&font](char32_t c) { return font.Advance(c); },
                                m.Height() + ((format & DT_EXTERNALLEADING) ? m.externalLeading : 0),
                                m.aveCharWidth};
    text::TextLayout layout = text::LayOutText(*chars, format, *rect, metrics);
    // DT_CALCRECT only writes back the laid-out rectangle and returns the result; nothing is
    // drawn.
    if (format & DT_CALCRECT) {
        *rect = layout.calcRect;
        return layout.result;
    }
    const Rect* clip = (format & DT_NOCLIP) ? nullptr : rect;
    bool opaque = context->Dc().state.bkMode == kOpaque;
    for (const text::LaidLine& line : layout.lines) {
        Rect cell{line.x, line.y, line.x + line.width, line.y + metrics.lineHeight};
        if (opaque && layout.drawChars) context->FillBackground(cell, context->ClipsFor(cell, clip));
        // The drawing clips reach one em beyond the cell on every side, so glyph overhang and bars
        // outside the cell still show, but they stay within rect unless DT_NOCLIP is set.
        context->DrawLine(line, context->ClipsFor(cell.Inflate(m.ppem, m.ppem), clip), layout.drawChars);
    }
    return layout.result;
}

} // namespace win
