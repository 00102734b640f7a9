/*
 * Tests the system colour table: the classic values from GetSysColor, the 0xFF high-byte form
 * handled by ResolveColor, and how SetSysColors changes both the table and the cached brush for
 * each index. The fixture calls ResetSysColors after every test because SetSysColors changes
 * shared state that later tests would otherwise see.
 */
#include "platform/gdi/SysColors.h"

#include <gtest/gtest.h>

#include "platform/gdi/Brush.h"
#include "platform/gdi/GdiDraw.h"
#include "platform/gdi/GdiObject.h"
#include "platform/gdi/PainterBrush.h"

namespace win::gdi {
namespace {

class SysColorsTest : public ::testing::Test {
  protected:
    void TearDown() override { ResetSysColors(); }
};

TEST_F(SysColorsTest, ClassicSchemeValues) {
    const std::pair<int, COLORREF> cases[] = {
        {COLOR_SCROLLBAR, 0xC0C0C0},     {COLOR_BACKGROUND, 0x808000},
        {COLOR_ACTIVECAPTION, 0x800000}, {COLOR_WINDOW, 0xFFFFFF},
        {COLOR_WINDOWTEXT, 0x000000},    {COLOR_HIGHLIGHT, 0x800000},
        {COLOR_HIGHLIGHTTEXT, 0xFFFFFF}, {COLOR_3DFACE, 0xC0C0C0},
        {COLOR_3DSHADOW, 0x808080},      {COLOR_GRAYTEXT, 0x808080},
        {COLOR_3DHILIGHT, 0xFFFFFF},     {COLOR_3DDKSHADOW, 0x000000},
        {COLOR_3DLIGHT, 0xC0C0C0},       {COLOR_INFOBK, 0xE1FFFF},
        {COLOR_MENUBAR, 0xC0C0C0},       {COLOR_GRADIENTACTIVECAPTION, 0xD08410},
    };
    for (auto [index, color] : cases)
        EXPECT_EQ(GetSysColor(index), color) << "index " << index;
    EXPECT_EQ(GetSysColor(-1), 0u);
    // Indices outside the table, such as -1 or 31, give 0.
    EXPECT_EQ(GetSysColor(31), 0u);
}

TEST_F(SysColorsTest, HighByteFfNamesASystemColour) {
    EXPECT_EQ(ResolveColor(0xFF000000u | COLOR_3DSHADOW), 0x808080u);
    EXPECT_EQ(ResolveColor(0xFF000000u | 200), 0u) << "unknown index";
    // A top byte other than 0xFF is stripped, and the low 24 bits are kept as the colour.
    EXPECT_EQ(ResolveColor(0x02123456), 0x123456u) << "palette flags are dropped";
    EXPECT_EQ(ResolveColor(0x00ABCDEF), 0xABCDEFu);
}

TEST_F(SysColorsTest, SetSysColorsChangesColoursAndTheirBrushes) {
    HBRUSH face = GetSysColorBrush(COLOR_3DFACE);
    ASSERT_NE(face, nullptr);
    // Repeated calls return the same handle, and different indices get different brushes.
    EXPECT_EQ(GetSysColorBrush(COLOR_3DFACE), face) << "one brush per index";
    EXPECT_EQ(GetSysColorBrush(COLOR_3DSHADOW) == face, false);
    EXPECT_EQ(GetSysColorBrush(31), nullptr);

    const INT indices[] = {COLOR_3DFACE, 99};
    const COLORREF colors[] = {RGB(1, 2, 3), RGB(4, 5, 6)};
    // Returns TRUE even though index 99 is skipped, and COLOR_3DFACE still takes the first colour.
    EXPECT_TRUE(SetSysColors(2, indices, colors)) << "unknown indices are skipped";
    EXPECT_EQ(GetSysColor(COLOR_3DFACE), RGB(1, 2, 3));
    EXPECT_EQ(ResolveColor(0xFF000000u | COLOR_3DFACE), RGB(1, 2, 3));

    const Brush* brush = ObjectTable::Instance().Get<Brush>(face);
    ASSERT_NE(brush, nullptr);
    // The handle fetched before SetSysColors is a stock brush, and it now paints the new colour.
    EXPECT_TRUE(brush->IsStock());
    Bitmap target(1, 1, 32);
    EXPECT_EQ(InkFromBrush(target, *brush, {}).SolidPixel(), 0x010203u) << "the brush paints the new colour";

    // A null array with a positive count and a negative count both fail, while a zero count with
    // null arrays succeeds.
    EXPECT_FALSE(SetSysColors(1, nullptr, colors));
    EXPECT_FALSE(SetSysColors(-1, indices, colors));
    EXPECT_TRUE(SetSysColors(0, nullptr, nullptr));
}

} // namespace
} // namespace win::gdi
