/*
 * Implements Font, which realises a chain of face slots at one pixel size. The constructor
 * computes line metrics from the first face. Resolve picks the slot that supplies a code point.
 * Glyph renders the image once per code point, caches it and applies synthetic italic and then
 * bold. An empty chain still yields usable metrics and blank glyphs that only advance, so layout
 * keeps working.
 */
#include "platform/text/Font.h"

#include <algorithm>

namespace win::text {
namespace {
// C0 controls, DEL and C1 controls; Glyph gives them an empty image instead of rendering them.
bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}
} // namespace

Font::Font(std::vector<FaceSlot> chain, int32_t ppem) : chain_(std::move(chain)) {
    metrics_.ppem = ppem;
    ComputeMetrics();
}

void Font::ComputeMetrics() {
    int32_t ppem = metrics_.ppem;
    if (chain_.empty()) {
        // No face installed at all: keep sizes sensible so layout still works.
        metrics_.ascent = ppem - ppem / 5;
        metrics_.descent = ppem / 5;
        metrics_.aveCharWidth = std::max(1, ppem / 2);
        metrics_.maxCharWidth = ppem;
        return;
    }
    FaceMetrics face = chain_.front().face->Metrics(ppem);
    metrics_.ascent = face.ascent;
    metrics_.descent = face.descent;
    metrics_.externalLeading = face.lineGap;
    metrics_.underlineOffset = face.underlineOffset;
    metrics_.underlineThickness = face.underlineThickness;
    metrics_.strikeoutOffset = face.strikeoutOffset;
    metrics_.strikeoutThickness = face.strikeoutThickness;
    // The width of "x" stands for the average width, as it does for the
    // small bitmap faces this layer imitates.
    metrics_.aveCharWidth = Advance(U'x');
    if (metrics_.aveCharWidth <= 0) metrics_.aveCharWidth = std::max(1, ppem / 2);
    // Han characters are an em wide; a synthesised bold adds a pixel to every advance.
    bool synthBold =
        std::any_of(chain_.begin(), chain_.end(), [](const FaceSlot& slot) { return slot.synthesiseBold; });
    int32_t boldExtra = synthBold ? 1 : 0;
    // For example, with ppem 16, a face maxAdvance of 14, synthetic bold and an average of 8, the
    // result is max(15, 17, 8) = 17.
    metrics_.maxCharWidth = std::max({face.maxAdvance + boldExtra, ppem + boldExtra, metrics_.aveCharWidth});
}

Font::Source Font::Resolve(char32_t codePoint) const {
    if (chain_.empty()) return {};
    // Glyph index 0 means the face lacks the character, so the first face wins whenever it has
    // one.
    if (uint32_t index = chain_.front().face->GlyphIndex(codePoint)) return {0, index};
    Source firstWithGlyph{0, 0};
    for (size_t i = 1; i < chain_.size(); ++i) {
        uint32_t index = chain_[i].face->GlyphIndex(codePoint);
        if (index == 0) continue;
        // Among the fallback faces, one with an embedded strike at this size is preferred;
        // otherwise the first fallback that has the glyph is used. When no face has the glyph, the
        // result is {0, 0}.
        if (chain_[i].face->HasStrike(metrics_.ppem)) return {static_cast<int>(i), index};
        if (firstWithGlyph.glyphIndex == 0) firstWithGlyph = {static_cast<int>(i), index};
    }
    return firstWithGlyph;
}

GlyphImage Font::RenderGlyph(char32_t codePoint) const {
    Source source = Resolve(codePoint);
    // A negative slot yields a blank glyph that still advances by the average width.
    if (source.slot < 0) return GlyphImage{.advance = metrics_.aveCharWidth};
    const FaceSlot& slot = chain_[static_cast<size_t>(source.slot)];
    GlyphImage glyph = slot.face->Render(source.glyphIndex, metrics_.ppem);
    ++renderedGlyphs_;
    // When a slot synthesises both styles, italic is applied before bold.
    if (slot.synthesiseItalic) glyph = Slanted(glyph);
    if (slot.synthesiseBold) glyph = Emboldened(glyph);
    return glyph;
}

const GlyphImage& Font::Glyph(char32_t codePoint) {
    // Every code point is cached, including controls and characters no face has, so each one is
    // rendered at most once per Font.
    auto found = glyphs_.find(codePoint);
    if (found != glyphs_.end()) return found->second;
    GlyphImage glyph = IsControl(codePoint) ? GlyphImage{} : RenderGlyph(codePoint);
    return glyphs_.emplace(codePoint, std::move(glyph)).first->second;
}

int32_t Font::TextWidth(std::u32string_view text) {
    int32_t width = 0;
    // The width is the plain sum of the per-character advances.
    for (char32_t c : text)
        width += Advance(c);
    return width;
}

} // namespace win::text
