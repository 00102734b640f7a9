#pragma once
// A realised font: a chain of faces at one pixel size in one style, with
// its line metrics and a cache of rendered glyphs. The first face of the
// chain is the one asked for; the others supply the glyphs it lacks (Chinese
// characters in a Latin face), so that one string may mix scripts.
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/text/FreeTypeFace.h"
#include "platform/text/GlyphImage.h"

namespace win::text {

struct FontMetrics {
    int32_t ppem = 0; // character (em) height in pixels
    int32_t ascent = 0;
    int32_t descent = 0;
    int32_t externalLeading = 0;
    int32_t aveCharWidth = 0;
    int32_t maxCharWidth = 0;
    int32_t underlineOffset = 1; // below the baseline
    int32_t underlineThickness = 1;
    int32_t strikeoutOffset = 3; // above the baseline
    int32_t strikeoutThickness = 1;
    int32_t Height() const { return ascent + descent; }
};

struct FaceSlot {
    FreeTypeFace* face = nullptr;
    bool synthesiseBold = false;
    bool synthesiseItalic = false;
};

class Font {
  public:
    Font(std::vector<FaceSlot> chain, int32_t ppem);

    const FontMetrics& Metrics() const { return metrics_; }
    // The glyph for a character, rendered once and then served from the
    // cache. Control characters are blank and take no room.
    const GlyphImage& Glyph(char32_t codePoint);
    int32_t Advance(char32_t codePoint) { return Glyph(codePoint).advance; }
    int32_t TextWidth(std::u32string_view text);

    // Which face of the chain draws a character: its own face when it has
    // the glyph; otherwise the first fallback with a hand-made bitmap at this
    // size, or failing that the first fallback with the glyph at all.
    struct Source {
        int slot = -1;           // -1: no face at all
        uint32_t glyphIndex = 0; // 0: the face's "missing" glyph
    };
    Source Resolve(char32_t codePoint) const;
    const std::vector<FaceSlot>& Chain() const { return chain_; }

    // How many glyphs all fonts have rendered through FreeType so far.
    static uint64_t RenderedGlyphCount() { return renderedGlyphs_; }

  private:
    GlyphImage RenderGlyph(char32_t codePoint) const;
    void ComputeMetrics();

    std::vector<FaceSlot> chain_;
    FontMetrics metrics_;
    // SHORTCUT: the cache is never trimmed; the program draws a few hundred
    // distinct characters in a handful of fonts.
    std::unordered_map<char32_t, GlyphImage> glyphs_;
    static inline uint64_t renderedGlyphs_ = 0;
};

} // namespace win::text
