/*
 * Checks the settings of a TSkinData that has loaded no skin, its per-window skinning decision,
 * its skin-file property, and drawing text through it. The decision tests preset the caller's
 * flag, run DoFormSkin, and look at the flag afterwards, with and without an OnFormSkin handler.
 * The file tests give each process a folder in the temporary directory and write a skin built in
 * memory there. They then point SetSkinFile at it, so loading goes from a path through SkinStream
 * into the element model. The last test draws into a memory device context and compares the result
 * with DrawText.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <unistd.h>

#include "platform/gdi/Gdi.h"
#include "platform/text/Text.h"
#include "skin/data/WinSkinData.h"
#include "tests/skin/data/SkinFixture.h"

namespace {

using skin::TSkinData;
using skintest::SkinFiles;

// A fresh object has loaded nothing, so Loading starts at 1; the file tests below show a
// successful load bringing it to 0.
TEST(SkinDataDefaults, MatchAFreshComponent) {
    TSkinData data;
    EXPECT_FALSE(data.Active);
    EXPECT_EQ(data.DisableTag, 99);
    EXPECT_TRUE(data.SkinControls.Contains(skin::xcMainMenu));
    EXPECT_TRUE(data.SkinControls.Contains(skin::xcSystemMenu));
    EXPECT_FALSE(data.SkinControls.Contains(skin::xcFastReport));
    // 0x3FFFF has exactly its low eighteen bits set.
    EXPECT_EQ(data.SkinControls.Bits(), 0x3FFFFu); // 19 kinds, all but the last
    EXPECT_EQ(data.SkinFormtype, skin::TSkinFormType::sfMainform);
    EXPECT_TRUE(data.MenuUpdate);
    EXPECT_EQ(data.Version(), "2.69.9.27");
    EXPECT_EQ(data.Loading, 1);
    // The 96 mapping strings are checked by position, so reordering the table breaks these indices
    // even if its contents stay the same.
    ASSERT_EQ(data.Skin3rd.size(), 96u);
    EXPECT_EQ(data.Skin3rd.front(), "TComboboxex=combobox");
    EXPECT_EQ(data.Skin3rd[24], "TLMDGroupBox=Groupbox");
    EXPECT_EQ(data.Skin3rd[31], "TLMDGROUPBOX=Panel");
    EXPECT_EQ(data.Skin3rd.back(), "TOVCDBNUMERICFIELD=Edit");
}

TEST(SkinDataMenuImages, AreFourMonochromeGlyphsOnWhite) {
    TSkinData data;
    const skin::TSkinImageList& images = data.MenuImages;
    ASSERT_EQ(images.Count(), 4);
    EXPECT_EQ(images.TransparentColour, win::RGB(255, 255, 255));
    // Each glyph must be a 16 by 16 monochrome bitmap with more than eight black pixels and a
    // white top-left corner, the same white as TransparentColour.
    for (const win::gdi::Bitmap& image : images.Images) {
        ASSERT_EQ(image.Width(), 16);
        ASSERT_EQ(image.Height(), 16);
        EXPECT_TRUE(image.IsMono());
        int black = 0;
        for (uint32_t pixel : image.Pixels())
            black += pixel == win::gdi::kMonoBlack ? 1 : 0;
        EXPECT_GT(black, 8);
        EXPECT_EQ(image.At(0, 0), win::gdi::kMonoWhite);
    }
    // 16 * 4 + 4 is offset 68 of the 256 pixels; the maximize and minimize glyphs must differ
    // there, so they cannot be the same picture.
    EXPECT_NE(images.Images[skin::kMenuImageMaximize].Pixels()[16 * 4 + 4],
              images.Images[skin::kMenuImageMinimize].Pixels()[16 * 4 + 4]);
}

// One DoFormSkin case: the class name passed in, whether xcFastReport is added to SkinControls
// first, and the flag expected afterwards.
struct FormSkinCase {
    const char* className;
    bool fastReport;
    bool expected; // with the caller's preset true
};

class DoFormSkin : public testing::TestWithParam<FormSkinCase> {};

// doSkin starts true, so the only possible change is DoFormSkin clearing it.
TEST_P(DoFormSkin, RefusesMonthCalendarsAndFastReportWindowsWhenAsked) {
    TSkinData data;
    if (GetParam().fastReport) data.SkinControls.Include(skin::xcFastReport);
    bool doSkin = true;
    data.DoFormSkin(GetParam().className, doSkin);
    EXPECT_EQ(doSkin, GetParam().expected);
}

// SysMonthCal32 is refused whether or not xcFastReport is set, and TfrPreview only when it is set.
// The lower-case tfrPreview passes, so the name compare is case-sensitive, and any other class
// keeps true.
INSTANTIATE_TEST_SUITE_P(
    Cases, DoFormSkin,
    testing::Values(FormSkinCase{"SysMonthCal32", false, false}, FormSkinCase{"SysMonthCal32", true, false},
                    FormSkinCase{"TfrPreview", true, false}, FormSkinCase{"TfrPreview", false, true},
                    FormSkinCase{"tfrPreview", true, true}, FormSkinCase{"TForm1", true, true}));

// With OnFormSkin set, the handler's answer stands: it flips false to true for SysMonthCal32, and
// nothing clears it again afterwards. The handler receives the object itself as sender and the
// class name unchanged.
TEST(DoFormSkinHandler, AloneDecides) {
    TSkinData data;
    std::string asked;
    data.OnFormSkin = [&](TSkinData& sender, const std::string& name, bool& doSkin) {
        EXPECT_EQ(&sender, &data);
        asked = name;
        doSkin = !doSkin;
    };
    bool doSkin = false;
    data.DoFormSkin("SysMonthCal32", doSkin);
    EXPECT_TRUE(doSkin);
    EXPECT_EQ(asked, "SysMonthCal32");
}

class SkinFileTest : public testing::Test {
  protected:
    void SetUp() override {
        // The process id in the folder name keeps test processes running at the same time from
        // sharing, and then deleting, one another's folder.
        folder_ = std::filesystem::temp_directory_path() / ("skinfile-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder_);
    }
    // remove_all deletes the folder with every file written into it, so no skin file outlives the
    // test.
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // Writes the in-memory skin as test.skn in the fixture folder and returns its path; each call
    // overwrites the file from the previous call.
    std::string Write(const SkinFiles& skin) {
        std::string path = (folder_ / "test.skn").string();
        toolkit::TMemoryStream file = skin.File();
        file.SaveToFile(path);
        return path;
    }

    std::filesystem::path folder_;
};

// SetSkinFile keeps the path, reads the whole file into SkinStream byte for byte and loads it, so
// the name from the TitlebarSkin section appears and Loading drops to 0.
TEST_F(SkinFileTest, LoadsAnExistingFileIntoSkinStream) {
    std::string path = Write(SkinFiles{"[TitlebarSkin]\nSkinName=From disk\n"});
    TSkinData data;
    data.SetSkinFile(path);
    EXPECT_EQ(data.SkinFile(), path);
    EXPECT_EQ(data.SkinStream.Size(), static_cast<int64_t>(std::filesystem::file_size(path)));
    EXPECT_EQ(data.SkinName, "From disk");
    EXPECT_EQ(data.Loading, 0);
}

// The first load clears Loading, yet after SetSkinFile with a missing path Loading reads 1 again,
// while the 7-byte stream and the loaded name stay as they were.
TEST_F(SkinFileTest, IgnoresAPathThatDoesNotExist) {
    TSkinData data;
    ASSERT_TRUE(SkinFiles{"[TitlebarSkin]\nSkinName=Stored\n"}.LoadInto(data));
    data.SkinStream.SetSize(7);
    data.SetSkinFile((folder_ / "none.skn").string());
    EXPECT_EQ(data.Loading, 1);
    EXPECT_EQ(data.SkinStream.Size(), 7);
    EXPECT_EQ(data.SkinName, "Stored");
}

// With Designing set, SetSkinFile empties SkinStream and SkinName even for a file that exists, and
// a later LoadSkin on a valid stream returns false and loads nothing.
TEST_F(SkinFileTest, WhileDesigningDropsTheStoredSkinAndLoadsNothing) {
    std::string path = Write(SkinFiles{"[TitlebarSkin]\nSkinName=From disk\n"});
    TSkinData data;
    data.Designing = true;
    data.SkinStream.SetSize(7);
    data.SetSkinFile(path);
    EXPECT_EQ(data.SkinStream.Size(), 0);
    EXPECT_EQ(data.SkinName, "");

    toolkit::TMemoryStream file = SkinFiles{"[TitlebarSkin]\nSkinName=Stored\n"}.File();
    data.SkinStream.LoadFromStream(file);
    EXPECT_FALSE(data.LoadSkin());
    EXPECT_EQ(data.Loading, 1);
    EXPECT_EQ(data.SkinName, "");
}

} // namespace

namespace {

// The 120 by 24, 32-bit bitmap is painted white first, so any non-white pixel afterwards is ink
// from the text.
TEST(SkinDrawText, DrawsByTheDrawTextRulesAndKeepsTheCallersRect) {
    win::HDC dc = win::CreateCompatibleDC(nullptr);
    win::HBITMAP bitmap = win::CreateBitmap(120, 24, 1, 32, nullptr);
    win::HGDIOBJ old = win::SelectObject(dc, bitmap);
    win::PatBlt(dc, 0, 0, 120, 24, win::WHITENESS);

    TSkinData data;
    win::Rect rect{0, 0, 120, 24};
    win::Rect measured = rect;
    int height = win::DrawText(dc, "Gravimo", 7, &measured, win::DT_CALCRECT | win::DT_SINGLELINE);
    // With DT_CALCRECT, SkinDrawText must report the same height as DrawText itself, and the
    // caller's rect must come back unchanged.
    EXPECT_EQ(data.SkinDrawText(dc, "Gravimo", rect, win::DT_CALCRECT | win::DT_SINGLELINE), height);
    EXPECT_GT(height, 0);
    EXPECT_EQ(rect, (win::Rect{0, 0, 120, 24}));

    // Centred single-line drawing must leave more than 20 non-white pixels on the white bitmap.
    data.SkinDrawText(dc, "Gravimo", rect, win::DT_SINGLELINE | win::DT_CENTER | win::DT_VCENTER);
    int ink = 0;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 120; ++x)
            ink += win::GetPixel(dc, x, y) != win::RGB(255, 255, 255) ? 1 : 0;
    EXPECT_GT(ink, 20);

    // The old bitmap is selected back before the new one is deleted, since GDI does not delete a
    // bitmap that is still selected into a device context.
    win::SelectObject(dc, old);
    win::DeleteObject(bitmap);
    win::DeleteDC(dc);
}

} // namespace
