// The fuzz corpora of the colour text and of whole skin loads (seeds and any
// crash reproducers kept there) must run through without failing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "skin/data/LzhEncoder.h"
#include "skin/data/SkinColourText.h"
#include "skin/data/SkinMessage.h"
#include "skin/data/WinSkinData.h"

namespace {

// Reads every file in the named corpus directory under the source root. When the root environment
// variable is unset it returns an empty list, and each test's ASSERT then fails.
std::vector<std::vector<uint8_t>> Corpus(const char* name) {
    const char* root = std::getenv("GRAVIMO_SOURCE_DIR");
    std::vector<std::vector<uint8_t>> inputs;
    if (!root) return inputs;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(root) / "fuzz/corpus" / name)) {
        std::ifstream in(entry.path(), std::ios::binary);
        inputs.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return inputs;
}

TEST(SkinCorpus, ColourTextsGiveColours) {
    auto inputs = Corpus("SkinColourTextFuzz");
    ASSERT_FALSE(inputs.empty());
    for (const auto& input : inputs) {
        std::string_view text(reinterpret_cast<const char*>(input.data()), input.size());
        // The default has its top byte set, so this check fails any input for which the default is
        // returned rather than a parsed colour.
        EXPECT_EQ(skin::ColourFromText(text, 0xFF000000) >> 24, 0u) << text;
    }
}

TEST(SkinCorpus, SkinContentsLoad) {
    auto inputs = Corpus("SkinDataLoadFuzz");
    ASSERT_FALSE(inputs.empty());
    // A no-op handler silences skin messages during the loads, and the previous handler is
    // restored after the loop.
    skin::SkinMessageHandler previous = skin::SetSkinMessageHandler([](const std::string&) {});
    for (const auto& input : inputs) {
        // Corpus entries are raw skin contents, so they are packed with LzhCompress to form the
        // file that LoadSkinFrom expects.
        std::vector<uint8_t> packed = skin::LzhCompress(input);
        toolkit::TMemoryStream file;
        file.WriteBuffer(packed.data(), static_cast<int32_t>(packed.size()));
        skin::TSkinData data;
        if (data.LoadSkinFrom(file)) {
            // Loads that fail are allowed, but any load that succeeds must have at least three
            // system buttons.
            EXPECT_GE(data.SysButtons.size(), 3u);
        }
    }
    skin::SetSkinMessageHandler(previous);
}

} // namespace
