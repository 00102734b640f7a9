#include "skin/data/Lzh.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "skin/data/LzhEncoder.h"

namespace skin {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes Decode(const Bytes& packed) {
    toolkit::TMemoryStream source;
    source.WriteBuffer(packed.data(), static_cast<int32_t>(packed.size()));
    toolkit::TMemoryStream dest;
    LzhDecompress(source, dest);
    return Bytes(dest.Memory(), dest.Memory() + dest.Size());
}

Bytes FromText(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

Bytes RandomBytes(size_t size, uint32_t seed) {
    std::mt19937 random(seed);
    Bytes bytes(size);
    for (uint8_t& b : bytes)
        b = static_cast<uint8_t>(random());
    return bytes;
}

// Rows of 24-bit pixels as in a skin picture: a vertical gradient, a
// darker frame and a few noisy pixels.
Bytes PictureLikeBytes(int width, int height) {
    Bytes bytes = FromText("BM");
    bytes.resize(54, 0);
    std::mt19937 random(5);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool frame = x == 0 || y == 0 || x == width - 1 || y == height - 1;
            const bool speck = random() % 50 == 0;
            const auto level = static_cast<uint8_t>(frame ? 40 : speck ? random() : 120 + y);
            bytes.insert(bytes.end(),
                         {level, static_cast<uint8_t>(level + 10), static_cast<uint8_t>(level / 2)});
        }
    }
    return bytes;
}

Bytes Repeat(const Bytes& unit, size_t times) {
    Bytes bytes;
    for (size_t i = 0; i < times; ++i)
        bytes.insert(bytes.end(), unit.begin(), unit.end());
    return bytes;
}

struct RoundTripCase {
    const char* name;
    Bytes data;
};

TEST(LzhTest, CompressedDataDecodesToTheInput) {
    std::string text;
    for (int i = 0; i < 400; ++i)
        text += "[Button" + std::to_string(i % 7) + "]\r\nImage=button.bmp\r\nTile=1\r\n";
    const RoundTripCase cases[] = {
        {"empty", {}},
        {"one byte", {0x42}},
        {"ring size of text", FromText(text.substr(0, 4096))},
        {"run of 60 bytes", Bytes(60, 0xAB)},
        {"runs of 60 bytes back to back", Repeat(Bytes(60, 0x11), 3)},
        {"runs longer than a match", Bytes(1000, 0)},
        {"leading spaces", FromText(std::string(5000, ' ') + "end")},
        {"ini text", FromText(text)},
        {"picture", PictureLikeBytes(120, 90)},
        {"random", RandomBytes(3000, 1)},
        // Enough symbols for the frequencies to be halved several times.
        {"long random", RandomBytes(200000, 2)},
        {"period longer than the ring", Repeat(RandomBytes(5000, 3), 4)},
    };
    for (const RoundTripCase& c : cases) {
        const Bytes packed = LzhCompress(c.data);
        ASSERT_GE(packed.size(), 4u);
        EXPECT_EQ(Decode(packed), c.data) << c.name;
    }
}

// Streams worked out by hand from the initial tree: symbol 256 (a match of
// three) has the code 10001100, symbol 313 (a match of sixty) 11000101,
// symbol 't' the code 00000000. Position 2000 is 1100111 (upper six bits 31)
// then 010000.
TEST(LzhTest, HandMadeStreamsDecode) {
    const struct {
        const char* name;
        Bytes packed;
        Bytes expected;
    } cases[] = {
        {"size 0 ignores what follows", {0, 0, 0, 0, 0xFF, 0x12}, {}},
        // Zero bits: 't', after which the tree's zero path leads to a match of
        // sixty at distance 1.
        {"cut after the header", {61, 0, 0, 0}, Bytes(61, 't')},
        {"cut after the header, one byte", {1, 0, 0, 0}, Bytes(1, 't')},
        {"match into the unwritten ring gives spaces", {3, 0, 0, 0, 0x8C, 0xCE, 0x80}, Bytes(3, ' ')},
        {"final match runs past the size", {1, 0, 0, 0, 0xC5, 0xCE, 0x80}, Bytes(60, ' ')},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Decode(c.packed), c.expected) << c.name;
}

// Arbitrary bits decode to something; what exactly was worked out with an
// independent, bit-at-a-time decoder. The stream is long enough for the
// frequencies to be halved twice, so this pins the whole adaptive model.
TEST(LzhTest, ArbitraryBitsDecodeToKnownOutput) {
    Bytes packed = {0x80, 0x1A, 0x06, 0x00}; // 400000
    uint32_t state = 12345;
    for (int i = 0; i < 60000; ++i) {
        state = state * 1103515245u + 12345u;
        packed.push_back(static_cast<uint8_t>(state >> 16));
    }
    const Bytes output = Decode(packed);
    uint64_t hash = 0xcbf29ce484222325u; // FNV-1a
    for (const uint8_t b : output)
        hash = (hash ^ b) * 0x100000001b3u;
    EXPECT_EQ(output.size(), 400026u);
    EXPECT_EQ(hash, 0x92acbb884d13d01bu);
}

TEST(LzhTest, SizeZeroReadsNothingAfterTheHeader) {
    toolkit::TMemoryStream source;
    source.WriteBuffer("\0\0\0\0\xFF", 5);
    toolkit::TMemoryStream dest;
    LzhDecompress(source, dest);
    EXPECT_EQ(source.Position(), 4);
    EXPECT_EQ(dest.Size(), 0);
}

TEST(LzhTest, UnpackUsesTheCallbacksAndCountsOutput) {
    const Bytes input = FromText("callbacks, callbacks, callbacks");
    const Bytes packed = LzhCompress(input);
    size_t readPos = 4;
    Bytes output;
    toolkit::TMemoryStream unused;
    TLZH lzh(unused, unused);
    lzh.Unpack(
        static_cast<uint32_t>(input.size()),
        [&](uint8_t* buffer, uint16_t count, uint16_t& actual) {
            actual = static_cast<uint16_t>(std::min<size_t>(count, packed.size() - readPos));
            std::copy_n(packed.begin() + static_cast<ptrdiff_t>(readPos), actual, buffer);
            readPos += actual;
        },
        [&](const uint8_t* buffer, uint16_t count, uint16_t& actual) {
            output.insert(output.end(), buffer, buffer + count);
            actual = count;
        });
    EXPECT_EQ(output, input);
    EXPECT_EQ(lzh.BytesWritten(), input.size());
}

class RefusingStream : public toolkit::TMemoryStream {
  public:
    int32_t Write(const void*, int32_t) override { return 0; }
};

TEST(LzhTest, OutputErrorReachesTheCaller) {
    const Bytes packed = LzhCompress(FromText("some text"));
    toolkit::TMemoryStream source;
    source.WriteBuffer(packed.data(), static_cast<int32_t>(packed.size()));
    RefusingStream dest;
    EXPECT_THROW(LzhDecompress(source, dest), toolkit::EWriteError);
}

} // namespace
} // namespace skin
