/*
 * Checks TSkinReader, which unpacks an LZH-packed skin file and splits it into a header, a lowered
 * list of entry names, a table of sizes and one data block. It then hands out entries by whole
 * name or by part of a name. The helpers here build the unpacked layout byte by byte and pack it,
 * so that files with wrong versions, too many entries, or sizes running past the data can be fed
 * in. A MessageWatch held by the fixture catches every message the reader shows. Several tests
 * check that a refused file leaves the previous directory in place.
 */
#include "skin/data/SkinRead.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "skin/data/LzhEncoder.h"
#include "skin/data/SkinMessage.h"
#include "skin/data/SkinWrite.h"

namespace skin {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes FromText(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

std::string Content(toolkit::TMemoryStream& stream) {
    return std::string(reinterpret_cast<const char*>(stream.Memory()), static_cast<size_t>(stream.Size()));
}

// Appends value least significant byte first, the four-byte little-endian word used throughout the
// layout.
void PutWord(Bytes& out, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// An uncompressed skin file laid out by hand, so that damaged ones can be made too.
Bytes RawContent(const std::string& names, const std::vector<uint32_t>& sizes, const std::string& data,
                 uint32_t version = kSkinFileVersion, uint32_t namesLength = UINT32_MAX) {
    // Layout: version, length of the name list, two unused words, the name bytes, one size word
    // per entry, then all entry data back to back. namesLength defaults to the real length; any
    // other value lets the header disagree with the names.
    Bytes out;
    PutWord(out, version);
    PutWord(out, namesLength == UINT32_MAX ? static_cast<uint32_t>(names.size()) : namesLength);
    PutWord(out, 0x12345678); // the unused words hold anything
    PutWord(out, 0xDEADBEEF);
    out.insert(out.end(), names.begin(), names.end());
    for (const uint32_t size : sizes)
        PutWord(out, size);
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

// LoadFromStream takes packed input, so every hand-made layout is compressed before use.
toolkit::TMemoryStream Packed(const Bytes& content) {
    const Bytes packed = LzhCompress(content);
    toolkit::TMemoryStream stream;
    stream.WriteBuffer(packed.data(), static_cast<int32_t>(packed.size()));
    return stream;
}

// Counts the messages shown while it lives.
class MessageWatch {
  public:
    // Installs a recording handler and keeps the previous one, which the destructor puts back, so
    // messages are caught only while the watch lives.
    MessageWatch() {
        previous_ = SetSkinMessageHandler([this](const std::string& text) { shown.push_back(text); });
    }
    ~MessageWatch() { SetSkinMessageHandler(previous_); }
    std::vector<std::string> shown;

  private:
    SkinMessageHandler previous_;
};

class SkinReadTest : public ::testing::Test {
  protected:
    // Skin.INI and FrameTop.bmp test that names are lowered; frametop.bmp appears twice to test
    // which of two equal names wins.
    void LoadSample() {
        toolkit::TMemoryStream file;
        WriteSkinFile({{"Skin.INI", FromText("[Personality]\r\n")},
                       {"FrameTop.bmp", FromText("BM-top")},
                       {"menu item.bmp", FromText("BM-menu")},
                       {"frametop.bmp", FromText("BM-second")}},
                      file);
        ASSERT_TRUE(reader.LoadFromStream(file));
    }

    TSkinReader reader;
    toolkit::TMemoryStream entry;
    MessageWatch messages;
};

// The ini text is 15 bytes and BM-menu is 7; the data block is the total of all four entries, 15 +
// 6 + 7 + 9 = 37.
TEST_F(SkinReadTest, LoadsTheDirectory) {
    LoadSample();
    EXPECT_EQ(reader.Count, 4);
    EXPECT_EQ(reader.Names,
              (std::vector<std::string>{"skin.ini", "frametop.bmp", "menu item.bmp", "frametop.bmp"}));
    EXPECT_EQ(reader.Sizes[0], 15u);
    EXPECT_EQ(reader.Sizes[2], 7u);
    EXPECT_EQ(reader.Header[0], kSkinFileVersion);
    EXPECT_EQ(reader.Data.Size(), 15 + 6 + 7 + 9);
    EXPECT_TRUE(messages.shown.empty());
}

// Each case first writes stale into entry, so ReadFile must replace the contents rather than
// append, and must rewind to position 0. A name without its extension, or an empty name, leaves
// entry empty.
TEST_F(SkinReadTest, ReadFileMatchesWholeNamesIgnoringCase) {
    LoadSample();
    const struct {
        const char* name;
        const char* content;
    } cases[] = {
        {"FrameTop.bmp", "BM-top"}, // the first of two equal names
        {"MENU ITEM.BMP", "BM-menu"}, {"skin.ini", "[Personality]\r\n"}, {"frametop", ""}, {"", ""},
    };
    for (const auto& c : cases) {
        entry.WriteBuffer("stale", 5);
        reader.ReadFile(c.name, entry);
        EXPECT_EQ(Content(entry), c.content) << c.name;
        EXPECT_EQ(entry.Position(), 0);
    }
}

// FindFile takes a lowered name containing the part, so "u i" finds menu item.bmp. The part itself
// is not lowered, so .INI matches nothing, and neither does an empty part; with no match, fullName
// stays as passed and entry ends empty.
TEST_F(SkinReadTest, FindFileMatchesPartsOfLowerCaseNames) {
    LoadSample();
    const struct {
        const char* part;
        const char* fullName;
        const char* content;
    } cases[] = {
        {".ini", "skin.ini", "[Personality]\r\n"},
        {"top", "frametop.bmp", "BM-top"},
        {"u i", "menu item.bmp", "BM-menu"},
        {".INI", "unchanged", ""}, // the part is not lowered
        {"", "unchanged", ""},
    };
    for (const auto& c : cases) {
        std::string fullName = "unchanged";
        reader.FindFile(c.part, entry, fullName);
        EXPECT_EQ(fullName, c.fullName) << c.part;
        EXPECT_EQ(Content(entry), c.content) << c.part;
        EXPECT_EQ(entry.Position(), 0);
    }
}

// Lines end at CR LF, at a lone LF or at a lone CR, and LF followed by CR is two breaks with an
// empty line between. A final terminator adds no empty name, a NUL byte ends the list, and bytes
// above 127 pass through unlowered.
TEST_F(SkinReadTest, NameListSplitsIntoLines) {
    const struct {
        const char* names;
        size_t length;
        std::vector<std::string> expected;
    } cases[] = {
        {"A.bmp\r\nB.bmp", 12, {"a.bmp", "b.bmp"}},
        {"a\r\nb\r\n", 6, {"a", "b"}},
        {"a\r\n\r\nb\r\n", 8, {"a", "", "b"}},
        {"a\nb\rc", 5, {"a", "b", "c"}},
        {"a\n\rb", 4, {"a", "", "b"}},
        {"a\0b\r\n", 5, {"a"}},
        {"", 0, {}},
        {"\xC6\xA4\xB7\xF4 X.bmp", 10, {"\xC6\xA4\xB7\xF4 x.bmp"}}, // code page bytes stay as they are
    };
    for (const auto& c : cases) {
        // The string is built with an explicit length so that an embedded NUL stays in it.
        const std::string names(c.names, c.length);
        toolkit::TMemoryStream file =
            Packed(RawContent(names, std::vector<uint32_t>(c.expected.size(), 0), ""));
        ASSERT_TRUE(reader.LoadFromStream(file));
        EXPECT_EQ(reader.Names, c.expected) << names;
        EXPECT_EQ(reader.Count, static_cast<int32_t>(c.expected.size()));
    }
}

// A file of another version fails to load, shows the message once, and leaves the directory from
// LoadSample intact. The second half shows that undecodable input is handled the same way and adds
// one more message.
TEST_F(SkinReadTest, OlderVersionShowsTheMessageOnceAndKeepsTheReader) {
    LoadSample();
    toolkit::TMemoryStream old = Packed(RawContent("x.bmp\r\n", {1}, "x", 10000));
    EXPECT_FALSE(reader.LoadFromStream(old));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0], "This is Older Skin File\rPlease update to new version !");
    EXPECT_EQ(reader.Count, 4);
    EXPECT_EQ(reader.Names[0], "skin.ini");
    EXPECT_EQ(reader.Header[0], kSkinFileVersion);

    // Not an LZH stream at all: garbage decodes to something of another version.
    toolkit::TMemoryStream garbage;
    garbage.WriteBuffer("\x40\0\0\0garbage", 11);
    EXPECT_FALSE(reader.LoadFromStream(garbage));
    EXPECT_EQ(messages.shown.size(), 2u);
}

// 1001 entries load and 1002 are refused, without a message. Since the refused file changes
// nothing, Count still reads 1001 and e1000 from the accepted file still holds its one byte p.
TEST_F(SkinReadTest, EntryTableHoldsAtMost1001Entries) {
    LoadSample();
    for (const int count : {1001, 1002}) {
        std::string names;
        for (int i = 0; i < count; ++i)
            names += "e" + std::to_string(i) + "\r\n";
        std::vector<uint32_t> sizes(static_cast<size_t>(count), 1);
        toolkit::TMemoryStream file =
            Packed(RawContent(names, sizes, std::string(static_cast<size_t>(count), 'p')));
        const bool loaded = reader.LoadFromStream(file);
        EXPECT_EQ(loaded, count == 1001);
        EXPECT_EQ(reader.Count, loaded ? count : 1001); // a refused file changes nothing
    }
    EXPECT_TRUE(messages.shown.empty());
    reader.ReadFile("e1000", entry);
    EXPECT_EQ(Content(entry), "p");
}

// Every case still loads. Where a size runs past the data, that entry and all after it read as
// empty: with sizes 2, 50, 1 over AAbc, a gets AA while b and c come back empty. A size near 4 GB
// does not wrap around to earlier bytes, and a name length beyond the file takes only the names
// present.
TEST_F(SkinReadTest, DamagedFilesNeverReadPastTheData) {
    const struct {
        const char* name;
        Bytes content;
        std::vector<std::string> names;
        std::vector<std::string> payloads; // of the entries, in order
    } cases[] = {
        {"size past the data",
         RawContent("a\r\nb\r\nc\r\n", {2, 50, 1}, "AAbc"),
         {"a", "b", "c"},
         {"AA", "", ""}},
        {"huge size", RawContent("a\r\nb\r\n", {0xFFFFFFF0, 1}, "Ab"), {"a", "b"}, {"", ""}},
        {"name list longer than the file",
         RawContent("a\r\nb", {}, "", kSkinFileVersion, 5000),
         {"a", "b"},
         {"", ""}},
        {"size table cut short",
         Bytes{0x20, 0x4E, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'a', '\r', '\n', 7},
         {"a"},
         {""}},
        {"header only", Bytes{0x20, 0x4E, 0, 0}, {}, {}},
    };
    for (const auto& c : cases) {
        toolkit::TMemoryStream file = Packed(c.content);
        ASSERT_TRUE(reader.LoadFromStream(file)) << c.name;
        EXPECT_EQ(reader.Names, c.names) << c.name;
        for (size_t i = 0; i < c.payloads.size(); ++i) {
            reader.ReadFile(c.names[i], entry);
            EXPECT_EQ(Content(entry), c.payloads[i]) << c.name << " entry " << i;
        }
    }
}

// The size declared at the start is checked before decoding: the load fails, shows no message and
// keeps the four entries already loaded.
TEST_F(SkinReadTest, AnAbsurdDeclaredSizeIsRefusedBeforeDecoding) {
    LoadSample();
    toolkit::TMemoryStream huge;
    huge.WriteBuffer("\xF0\xFF\xFF\xFF\0\0\0\0", 8); // claims almost 4 GB of skin file
    EXPECT_FALSE(reader.LoadFromStream(huge));
    EXPECT_EQ(reader.Count, 4) << "a refused file changes nothing";
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace
} // namespace skin
