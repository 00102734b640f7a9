#include "platform/text/Font.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/text/FontLibrary.h"

namespace win::text {
namespace {

Font& FontNamed(const char* face, LONG height, LONG weight = FW_NORMAL) {
    LOGFONT lf{};
    lf.lfHeight = height;
    lf.lfWeight = weight;
    std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return FontLibrary::Instance().FontFor(lf);
}

bool IsOneBit(const GlyphImage& glyph) {
    for (uint8_t c : glyph.coverage)
        if (c != 0 && c != 255) return false;
    return true;
}

// A Latin face falls back per character to a CJK face, so a mixed string has
// a real glyph (not the empty "missing" box) for every character.
TEST(Font, MixedChineseAndLatinFindsEveryGlyph) {
    for (const char* face : {"MS Sans Serif", "宋体", "黑体"}) {
        Font& font = FontNamed(face, -12);
        for (char32_t c : std::u32string_view(U"计算Abc")) {
            Font::Source source = font.Resolve(c);
            EXPECT_NE(source.glyphIndex, 0u) << face << " U+" << std::hex << static_cast<uint32_t>(c);
            const GlyphImage& glyph = font.Glyph(c);
            EXPECT_FALSE(glyph.IsBlank()) << face;
            EXPECT_GT(glyph.advance, 0) << face;
        }
    }
    Font& sans = FontNamed("Arial", -12);
    EXPECT_EQ(sans.Resolve(U'A').slot, 0);
    EXPECT_GT(sans.Resolve(U'计').slot, 0);
}

// Where a fallback face has hand-made bitmaps for the size, it is preferred
// over one that would draw the character from outlines.
TEST(Font, FallbackPrefersAFaceWithBitmapsAtThatSize) {
    for (LONG height : {-11, -12}) {
        Font& font = FontNamed("MS Sans Serif", height);
        Font::Source source = font.Resolve(U'钢');
        ASSERT_GT(source.slot, 0);
        EXPECT_TRUE(font.Chain()[static_cast<size_t>(source.slot)].face->HasStrike(-height)) << height;
    }
}

// The program's sizes are drawn with one-bit glyphs (embedded bitmaps or
// hinted monochrome outlines), never blurred.
TEST(Font, SmallSizesAreCrisp) {
    for (const char* face : {"宋体", "MS Sans Serif", "黑体"})
        for (LONG height : {-11, -12})
            for (char32_t c : std::u32string_view(U"钢管重量(mm)7.85Abg")) {
                if (std::string_view(face) == "黑体" && height == -11) continue; // no bitmaps at 11 pixels
                EXPECT_TRUE(IsOneBit(FontNamed(face, height).Glyph(c)))
                    << face << " " << height << " U+" << std::hex << static_cast<uint32_t>(c);
            }
}

TEST(Font, HeightsFollowWin32Rules) {
    // Negative: character height; the cell adds the internal leading.
    Font& song = FontNamed("宋体", -12);
    EXPECT_EQ(song.Metrics().ppem, 12);
    EXPECT_GE(song.Metrics().Height(), 12);
    EXPECT_LE(song.Metrics().Height(), 14);
    // Positive: the cell height.
    for (LONG cell : {13, 16, 24}) {
        const FontMetrics& m = FontNamed("Tahoma", cell).Metrics();
        EXPECT_NEAR(m.Height(), cell, 1) << cell;
        EXPECT_LT(m.ppem, cell);
    }
    EXPECT_EQ(FontNamed("Tahoma", 0).Metrics().ppem, 12);
}

TEST(Font, MetricsDescribeTheGlyphs) {
    Font& font = FontNamed("MS Sans Serif", -12);
    const FontMetrics& m = font.Metrics();
    EXPECT_EQ(m.aveCharWidth, font.Advance(U'x'));
    EXPECT_GE(m.maxCharWidth, font.Advance(U'钢'));
    const GlyphImage& cap = font.Glyph(U'H');
    EXPECT_LE(cap.top, m.ascent);
    const GlyphImage& g = font.Glyph(U'g');
    EXPECT_LE(g.height - g.top, m.descent);
    EXPECT_LE(m.underlineOffset + m.underlineThickness, m.descent);
}

TEST(Font, BoldIsWiderThanRegular) {
    EXPECT_GT(FontNamed("宋体", -12, FW_BOLD).TextWidth(U"计算"), FontNamed("宋体", -12).TextWidth(U"计算"));
    EXPECT_GT(FontNamed("Tahoma", -12, FW_BOLD).TextWidth(U"Weight"),
              FontNamed("Tahoma", -12).TextWidth(U"Weight"));
}

TEST(Font, ControlCharactersAreInvisibleAndTakeNoRoom) {
    Font& font = FontNamed("宋体", -12);
    for (char32_t c : {U'\t', U'\r', U'\n', char32_t{0x7F}}) {
        EXPECT_EQ(font.Advance(c), 0);
        EXPECT_TRUE(font.Glyph(c).IsBlank());
    }
}

TEST(Font, SecondUseOfAGlyphComesFromTheCache) {
    Font& font = FontNamed("宋体", -13);
    std::u32string label = U"钢管重量计算结果显示";
    font.TextWidth(label);
    uint64_t rendered = Font::RenderedGlyphCount();
    for (char32_t c : label)
        font.Glyph(c);
    EXPECT_EQ(Font::RenderedGlyphCount(), rendered);
    // Another HFONT asking for the same face, size and style shares the cache.
    EXPECT_EQ(&FontNamed("SimSun", -13), &font);
}

} // namespace
} // namespace win::text
