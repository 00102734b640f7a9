/*
 * Tests the BMP reader and writer: WriteBmp and ReadBmp on byte vectors, and WriteBmpFile and
 * ReadBmpFile on disk. Pictures come either from TestPicture and the writer, or are assembled byte
 * by byte through FakeBmp with Put16 and Put32. These lay out the little-endian file header, info
 * header, masks, colour table and pixels. Results are compared as flat pixel lists from PixelsOf,
 * top row first, together with the format fields the reader reports. Refusals are checked by
 * finding a key phrase in the error message, and a stored corpus of inputs is replayed through the
 * reader.
 */
#include "platform/gdi/BmpFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace win::gdi {
namespace {

using Bytes = std::vector<uint8_t>;

// Every BMP field is little-endian: Put16 emits the low byte first, and Put32 the low half first.
void Put16(Bytes& b, uint32_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(Bytes& b, uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}
// Overwrites four bytes at an existing offset, little-endian, to change one field of a finished
// file.
void Poke32(Bytes& b, size_t at, uint32_t v) {
    for (size_t i = 0; i < 4; ++i)
        b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// A hand-assembled BMP with a 40-byte (or larger, zero-padded) info header.
// Fields default to a valid 2 x 2 8-bit file with two colours.
struct FakeBmp {
    int32_t width = 2;
    int32_t height = 2;
    uint16_t planes = 1;
    uint16_t bitCount = 8;
    uint32_t compression = BI_RGB;
    uint32_t colorsUsed = 2;
    // 40 is the plain info header. A larger size is zero-padded after the fields written, and any
    // masks then sit inside it at byte 54.
    uint32_t infoSize = 40;
    std::vector<uint32_t> masks; // written inside a larger header, or after a 40-byte one
    std::vector<uint32_t> palette = {0x000000, 0xFF0000};
    // Two rows of two 8-bit indices, each padded to 4 bytes: the bottom row 0 1 comes first, then
    // the top row 1 0.
    Bytes pixels = {0, 1, 0, 0, 1, 0, 0, 0};
    int64_t pixelOffset = -1; // -1: right after the colour table

    Bytes Make() const {
        Bytes b = {'B', 'M'};
        // Worked with the defaults: tableStart is 14 + 40 = 54, the pixel offset 54 + 2 * 4 = 62,
        // and the file size 62 + 8 = 70. Masks after a 40-byte header push the table back 4 bytes
        // each; in a larger header they count toward infoSize.
        size_t tableStart = 14 + infoSize + (infoSize == 40 ? 4 * masks.size() : 0);
        uint32_t offset = pixelOffset >= 0 ? static_cast<uint32_t>(pixelOffset)
                                           : static_cast<uint32_t>(tableStart + 4 * palette.size());
        // The file size comes first, then the reserved word, then the pixel offset at byte 10.
        Put32(b, static_cast<uint32_t>(offset + pixels.size()));
        Put32(b, 0);
        Put32(b, offset);
        Put32(b, infoSize);
        Put32(b, static_cast<uint32_t>(width));
        Put32(b, static_cast<uint32_t>(height));
        Put16(b, planes);
        Put16(b, bitCount);
        Put32(b, compression);
        // The image size and both resolution fields are written as zero.
        for (int i = 0; i < 3; ++i)
            Put32(b, 0);
        Put32(b, colorsUsed);
        Put32(b, 0);
        for (uint32_t m : masks)
            Put32(b, m);
        b.resize(tableStart, 0);
        for (uint32_t c : palette)
            Put32(b, c);
        // Zero bytes fill any gap up to a pixel offset past the table. An offset smaller than the
        // data leaves the bytes alone, and the pixels still follow the table, so the header then
        // points elsewhere.
        b.resize(std::max<size_t>(b.size(), offset), 0);
        b.insert(b.end(), pixels.begin(), pixels.end());
        return b;
    }
};

Bytes Truncated(Bytes b, size_t drop) {
    b.resize(b.size() - drop);
    return b;
}

// Flattens row 0 first, so lists compare in reading order whatever row order the file used.
std::vector<uint32_t> PixelsOf(const Bitmap& bitmap) {
    std::vector<uint32_t> out;
    for (int32_t y = 0; y < bitmap.Height(); ++y)
        out.insert(out.end(), bitmap.Row(y), bitmap.Row(y) + bitmap.Width());
    return out;
}

// A picture whose colours fit the given depth: a different colour for most
// pixels, with odd sizes so rows need padding and partly filled bytes.
Bitmap TestPicture(int bitsPerPixel, int32_t width = 13, int32_t height = 5) {
    // At 13 pixels a row takes 2 bytes at 1 bit, 7 at 4 bits and 39 at 24 bits. Padded, these
    // become 4, 8 and 40.
    Bitmap bitmap(width, height, 32);
    // The number of colours the depth can hold: 2, 16 or 256 indices, or every 24-bit value.
    uint32_t colours = bitsPerPixel <= 8 ? 1u << bitsPerPixel : 0x1000000;
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            uint32_t n = static_cast<uint32_t>(y * width + x) % colours;
            uint32_t rgb = (bitsPerPixel <= 8 ? n * 0x010305 : n * 0x9E3779B1u) & 0xFFFFFF;
            // Only the 32-bit picture has a nonzero top byte (x * 19, at most 228 at x 12), so
            // that round trip also checks that the fourth byte survives.
            uint32_t alpha = bitsPerPixel == 32 ? static_cast<uint32_t>(x * 19) << 24 : 0;
            bitmap.Set(x, y, rgb | alpha);
        }
    return bitmap;
}

TEST(BmpFile, RoundTripsEveryDepthInBothRowOrders) {
    for (int bpp : {1, 4, 8, 24, 32}) {
        for (bool topDown : {false, true}) {
            SCOPED_TRACE(testing::Message() << bpp << " bits, " << (topDown ? "top-down" : "bottom-up"));
            Bitmap picture = TestPicture(bpp);
            Result<Bytes> bytes = WriteBmp(picture, {.bitsPerPixel = bpp, .topDown = topDown});
            ASSERT_TRUE(bytes) << bytes.ErrorMessage();
            // BmpMono::Never keeps 1-bit files as colour bitmaps, so their pixels compare with the
            // picture's RGB values.
            Result<BmpImage> read = ReadBmp(*bytes, BmpMono::Never);
            ASSERT_TRUE(read) << read.ErrorMessage();
            EXPECT_EQ(read->fileBitsPerPixel, bpp);
            EXPECT_EQ(read->fileTopDown, topDown);
            // The table read back holds only the colours used: 2 at 1 bit and 16 at 4 bits. At 8
            // bits it holds 65, one per pixel of the 13 x 5 picture, fewer than 256.
            EXPECT_EQ(read->palette.size(), bpp <= 8 ? std::min<size_t>(size_t{1} << bpp, 13 * 5) : 0);
            EXPECT_EQ(read->bitmap.Width(), 13);
            EXPECT_EQ(read->bitmap.Height(), 5);
            EXPECT_EQ(PixelsOf(read->bitmap), PixelsOf(picture));
        }
    }
}

TEST(BmpFile, WritesShortColourTablesAndReadsThemBack) {
    Bitmap picture(3, 1, 32);
    picture.Set(0, 0, 0x00FF00);
    picture.Set(1, 0, 0x0000FF);
    picture.Set(2, 0, 0x00FF00);
    Result<Bytes> bytes = WriteBmp(picture, {.bitsPerPixel = 8});
    ASSERT_TRUE(bytes);
    // A 14-byte file header, a 40-byte info header, a two-entry table, and one row of 3 index
    // bytes padded to 4.
    EXPECT_EQ(bytes->size(), 14u + 40 + 2 * 4 + 4);
    Result<BmpImage> read = ReadBmp(*bytes);
    ASSERT_TRUE(read);
    // The table comes back with blue before green, although green is met first in the picture.
    EXPECT_EQ(read->palette, (std::vector<uint32_t>{0x0000FF, 0x00FF00}));
    EXPECT_EQ(PixelsOf(read->bitmap), PixelsOf(picture));
}

TEST(BmpFile, WriterMapsColoursOutsideAGivenTableToTheNearestEntry) {
    Bitmap picture(4, 1, 32);
    for (int32_t x = 0; x < 4; ++x)
        picture.Set(x, 0, std::vector<uint32_t>{0xFF0000, 0xE01010, 0x000000, 0x202020}[x]);
    Result<Bytes> bytes = WriteBmp(picture, {.bitsPerPixel = 4, .palette = {0x000000, 0xFF0000}});
    ASSERT_TRUE(bytes);
    Result<BmpImage> read = ReadBmp(*bytes);
    ASSERT_TRUE(read);
    // With the table black, red: 0xE01010 lies nearer red and 0x202020 nearer black, so the row
    // reads red, red, black, black.
    EXPECT_EQ(PixelsOf(read->bitmap), (std::vector<uint32_t>{0xFF0000, 0xFF0000, 0, 0}));
}

TEST(BmpFile, WriterRefusesWhatItCannotWrite) {
    struct Case {
        const char* name;
        Bitmap bitmap;
        BmpWriteOptions options;
        const char* message;
    } cases[] = {
        {"too many colours", TestPicture(8), {.bitsPerPixel = 4}, "more than 16 colours"},
        {"table too long", TestPicture(1), {.bitsPerPixel = 1, .palette = {1, 2, 3}}, "does not fit"},
        {"depth", TestPicture(8), {.bitsPerPixel = 16}, "16 bits"},
        {"empty", Bitmap(0, 3, 32), {}, "empty"},
    };
    // TestPicture(8) uses 65 colours, more than 4 bits allow; a 3-entry table exceeds the 2
    // entries of 1 bit; the writer takes no 16-bit depth; and a zero-width bitmap is empty.
    for (const Case& c : cases) {
        Result<Bytes> bytes = WriteBmp(c.bitmap, c.options);
        ASSERT_FALSE(bytes) << c.name;
        EXPECT_NE(bytes.ErrorMessage().find(c.message), std::string::npos)
            << c.name << ": " << bytes.ErrorMessage();
    }
}

TEST(BmpFile, OneBitFilesBecomeMonoOnlyWhenBlackAndWhite) {
    struct Case {
        const char* name;
        std::vector<uint32_t> palette;
        BmpMono mono;
        bool expectMono;
        std::vector<uint32_t> expectPixels; // bits 0,1,1,0 in a row
    } cases[] = {
        {"black, white",
         {0x000000, 0xFFFFFF},
         BmpMono::IfBlackAndWhite,
         true,
         {kMonoBlack, kMonoWhite, kMonoWhite, kMonoBlack}},
        {"white, black",
         {0xFFFFFF, 0x000000},
         BmpMono::IfBlackAndWhite,
         true,
         {kMonoWhite, kMonoBlack, kMonoBlack, kMonoWhite}},
        {"coloured",
         {0xFF00FF, 0x00FF00},
         BmpMono::IfBlackAndWhite,
         false,
         {0xFF00FF, 0x00FF00, 0x00FF00, 0xFF00FF}},
        {"asked for colour", {0x000000, 0xFFFFFF}, BmpMono::Never, false, {0, 0xFFFFFF, 0xFFFFFF, 0}},
    };
    for (const Case& c : cases) {
        // 0x60 is binary 0110 0000, read from the high bit down as 0 1 1 0. The other row bytes
        // are padding.
        FakeBmp fake{.width = 4, .height = 1, .bitCount = 1, .palette = c.palette, .pixels = {0x60, 0, 0, 0}};
        Result<BmpImage> read = ReadBmp(fake.Make(), c.mono);
        ASSERT_TRUE(read) << c.name << ": " << read.ErrorMessage();
        // With the table white, black, a clear bit reads as white: mono pixels follow the table,
        // not the bit value.
        EXPECT_EQ(read->bitmap.IsMono(), c.expectMono) << c.name;
        // The palette is reported in file order in every case.
        EXPECT_EQ(read->palette, c.palette) << c.name;
        EXPECT_EQ(PixelsOf(read->bitmap), c.expectPixels) << c.name;
    }
}

TEST(BmpFile, MonoBitmapWritesAsBlackWhiteOneBitFile) {
    Bitmap mask(3, 2, 1);
    mask.Set(1, 0, kMonoWhite);
    mask.Set(2, 1, kMonoWhite);
    Result<Bytes> bytes = WriteBmp(mask, {.bitsPerPixel = 1});
    ASSERT_TRUE(bytes);
    Result<BmpImage> read = ReadBmp(*bytes);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->bitmap.IsMono());
    // The written table is black, then white.
    EXPECT_EQ(read->palette, (std::vector<uint32_t>{kMonoBlack, kMonoWhite}));
    EXPECT_EQ(PixelsOf(read->bitmap), PixelsOf(mask));
}

// 3 x 2 pixels at 24 bits: 9 bytes of pixels and 3 of padding per row, bottom row first.
TEST(BmpFile, ReadsHandMadeTwentyFourBitFileWithRowPadding) {
    const Bytes file = {
        'B', 'M', 78, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, // file header:
                                                        // size 78,
                                                        // pixels at 54
        40, 0, 0, 0, 3, 0, 0, 0, 2, 0, 0, 0, 1, 0, 24,
        0,                                   // 40-byte header, 3 x 2, 1 plane, 24 bits
        0, 0, 0, 0, 24, 0, 0, 0, 0, 0, 0, 0, // BI_RGB, 24 bytes of pixels
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0xEE, 0xEE,
        0xEE,                                                                   // bottom row + padding
        0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F, 0x10, 0x11, 0x12, 0xEE, 0xEE, 0xEE, // top row + padding
    };
    // Pixels are stored blue, green, red, so bytes 01 02 03 give 0x030201. The file's first row is
    // the bottom one, so PixelsOf starts with the top row's 0x0C0B0A.
    Result<BmpImage> read = ReadBmp(file);
    ASSERT_TRUE(read) << read.ErrorMessage();
    EXPECT_EQ(read->fileBitsPerPixel, 24);
    EXPECT_FALSE(read->fileTopDown);
    EXPECT_EQ(PixelsOf(read->bitmap),
              (std::vector<uint32_t>{0x0C0B0A, 0x0F0E0D, 0x121110, 0x030201, 0x060504, 0x090807}));
    Result<Bytes> written = WriteBmp(read->bitmap);
    ASSERT_TRUE(written);
    Bytes expected = file;
    // Writing with default options reproduces the file except the six padding bytes, which the
    // writer zeroes. These are 63 to 65 after the bottom row (54 to 62) and 75 to 77 after the top
    // row.
    for (size_t at : {63, 64, 65, 75, 76, 77})
        expected[at] = 0;
    EXPECT_EQ(*written, expected);
}

TEST(BmpFile, ReadsCoreHeaderWithThreeByteColourTable) {
    const Bytes file = {
        'B',  'M',  0,    0,    0,    0,    0, 0, 0, 0, 32, 0, 0, 0, // pixels at 14 + 12 + 2 * 3
        12,   0,    0,    0,    2,    0,    2, 0, 1, 0, 1,  0,       // 2 x 2, 1 plane, 1 bit
        0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00,                          // red, blue
        0x40, 0,    0,    0,    0x80, 0,    0, 0,                    // bottom row: 0 1; top row: 1 0
    };
    // The 12-byte core header holds 16-bit width and height and a 3-byte table, where 00 00 FF is
    // red and FF 00 00 blue. The bottom row 0x40 gives bits 0 1 and the top row 0x80 gives 1 0, so
    // top first reads blue, red, red, blue. The zero file-size field does not stop the read.
    Result<BmpImage> read = ReadBmp(file);
    ASSERT_TRUE(read) << read.ErrorMessage();
    EXPECT_FALSE(read->bitmap.IsMono());
    EXPECT_EQ(PixelsOf(read->bitmap), (std::vector<uint32_t>{0x0000FF, 0xFF0000, 0xFF0000, 0x0000FF}));
}

TEST(BmpFile, DecodesBitFieldsAndSixteenBitPixels) {
    struct Case {
        const char* name;
        FakeBmp fake;
        std::vector<uint32_t> expect;
    } cases[] = {
        {"16-bit 5-5-5 without fields",
         {.width = 2,
          .height = 1,
          .bitCount = 16,
          .colorsUsed = 0,
          .palette = {},
          .pixels = {0x1F, 0x7C, 0xE0, 0x03}},
         {0xFF00FF, 0x00FF00}},
        {"16-bit 5-6-5 fields after a 40-byte header",
         {.width = 2,
          .height = 1,
          .bitCount = 16,
          .compression = BI_BITFIELDS,
          .colorsUsed = 0,
          .masks = {0xF800, 0x07E0, 0x001F},
          .palette = {},
          .pixels = {0xE0, 0x07, 0x00, 0xF8}},
         {0x00FF00, 0xFF0000}},
        {"32-bit fields with alpha in a V5 header",
         {.width = 1,
          .height = 1,
          .bitCount = 32,
          .compression = BI_BITFIELDS,
          .colorsUsed = 0,
          .infoSize = 124,
          .masks = {0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000},
          .palette = {},
          .pixels = {0x11, 0x22, 0x33, 0x80}},
         {0x80112233}},
        {"32-bit plain keeps the fourth byte",
         {.width = 1,
          .height = 1,
          .bitCount = 32,
          .colorsUsed = 0,
          .infoSize = 108,
          .palette = {},
          .pixels = {0x11, 0x22, 0x33, 0x44}},
         {0x44332211}},
    };
    // Worked: 0x7C1F under 5-5-5 has red and blue at 31 of 31, read as 0xFF00FF, and 0xF800 under
    // 5-6-5 is full red. In the V5 case, bytes 11 22 33 80 form 0x80332211, whose four masks give
    // 0x80112233. Plain 32-bit pixels keep all four bytes as stored.
    for (const Case& c : cases) {
        Result<BmpImage> read = ReadBmp(c.fake.Make());
        ASSERT_TRUE(read) << c.name << ": " << read.ErrorMessage();
        EXPECT_EQ(PixelsOf(read->bitmap), c.expect) << c.name;
    }
}

TEST(BmpFile, DecodesRunLengthPictures) {
    // 4 x 3, bottom-up. Rows from the top: 2 2 2 2 / 0 0 1 0 / 1 1 3 0.
    FakeBmp rle8{.width = 4,
                 .height = 3,
                 .compression = BI_RLE8,
                 .colorsUsed = 4,
                 .palette = {0x000000, 0x111111, 0x222222, 0x333333},
                 .pixels = {
                     0x02, 0x01, 0x00, 0x03, 0x03, 0x00, 0x00, 0x00, // run of two 1s; literal 3 0 0 + pad
                     0x00, 0x00, 0x00, 0x02, 0x02, 0x00,             // end of line; delta: two right
                     0x01, 0x01, 0x00, 0x00,                         // one 1; end of line
                     0x04, 0x02, 0x00, 0x01,                         // run of four 2s; end of bitmap
                 }};
    // The same picture in RLE4: runs alternate the two nibbles of their value.
    FakeBmp rle4 = rle8;
    rle4.bitCount = 4;
    rle4.compression = BI_RLE4;
    // 02 11 is two 1 nibbles; 00 03 with 30 00 is the literal 3 0 0, padded to a word; 01 10 is
    // one 1; and 04 22 is four 2s.
    rle4.pixels = {0x02, 0x11, 0x00, 0x03, 0x30, 0x00, 0x00, 0x00, 0x00, 0x02,
                   0x02, 0x00, 0x01, 0x10, 0x00, 0x00, 0x04, 0x22, 0x00, 0x01};
    // Both encodings must decode to the same rows; pixels skipped by the delta read as 0.
    for (const FakeBmp& fake : {rle8, rle4}) {
        Result<BmpImage> read = ReadBmp(fake.Make());
        ASSERT_TRUE(read) << fake.bitCount << ": " << read.ErrorMessage();
        EXPECT_EQ(read->fileCompression, fake.compression);
        EXPECT_EQ(PixelsOf(read->bitmap),
                  (std::vector<uint32_t>{0x222222, 0x222222, 0x222222, 0x222222, 0, 0, 0x111111, 0, 0x111111,
                                         0x111111, 0x333333, 0}))
            << fake.bitCount;
    }
}

TEST(BmpFile, RefusesMalformedFiles) {
    const FakeBmp valid;
    // Each case copies the valid default file, changes one field, and rebuilds it.
    auto with = [&](auto change) {
        FakeBmp fake = valid;
        change(fake);
        return fake.Make();
    };
    Bytes wrongMagic = valid.Make();
    wrongMagic[1] = 'A';
    Bytes offsetPastEnd = valid.Make();
    // A pixel offset equal to the file's length leaves no pixel bytes.
    Poke32(offsetPastEnd, 10, static_cast<uint32_t>(offsetPastEnd.size()));
    Bytes headerPastEnd = valid.Make();
    // Info size 124 at byte 14; cut by 12, the file keeps 58 bytes, far short of 14 + 124.
    Poke32(headerPastEnd, 14, 124);
    // Worked sizes: "only a file header" keeps 20 of the 70 bytes, and "too many pixels" asks for
    // 10000 x 10000. In "colour table past the end", colorsUsed 0 at 8 bits means a 256-entry,
    // 1024-byte table, beyond the 62-byte file. "truncated rows" drops 4 of the 8 pixel bytes.
    struct Case {
        const char* name;
        Bytes bytes;
        const char* message;
    } cases[] = {
        {"empty", {}, "no BM signature"},
        {"wrong magic", wrongMagic, "no BM signature"},
        {"only a file header", Truncated(valid.Make(), valid.Make().size() - 20), "info header runs past"},
        {"info header past the end", Truncated(headerPastEnd, 12), "info header runs past"},
        {"unknown header size", with([](FakeBmp& f) { f.infoSize = 44; }), "info header size 44"},
        {"zero width", with([](FakeBmp& f) { f.width = 0; }), "width 0"},
        {"negative width", with([](FakeBmp& f) { f.width = -2; }), "width -2"},
        {"zero height", with([](FakeBmp& f) { f.height = 0; }), "height is zero"},
        {"most negative height", with([](FakeBmp& f) { f.height = INT32_MIN; }), "too large"},
        {"too wide", with([](FakeBmp& f) { f.width = kMaxBmpSide + 1; }), "too large"},
        {"too many pixels", with([](FakeBmp& f) { f.width = f.height = 10000; }), "too large"},
        {"zero planes", with([](FakeBmp& f) { f.planes = 0; }), "planes"},
        {"odd bit depth", with([](FakeBmp& f) { f.bitCount = 7; }), "bit depth 7"},
        {"jpeg", with([](FakeBmp& f) { f.compression = BI_JPEG; }), "compression 4"},
        {"RLE8 at 24 bits", with([](FakeBmp& f) { f.bitCount = 24, f.compression = BI_RLE8; }),
         "does not match"},
        {"top-down RLE", with([](FakeBmp& f) { f.height = -2, f.compression = BI_RLE8; }), "top-down"},
        {"bit fields at 8 bits", with([](FakeBmp& f) { f.compression = BI_BITFIELDS; }), "16 or 32"},
        {"broken mask", with([](FakeBmp& f) {
             // The red mask 0xF00F has zeros between its set bits.
             f.bitCount = 16, f.compression = BI_BITFIELDS, f.masks = {0xF00F, 0x0FF0, 0};
         }),
         "not contiguous"},
        {"masks past the end",
         Truncated(with([](FakeBmp& f) {
                       // Three 4-byte masks follow the 40-byte header; cutting 8 bytes leaves only
                       // the first complete.
                       f.bitCount = 32, f.compression = BI_BITFIELDS, f.masks = {0xFF0000, 0xFF00, 0xFF};
                       f.palette = {}, f.pixels = {};
                   }),
                   8),
         "masks run past"},
        {"colour table past the end",
         with([](FakeBmp& f) { f.colorsUsed = 0, f.pixels = {}, f.pixelOffset = 60; }),
         "colour table runs past"},
        {"pixel offset past the end", offsetPastEnd, "outside the file"},
        {"pixel offset inside the header", with([](FakeBmp& f) { f.pixelOffset = 20; }), "outside the file"},
        {"index outside a short table", with([](FakeBmp& f) { f.pixels[1] = 2; }), "colour index 2"},
        {"truncated rows", Truncated(valid.Make(), 4), "truncated"},
        {"RLE without end marker", with([](FakeBmp& f) {
             // A run of two 1s and an end of line, with no 00 01 end-of-bitmap pair.
             f.compression = BI_RLE8, f.pixels = {0x02, 0x01, 0x00, 0x00};
         }),
         "end-of-bitmap"},
        {"RLE literal past the end", with([](FakeBmp& f) {
             // A literal of 5 indices with only one byte after it.
             f.compression = BI_RLE8, f.pixels = {0x00, 0x05, 0x01};
         }),
         "truncated"},
        {"RLE index outside the table", with([](FakeBmp& f) {
             // One pixel of index 7 against a two-entry table, then a proper end of bitmap.
             f.compression = BI_RLE8, f.pixels = {0x01, 0x07, 0x00, 0x01};
         }),
         "colour index 7"},
    };
    for (const Case& c : cases) {
        Result<BmpImage> read = ReadBmp(c.bytes);
        ASSERT_FALSE(read) << c.name;
        EXPECT_NE(read.ErrorMessage().find(c.message), std::string::npos)
            << c.name << ": " << read.ErrorMessage();
    }
}

TEST(BmpFile, FilesOnDiskRoundTrip) {
    std::string path = (std::filesystem::temp_directory_path() / "gravimo-bmpfile-test.bmp").string();
    Bitmap picture = TestPicture(24);
    ASSERT_TRUE(WriteBmpFile(picture, path, {.topDown = true}));
    Result<BmpImage> read = ReadBmpFile(path);
    // The file is removed before any assertion, so a failure leaves nothing behind. Reading the
    // path again must then fail with the path in its message.
    std::filesystem::remove(path);
    ASSERT_TRUE(read) << read.ErrorMessage();
    EXPECT_EQ(PixelsOf(read->bitmap), PixelsOf(picture));
    Result<BmpImage> missing = ReadBmpFile(path);
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.ErrorMessage().find(path), std::string::npos);
}

// Every input kept in the fuzz corpus (seeds and crash reproducers) must be
// read or refused without a crash; seeds named valid_ or broken_ must also be
// accepted or refused as their names say.
TEST(BmpFile, ReplaysFuzzCorpus) {
    // The corpus lies under the source tree named by this variable, which must be set.
    const char* root = std::getenv("GRAVIMO_SOURCE_DIR");
    ASSERT_NE(root, nullptr);
    std::filesystem::path corpus = std::filesystem::path(root) / "fuzz/corpus/BmpReadFuzz";
    ASSERT_TRUE(std::filesystem::is_directory(corpus));
    // Files with other names need only be read or refused without crashing, which running ReadBmp
    // on each one checks.
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        std::ifstream in(entry.path(), std::ios::binary);
        Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Result<BmpImage> read = ReadBmp(bytes);
        std::string name = entry.path().filename().string();
        if (name.starts_with("valid_")) {
            EXPECT_TRUE(read) << name << ": " << read.ErrorMessage();
        }
        if (name.starts_with("broken_")) {
            EXPECT_FALSE(read) << name;
        }
    }
}

} // namespace
} // namespace win::gdi
