/*
 * Checks how TSkinData builds its element model from a skin file. Ini sections become border,
 * button, title and colour records, pictures are looked up by key and then cut or mirrored, and
 * values the skin leaves out fall back to defaults or system colours. Each test builds a skin in
 * memory with SkinFiles, loads it through LoadSkinFrom, and reads the resulting fields. Later
 * tests cover reloading, which drops elements the new skin lacks, and a wrong file version, which
 * keeps the old model. The last covers the face brush, which is replaced at every load and
 * released with the object.
 */
#include "skin/data/WinSkinData.h"

#include <gtest/gtest.h>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiObject.h"
#include "skin/data/SkinMessage.h"
#include "tests/skin/data/SkinFixture.h"

namespace {

using skin::SysColour;
using skin::TSkinData;
using skintest::Bmp;
using skintest::PixelAt;
using skintest::SkinFiles;
using win::RGB;

// Top and bottom sides store their end lengths as LeftWidth and RightWidth, so TopTopHeight 16 and
// TopBotHeight 119 land there, while left and right sides use TopHeight and BottomHeight. The key
// skins\FrameTop.bmp finds the entry frametop.bmp once its folder is dropped. TopStretch 0 and
// TopTrans 0 give Tile and Trans 0, while the left side, which sets neither, gets 1 and 1.
TEST(SkinFrameSides, UprightSidesKeepTopAndBottomEndsTheOthersLeftAndRight) {
    SkinFiles skin{
        "[Personality]\n"
        "Top=skins\\FrameTop.bmp\nTopTopHeight=16\nTopBotHeight=119\nTopFrame=2\nTopStretch=0\nTopTrans=0\n"
        "Left=frameleft.bmp\nLeftTopHeight=29\nLeftBotHeight=5\nLeftFrame=2\n"};
    skin.Picture("frametop.bmp", Bmp(292, 58)).Picture("frameleft.bmp", Bmp(8, 40));
    TSkinData data;
    ASSERT_TRUE(skin.LoadInto(data));

    const skin::TDataSkinBorder& top = data.FrameTop;
    EXPECT_EQ(top.Name, "Top");
    EXPECT_EQ((std::array{top.LeftWidth, top.RightWidth, top.TopHeight, top.BottomHeight}),
              (std::array{16, 119, 0, 0}));
    EXPECT_EQ((std::array{top.FrameCount, top.Tile, top.Trans}), (std::array{2, 0, 0}));
    EXPECT_EQ(top.Image.Width(), 292);
    EXPECT_EQ(top.Image.Height(), 58);

    const skin::TDataSkinBorder& left = data.FrameLeft;
    EXPECT_EQ((std::array{left.LeftWidth, left.RightWidth, left.TopHeight, left.BottomHeight}),
              (std::array{0, 0, 29, 5}));
    EXPECT_EQ((std::array{left.FrameCount, left.Tile, left.Trans}), (std::array{2, 1, 1}));

    // A side the skin says nothing about: one opaque-looking frame, stretched, no picture.
    const skin::TDataSkinBorder& bottom = data.FrameBottom;
    EXPECT_EQ((std::array{bottom.FrameCount, bottom.Tile, bottom.Trans, bottom.LeftWidth}),
              (std::array{1, 1, 1, 0}));
    EXPECT_TRUE(skin::IsEmpty(bottom.Image));
}

// Only six records result: ButtonBar, button7 and ButtonSpacer in file order, then the three MDI
// buttons. Buttons, Button, BUTTON.RADIO, Button.Checkbox and Close give none. ButtonHidden, with
// Action -1, is dropped, while ButtonSpacer, also -1, stays because it sets Visibility 0. Names
// are stored upper-cased, and the lower-case frame key is read as FrameCount.
TEST(SkinTitleButtons, AreTheButtonSectionsInFileOrderFollowedByTheMdiButtons) {
    SkinFiles skin{
        "[Buttons]\nBitmap=b.bmp\n[Button]\nAction=5\n[BUTTON.RADIO]\n[Button.Checkbox]\n[ButtonBar]\n"
        "[Close]\nAction=0\n"
        "[button7]\nAction=0\nAlign=1\nXcoord=20\nYcoord=3\nVisibility=2\nCombineOp=4\nframe=2\n"
        "[ButtonHidden]\nAction=-1\n"
        "[ButtonSpacer]\nAction=-1\nVisibility=0\n"};
    TSkinData data;
    ASSERT_TRUE(skin.LoadInto(data));

    ASSERT_EQ(data.SysButtons.size(), 6u);
    // A button section with no keys defaults to Action, Align and both visibilities 0, and
    // CombineOp -1.
    const skin::TDataSkinSysButton& bar = *data.SysButtons[0];
    EXPECT_EQ(bar.Name, "BUTTONBAR");
    EXPECT_EQ((std::array{bar.Action, bar.Align, bar.Visibility, bar.Visibility1, bar.CombineOp}),
              (std::array{0, 0, 0, 0, -1}));
    const skin::TDataSkinSysButton& seven = *data.SysButtons[1];
    EXPECT_EQ(seven.Name, "BUTTON7");
    EXPECT_EQ((std::array{seven.Align, seven.XCoord, seven.YCoord, seven.Visibility, seven.CombineOp,
                          seven.FrameCount}),
              (std::array{1, 20, 3, 2, 4, 2}));
    const skin::TDataSkinSysButton& spacer = *data.SysButtons[2];
    EXPECT_EQ(spacer.Name, "BUTTONSPACER");
    // The spacer's Visibility1 is -1, unlike the 0 of a plain button.
    EXPECT_EQ(spacer.Visibility1, -1);

    // The MDI buttons always follow, with actions 7, 8 and 9, Align and both visibilities 100, and
    // four frames each.
    for (int k = 0; k < 3; ++k) {
        const skin::TDataSkinSysButton& mdi = *data.SysButtons[3 + static_cast<size_t>(k)];
        EXPECT_EQ((std::array{mdi.Action, mdi.Align, mdi.Visibility, mdi.Visibility1, mdi.FrameCount}),
                  (std::array{7 + k, 100, 100, 100, 4}));
        EXPECT_TRUE(skin::IsEmpty(mdi.Image)); // no MDICONTROLS picture
    }
}

struct FrameCase {
    const char* keys;
    int32_t width, height; // 0 x 0: no picture
    int32_t frameCount;
    bool keepsPicture;
};

class TitleButtonFrames : public testing::TestWithParam<FrameCase> {};

// Each skin has one button section plus the three MDI buttons, hence four records.
TEST_P(TitleButtonFrames, ComeFromTheFrameKeyOrThePictureShape) {
    const FrameCase& c = GetParam();
    SkinFiles skin{std::string("[Button0]\nButtonImage=pic.bmp\n") + c.keys};
    if (c.width > 0) skin.Picture("pic.bmp", Bmp(c.width, c.height));
    TSkinData data;
    ASSERT_TRUE(skin.LoadInto(data));
    ASSERT_EQ(data.SysButtons.size(), 4u);
    EXPECT_EQ(data.SysButtons[0]->FrameCount, c.frameCount);
    EXPECT_EQ(!skin::IsEmpty(data.SysButtons[0]->Image), c.keepsPicture);
}

// Without a frame key, FrameCount is 3 when width / height is at most 3.8 and 6 above that: 38 by
// 10 is 3.8 and gives 3, while 39 by 10 is 3.9 and gives 6. No picture gives 6. Actions 3 and 11
// lose the picture yet still count frames from its shape, while actions 12 and -1 keep it.
INSTANTIATE_TEST_SUITE_P(Cases, TitleButtonFrames,
                         testing::Values(FrameCase{"", 126, 21, 6, true}, // width / height 6.0
                                         FrameCase{"", 57, 19, 3, true},  // 3.0
                                         FrameCase{"", 38, 10, 3, true},  // exactly 3.8
                                         FrameCase{"", 39, 10, 6, true},  // 3.9
                                         FrameCase{"", 0, 0, 6, false},   // no picture
                                         FrameCase{"frame=4\n", 57, 19, 4, true},
                                         FrameCase{"Action=-1\nVisibility=0\n", 57, 19, 6, true},
                                         // System-menu buttons show the window icon: their picture is
                                         // dropped, unless the skin gives a frame count.
                                         FrameCase{"Action=3\n", 57, 19, 3, false},
                                         FrameCase{"Action=11\n", 126, 21, 6, false},
                                         FrameCase{"Action=3\nframe=2\n", 57, 19, 2, true},
                                         FrameCase{"Action=12\n", 57, 19, 3, true}));

// The 180-pixel strip holds twelve 15-pixel frames. Button k takes four of them, starting at frame
// 4k, for a width of 60, so its first column has colour 4k and its last 4k + 3. XCoord steps down
// by 19: 57, 38, 19.
TEST(SkinMdiButtons, CutTheirPicturesFromTwelveFramesOfTheMdiStrip) {
    // Frame i of the strip is coloured i, so each cut shows where it came from.
    SkinFiles skin{"[MDICONTROLS]\nImage=mdi.bmp\n"};
    skin.Picture("mdi.bmp", Bmp(180, 15, [](int32_t x, int32_t) { return static_cast<uint32_t>(x / 15); }));
    TSkinData data;
    ASSERT_TRUE(skin.LoadInto(data));
    ASSERT_EQ(data.SysButtons.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        const skin::TDataSkinSysButton& button = *data.SysButtons[static_cast<size_t>(k)];
        EXPECT_EQ(button.Image.Width(), 60);
        EXPECT_EQ(button.Image.Height(), 15);
        EXPECT_EQ(PixelAt(button.Image, 0, 0), static_cast<uint32_t>(4 * k));
        EXPECT_EQ(PixelAt(button.Image, 59, 14), static_cast<uint32_t>(4 * k + 3));
        EXPECT_EQ(button.XCoord, (3 - k) * 19);
    }
}

// C:\art\Edge.bmp reaches the entry edge.bmp because the folder is dropped and entries match in
// any case. toolbar.tga fails the .bmp test, missing.bmp has no entry, and empty.bmp and
// garbage.bmp hold no readable bitmap. EXTRA.BMP fails the lower-case .bmp test even though
// extra.bmp exists.
TEST(SkinPictures, LoadOnlyBmpEntriesThatHoldAReadablePicture) {
    SkinFiles skin{"[GroupBoxEdge]\nImage=C:\\art\\Edge.bmp\n"
                   "[Toolbars]\nImage=toolbar.tga\n"
                   "[Headerbar]\nImage=missing.bmp\n"
                   "[MenuItem]\nImage=empty.bmp\n"
                   "[SunkEdge]\nImage=garbage.bmp\n"
                   "[ExtraImages]\nImage=EXTRA.BMP\n"};
    skin.Picture("edge.bmp", Bmp(4, 2)).Picture("toolbar.tga", Bmp(4, 2)).Picture("empty.bmp", {});
    skin.Picture("garbage.bmp", {'n', 'o', 't', ' ', 'a', ' ', 'b', 'm', 'p'})
        .Picture("extra.bmp", Bmp(4, 2));
    TSkinData data;
    ASSERT_TRUE(skin.LoadInto(data));
    ASSERT_TRUE(data.GroupBoxEdge);
    EXPECT_EQ(data.GroupBoxEdge->Image.Width(), 4);
    // Each named section still gets its record, with an empty picture.
    for (const auto* member :
         {&data.Toolbars, &data.Headerbar, &data.MenuItem, &data.SunkEdge, &data.ExtraImages}) {
        ASSERT_TRUE(*member);
        EXPECT_TRUE(skin::IsEmpty((*member)->Image)) << (*member)->Name;
    }
    // A section absent from the ini leaves its pointer null.
    EXPECT_FALSE(data.Tabs); // no section at all
}

// GroupBoxEdge sets only NormalColour, so MouseOverColour and PressedColour read -1, and
// MouseOverColour2 takes the ButtonText colour 1 2 3. Tabs has a Border picture, so its Style 3 is
// ignored. Edge, Tabs and GroupBox share the 10 by 2 picture yet get 2, 5 and 1 frames, so the
// count follows the element kind, not the shape.
TEST(SkinStandardElements, ReadMarginsStylesAndStateColours) {
    SkinFiles skin{
        "[Colours]\nButtonText=1 2 3\n"
        "[GroupBoxEdge]\nImage=a.bmp\nStyle=3\nLeftWidth=4\nRightWidth=5\nTopHeight=6\nBottomHeight=7\n"
        "Trans=1\nNormalColour=2\nNormalColour2=9 8 7\n"
        "[Tabs]\nImage=a.bmp\nBorder=b.bmp\nStyle=3\n"
        "[GroupBox]\nImage=a.bmp\nBackgroundAlignment=2\nBackgroundLeftShift=-6\nBackgroundRightShift=4\n"};
    skin.Picture("a.bmp", Bmp(10, 2)).Picture("b.bmp", Bmp(3, 3));
    TSkinData data;
    ASSERT_TRUE(skin.LoadInto(data));

    const skin::TDataSkinObject& edge = *data.GroupBoxEdge;
    EXPECT_EQ(edge.Name, "GroupBoxEdge");
    EXPECT_EQ((std::array{edge.Style, edge.LeftWidth, edge.RightWidth, edge.TopHeight, edge.BottomHeight,
                          edge.Trans}),
              (std::array{3, 4, 5, 6, 7, 1}));
    EXPECT_EQ((std::array{edge.NormalColour, edge.MouseOverColour, edge.PressedColour}),
              (std::array{2, -1, -1}));
    EXPECT_EQ(edge.NormalColour2, RGB(9, 8, 7));
    EXPECT_EQ(edge.MouseOverColour2, RGB(1, 2, 3)); // the skin's button text colour
    EXPECT_EQ(edge.FrameCount, 2);

    // Elements with a second picture read no style.
    EXPECT_EQ(data.Tabs->Style, 0);
    EXPECT_EQ(data.Tabs->Image2.Width(), 3);
    EXPECT_EQ(data.Tabs->FrameCount, 5);

    const skin::TDataSkinBoxLabel& label = *data.GroupBox;
    EXPECT_EQ((std::array{label.BackgroundAlignment, label.BackgroundLeftShift, label.BackgroundRightShift}),
              (std::array{2, -6, 4}));
    EXPECT_EQ(label.FrameCount, 1);
}

struct TileCase {
    const char* section;
    const char* pictureKey;
    int32_t tile;
    int32_t expected;
};

class TileValues : public testing::TestWithParam<TileCase> {};

// Only the standard elements fold a Tile above 1 to 0.
TEST_P(TileValues, AreKeptOrFolded) {
    const TileCase& c = GetParam();
    SkinFiles skin{"[" + std::string(c.section) + "]\n" + c.pictureKey +
                   "=a.bmp\nTile=" + std::to_string(c.tile) + "\n"};
    skin.Picture("a.bmp", Bmp(10, 2));
    TSkinData data;
    ASSERT_TRUE(skin.LoadInto(data));
    // Progress and HorzScroll are reached through their pointers, Buttons, a member held by value,
    // through its address.
    const skin::TDataSkinObject* record = std::string(c.section) == "Progress"  ? data.Progress.get()
                                          : std::string(c.section) == "Buttons" ? &data.Buttons
                                                                                : data.HorzScroll.get();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->Tile, c.expected);
}

// HorzScroll turns 2 into 0 but keeps 1 and -3; Progress and Buttons keep 2.
INSTANTIATE_TEST_SUITE_P(Cases, TileValues,
                         testing::Values(TileCase{"HorzScroll", "Image", 2, 0},
                                         TileCase{"HorzScroll", "Image", 1, 1},
                                         TileCase{"HorzScroll", "Image", -3, -3},
                                         TileCase{"Progress", "Bitmap", 2, 2},
                                         TileCase{"Buttons", "Bitmap", 2, 2}));

// The columns hold 0x10, 0x20 and 0x30. Image keeps that order, and Image2 is its left-right
// mirror, running from 0x30 to 0x10.
TEST(SkinComboButton, MirrorsItsPictureForAButtonOnTheLeft) {
    SkinFiles skin{"[ComboButton]\nImage=combo.bmp\n"};
    skin.Picture("combo.bmp",
                 Bmp(3, 1, [](int32_t x, int32_t) { return static_cast<uint32_t>(0x10 * (x + 1)); }));
    TSkinData data;
    ASSERT_TRUE(skin.LoadInto(data));
    const skin::TDataSkinBorder& combo = *data.ComboButton;
    EXPECT_EQ(PixelAt(combo.Image, 0, 0), 0x10u);
    EXPECT_EQ(PixelAt(combo.Image2, 0, 0), 0x30u);
    EXPECT_EQ(PixelAt(combo.Image2, 2, 0), 0x10u);
    EXPECT_EQ(combo.FrameCount, 4);
}

// A value of 0 0 0 counts as a given colour, so HasPressedColour2 is true, but an empty
// MouseOverColour2 does not count and falls back to SysColour(18). CheckButtonFrame 12 sets the
// check strip count, while the radio strip gets 65 / 13 = 5 from its shape.
TEST(SkinButtons, ReadTheirStripsColourFlagsAndStripFrameCounts) {
    SkinFiles skin{
        "[Buttons]\nBitmap=b.bmp\nCheckButton=check.bmp\nRadioButton=radio.bmp\nCheckButtonFrame=12\n"
        "NormalColour=1\nPressedColour=4\nNormalColour2=59 97 131\nPressedColour2=0 0 "
        "0\nMouseOverColour2=\n"};
    skin.Picture("b.bmp", Bmp(50, 20)).Picture("check.bmp", Bmp(65, 13)).Picture("radio.bmp", Bmp(65, 13));
    TSkinData data;
    ASSERT_TRUE(skin.LoadInto(data));
    const skin::TDataSkinButton& b = data.Buttons;
    EXPECT_EQ((std::array{b.NormalColour, b.MouseOverColour, b.PressedColour}), (std::array{1, -1, 4}));
    EXPECT_EQ(b.NormalColour2, RGB(59, 97, 131));
    EXPECT_EQ(b.MouseOverColour2, SysColour(18)); // empty value: the button text default
    EXPECT_EQ((std::array{b.HasNormalColour2, b.HasMouseOverColour2, b.HasPressedColour2}),
              (std::array{true, false, true}));
    EXPECT_EQ(b.FrameCount, 5);
    EXPECT_EQ(b.CheckFrameCount, 12);
    EXPECT_EQ(b.RadioFrameCount, 5); // 65 / 13
}

struct StripCase {
    int32_t width, height, frames;
};

class StripFrames : public testing::TestWithParam<StripCase> {};

// Frames are 16-pixel squares for a height of 16 and 13-pixel squares otherwise, with at least
// four. So 104 by 15 gives 104 / 13 = 8, and 104 by 16 gives 6 after the remainder is dropped. 26
// by 13 gives 2, which is raised to 4, and no picture gives 4.
TEST_P(StripFrames, CountSquareFramesOfThirteenOrSixteenPixelsAtLeastFour) {
    SkinFiles skin{"[Buttons]\nRadioButton=radio.bmp\n"};
    if (GetParam().width > 0) skin.Picture("radio.bmp", Bmp(GetParam().width, GetParam().height));
    TSkinData data;
    ASSERT_TRUE(skin.LoadInto(data));
    EXPECT_EQ(data.Buttons.RadioFrameCount, GetParam().frames);
    EXPECT_EQ(data.Buttons.CheckFrameCount, 4); // no check strip at all
}

INSTANTIATE_TEST_SUITE_P(Cases, StripFrames,
                         testing::Values(StripCase{104, 13, 8}, StripCase{104, 15, 8}, StripCase{128, 16, 8},
                                         StripCase{104, 16, 6}, StripCase{26, 13, 4}, StripCase{0, 0, 4}));

// Missing or empty colours fall back to system colours, and MenuBarColour follows ButtonFace.
// Sections colour1, COLOURX and Colour0 each add one extra colour in file order, whatever their
// case, read from a color key in any case. Colour0 has no such key and adds SysColour(8).
TEST(SkinColours, FallBackToSystemColoursAndNumberedSectionsBecomeExtraColours) {
    SkinFiles skin{"[colour1]\ncolor=1 1 1\n[Colours]\nButtonFace=200 201 202\nHilight=9 9 9\nMenuText=\n"
                   "[Personality]\n[COLOURX]\nColor=59 97 131\n[Colour0]\n"};
    TSkinData data;
    ASSERT_TRUE(skin.LoadInto(data));
    EXPECT_EQ(data.ButtonFace, RGB(200, 201, 202));
    EXPECT_EQ(data.MenuBarColour, RGB(200, 201, 202)); // the face colour just read
    EXPECT_EQ(data.Hilight, RGB(9, 9, 9));
    EXPECT_EQ(data.MenuText, SysColour(7));
    EXPECT_EQ(data.ButtonLight, SysColour(20));
    EXPECT_EQ(data.TitleTextNoActive, SysColour(19));
    EXPECT_EQ(data.ExtraColours, (std::vector<win::COLORREF>{RGB(1, 1, 1), RGB(59, 97, 131), SysColour(8)}));
}

// TextShift, TextShiftVert and TextRightClip land in LeftWidth, TopHeight and RightWidth.
// ActiveTextG 300 keeps only its low byte, 300 - 256 = 44. Leaving out one of the three inactive
// keys gives kColourNotGiven instead of a partial colour. Without a FontHeight key, the height is
// 14.
TEST(SkinTitle, ReadsTextOffsetsFontHeightAndThreeKeyColours) {
    SkinFiles skin{"[Personality]\nTextShift=20\nTextShiftVert=-2\nTextRightClip=90\nTextAlignment=1\n"
                   "TXTBackleft=10\nTXTBackRight=12\nTextBack=back.bmp\n"
                   "ActiveTextR=255\nActiveTextG=300\nActiveTextB=0\n"
                   "InactiveTextR=197\nInactiveTextG=212\n"
                   "[Fonts]\nFontHeight=16\n"};
    skin.Picture("back.bmp", Bmp(20, 40));
    TSkinData data;
    ASSERT_TRUE(skin.LoadInto(data));
    const skin::TDataSkinTitle& t = data.Title;
    EXPECT_EQ((std::array{t.LeftWidth, t.TopHeight, t.RightWidth, t.BottomHeight}),
              (std::array{20, -2, 90, 0}));
    EXPECT_EQ((std::array{t.TextAlignment, t.TextBackLeft, t.TextBackRight, t.FontHeight, t.FrameCount}),
              (std::array{1, 10, 12, 16, 2}));
    EXPECT_EQ(t.Image.Height(), 40);
    EXPECT_EQ(t.ActiveTextColour, RGB(255, 44, 0));
    EXPECT_EQ(t.InactiveTextColour, skin::kColourNotGiven); // blue is missing

    TSkinData plain;
    ASSERT_TRUE(SkinFiles{"[Personality]\n"}.LoadInto(plain));
    EXPECT_EQ(plain.Title.FontHeight, 14);
}

// The menu bar record is named after its Personality section. TileMenu 1 sets Tile, TileRightMenu
// 0 clears RightWidth, and LeftWidth keeps its default of 1.
TEST(SkinMenuBar, ComesFromPersonalityWithEndSwitchesOnByDefault) {
    SkinFiles skin{"[Personality]\nmenuBar=bar.bmp\nTileMenu=1\nTileRightMenu=0\n"};
    skin.Picture("bar.bmp", Bmp(20, 40));
    TSkinData data;
    ASSERT_TRUE(skin.LoadInto(data));
    ASSERT_TRUE(data.MenuBar);
    EXPECT_EQ(data.MenuBar->Name, "Personality");
    EXPECT_EQ((std::array{data.MenuBar->Tile, data.MenuBar->LeftWidth, data.MenuBar->RightWidth,
                          data.MenuBar->FrameCount}),
              (std::array{1, 1, 0, 2}));
}

// FrameCount 4 comes from the key; without the key, VertScrollThumb gets 3.
TEST(SkinScrollThumbs, TakeTheirFrameCountFromTheSection) {
    SkinFiles skin{"[HorzScrollThumb]\nImage=a.bmp\nFrameCount=4\n[VertScrollThumb]\nImage=a.bmp\n"};
    skin.Picture("a.bmp", Bmp(12, 3));
    TSkinData data;
    ASSERT_TRUE(skin.LoadInto(data));
    EXPECT_EQ(data.HorzScrollThumb->FrameCount, 4);
    EXPECT_EQ(data.VertScrollThumb->FrameCount, 3);
}

// Without skin.ini a load still succeeds and clears Loading. Only the three MDI buttons exist,
// optional elements stay null, and colours and frame counts take their defaults.
TEST(SkinLoad, WithoutIniGivesDefaultsAndClearsLoading) {
    SkinFiles skin;
    skin.Picture("lonely.bmp", Bmp(2, 2));
    TSkinData data;
    EXPECT_EQ(data.Loading, 1);
    ASSERT_TRUE(skin.LoadInto(data));
    EXPECT_EQ(data.Loading, 0);
    EXPECT_EQ(data.SysButtons.size(), 3u);
    EXPECT_FALSE(data.Tabs);
    EXPECT_FALSE(data.Progress);
    EXPECT_FALSE(data.MenuBar);
    EXPECT_EQ(data.ButtonFace, SysColour(15));
    EXPECT_EQ(data.FrameTop.FrameCount, 1);
    EXPECT_EQ(data.Buttons.FrameCount, 5);
}

// Loading again rebuilds the model, so the first skin's Tabs is gone and the new name replaces the
// old.
TEST(SkinLoad, ANewLoadDropsElementsTheNewSkinLacks) {
    SkinFiles first{"[Tabs]\nImage=a.bmp\n[TitlebarSkin]\nSkinName=First\n"};
    first.Picture("a.bmp", Bmp(10, 2));
    TSkinData data;
    ASSERT_TRUE(first.LoadInto(data));
    ASSERT_TRUE(data.Tabs);
    ASSERT_TRUE(SkinFiles{"[TitlebarSkin]\nSkinName=Second\n"}.LoadInto(data));
    EXPECT_FALSE(data.Tabs);
    EXPECT_EQ(data.SkinName, "Second");
}

// A wrong version shows kOlderSkinFileMessage once, sets Loading back to 1, and keeps the name
// from the previous good load. The previous handler is put back right after the failed load.
TEST(SkinLoad, OfTheWrongVersionShowsTheMessageOnceAndKeepsTheModel) {
    std::vector<std::string> shown;
    skin::SkinMessageHandler previous =
        skin::SetSkinMessageHandler([&shown](const std::string& text) { shown.push_back(text); });
    TSkinData data;
    ASSERT_TRUE(SkinFiles{"[TitlebarSkin]\nSkinName=Good\n"}.LoadInto(data));

    SkinFiles old{"[TitlebarSkin]\nSkinName=Old\n"};
    old.version = 10000;
    toolkit::TMemoryStream file = old.File();
    data.SkinStream.LoadFromStream(file);
    EXPECT_FALSE(data.LoadSkin());
    skin::SetSkinMessageHandler(previous);

    EXPECT_EQ(shown, std::vector<std::string>{skin::kOlderSkinFileMessage});
    EXPECT_EQ(data.Loading, 1);
    EXPECT_EQ(data.SkinName, "Good");
}

} // namespace

namespace {

// GetObject fills the whole LOGBRUSH only for a live brush; any other byte count, as for a deleted
// handle, yields CLR_INVALID.
win::COLORREF BrushColour(win::HBRUSH brush) {
    win::LOGBRUSH logBrush{};
    if (win::GetObject(brush, sizeof logBrush, &logBrush) != sizeof logBrush) return win::CLR_INVALID;
    return logBrush.lbColor;
}

// Each load makes a new brush in the face colour and deletes the old one, so the first handle no
// longer resolves, and a skin without ButtonFace gets GetSysColor(15). The object table's live
// count, equal before and after the scope, shows the last brush is released with the object.
TEST(SkinFaceBrush, IsRemadeInTheFaceColourAtEveryLoadAndReleased) {
    size_t objectsBefore = win::gdi::ObjectTable::Instance().LiveCount();
    {
        TSkinData data;
        ASSERT_TRUE(SkinFiles{"[Colours]\nButtonFace=236 239 243\n"}.LoadInto(data));
        win::HBRUSH first = data.FaceBrush;
        EXPECT_EQ(BrushColour(first), RGB(236, 239, 243));

        ASSERT_TRUE(SkinFiles{"[Colours]\n"}.LoadInto(data));
        EXPECT_EQ(BrushColour(first), win::CLR_INVALID); // the first brush is gone
        EXPECT_EQ(BrushColour(data.FaceBrush), win::GetSysColor(15));
    }
    EXPECT_EQ(win::gdi::ObjectTable::Instance().LiveCount(), objectsBefore);
}

} // namespace
