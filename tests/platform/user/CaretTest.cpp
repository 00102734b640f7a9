/*
 * Checks that the caret draws by inverting pixels, starts hidden, counts nested hides, stays drawn
 * across a repaint and vanishes on DestroyCaret.
 */
#include <gtest/gtest.h>

#include "tests/platform/user/PaintFixture.h"

namespace win::test {

using Caret = PaintTest;

TEST_F(Caret, ShowsByInvertingAndCountsHides) {
    HWND w = Make(WS_POPUP | WS_VISIBLE, {0, 0, 50, 50}, kRed);
    Drain();
    const COLORREF inverted = RGB(0, 255, 255);
    ASSERT_TRUE(CreateCaret(w, nullptr, 2, 10));
    EXPECT_EQ(At(1, 1), kRed); // created hidden
    SetCaretPos(5, 5);
    ShowCaret(w);
    // A 2 by 10 caret at (5, 5) spans x 5 to 6 and y 5 to 14, so (6, 14) is its last pixel and (7,
    // 5) lies just outside.
    EXPECT_EQ(At(6, 14), inverted);
    EXPECT_EQ(At(7, 5), kRed);
    HideCaret(w);
    HideCaret(w);
    EXPECT_EQ(At(6, 14), kRed);
    ShowCaret(w);
    EXPECT_EQ(At(6, 14), kRed); // still hidden once
    ShowCaret(w);
    EXPECT_EQ(At(5, 5), inverted);
    POINT p;
    EXPECT_TRUE(GetCaretPos(&p));
    EXPECT_EQ(p, (Point{5, 5}));
    // Painting hides it meanwhile and shows it again after.
    InvalidateRect(w, nullptr, TRUE);
    Drain();
    EXPECT_EQ(At(5, 5), inverted);
    EXPECT_TRUE(DestroyCaret());
    EXPECT_EQ(At(5, 5), kRed);
    EXPECT_FALSE(ShowCaret(w));
}

} // namespace win::test
