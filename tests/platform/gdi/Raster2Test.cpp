/*
 * Checks the two-operand raster modes from Rop2ForPen. It first runs every mode from 1 to 16 on
 * pure black and white against the truth table encoded in the mode number, then checks bitwise
 * results on mixed colours, the cleared top byte and the fallback for an unknown mode.
 */
#include "platform/gdi/Raster2.h"

#include <gtest/gtest.h>

namespace win::gdi {
namespace {

// Mode n has the truth table n - 1: result bit = bit (pen * 2 + destination).
TEST(Raster2, EveryModeFollowsItsTruthTable) {
    for (int rop2 = 1; rop2 <= 16; ++rop2)
        for (uint32_t pen : {0u, 1u})
            for (uint32_t dst : {0u, 1u}) {
                // For example, mode 7 gives 6 = 0b0110, so pen 0 with destination 1 (bit 1) and
                // pen 1 with destination 0 (bit 2) give 1, which is XOR.
                uint32_t expected = ((rop2 - 1) >> (pen * 2 + dst)) & 1;
                uint32_t penPixel = pen ? 0xFFFFFF : 0, dstPixel = dst ? 0xFFFFFF : 0;
                EXPECT_EQ(Rop2ForPen(rop2, penPixel).Apply(dstPixel), expected ? 0xFFFFFFu : 0u)
                    << "mode " << rop2 << " pen " << pen << " destination " << dst;
            }
}

TEST(Raster2, WorksBitByBitOnColours) {
    const uint32_t pen = 0x00F0CC0F, dst = 0x003355AA;
    EXPECT_EQ(Rop2ForPen(7, pen).Apply(dst), (pen ^ dst) & 0xFFFFFF);   // R2_XORPEN
    EXPECT_EQ(Rop2ForPen(10, pen).Apply(dst), ~(pen ^ dst) & 0xFFFFFF); // R2_NOTXORPEN
    EXPECT_EQ(Rop2ForPen(3, pen).Apply(dst), dst & ~pen & 0xFFFFFF);    // R2_MASKNOTPEN
    EXPECT_EQ(Rop2ForPen(14, pen).Apply(dst), (pen | ~dst) & 0xFFFFFF); // R2_MERGEPENNOT
    EXPECT_EQ(Rop2ForPen(6, pen).Apply(0xFF123456), 0x00EDCBA9u) << "the alpha byte stays clear";
    EXPECT_EQ(Rop2ForPen(99, pen).Apply(dst), pen) << "an unknown mode copies the pen";
}

} // namespace
} // namespace win::gdi
