#include "skin/data/SkinColourText.h"

#include <gtest/gtest.h>

namespace {

using win::RGB;

constexpr win::COLORREF kDefault = 0xFF000012;

struct Case {
    const char* text;
    win::COLORREF expected;
};

class ColourText : public testing::TestWithParam<Case> {};

TEST_P(ColourText, ReadsRedGreenBlue) {
    EXPECT_EQ(skin::ColourFromText(GetParam().text, kDefault), GetParam().expected)
        << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ColourText,
    testing::Values(Case{"59 97 131", RGB(59, 97, 131)}, Case{"", kDefault},
                    // A number pending at the end counts only as blue.
                    Case{"59", RGB(0, 0, 0)}, Case{"10 20", RGB(10, 0, 0)}, Case{"1 2 3 ", RGB(1, 2, 3)},
                    Case{"no digits", RGB(0, 0, 0)}, Case{"   ", RGB(0, 0, 0)},
                    // Any non-digit separates; signs and hex prefixes are separators too.
                    Case{"\t12,34;56\r", RGB(12, 34, 56)}, Case{"-5 -6 -7", RGB(5, 6, 7)},
                    Case{"0x10 0x20 0x30", RGB(0, 10, 0)},
                    // Components are taken modulo 256; numbers after blue are ignored.
                    Case{"300 256 513", RGB(44, 0, 1)}, Case{"2147483647 0 0", RGB(255, 0, 0)},
                    Case{"1 2 3 4", RGB(1, 2, 3)}, Case{"1 2 3 4 5 ", RGB(1, 2, 3)},
                    // A run beyond 32 bits swallows the digits after it.
                    Case{"2147483648 1 2", RGB(0, 0, 0)}, Case{"99999999999 5 6 ", RGB(0, 0, 0)},
                    Case{"1 99999999999 3", RGB(1, 0, 0)}, Case{"1 2 99999999999", RGB(1, 2, 0)},
                    Case{"0000000000000000000007 8 9", RGB(7, 8, 9)}));

} // namespace
