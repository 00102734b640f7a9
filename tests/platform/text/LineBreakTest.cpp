#include "platform/text/LineBreak.h"

#include <gtest/gtest.h>

#include "platform/base/Utf8.h"

namespace win::text {
namespace {

TEST(LineBreak, BreakOpportunities) {
    struct Case {
        std::u32string text;
        size_t index;
        bool canBreak;
    } cases[] = {
        {U"ab cd", 3, true},  // after a space
        {U"ab cd", 2, false}, // never before a space
        {U"abcd", 2, false},  // inside a Latin word
        {U"钢管", 1, true},   // between two Han characters
        {U"钢a", 1, true},    // between Han and Latin
        {U"钢，", 1, false},  // before closing punctuation
        {U"（钢", 1, false},  // after opening punctuation
        {U"7.8", 2, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CanBreakBefore(c.text, c.index), c.canBreak) << utf8::Encode(c.text) << " @" << c.index;
}

// Every character is 10 pixels wide except spaces (5).
std::vector<std::string> Wrap(std::u32string_view text, int32_t width) {
    std::vector<std::string> out;
    for (LineRange r : WrapParagraph(text, width, [](int32_t, char32_t c) { return c == U' ' ? 5 : 10; }))
        out.push_back(utf8::Encode(text.substr(r.begin, r.end - r.begin)));
    return out;
}

TEST(LineBreak, WrapsAtTheLastOpportunityThatFits) {
    using Lines = std::vector<std::string>;
    EXPECT_EQ(Wrap(U"aa bb cc", 45), (Lines{"aa bb", "cc"}));
    EXPECT_EQ(Wrap(U"aa bb cc", 44), (Lines{"aa", "bb", "cc"}));
    EXPECT_EQ(Wrap(U"aa   bb", 20), (Lines{"aa", "bb"}));     // spaces at a break vanish
    EXPECT_EQ(Wrap(U"aaaaaa b", 30), (Lines{"aaaaaa", "b"})); // a long word stays whole
    EXPECT_EQ(Wrap(U"钢管重量计算", 30), (Lines{"钢管重", "量计算"}));
    EXPECT_EQ(Wrap(U"钢管，重量", 25), (Lines{"钢", "管，", "重量"}));
    EXPECT_EQ(Wrap(U"", 30), (Lines{""}));
    EXPECT_EQ(Wrap(U"ab", 0), (Lines{"ab"}));
}

} // namespace
} // namespace win::text
