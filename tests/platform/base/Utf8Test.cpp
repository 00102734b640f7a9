/*
 * Checks that Decode reads well-formed text and turns a cut-off sequence, an overlong encoding and
 * a stray byte into U+FFFD, and that Encode round-trips and PreviousBoundary steps back to a code
 * point's start.
 */
#include "platform/base/Utf8.h"

#include <gtest/gtest.h>

namespace win::utf8 {
namespace {

TEST(Utf8, DecodesMixedTextAndReplacesMalformedBytes) {
    struct Case {
        std::string text;
        std::u32string expected;
    } cases[] = {
        {"a计算", U"a计算"},
        {"\xE8\xAE", U"\uFFFD\uFFFD"}, // cut-off sequence
        {"\xC0\xAF", U"\uFFFD"},       // overlong encoding
        {"\xFF"
         "b",
         U"\uFFFDb"},
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Decode(c.text), c.expected) << c.text;
}

TEST(Utf8, EncodeRoundTripsAndStepsBack) {
    std::string text = Encode(U"钢7.85");
    EXPECT_EQ(Decode(text), U"钢7.85");
    // 钢 takes three bytes, so from offset 3 the previous boundary is 0, and from offset 4, just
    // after "7", it is 3.
    EXPECT_EQ(PreviousBoundary(text, 3), 0u);
    EXPECT_EQ(PreviousBoundary(text, 4), 3u);
}

} // namespace
} // namespace win::utf8
