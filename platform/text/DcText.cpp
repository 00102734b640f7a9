/*
 * Implements DcText, which pairs a live device context with its selected font once per text call
 * through For. ClipsFor turns logical rectangles into device clip rectangles. FillBackground,
 * DrawLine and its helper DrawBar then paint inside those rectangles on the DC's target bitmap,
 * using the state's background or text colour. DecodeCounted turns counted UTF-8 into the code
 * points those calls lay out.
 */
#include "platform/text/DcText.h"

#include <cstring>

#include "platform/base/Utf8.h"
#include "platform/text/GlyphPainter.h"

namespace win::text {

std::optional<DcText> DcText::For(HDC dc) {
    auto* context = gdi::ObjectTable::Instance().Get<gdi::DeviceContext>(dc);
    if (!context) return std::nullopt;
    // A DC whose font handle has gone stale draws with the system font, as a
    // fresh DC does.
    FontObject* font = FindFont(context->state.font);
    if (!font) font = FindFont(StockFont(SYSTEM_FONT));
    // nullopt here means that even the stock system font could not be found.
    if (!font) return std::nullopt;
    return DcText(context, font);
}

std::vector<Rect> DcText::ClipsFor(const Rect& logical, const Rect* clip) const {
    // The area and the optional clip are both mapped to device space before they are intersected;
    // an empty result gives no clip rectangles, so the callers draw nothing.
    Rect area = dc_->ToDevice(logical);
    if (clip) area = area.Intersect(dc_->ToDevice(*clip));
    if (area.IsEmpty()) return {};
    return dc_->ClipRects(area);
}

void DcText::FillBackground(const Rect& logical, std::span<const Rect> clips) const {
    gdi::Bitmap* target = dc_->Target();
    if (target) PaintRect(*target, clips, dc_->ToDevice(logical), dc_->state.bkColor);
}

void DcText::DrawBar(int32_t left, int32_t right, int32_t deviceTop, int32_t thickness,
                     std::span<const Rect> clips) const {
    gdi::Bitmap* target = dc_->Target();
    // Only left is mapped; deviceTop is already a device value, and the bar's width is the logical
    // difference, e.g. left 10 and right 30 give a 20-pixel bar starting at the mapped x.
    Point origin = dc_->ToDevice(Point{left, 0});
    Rect bar{origin.x, deviceTop, origin.x + (right - left), deviceTop + thickness};
    if (target) PaintRect(*target, clips, bar, dc_->state.textColor);
}

void DcText::DrawLine(const LaidLine& line, std::span<const Rect> clips, bool drawChars) const {
    gdi::Bitmap* target = dc_->Target();
    if (!target || clips.empty()) return;
    Font& font = Realised();
    const FontMetrics& m = font.Metrics();
    // line.y is the cell top, so adding the ascent reaches the baseline; each glyph's x is its
    // offset from line.x added to the mapped baseline.
    Point baseline = dc_->ToDevice(Point{line.x, line.y + m.ascent});
    COLORREF color = dc_->state.textColor;
    if (drawChars)
        for (const PlacedChar& c : line.chars)
            PaintGlyph(*target, clips, font.Glyph(c.codePoint), {baseline.x + (c.x - line.x), baseline.y},
                       color);
    const LOGFONT& lf = font_->LogFont();
    int32_t right = line.x + line.width;
    if (drawChars && lf.lfUnderline)
        DrawBar(line.x, right, baseline.y + m.underlineOffset, m.underlineThickness, clips);
    if (drawChars && lf.lfStrikeOut)
        DrawBar(line.x, right, baseline.y - m.strikeoutOffset, m.strikeoutThickness, clips);
    // The mnemonic underline is drawn even when drawChars is false, while the font's own underline
    // and strike-out are not.
    if (line.HasUnderline())
        DrawBar(line.underlineLeft, line.underlineRight, baseline.y + m.underlineOffset, m.underlineThickness,
                clips);
}

std::optional<std::u32string> DecodeCounted(const char* text, int count) {
    if (count < -1) return std::nullopt;
    if (count == 0) return std::u32string{};
    if (!text) return std::nullopt;
    // A count of -1 measures up to the NUL; count 0 returned earlier, so a null text is accepted
    // only in that case.
    size_t bytes = count == -1 ? std::strlen(text) : static_cast<size_t>(count);
    return utf8::Decode(std::string_view(text, bytes));
}

} // namespace win::text
