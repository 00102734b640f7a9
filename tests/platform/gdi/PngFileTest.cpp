/*
 * Checks PNG encoding and decoding by building small bitmaps, writing them with WritePng or
 * WritePngFile, reading them back and comparing the flattened pixels. PixelsOf reads through
 * Row(y), so comparisons run top to bottom whatever order the bitmap stores its rows in.
 * WithoutAlpha masks the top byte for the default channel layout, which the first test shows drops
 * alpha. The failing cases are a non-PNG header, a truncated stream, a zero-width bitmap and a
 * path read after its file is removed.
 */
#include "platform/gdi/PngFile.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace win::gdi {
namespace {

// Takes only the first Width() values of each row, from y = 0 downward, giving one row-major list
// to compare.
std::vector<uint32_t> PixelsOf(const Bitmap& bitmap) {
    std::vector<uint32_t> out;
    for (int32_t y = 0; y < bitmap.Height(); ++y)
        out.insert(out.end(), bitmap.Row(y), bitmap.Row(y) + bitmap.Width());
    return out;
}

// Gives every pixel its own value, with alpha x*50 and low bits y*0x402010+x; for example, (1,2)
// is 0x32804021. Because of this, losing alpha or swapping rows both change the result.
Bitmap Picture(bool bottomUp = false) {
    Bitmap bitmap(5, 3, 32, bottomUp);
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 5; ++x)
            bitmap.Set(x, y,
                       (static_cast<uint32_t>(x * 50) << 24) | (static_cast<uint32_t>(y) * 0x402010 + x));
    return bitmap;
}

std::vector<uint32_t> WithoutAlpha(std::vector<uint32_t> pixels) {
    for (uint32_t& p : pixels)
        p &= 0x00FFFFFF;
    return pixels;
}

TEST(PngFile, RgbRoundTripDropsAlphaAndKeepsRowOrder) {
    for (bool bottomUp : {false, true}) {
        Bitmap picture = Picture(bottomUp);
        Result<std::vector<uint8_t>> png = WritePng(picture);
        ASSERT_TRUE(png) << png.ErrorMessage();
        Result<Bitmap> read = ReadPng(*png);
        ASSERT_TRUE(read) << read.ErrorMessage();
        EXPECT_EQ(read->Width(), 5);
        EXPECT_EQ(read->Height(), 3);
        // Streaming bottomUp into the message names the storage order that failed.
        EXPECT_EQ(PixelsOf(*read), WithoutAlpha(PixelsOf(picture))) << bottomUp;
    }
}

TEST(PngFile, RgbaRoundTripKeepsAlpha) {
    Bitmap picture = Picture();
    Result<std::vector<uint8_t>> png = WritePng(picture, PngChannels::Rgba);
    ASSERT_TRUE(png);
    Result<Bitmap> read = ReadPng(*png);
    ASSERT_TRUE(read);
    EXPECT_EQ(PixelsOf(*read), PixelsOf(picture));
}

TEST(PngFile, MonoBitmapWritesBlackAndWhite) {
    Bitmap mask(2, 1, 1);
    mask.Set(1, 0, kMonoWhite);
    Result<std::vector<uint8_t>> png = WritePng(mask);
    ASSERT_TRUE(png);
    Result<Bitmap> read = ReadPng(*png);
    ASSERT_TRUE(read);
    EXPECT_EQ(PixelsOf(*read), (std::vector<uint32_t>{0x000000, 0xFFFFFF}));
}

TEST(PngFile, RefusesBadInput) {
    const std::vector<uint8_t> notPng = {'B', 'M', 0, 0, 0, 0};
    EXPECT_FALSE(ReadPng(notPng));
    Result<std::vector<uint8_t>> png = WritePng(Picture());
    ASSERT_TRUE(png);
    // Halving the encoded bytes cuts the stream in the middle, and the reader must report failure
    // rather than return part of an image.
    png->resize(png->size() / 2);
    EXPECT_FALSE(ReadPng(*png));
    EXPECT_FALSE(WritePng(Bitmap(0, 4, 32)));
}

TEST(PngFile, FilesOnDiskRoundTrip) {
    std::string path = (std::filesystem::temp_directory_path() / "gravimo-pngfile-test.png").string();
    ASSERT_TRUE(WritePngFile(Picture(), path));
    Result<Bitmap> read = ReadPngFile(path);
    // The file is removed before the assertions so that a failed read does not leave it behind,
    // and the last check depends on it being gone.
    std::filesystem::remove(path);
    ASSERT_TRUE(read) << read.ErrorMessage();
    EXPECT_EQ(PixelsOf(*read), WithoutAlpha(PixelsOf(Picture())));
    EXPECT_FALSE(ReadPngFile(path));
}

} // namespace
} // namespace win::gdi
