/*
 * Tests the DIB calls. GetDIBits and SetDIBits move pixels between bitmaps and caller bytes, and
 * SetDIBitsToDevice and StretchDIBits draw straight into a DC; unsupported headers and bad handles
 * must be refused. Info gives a BITMAPINFO with room for a two-entry colour table, and Header
 * fills its usual fields. HandMadeDib writes the 3 x 2 test picture as DIB bytes, so results are
 * compared byte for byte in both row orders at 24 and 32 bits.
 */
#include <gtest/gtest.h>

#include <vector>

#include "GdiTestUtil.h"
#include "platform/gdi/Gdi.h"

namespace win::gdi::test {
namespace {

// A BITMAPINFO with room for a two-entry colour table.
struct Info {
    BITMAPINFOHEADER header{};
    RGBQUAD colors[2]{};
    // The cast works because header and colors sit in the same order as BITMAPINFO's header and
    // colour table, so calls that read or write the table use colors.
    BITMAPINFO* get() { return reinterpret_cast<BITMAPINFO*>(this); }
};

// Sets only size, width, height, planes and bit count. Compression and the other fields stay zero,
// which is BI_RGB.
Info Header(int width, int height, int bits) {
    Info info;
    info.header.biSize = sizeof(BITMAPINFOHEADER);
    info.header.biWidth = width;
    info.header.biHeight = height;
    info.header.biPlanes = 1;
    info.header.biBitCount = static_cast<WORD>(bits);
    return info;
}

TEST(DibTest, GetDIBitsWithoutBitsFillsInTheHeader) {
    MemoryDc screen(1, 1);
    for (int bits : {32, 1}) {
        HBITMAP bitmap = CreateBitmap(5, 3, 1, static_cast<UINT>(bits), nullptr);
        // An all-zero header and null bits ask GetDIBits to describe the bitmap instead of copying
        // pixels.
        Info info = Header(0, 0, 0);
        EXPECT_NE(GetDIBits(screen.dc(), bitmap, 0, 0, nullptr, info.get(), DIB_RGB_COLORS), 0);
        EXPECT_EQ(info.header.biSize, sizeof(BITMAPINFOHEADER));
        EXPECT_EQ(info.header.biWidth, 5);
        EXPECT_EQ(info.header.biHeight, 3);
        EXPECT_EQ(info.header.biPlanes, 1);
        EXPECT_EQ(info.header.biBitCount, bits);
        EXPECT_EQ(info.header.biCompression, BI_RGB);
        // Image size is padded row bytes times height. At 32 bits, 5 pixels make 20-byte rows, so
        // 3 rows give 60. At 1 bit, 5 bits round up to a 4-byte row, so 3 rows give 12.
        EXPECT_EQ(info.header.biSizeImage, bits == 32 ? 60u : 12u);
        DeleteObject(bitmap);
    }
}

// 3 x 2 pixels, top row A B C, bottom row D E F.
const Pixels kPicture = {0x010203, 0x040506, 0x070809, 0x0A0B0C, 0x0D0E0F, 0x101112};

// The same picture as DIB bytes, written out by hand.
std::vector<uint8_t> HandMadeDib(int bits, bool bottomUp) {
    std::vector<uint8_t> top, bottom;
    if (bits == 24) {
        // Rows of 9 bytes padded to 12.
        top = {0x03, 0x02, 0x01, 0x06, 0x05, 0x04, 0x09, 0x08, 0x07, 0, 0, 0};
        bottom = {0x0C, 0x0B, 0x0A, 0x0F, 0x0E, 0x0D, 0x12, 0x11, 0x10, 0, 0, 0};
    } else {
        // 32-bit rows put a zero byte after each pixel, so both depths have 12-byte rows.
        top = {0x03, 0x02, 0x01, 0, 0x06, 0x05, 0x04, 0, 0x09, 0x08, 0x07, 0};
        bottom = {0x0C, 0x0B, 0x0A, 0, 0x0F, 0x0E, 0x0D, 0, 0x12, 0x11, 0x10, 0};
    }
    // A bottom-up DIB stores the bottom row first, so the two rows swap places.
    std::vector<uint8_t> bytes = bottomUp ? bottom : top;
    const std::vector<uint8_t>& second = bottomUp ? top : bottom;
    bytes.insert(bytes.end(), second.begin(), second.end());
    return bytes;
}

TEST(DibTest, RoundTripsThroughSetDIBitsAndGetDIBits) {
    MemoryDc screen(1, 1);
    for (int bits : {24, 32}) {
        for (bool bottomUp : {true, false}) {
            std::string name = std::to_string(bits) + (bottomUp ? " bottom-up" : " top-down");
            // A negative height marks the DIB as top-down, but it still has 2 rows.
            Info info = Header(3, bottomUp ? 2 : -2, bits);
            std::vector<uint8_t> bytes = HandMadeDib(bits, bottomUp);
            HBITMAP bitmap = CreateBitmap(3, 2, 1, 32, nullptr);
            EXPECT_EQ(SetDIBits(screen.dc(), bitmap, 0, 2, bytes.data(), info.get(), DIB_RGB_COLORS), 2)
                << name;
            EXPECT_TRUE(SamePixels(PixelsOf(BitmapOf(bitmap)), kPicture, 3)) << name;
            // out starts as 0xEE, so any padding byte GetDIBits left unwritten would break the
            // comparison.
            std::vector<uint8_t> out(bytes.size(), 0xEE);
            EXPECT_EQ(GetDIBits(screen.dc(), bitmap, 0, 2, out.data(), info.get(), DIB_RGB_COLORS), 2)
                << name;
            EXPECT_EQ(out, bytes) << name;
            DeleteObject(bitmap);
        }
    }
}

TEST(DibTest, ScanLinesCountFromTheBottomOfABottomUpDib) {
    MemoryDc screen(1, 1);
    HBITMAP bitmap = CreateBitmap(3, 2, 1, 32, nullptr);
    MemoryDc source(3, 2, kPicture);
    std::vector<uint8_t> full = HandMadeDib(32, true);
    Info info = Header(3, 2, 32);
    // Scan line 1 of a bottom-up DIB is the top row.
    std::vector<uint8_t> line(12);
    EXPECT_EQ(GetDIBits(screen.dc(), source.bitmap(), 1, 1, line.data(), info.get(), DIB_RGB_COLORS), 1);
    EXPECT_EQ(line, std::vector<uint8_t>(full.begin() + 12, full.end()));
    EXPECT_EQ(SetDIBits(screen.dc(), bitmap, 1, 1, line.data(), info.get(), DIB_RGB_COLORS), 1);
    EXPECT_TRUE(SamePixels(PixelsOf(BitmapOf(bitmap)), {0x010203, 0x040506, 0x070809, 0, 0, 0}, 3));
    // Lines past the end are not copied.
    EXPECT_EQ(GetDIBits(screen.dc(), source.bitmap(), 1, 5, full.data(), info.get(), DIB_RGB_COLORS), 1);
    DeleteObject(bitmap);
}

TEST(DibTest, OneBitDibsUseTheirColourTable) {
    MemoryDc screen(1, 1);
    // A 1-bit, 10-pixel row that is white at pixels 0, 8 and 9.
    MemoryDc mono(10, 1, {0xFFFFFF, 0, 0, 0, 0, 0, 0, 0, 0xFFFFFF, 0xFFFFFF}, 1);
    Info info = Header(10, 1, 1);
    std::vector<uint8_t> bits(4, 0xEE);
    EXPECT_EQ(GetDIBits(screen.dc(), mono.bitmap(), 0, 1, bits.data(), info.get(), DIB_RGB_COLORS), 1);
    // Bits are packed from the most significant end. Pixel 0 gives 0x80, and pixels 8 and 9 set
    // the top two bits of byte 1. Table entry 1 comes back with red 255.
    EXPECT_EQ(bits[0], 0x80);
    EXPECT_EQ(bits[1] & 0xC0, 0xC0);
    EXPECT_EQ(info.colors[1].rgbRed, 255);

    // Into a colour bitmap the table's colours are used.
    info.colors[0] = {0x30, 0x20, 0x10, 0}; // blue, green, red
    info.colors[1] = {0x00, 0x00, 0xFF, 0};
    HBITMAP colour = CreateBitmap(10, 1, 1, 32, nullptr);
    // Pixel 0's bit is set, so it takes entry 1. Pixel 1's bit is clear, so it takes entry 0.
    EXPECT_EQ(SetDIBits(screen.dc(), colour, 0, 1, bits.data(), info.get(), DIB_RGB_COLORS), 1);
    EXPECT_EQ(BitmapOf(colour).At(0, 0), 0xFF0000u);
    EXPECT_EQ(BitmapOf(colour).At(1, 0), 0x102030u);
    DeleteObject(colour);
}

TEST(DibTest, SetDIBitsToDeviceTakesTheSourceFromTheLowerLeftOfABottomUpDib) {
    std::vector<uint8_t> bytes = HandMadeDib(32, true);
    for (bool bottomUp : {true, false}) {
        std::vector<uint8_t> data = HandMadeDib(32, bottomUp);
        Info info = Header(3, bottomUp ? 2 : -2, 32);
        MemoryDc m(2, 1);
        // One row from (1, 0): the bottom row of a bottom-up DIB, the top row
        // of a top-down one.
        EXPECT_EQ(SetDIBitsToDevice(m.dc(), 0, 0, 2, 1, 1, 0, 0, 2, data.data(), info.get(), DIB_RGB_COLORS),
                  2);
        Pixels expected = bottomUp ? Pixels{0x0D0E0F, 0x101112} : Pixels{0x040506, 0x070809};
        EXPECT_TRUE(SamePixels(m.Read(), expected, 2)) << bottomUp;
    }
    // bits holding only scan line 1 (the top row): the bottom row stays.
    Info info = Header(3, 2, 32);
    MemoryDc m(3, 2);
    // bits starts at the second 12 bytes, the top row, with start scan 1 and one line. Only the
    // top DC row is drawn and 1 is returned.
    EXPECT_EQ(
        SetDIBitsToDevice(m.dc(), 0, 0, 3, 2, 0, 0, 1, 1, bytes.data() + 12, info.get(), DIB_RGB_COLORS), 1);
    EXPECT_TRUE(SamePixels(m.Read(), {0x010203, 0x040506, 0x070809, 0, 0, 0}, 3));
}

TEST(DibTest, StretchDIBitsDrawsUprightAndMirrors) {
    std::vector<uint8_t> bytes = HandMadeDib(24, true);
    Info info = Header(3, 2, 24);
    MemoryDc m(6, 2);
    SetStretchBltMode(m.dc(), COLORONCOLOR);
    // Stretching 3 to 6 wide doubles each pixel. The output is upright, top row first, although
    // the bytes store the bottom row first.
    EXPECT_EQ(
        StretchDIBits(m.dc(), 0, 0, 6, 2, 0, 0, 3, 2, bytes.data(), info.get(), DIB_RGB_COLORS, SRCCOPY), 2);
    const uint32_t a = 0x010203, b = 0x040506, c = 0x070809, d = 0x0A0B0C, e = 0x0D0E0F, f = 0x101112;
    EXPECT_TRUE(SamePixels(m.Read(), {a, a, b, b, c, c, d, d, e, e, f, f}, 6));
    MemoryDc mirrored(3, 2);
    // Source x 2 with width -3 reads each row from right to left.
    EXPECT_NE(StretchDIBits(mirrored.dc(), 0, 0, 3, 2, 2, 0, -3, 2, bytes.data(), info.get(), DIB_RGB_COLORS,
                            SRCCOPY),
              0);
    EXPECT_TRUE(SamePixels(mirrored.Read(), {c, b, a, f, e, d}, 3));
    // The raster operation applies as in StretchBlt.
    EXPECT_NE(StretchDIBits(mirrored.dc(), 0, 0, 3, 2, 2, 0, -3, 2, bytes.data(), info.get(), DIB_RGB_COLORS,
                            SRCINVERT),
              0);
    EXPECT_TRUE(SamePixels(mirrored.Read(), {0, 0, 0, 0, 0, 0}, 3));
}

TEST(DibTest, MalformedHeadersAndHandlesAreRefused) {
    MemoryDc m(2, 2);
    std::vector<uint8_t> bytes(64);
    HBITMAP bitmap = m.bitmap();
    struct Case {
        const char* name;
        Info info;
    };
    // Each header is valid except for one field: 2 planes, 8 bits, RLE compression, zero width, a
    // 12-byte header or a width of 1 << 20.
    Info planes = Header(2, 2, 32), depth = Header(2, 2, 8), rle = Header(2, 2, 32), empty = Header(0, 2, 32),
         huge = Header(1 << 20, 2, 32);
    planes.header.biPlanes = 2;
    rle.header.biCompression = BI_RLE8;
    Info shortHeader = Header(2, 2, 32);
    shortHeader.header.biSize = 12;
    Case cases[] = {{"planes", planes},
                    {"8 bits", depth},
                    {"compressed", rle},
                    {"empty", empty},
                    {"short header", shortHeader},
                    {"huge", huge}};
    // Each bad header must make all three calls return 0.
    for (Case& c : cases) {
        EXPECT_EQ(SetDIBits(m.dc(), bitmap, 0, 2, bytes.data(), c.info.get(), DIB_RGB_COLORS), 0) << c.name;
        EXPECT_EQ(GetDIBits(m.dc(), bitmap, 0, 2, bytes.data(), c.info.get(), DIB_RGB_COLORS), 0) << c.name;
        EXPECT_EQ(StretchDIBits(m.dc(), 0, 0, 2, 2, 0, 0, 2, 2, bytes.data(), c.info.get(), DIB_RGB_COLORS,
                                SRCCOPY),
                  0)
            << c.name;
    }
    Info good = Header(2, 2, 32);
    // The cases below cover a null DC, a DC handle passed as a bitmap, null bits and a null
    // header, and each must return 0.
    EXPECT_EQ(GetDIBits(nullptr, bitmap, 0, 2, bytes.data(), good.get(), DIB_RGB_COLORS), 0);
    EXPECT_EQ(
        GetDIBits(m.dc(), reinterpret_cast<HBITMAP>(m.dc()), 0, 2, bytes.data(), good.get(), DIB_RGB_COLORS),
        0);
    EXPECT_EQ(SetDIBits(m.dc(), bitmap, 0, 2, nullptr, good.get(), DIB_RGB_COLORS), 0);
    EXPECT_EQ(GetDIBits(m.dc(), bitmap, 0, 2, bytes.data(), nullptr, DIB_RGB_COLORS), 0);
    EXPECT_EQ(SetDIBitsToDevice(nullptr, 0, 0, 2, 2, 0, 0, 0, 2, bytes.data(), good.get(), DIB_RGB_COLORS),
              0);
    EXPECT_EQ(StretchDIBits(m.dc(), 0, 0, 2, 2, 0, 0, 2, 2, nullptr, good.get(), DIB_RGB_COLORS, SRCCOPY), 0);
}

} // namespace
} // namespace win::gdi::test
