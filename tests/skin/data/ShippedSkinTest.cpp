// Gravimo's own skin, as the build packs it.
#include <gtest/gtest.h>

#include "skin/data/WinSkinData.h"

namespace {

using skin::TDataSkinObject;
using skin::TSkinData;

// Loads the packed skin once for the whole suite. When the build defines no skin path, data_ stays
// null and each test is skipped in SetUp.
class ShippedSkin : public testing::Test {
  protected:
    static void SetUpTestSuite() {
#ifdef GRAVIMO_SHIPPED_SKIN
        data_ = new TSkinData;
        toolkit::TMemoryStream file;
        file.LoadFromFile(GRAVIMO_SHIPPED_SKIN);
        // The result of LoadSkinFrom is kept so that every test asserts on it rather than on
        // partly loaded data.
        loaded_ = data_->LoadSkinFrom(file);
#endif
    }
    static void TearDownTestSuite() {
        delete data_;
        data_ = nullptr;
    }
    void SetUp() override {
        // A missing skin skips the test instead of failing it.
        if (!data_) GTEST_SKIP() << "the build did not pack the skin";
        ASSERT_TRUE(loaded_);
    }

    static TSkinData* data_;
    static bool loaded_;
};

TSkinData* ShippedSkin::data_ = nullptr;
bool ShippedSkin::loaded_ = false;

// Frames lie side by side except in the pictures of the top and bottom
// sides, the title text background and the menu bar, which are stacked.
void ExpectFrames(const char* what, const win::gdi::Bitmap& picture, int32_t frames, bool stacked = false) {
    SCOPED_TRACE(what);
    ASSERT_FALSE(skin::IsEmpty(picture));
    ASSERT_GT(frames, 0);
    // The frames must divide the picture exactly: for example, 120 pixels with 4 frames gives
    // 30-pixel frames, while 3 frames of 40 pixels would fail this check only if the size did not
    // split evenly.
    EXPECT_EQ((stacked ? picture.Height() : picture.Width()) % frames, 0);
}

TEST_F(ShippedSkin, LoadsEveryElementWithWholeFrames) {
    const TSkinData& d = *data_;
    EXPECT_EQ(d.Loading, 0);
    EXPECT_EQ(d.SkinName, "Gravimo Steel");
    ExpectFrames("FrameLeft", d.FrameLeft.Image, d.FrameLeft.FrameCount);
    ExpectFrames("FrameRight", d.FrameRight.Image, d.FrameRight.FrameCount);
    ExpectFrames("FrameTop", d.FrameTop.Image, d.FrameTop.FrameCount, true);
    ExpectFrames("FrameBottom", d.FrameBottom.Image, d.FrameBottom.FrameCount, true);
    ExpectFrames("Title", d.Title.Image, d.Title.FrameCount, true);
    ExpectFrames("Buttons", d.Buttons.Image, d.Buttons.FrameCount);
    ExpectFrames("Check", d.Buttons.CheckImage, d.Buttons.CheckFrameCount);
    ExpectFrames("Radio", d.Buttons.RadioImage, d.Buttons.RadioFrameCount);
    ASSERT_TRUE(d.MenuBar);
    ExpectFrames("MenuBar", d.MenuBar->Image, d.MenuBar->FrameCount, true);

    // A table of pointers to the unique_ptr members lets one loop check that each is present and
    // whole-framed, using each object's Name as the trace label.
    const std::unique_ptr<TDataSkinObject>* plain[] = {
        &d.GroupBoxEdge,       &d.Toolbars,          &d.StatusBarEdges,    &d.SunkEdge,
        &d.ExtraImages,        &d.Headerbar,         &d.MenuItem,          &d.MenuBackground,
        &d.Scrollbar,          &d.HorzScroll,        &d.VertScroll,        &d.HorzScrollThumb,
        &d.VertScrollThumb,    &d.TrackbarThumbHorz, &d.TrackbarThumbVert, &d.TrackbarThumbLeft,
        &d.TrackbarThumbRight, &d.TrackbarThumbUp,   &d.TrackbarThumbDown};
    for (const auto* member : plain) {
        ASSERT_TRUE(*member);
        ExpectFrames((*member)->Name.c_str(), (*member)->Image, (*member)->FrameCount);
    }
    ASSERT_TRUE(d.GroupBox);
    // The group box picture is only checked for being non-empty, since it is taken as a single
    // frame.
    ExpectFrames("GroupBox", d.GroupBox->Image, 1);
    // These elements also carry a second picture, Image2, which must not be empty.
    for (const auto* member : {&d.Progress, &d.Tabs, &d.ComboButton, &d.UpDownHorz, &d.UpDownVert}) {
        ASSERT_TRUE(*member);
        ExpectFrames((*member)->Name.c_str(), (*member)->Image, (*member)->FrameCount);
        EXPECT_FALSE(skin::IsEmpty((*member)->Image2)) << (*member)->Name;
    }
    // The up-down glyph pictures are split into the same number of frames as their main pictures.
    ExpectFrames("UpDown.Vert glyphs", d.UpDownVert->Image2, d.UpDownVert->FrameCount);
    ExpectFrames("UpDown.Horz glyphs", d.UpDownHorz->Image2, d.UpDownHorz->FrameCount);
    EXPECT_EQ(d.ExtraColours.size(), 6u);
}

TEST_F(ShippedSkin, HasCloseMaximiseRestoreMinimiseSystemMenuAndMdiButtons) {
    const auto& buttons = data_->SysButtons;
    // There are eight buttons, and only the one at index 4 has an empty image, as the comment
    // inside the loop explains.
    ASSERT_EQ(buttons.size(), 8u);
    const int32_t actions[] = {0, 1, 1, 2, 3, 7, 8, 9};
    for (size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons[i]->Action, actions[i]) << i;
        // Every button but the system menu (which shows the window icon) has a picture.
        EXPECT_EQ(skin::IsEmpty(buttons[i]->Image), i == 4) << i;
    }
    EXPECT_EQ(buttons[0]->FrameCount, 6);
    EXPECT_EQ(buttons[1]->Visibility, 2);
    EXPECT_EQ(buttons[2]->Visibility, 1);
}

TEST_F(ShippedSkin, ShapesTheWindowWithRoundedTopCorners) {
    const TSkinData& d = *data_;
    // The colour key is compared with the top byte masked off, since pixels read by At may carry a
    // value there.
    const uint32_t key = 0xFF00FF;
    EXPECT_EQ(d.FrameLeft.Trans, 1);
    EXPECT_EQ(d.FrameLeft.Image.At(0, 0) & 0xFFFFFF, key);
    // This is the rightmost column of the left half of the right side's picture, in its top row.
    EXPECT_EQ(d.FrameRight.Image.At(d.FrameRight.Image.Width() / 2 - 1, 0) & 0xFFFFFF, key);
    // Below the corner the sides are solid.
    EXPECT_NE(d.FrameLeft.Image.At(0, d.FrameLeft.Image.Height() / 2) & 0xFFFFFF, key);
}

} // namespace
