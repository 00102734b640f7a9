/*
 * Tests TQuickIni, which parses INI-style text into trimmed lines and section headers and answers
 * lookups by section and key. Each fixture test loads kSample in SetUp and then checks how lookups
 * resolve. A section name and a key are matched without regard to case. The first occurrence of a
 * section, and the first line of a key within it, decide the answer. An empty or unparsable value
 * yields the caller's default. The other tests load their own text to cover integer conversion,
 * loading from a stream's position, the retained Lines and Sections, and text with no section
 * header.
 */
#include "skin/data/WinSkinIni.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace skin {
namespace {

// Covers CRLF, lone LF and lone CR line ends, comment lines, padding around keys and values,
// malformed lines, duplicate keys and sections, bracket padding, an empty section and an embedded
// NUL.
constexpr char kSample[] = "; a skin description\r\n"
                           "[Personality]\r\n"
                           "TextAlignment=\r\n"
                           "  Alpha  =  254  \r\n"
                           "LeftShift=-6\n"
                           "Mask=0x1F\r"
                           "Hex=$ff\r\n"
                           "NormalColour2=59 97 131\r\n"
                           "Quoted=\"a;b\" ; not a comment\r\n"
                           "a line without equals\r\n"
                           "=no key\r\n"
                           "Dup=\r\n"
                           "Dup=second\r\n"
                           "Name=x=y\r\n"
                           "\t[MENUITEM]  \r\n"
                           "IMAGE=menuborder.bmp\r\n"
                           "   ;Image=commented.bmp\r\n"
                           "[Personality]\r\n"
                           "Late=never seen\r\n"
                           "[ Spaced ]\r\n"
                           "Key=spaced value\r\n"
                           "[Empty]\r\n"
                           "[Last]\r\n"
                           "Key=last\0"
                           "Hidden=after the NUL\r\n";

class WinSkinIniTest : public ::testing::Test {
  protected:
    // The explicit length keeps the embedded NUL and the text after it inside the std::string.
    // Only then is it TQuickIni itself, rather than the const char* constructor, that stops at the
    // NUL.
    void SetUp() override { ini.LoadFromText(std::string(kSample, sizeof(kSample) - 1)); }
    TQuickIni ini;
};

// Every lookup passes "default", so an expected "default" means the key was not found or its value
// was empty.
TEST_F(WinSkinIniTest, ReadString) {
    const struct {
        const char* section;
        const char* key;
        const char* expected;
    } cases[] = {
        {"Personality", "TextAlignment", "default"}, // empty value
        {"Personality", "alpha", "254"},             // trimmed key, value
        {"personality", "ALPHA", "254"},             // section and key case
        {"Personality", "LeftShift", "-6"},          // lone LF ends a line
        {"Personality", "Mask", "0x1F"},             // lone CR ends a line
        {"Personality", "NormalColour2", "59 97 131"},
        {"Personality", "Quoted", "\"a;b\" ; not a comment"},
        {"Personality", "Dup", "default"}, // the first line of a key decides
        {"Personality", "Name", "x=y"},    // split at the first "="
        {"Personality", "", "default"},    // an empty key never matches
        {"Personality", "a line without equals", "default"},
        {"Personality", "Late", "default"},  // second occurrence of a section
        {"Personality", "Image", "default"}, // belongs to the next section
        {"MenuItem", "Image", "menuborder.bmp"},
        {"MENUITEM", "image", "menuborder.bmp"},
        {"Spaced", "Key", "default"}, // spaces inside the brackets count
        {" Spaced ", "Key", "spaced value"},
        {"Empty", "Key", "default"},
        {"Last", "Key", "last"},
        {"Last", "Hidden", "default"}, // a NUL ends the text
        {"Missing", "Key", "default"},
        {"Personality", " Alpha", "default"}, // the requested key is not trimmed
    };
    // Streaming section/key into the failure message shows which row of the table failed.
    for (const auto& c : cases) {
        EXPECT_EQ(ini.ReadString(c.section, c.key, "default"), c.expected) << c.section << "/" << c.key;
    }
}

// Mask and Hex show the two hexadecimal prefixes, 0x1F giving 31 and $ff giving 255. An empty
// value, a space-separated list, a quoted string and a missing key all fall back to -1.
TEST_F(WinSkinIniTest, ReadInteger) {
    const struct {
        const char* key;
        int32_t expected;
    } cases[] = {
        {"Alpha", 254},        {"LeftShift", -6},     {"Mask", 31},   {"Hex", 255},
        {"TextAlignment", -1}, {"NormalColour2", -1}, {"Quoted", -1}, {"Missing", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ini.ReadInteger("Personality", c.key, -1), c.expected) << c.key;
}

// Each value is loaded into a fresh TQuickIni under [S] as key K. The default 7 marks a rejected
// value, since no accepted input here converts to 7. Decimal accepts a sign and leading zeros
// within the int32 range. Hexadecimal accepts up to 32 bits, so 0xFFFFFFFF gives -1, and it
// rejects a sign.
TEST(WinSkinIniNumbersTest, ConvertsLikeTheRuntime) {
    const struct {
        const char* value;
        int32_t expected;
    } cases[] = {
        {"0", 0},
        {"+12", 12},
        {"-2147483648", INT32_MIN},
        {"2147483647", INT32_MAX},
        {"2147483648", 7},  // out of range
        {"-2147483649", 7}, // out of range
        {"0X7fffFFFF", INT32_MAX},
        {"0xFFFFFFFF", -1}, // hexadecimal gives the 32-bit pattern
        {"0x100000000", 7},
        {"0x", 7}, // too short to be hexadecimal
        {"$", 7},
        {"0xG1", 7},
        {"-0x10", 7},
        {"12a", 7},
        {"1 2", 7},
        {"-", 7},
        {"0012", 12},
    };
    for (const auto& c : cases) {
        TQuickIni ini;
        ini.LoadFromText(std::string("[S]\nK=") + c.value + "\n");
        EXPECT_EQ(ini.ReadInteger("S", "K", 7), c.expected) << c.value;
    }
}

// Comment lines are dropped and each kept line is trimmed at both ends but not inside. Lines[2] is
// the third kept line after "[Personality]" and "TextAlignment=". Sections lists all six headers,
// including the repeated Personality. ReadSections replaces the vector's old contents and returns
// the names without brackets or padding.
TEST_F(WinSkinIniTest, KeepsRetainedLinesAndSections) {
    EXPECT_EQ(ini.Lines.front(), "[Personality]");
    EXPECT_EQ(ini.Lines[2], "Alpha  =  254");
    EXPECT_EQ(ini.Lines.back(), "Key=last");
    ASSERT_EQ(ini.Sections.size(), 6u);
    EXPECT_EQ(ini.Sections[1].Text, "[MENUITEM]");
    EXPECT_EQ(ini.Lines[static_cast<size_t>(ini.Sections[1].LineIndex)], "[MENUITEM]");

    std::vector<std::string> names = {"stale"};
    ini.ReadSections(names);
    EXPECT_EQ(names, (std::vector<std::string>{"Personality", "MENUITEM", "Personality", "Spaced", "Empty",
                                               "Last"}));
}

// Position 9 skips the 7 characters of "skipped" plus CRLF, so loading starts at "[A]".
TEST(WinSkinIniLoadTest, LoadsFromTheStreamPosition) {
    toolkit::TMemoryStream stream;
    const std::string text = "skipped\r\n[A]\r\nK=1\r\n";
    stream.WriteBuffer(text.data(), static_cast<int32_t>(text.size()));
    stream.SetPosition(9);
    TQuickIni ini;
    ini.LoadFromStream(&stream);
    EXPECT_EQ(ini.Lines, (std::vector<std::string>{"[A]", "K=1"}));

    // A null stream leaves the loaded text in place, while a stream positioned at its end loads
    // empty text and clears everything.
    ini.LoadFromStream(nullptr); // no stream: unchanged
    EXPECT_EQ(ini.ReadInteger("A", "K", 0), 1);

    stream.SetPosition(stream.Size()); // an empty text replaces the old one
    ini.LoadFromStream(&stream);
    EXPECT_TRUE(ini.Lines.empty());
    EXPECT_EQ(ini.ReadInteger("A", "K", 0), 0);
}

// Lines before the first header belong to no section, so even a lookup with an empty section name
// returns the default.
TEST(WinSkinIniLoadTest, TextWithoutSectionsAnswersDefaults) {
    TQuickIni ini;
    ini.LoadFromText("Key=value\r\nOther=1\r\n");
    EXPECT_EQ(ini.Lines.size(), 2u);
    EXPECT_EQ(ini.ReadString("", "Key", "def"), "def");
    std::vector<std::string> names;
    ini.ReadSections(names);
    EXPECT_TRUE(names.empty());
}

} // namespace
} // namespace skin
