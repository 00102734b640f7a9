/*
 * Exercises DrawText layout and painting for two pinned fonts through a parameterised fixture.
 * Each test draws onto a 200x60 white memory DC with a transparent background. Expected sizes come
 * from Extent and Metrics, so they follow the font in use. Painted output is judged by the box of
 * non-white ink from InkBox or by pixel differences between two drawings. A final plain test
 * checks the return value with a character count and with invalid arguments.
 */
#include <gtest/gtest.h>

#include "platform/base/Utf8.h"
#include "tests/platform/text/TextTestUtil.h"

namespace win::text::test {
namespace {

constexpr uint32_t kWhite = 0xFFFFFF;

// Layout against the pinned fonts; every expectation comes from
// GetTextExtentPoint32 and GetTextMetrics, so font updates that change glyph
// widths do not break the tests.
class DrawTextTest : public ::testing::TestWithParam<const char*> {
  protected:
    // Fills the canvas with white so that any non-white pixel counts as ink. TRANSPARENT keeps
    // DrawText from painting the background of text cells.
    DrawTextTest() : memory_(200, 60), font_(memory_.dc(), GetParam(), -12) {
        std::fill(memory_.Target().Pixels().begin(), memory_.Target().Pixels().end(), kWhite);
        SetBkMode(dc(), TRANSPARENT);
    }
    HDC dc() const { return memory_.dc(); }
    // DT_CALCRECT measures without painting and adjusts rect, which is returned.
    Rect Calc(const std::string& text, UINT format, Rect rect = {0, 0, 200, 60}) {
        DrawText(dc(), text.c_str(), -1, &rect, format | DT_CALCRECT);
        return rect;
    }
    Rect Ink() const { return InkBox(memory_.Target(), kWhite); }

    MemoryDc memory_;
    FontInDc font_;
};

TEST_P(DrawTextTest, CalcRectMeasuresLines) {
    int32_t h = Metrics(dc()).tmHeight;
    Size label = Extent(dc(), "计 算");
    Size longer = Extent(dc(), "密度(t/m3)：");
    EXPECT_EQ(Calc("计 算", DT_SINGLELINE), (Rect{0, 0, label.cx, h}));
    EXPECT_EQ(Calc("计 算", DT_SINGLELINE | DT_CENTER | DT_VCENTER, {5, 7, 100, 100}),
              (Rect{5, 7, 5 + label.cx, 7 + h}));
    // Two lines give twice the line height and the width of the wider line.
    EXPECT_EQ(Calc("计 算\n密度(t/m3)：", 0), (Rect{0, 0, std::max(label.cx, longer.cx), 2 * h}));
    // Tab stops default to eight average character widths, so "a" ends before the first stop and
    // "b" starts at it.
    int32_t tab = 8 * Metrics(dc()).tmAveCharWidth;
    EXPECT_EQ(Calc("a\tb", DT_EXPANDTABS | DT_SINGLELINE).right, tab + Extent(dc(), "b").cx);
}

TEST_P(DrawTextTest, WordBreakWrapsChineseBetweenCharacters) {
    int32_t h = Metrics(dc()).tmHeight;
    int32_t four = Extent(dc(), "钢管重量").cx;
    // The width fits four characters, so the ten characters wrap as 4, 4 and 2, which gives three
    // lines with no spaces to break on.
    Rect rect = Calc("钢管重量计算结果显示", DT_WORDBREAK, {0, 0, four, 0});
    EXPECT_EQ(rect, (Rect{0, 0, four, 3 * h}));
    int32_t words = Extent(dc(), "Gravimo 1.0").cx;
    // One pixel more than the first two words fits them but not the third. The break falls at the
    // space, and the resulting width excludes that space.
    EXPECT_EQ(Calc("Gravimo 1.0 weights", DT_WORDBREAK, {0, 0, words + 1, 0}), (Rect{0, 0, words, 2 * h}));
}

TEST_P(DrawTextTest, EndEllipsisFitsTheRectangle) {
    std::string text = "钢管重量计算结果显示";
    int32_t dots = Extent(dc(), "...").cx;
    // The widths are too narrow for any character, exactly three characters plus the dots, and a
    // wider 150.
    for (int32_t width : {dots + 5, Extent(dc(), "钢管重").cx + dots, 150}) {
        // The longest beginning that fits with the dots behind it.
        std::u32string chars = U"钢管重量计算结果显示";
        std::string kept;
        // Shortens the prefix from the full text until it fits with the dots behind it. If nothing
        // fits, kept ends empty and only the dots are expected.
        for (size_t n = chars.size(); n > 0; --n) {
            kept = utf8::Encode(chars.substr(0, n));
            if (Extent(dc(), kept).cx + dots <= width) break;
            kept.clear();
        }
        std::string shown = Extent(dc(), text).cx <= width ? text : kept + "...";
        Rect rect = Calc(text, DT_SINGLELINE | DT_END_ELLIPSIS, {0, 0, width, 20});
        EXPECT_EQ(rect.right, Extent(dc(), shown).cx) << width;
    }
}

TEST_P(DrawTextTest, AlignmentPlacesInkInsideTheComputedCell) {
    Size size = Extent(dc(), "计 算");
    Rect button{0, 0, 89, 25};
    // Centring uses integer division; for example, a 25-pixel box and a 14-pixel line give top
    // (25-14)/2 = 5. The result field holds the value DrawText must return, which is the text
    // height plus the top offset in these cases.
    struct Case {
        UINT format;
        int32_t left;
        int32_t top;
        int result;
    } cases[] = {
        {DT_LEFT | DT_TOP | DT_SINGLELINE, 0, 0, size.cy},
        {DT_CENTER | DT_VCENTER | DT_SINGLELINE, (89 - size.cx) / 2, (25 - size.cy) / 2,
         (25 - size.cy) / 2 + size.cy},
        {DT_RIGHT | DT_BOTTOM | DT_SINGLELINE, 89 - size.cx, 25 - size.cy, 25},
    };
    for (const Case& c : cases) {
        // Clears to white for every case so the ink box covers only this drawing.
        std::fill(memory_.Target().Pixels().begin(), memory_.Target().Pixels().end(), kWhite);
        Rect rect = button;
        EXPECT_EQ(DrawText(dc(), "计 算", -1, &rect, c.format), c.result);
        Rect ink = Ink();
        EXPECT_FALSE(ink.IsEmpty());
        EXPECT_TRUE(Inside(ink, Rect::FromSize(c.left, c.top, size.cx, size.cy))) << c.format;
    }
}

TEST_P(DrawTextTest, PrefixUnderlinesOneCharacterBelowTheBaseline) {
    RECT rect{0, 0, 200, 60};
    DrawText(dc(), "ab", -1, &rect, DT_SINGLELINE);
    // Keeps the pixels of the drawing without a prefix to compare against the prefixed one.
    std::vector<uint32_t> plain(memory_.Target().Pixels().begin(), memory_.Target().Pixels().end());
    std::fill(memory_.Target().Pixels().begin(), memory_.Target().Pixels().end(), kWhite);
    DrawText(dc(), "&ab", -1, &rect, DT_SINGLELINE);
    Rect changed;
    for (int32_t y = 0; y < 60; ++y)
        for (int32_t x = 0; x < 200; ++x)
            if (memory_.Target().At(x, y) != plain[static_cast<size_t>(y * 200 + x)])
                changed = changed.Union(Rect::FromSize(x, y, 1, 1));
    EXPECT_FALSE(changed.IsEmpty());
    TEXTMETRIC tm = Metrics(dc());
    // The difference must lie under "a", between the ascent and the bottom of the line.
    EXPECT_TRUE(Inside(changed, {0, tm.tmAscent, Extent(dc(), "a").cx, tm.tmHeight}));

    std::fill(memory_.Target().Pixels().begin(), memory_.Target().Pixels().end(), kWhite);
    DrawText(dc(), "&ab", -1, &rect, DT_SINGLELINE | DT_HIDEPREFIX);
    // With DT_HIDEPREFIX the ampersand is dropped and nothing is underlined, so the pixels equal
    // the plain drawing.
    EXPECT_TRUE(std::equal(plain.begin(), plain.end(), memory_.Target().Pixels().begin()));
}

TEST_P(DrawTextTest, ClipsToTheRectangleUnlessNoClip) {
    Rect rect{10, 0, 30, 60};
    DrawText(dc(), "钢管重量计算结果显示", -1, &rect, DT_SINGLELINE);
    EXPECT_TRUE(Inside(Ink(), rect));
    DrawText(dc(), "钢管重量计算结果显示", -1, &rect, DT_SINGLELINE | DT_NOCLIP);
    // DT_NOCLIP lets ink run past the rectangle's right edge at 30.
    EXPECT_GT(Ink().right, 30);
}

INSTANTIATE_TEST_SUITE_P(Faces, DrawTextTest, ::testing::Values("宋体", "MS Sans Serif"));

TEST(DrawText, CountsAndBadArguments) {
    MemoryDc memory(50, 20);
    RECT rect{0, 0, 50, 20};
    int h = Metrics(memory.dc()).tmHeight;
    // A count of 1 measures only "a": the return is the line height, and the rect shrinks to the
    // width of "a".
    EXPECT_EQ(DrawText(memory.dc(), "abc", 1, &rect, DT_CALCRECT), h);
    EXPECT_EQ(rect.right, Extent(memory.dc(), "a").cx);
    // Zero length, null text, a null rect and a null DC each return 0.
    EXPECT_EQ(DrawText(memory.dc(), "abc", 0, &rect, 0), 0);
    EXPECT_EQ(DrawText(memory.dc(), nullptr, 3, &rect, 0), 0);
    EXPECT_EQ(DrawText(memory.dc(), "abc", -1, nullptr, 0), 0);
    EXPECT_EQ(DrawText(nullptr, "abc", -1, &rect, 0), 0);
}

} // namespace
} // namespace win::text::test
