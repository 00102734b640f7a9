/*
 * Tests the in-place bitmap helpers that mirror, flip, rotate and gray a picture. FromRows builds
 * a 32-bit Bitmap from a table whose top row comes first, and ToRows reads a bitmap back in the
 * same order. Because each case is run on both top-down and bottom-up storage, the results show
 * that the helpers work on logical rows and not on the memory layout.
 */
#include "skin/data/SkinBitmaps.h"

#include <gtest/gtest.h>

#include <vector>

namespace skin {
namespace {

using win::gdi::Bitmap;
using Rows = std::vector<std::vector<uint32_t>>;

// The width is taken from rows[0], so the table must not be empty and all its rows must have the
// same length.
Bitmap FromRows(const Rows& rows, bool bottomUp = false) {
    Bitmap bitmap(static_cast<int32_t>(rows[0].size()), static_cast<int32_t>(rows.size()), 32, bottomUp);
    for (int32_t y = 0; y < bitmap.Height(); ++y)
        for (int32_t x = 0; x < bitmap.Width(); ++x)
            bitmap.Set(x, y, rows[static_cast<size_t>(y)][static_cast<size_t>(x)]);
    return bitmap;
}

Rows ToRows(const Bitmap& bitmap) {
    Rows rows(static_cast<size_t>(bitmap.Height()));
    for (int32_t y = 0; y < bitmap.Height(); ++y)
        for (int32_t x = 0; x < bitmap.Width(); ++x)
            rows[static_cast<size_t>(y)].push_back(bitmap.At(x, y));
    return rows;
}

// A 3 x 2 picture with a distinct value in every pixel.
const Rows kPicture = {{0x010101, 0x020202, 0x030303}, {0x040404, 0x050505, 0x060606}};

TEST(SkinBitmapsTest, MovesPixels) {
    const struct {
        const char* name;
        void (*helper)(Bitmap&);
        Rows expected;
    } cases[] = {
        {"mirror", MirrorBitmap, {{0x030303, 0x020202, 0x010101}, {0x060606, 0x050505, 0x040404}}},
        {"flip", FlipBitmap, {{0x040404, 0x050505, 0x060606}, {0x010101, 0x020202, 0x030303}}},
        {"rotate left", RotateBitmapLeft, {{0x030303, 0x060606}, {0x020202, 0x050505}, {0x010101, 0x040404}}},
        {"rotate right",
         RotateBitmapRight,
         {{0x040404, 0x010101}, {0x050505, 0x020202}, {0x060606, 0x030303}}},
    };
    for (const auto& c : cases) {
        for (const bool bottomUp : {false, true}) {
            Bitmap bitmap = FromRows(kPicture, bottomUp);
            c.helper(bitmap);
            EXPECT_EQ(ToRows(bitmap), c.expected) << c.name << (bottomUp ? " bottom-up" : "");
        }
    }
}

TEST(SkinBitmapsTest, InversesRestoreThePicture) {
    Bitmap bitmap = FromRows(kPicture);
    MirrorBitmap(bitmap);
    MirrorBitmap(bitmap);
    EXPECT_EQ(ToRows(bitmap), kPicture);
    RotateBitmapLeft(bitmap);
    RotateBitmapRight(bitmap);
    EXPECT_EQ(ToRows(bitmap), kPicture);
    FlipBitmap(bitmap);
    FlipBitmap(bitmap);
    EXPECT_EQ(ToRows(bitmap), kPicture);
}

TEST(SkinBitmapsTest, RotatingAColumnGivesARow) {
    for (void (*rotate)(Bitmap&) : {RotateBitmapLeft, RotateBitmapRight}) {
        Bitmap bitmap = FromRows({{1}, {2}, {3}, {4}});
        rotate(bitmap);
        EXPECT_EQ(bitmap.Width(), 4);
        EXPECT_EQ(bitmap.Height(), 1);
    }
    // A 0 x 0 bitmap has to pass through the helpers without changing size.
    Bitmap empty(0, 0, 32);
    RotateBitmapLeft(empty);
    MirrorBitmap(empty);
    EXPECT_EQ(empty.Width(), 0);
}

TEST(SkinBitmapsTest, GrayAveragesTheChannels) {
    // Blue, green, red; the alpha byte is not part of the pixel.
    Bitmap bitmap = FromRows({{0x00FF0000, 0x0000FF00, 0x000000FF, 0xAA102030, 0x00FFFFFF}});
    GrayBitmap(bitmap);
    EXPECT_EQ(ToRows(bitmap), (Rows{{0x555555, 0x555555, 0x555555, 0x202020, 0xFFFFFF}}));

    // A 1-bit bitmap is converted out of mono form, with its black and white pixels read back as 0
    // and 0xFFFFFF.
    Bitmap mono(2, 1, 1);
    mono.Set(1, 0, win::gdi::kMonoWhite);
    GrayBitmap(mono);
    EXPECT_FALSE(mono.IsMono());
    EXPECT_EQ(ToRows(mono), (Rows{{0x000000, 0xFFFFFF}}));
}

} // namespace
} // namespace skin
