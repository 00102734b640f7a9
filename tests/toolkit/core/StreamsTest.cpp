/*
 * Tests TMemoryStream and TFileStream through their reads, writes, seeks, resizing, copying and
 * file round trips. Content reads a memory stream's whole buffer regardless of its position, and
 * StreamOf builds a rewound stream from text. The cases trace exact positions so that clamping and
 * zero-filling rules are pinned down.
 */
#include "toolkit/core/Streams.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace toolkit {
namespace {

std::string Content(TMemoryStream& stream) {
    return std::string(reinterpret_cast<const char*>(stream.Memory()), static_cast<size_t>(stream.Size()));
}

// The stream is rewound after writing, so the first Read starts at byte 0.
TMemoryStream StreamOf(const std::string& text) {
    TMemoryStream stream;
    stream.WriteBuffer(text.data(), static_cast<int32_t>(text.size()));
    stream.SetPosition(0);
    return stream;
}

TEST(StreamsTest, MemoryStreamReadsWritesAndSeeks) {
    TMemoryStream stream = StreamOf("abcdef");
    char buffer[8] = {};
    EXPECT_EQ(stream.Read(buffer, 4), 4);
    EXPECT_EQ(std::string(buffer, 4), "abcd");
    // Four of the six bytes were already read, so only 2 remain.
    EXPECT_EQ(stream.Read(buffer, 8), 2); // only what is left
    EXPECT_EQ(stream.Read(buffer, 8), 0);

    // Six bytes minus 2 from the end gives 4, then minus 1 from the current position gives 3.
    // Writing four bytes at 3 replaces "def" and extends the size to 7.
    EXPECT_EQ(stream.Seek(-2, soEnd), 4);
    EXPECT_EQ(stream.Seek(-1, soCurrent), 3);
    stream.WriteBuffer("XYZW", 4); // overwrites and grows
    EXPECT_EQ(Content(stream), "abcXYZW");
    EXPECT_EQ(stream.Position(), 7);

    stream.SetPosition(10); // writing past the end fills the gap with zeros
    stream.WriteBuffer("!", 1);
    EXPECT_EQ(Content(stream), std::string("abcXYZW\0\0\0!", 11));

    // A negative position is accepted by Seek, but Read then moves nothing.
    stream.SetPosition(-3);
    EXPECT_EQ(stream.Read(buffer, 1), 0);
}

// Shrinking to 3 pulls position 5 down to 3. Growing to 5 zero-fills the new bytes and leaves the
// position at 3.
TEST(StreamsTest, SetSizeAndClear) {
    TMemoryStream stream = StreamOf("abcdef");
    stream.SetPosition(5);
    stream.SetSize(3);
    EXPECT_EQ(Content(stream), "abc");
    EXPECT_EQ(stream.Position(), 3);
    stream.SetSize(5);
    EXPECT_EQ(Content(stream), std::string("abc\0\0", 5));
    stream.Clear();
    EXPECT_EQ(stream.Size(), 0);
    EXPECT_EQ(stream.Position(), 0);
}

// Only 3 bytes exist, so ReadBuffer for 4 throws, while a count of 0 reads nothing and does not
// throw.
TEST(StreamsTest, ShortReadOrWriteThrows) {
    TMemoryStream stream = StreamOf("abc");
    char buffer[4];
    try {
        stream.ReadBuffer(buffer, 4);
        FAIL() << "no exception";
    } catch (const EReadError& e) {
        EXPECT_STREQ(e.what(), "Stream read error");
    }
    EXPECT_NO_THROW(stream.ReadBuffer(buffer, 0));

    // Write reports half the requested count, which makes WriteBuffer throw EWriteError.
    struct FullStream : TMemoryStream {
        int32_t Write(const void*, int32_t count) override { return count / 2; }
    } full;
    try {
        full.WriteBuffer("abcd", 4);
        FAIL() << "no exception";
    } catch (const EWriteError& e) {
        EXPECT_STREQ(e.what(), "Stream write error");
    }
}

// A count of 0 rewinds the source, so position 7 is ignored. From position 8 only 2 bytes remain,
// so copying 5 throws EReadError.
TEST(StreamsTest, CopyFrom) {
    TMemoryStream source = StreamOf("0123456789");
    TMemoryStream dest;

    source.SetPosition(7);
    EXPECT_EQ(dest.CopyFrom(source, 0), 10); // 0: the whole source, from its start
    EXPECT_EQ(Content(dest), "0123456789");

    dest.Clear();
    source.SetPosition(2);
    EXPECT_EQ(dest.CopyFrom(source, 3), 3); // from the source's position
    EXPECT_EQ(Content(dest), "234");
    EXPECT_EQ(source.Position(), 5);

    source.SetPosition(8);
    EXPECT_THROW(dest.CopyFrom(source, 5), EReadError);
}

// The process id in the file name keeps concurrently running test processes from sharing one file.
TEST(StreamsTest, LoadAndSaveThroughStreamsAndFiles) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("streams-test-" + std::to_string(::getpid()) + ".bin");
    TMemoryStream original = StreamOf(std::string("bytes\0and more", 14));
    original.SaveToFile(path.string());

    // LoadFromFile replaces the earlier "old" bytes and leaves the position at 0.
    TMemoryStream loaded;
    loaded.WriteBuffer("old", 3);
    loaded.LoadFromFile(path.string());
    EXPECT_EQ(Content(loaded), Content(original));
    EXPECT_EQ(loaded.Position(), 0);

    {
        TFileStream file(path.string(), fmOpenReadWrite);
        EXPECT_EQ(file.Size(), 14);
        file.Seek(-4, soEnd);
        char tail[4];
        file.ReadBuffer(tail, 4);
        EXPECT_EQ(std::string(tail, 4), "more");
        // Reading the tail left the position at 14, and truncating to 5 moves it back to 5.
        file.SetSize(5);
        EXPECT_EQ(file.Size(), 5);
        EXPECT_EQ(file.Position(), 5);
        TMemoryStream copy;
        // LoadFromStream rewinds the file itself, so the copy holds all five remaining bytes.
        copy.LoadFromStream(file);
        EXPECT_EQ(Content(copy), "bytes");
    }
    std::filesystem::remove(path);

    EXPECT_THROW(TFileStream(path.string(), fmOpenRead), EFOpenError);
    EXPECT_THROW(TFileStream((path / "inside-a-missing-folder").string(), fmCreate), EFCreateError);
}

} // namespace
} // namespace toolkit
