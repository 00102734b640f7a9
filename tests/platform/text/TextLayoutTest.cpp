/*
 * Tests LayOutText, which places text in a rectangle according to DT_ format flags. It returns
 * lines with positions and placed characters, a result height, a measured calcRect, an underline
 * span, and a drawChars flag. Every case uses the invented kMetrics, so positions can be worked by
 * hand. Line height is 13, and the last value, 6, is the width that tab stops are multiples of (48
 * = 8 × 6). LineText and ExpectLines compare what is actually placed, after prefixes and ellipses
 * have been applied.
 */
#include "platform/text/TextLayout.h"

#include <gtest/gtest.h>

#include "platform/base/Utf8.h"
#include "platform/text/Text.h"

namespace win::text {
namespace {

// A made-up font with round numbers: Latin 6, Han 12, space 3, "." 2,
// control characters 0; lines 13 high.
const LayoutMetrics kMetrics{[](char32_t c) -> int32_t {
                                 // Checks run in order: control characters are zero wide, then
                                 // space and '.', then anything from U+2E80 up (including
                                 // full-width '：' and '，') is 12. Everything else is 6.
                                 if (c < 0x20) return 0;
                                 if (c == U' ') return 3;
                                 if (c == U'.') return 2;
                                 return c >= 0x2E80 ? 12 : 6;
                             },
                             13, 6};
const Rect kRect{0, 0, 100, 40};

// Rebuilds the line from its placed characters, so removed '&' marks and added dots show up here.
std::string LineText(const LaidLine& line) {
    std::u32string text;
    for (const PlacedChar& c : line.chars)
        text += c.codePoint;
    return utf8::Encode(text);
}

struct Expected {
    std::string text;
    int32_t x;
    int32_t y;
};

void ExpectLines(const TextLayout& layout, const std::vector<Expected>& expected, const std::string& label) {
    // ASSERT stops the test before indexing lines that do not exist.
    ASSERT_EQ(layout.lines.size(), expected.size()) << label;
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(LineText(layout.lines[i]), expected[i].text) << label << " line " << i;
        EXPECT_EQ(layout.lines[i].x, expected[i].x) << label << " line " << i;
        EXPECT_EQ(layout.lines[i].y, expected[i].y) << label << " line " << i;
    }
}

TEST(TextLayout, PlacesLinesByFormat) {
    // result is the bottom of the last line measured from the rectangle's top, not a line count.
    struct Case {
        std::u32string text;
        UINT format;
        std::vector<Expected> lines;
        int32_t result;
    } cases[] = {
        {U"abc", DT_LEFT | DT_SINGLELINE, {{"abc", 0, 0}}, 13},
        {U"abc", DT_CENTER | DT_SINGLELINE, {{"abc", 41, 0}}, 13},
        {U"abc", DT_RIGHT | DT_SINGLELINE, {{"abc", 82, 0}}, 13},
        // The return value is the bottom of the text counted from the top.
        {U"abc", DT_VCENTER | DT_SINGLELINE, {{"abc", 0, 13}}, 26},
        {U"abc", DT_BOTTOM | DT_SINGLELINE, {{"abc", 0, 27}}, 40},
        // Vertical placement needs DT_SINGLELINE.
        {U"abc", DT_VCENTER, {{"abc", 0, 0}}, 13},
        {U"ab\ncd", DT_LEFT, {{"ab", 0, 0}, {"cd", 0, 13}}, 26},
        {U"ab\r\ncd\n", DT_RIGHT, {{"ab", 88, 0}, {"cd", 88, 13}}, 26},
        {U"ab\n\ncd", DT_LEFT, {{"ab", 0, 0}, {"", 0, 13}, {"cd", 0, 26}}, 39},
        {U"ab\ncd", DT_SINGLELINE, {{"ab\ncd", 0, 0}}, 13},
        {U"", DT_LEFT, {{"", 0, 0}}, 13},
        {U"计 算", DT_CENTER | DT_SINGLELINE, {{"计 算", 36, 0}}, 13},
        // Text wider than the rectangle still centres (and overhangs both sides).
        {U"钢管重量计算结果显示", DT_CENTER | DT_SINGLELINE, {{"钢管重量计算结果显示", -10, 0}}, 13},
    };
    // Worked numbers: "abc" is 18 wide, so centring gives (100 − 18) / 2 = 41 and right alignment
    // gives 82. VCENTER gives (40 − 13) / 2 = 13, rounded down, and BOTTOM gives 27. "计 算" is 27
    // wide, giving 36. Ten Han characters are 120 wide, giving −10. A trailing newline adds no
    // empty line, and '\r' is not placed.
    for (const Case& c : cases) {
        TextLayout layout = LayOutText(c.text, c.format, kRect, kMetrics);
        ExpectLines(layout, c.lines, utf8::Encode(c.text));
        EXPECT_EQ(layout.result, c.result) << utf8::Encode(c.text);
    }
}

TEST(TextLayout, WordBreakWrapsToTheRectangle) {
    // "aaa bbb" is 18 + 3 + 18 = 39, which fits 40 but not 38. Three Han characters make 36 ≤ 40.
    // "外径(mm)：" is exactly 60, and the colon stays with the text before it.
    struct Case {
        std::u32string text;
        int32_t width;
        UINT format;
        std::vector<std::string> lines;
    } cases[] = {
        {U"aaa bbb ccc", 40, DT_WORDBREAK, {"aaa bbb", "ccc"}},
        {U"aaa bbb ccc", 38, DT_WORDBREAK, {"aaa", "bbb", "ccc"}},
        {U"钢管重量计算", 40, DT_WORDBREAK, {"钢管重", "量计算"}},
        {U"外径(mm)：钢管", 60, DT_WORDBREAK, {"外径(mm)：", "钢管"}},
        {U"aa\nbbb ccc", 30, DT_WORDBREAK, {"aa", "bbb", "ccc"}},
        {U"aaa bbb ccc", 40, DT_WORDBREAK | DT_SINGLELINE, {"aaa bbb ccc"}},
    };
    // Each rectangle is 100 high, so only the width decides the breaks. DT_SINGLELINE wins over
    // DT_WORDBREAK in the last case.
    for (const Case& c : cases) {
        TextLayout layout = LayOutText(c.text, c.format, {0, 0, c.width, 100}, kMetrics);
        std::vector<std::string> lines;
        for (const LaidLine& line : layout.lines)
            lines.push_back(LineText(line));
        EXPECT_EQ(lines, c.lines) << utf8::Encode(c.text) << " in " << c.width;
    }
}

TEST(TextLayout, CalcRectIsWidestLineByAllLines) {
    // The expected rectangle keeps the input's left and top, with width the widest line and height
    // 13 per line. "longer" is 36 wide, so right = 10 + 36 = 46. An empty string is zero wide but
    // still one line, giving {3, 4, 3, 17}.
    struct Case {
        std::u32string text;
        UINT format;
        Rect rect;
        Rect expected;
    } cases[] = {
        {U"abc", DT_SINGLELINE, {10, 5, 200, 100}, {10, 5, 28, 18}},
        {U"abc\nlonger", 0, {10, 5, 200, 100}, {10, 5, 46, 31}},
        // Alignment does not move the measured rectangle.
        {U"abc", DT_SINGLELINE | DT_CENTER | DT_VCENTER, {10, 5, 200, 100}, {10, 5, 28, 18}},
        // Word-wrapped text is as wide as its widest line, which may be narrower than the rectangle...
        {U"aaa bbb ccc", DT_WORDBREAK, {0, 0, 40, 0}, {0, 0, 39, 26}},
        // ...or wider, when one word does not fit.
        {U"aaaaaaaa b", DT_WORDBREAK, {0, 0, 20, 0}, {0, 0, 48, 26}},
        {U"", 0, {3, 4, 50, 50}, {3, 4, 3, 17}},
    };
    // With DT_CALCRECT the result must equal the measured height.
    for (const Case& c : cases) {
        TextLayout layout = LayOutText(c.text, c.format | DT_CALCRECT, c.rect, kMetrics);
        EXPECT_EQ(layout.calcRect, c.expected) << utf8::Encode(c.text);
        EXPECT_EQ(layout.result, c.expected.Height()) << utf8::Encode(c.text);
    }
}

TEST(TextLayout, EndEllipsisKeepsWhatFitsBeforeTheDots) {
    // Each dot is 2, so "..." costs 6. At width 40, five letters give 36, while six would give 42.
    // Two Han characters give 24 + 6 = 30.
    struct Case {
        std::u32string text;
        int32_t width;
        std::string shown;
    } cases[] = {
        {U"abcdefghij", 40, "abcde..."},   // 5 * 6 + 3 * 2 = 36
        {U"abcdefghij", 60, "abcdefghij"}, // fits exactly: untouched
        {U"钢管重量计算", 40, "钢管..."},
        {U"abc", 3, "..."}, // the dots stay even when nothing else fits
    };
    for (const Case& c : cases) {
        TextLayout layout =
            LayOutText(c.text, DT_SINGLELINE | DT_END_ELLIPSIS, {0, 0, c.width, 20}, kMetrics);
        ASSERT_EQ(layout.lines.size(), 1u);
        EXPECT_EQ(LineText(layout.lines[0]), c.shown) << c.width;
        // The bound is at least 6 because the dots are kept even when they alone overflow a
        // 3-pixel rectangle.
        EXPECT_LE(layout.lines[0].width, std::max(c.width, 6));
    }
}

TEST(TextLayout, TabsExpandToEightAverageWidths) {
    TextLayout expanded = LayOutText(U"a\tb\tc", DT_EXPANDTABS | DT_SINGLELINE, kRect, kMetrics);
    // The tabs stay as placed characters, and the following characters land on multiples of 48.
    ASSERT_EQ(expanded.lines[0].chars.size(), 5u);
    EXPECT_EQ(expanded.lines[0].chars[2].x, 48);
    EXPECT_EQ(expanded.lines[0].chars[4].x, 96);
    TextLayout plain = LayOutText(U"a\tb", DT_SINGLELINE, kRect, kMetrics);
    // Without DT_EXPANDTABS the tab is a zero-width control character, so 'b' follows 'a' at 6.
    EXPECT_EQ(plain.lines[0].chars[2].x, 6);
}

TEST(TextLayout, PrefixesUnderlineTheMarkedCharacter) {
    struct Case {
        std::u32string text;
        UINT format;
        std::string shown;
        int32_t underlineLeft; // -1: none
    } cases[] = {
        {U"&File", 0, "File", 0}, {U"帮助(&H)", 0, "帮助(H)", 30},      {U"a&&b", 0, "a&b", -1},
        {U"&a&b", 0, "ab", 6}, // the last mark wins
        {U"ab&", 0, "ab", -1},    {U"&File", DT_NOPREFIX, "&File", -1}, {U"&File", DT_HIDEPREFIX, "File", -1},
    };
    // In "帮助(&H)", the 'H' starts at 12 + 12 + 6 = 30. "&&" shows one literal '&', and a trailing
    // '&' marks nothing. DT_HIDEPREFIX removes the marks without underlining, while DT_NOPREFIX
    // keeps them as text.
    for (const Case& c : cases) {
        TextLayout layout = LayOutText(c.text, c.format | DT_SINGLELINE, kRect, kMetrics);
        const LaidLine& line = layout.lines[0];
        EXPECT_EQ(LineText(line), c.shown) << utf8::Encode(c.text);
        if (c.underlineLeft < 0) {
            EXPECT_FALSE(line.HasUnderline()) << utf8::Encode(c.text);
        } else {
            EXPECT_EQ(line.underlineLeft, c.underlineLeft) << utf8::Encode(c.text);
            // Every marked character here is Latin, so the underline spans exactly 6.
            EXPECT_EQ(line.underlineRight, c.underlineLeft + 6) << utf8::Encode(c.text);
        }
    }
    // DT_PREFIXONLY still lays out the line but asks that no characters be drawn.
    EXPECT_FALSE(LayOutText(U"&File", DT_PREFIXONLY, kRect, kMetrics).drawChars);
}

} // namespace
} // namespace win::text
