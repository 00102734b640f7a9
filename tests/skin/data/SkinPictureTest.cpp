/*
 * Checks two helpers used when pictures are taken out of a skin file: PictureEntryName, which maps
 * an ini picture key to the entry name to look up, and CopyPart, which cuts a block of columns out
 * of a bitmap.
 */
#include "skin/data/SkinPicture.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* key;
    const char* entry;
};

class PictureKey : public testing::TestWithParam<Case> {};

// A key yields its text after the last backslash or colon when it ends in exactly lower-case .bmp;
// any other key yields an empty name.
TEST_P(PictureKey, NamesABmpEntryWithoutItsFolder) {
    EXPECT_EQ(skin::PictureEntryName(GetParam().key), GetParam().entry) << GetParam().key;
}

INSTANTIATE_TEST_SUITE_P(Cases, PictureKey,
                         testing::Values(Case{"frametop.bmp", "frametop.bmp"},
                                         Case{"C:\\skins\\steel\\FrameTop.bmp", "FrameTop.bmp"},
                                         Case{"d:frame top.bmp", "frame top.bmp"},
                                         Case{"name.with.dots.bmp", "name.with.dots.bmp"},
                                         // Only "\" and ":" separate folders.
                                         Case{"sub/pic.bmp", "sub/pic.bmp"},
                                         // Only ".bmp", byte for byte.
                                         Case{"PIC.BMP", ""}, Case{"pic.Bmp", ""}, Case{"pic.tga", ""},
                                         Case{"pic", ""}, Case{"pic.bmp.tga", ""}, Case{"skins\\", ""},
                                         Case{".bmp", ".bmp"}, Case{"", ""}));

// Source pixel (x, y) holds 10 * y + x. A 3 by 3 part from column 2 gives part(0,0) = source(2,0)
// = 2 and part(1,1) = source(3,1) = 13. Part(2,0) would be column 4 and part(0,2) row 2, both
// outside the 4 by 2 source, so they stay 0.
TEST(CopyPart, CopiesColumnsAndClipsAtTheSourceEdge) {
    win::gdi::Bitmap source(4, 2, 32);
    for (int32_t y = 0; y < 2; ++y)
        for (int32_t x = 0; x < 4; ++x)
            source.Set(x, y, static_cast<uint32_t>(10 * y + x));
    win::gdi::Bitmap part = skin::CopyPart(source, 2, 3, 3);
    ASSERT_EQ(part.Width(), 3);
    ASSERT_EQ(part.Height(), 3);
    EXPECT_EQ(part.At(0, 0), 2u);
    EXPECT_EQ(part.At(1, 1), 13u);
    EXPECT_EQ(part.At(2, 0), 0u); // beyond the source: left black
    EXPECT_EQ(part.At(0, 2), 0u);
}

} // namespace
