#include "platform/gdi/DrawEdge.h"

#include <gtest/gtest.h>

#include "platform/gdi/GdiDraw.h"
#include "platform/gdi/SysColors.h"
#include "tests/platform/gdi/PixelPicture.h"

namespace win::gdi {
namespace {

using testing::Canvas;
using testing::SamePicture;

// The classic scheme has 3D light and 3D face both 0xC0C0C0; the fixture
// gives every colour an edge may use its own value so the pictures tell them apart.
class DrawEdgeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const INT indices[] = {COLOR_3DHILIGHT,  COLOR_3DLIGHT, COLOR_3DFACE,     COLOR_3DSHADOW,
                               COLOR_3DDKSHADOW, COLOR_WINDOW,  COLOR_WINDOWFRAME};
        const COLORREF colors[] = {0x0000F1, 0x0000F2, 0x0000F3, 0x0000F4, 0x0000F5, 0x0000F6, 0x0000F7};
        ASSERT_TRUE(SetSysColors(7, indices, colors));
    }
    void TearDown() override { ResetSysColors(); }

    // Pixel values are 0x00RRGGBB, so the red byte of each COLORREF above.
    const testing::Legend legend_ = {{0x000000, '.'}, {0xF10000, 'H'}, {0xF20000, 'L'}, {0xF30000, 'F'},
                                     {0xF40000, 'S'}, {0xF50000, 'D'}, {0xF60000, 'W'}, {0xF70000, 'K'}};
};

struct EdgeCase {
    const char* name;
    UINT edge, flags;
    std::vector<std::string> picture;
    Rect inside;
};

// The top-left lines are drawn first, so the bottom and right lines own the
// top-right and bottom-left corners; the inner line sits inside the outer one
// on the sides that have one.
TEST_F(DrawEdgeTest, BordersColoursAndInsideRectangle) {
    const EdgeCase cases[] = {
        {"raised",
         EDGE_RAISED,
         BF_RECT | BF_MIDDLE,
         {"LLLLLD", "LHHHSD", "LHFFSD", "LSSSSD", "DDDDDD"},
         {2, 2, 4, 3}},
        {"sunken", EDGE_SUNKEN, BF_RECT, {"SSSSSH", "SDDDLH", "SD..LH", "SLLLLH", "HHHHHH"}, {2, 2, 4, 3}},
        {"etched", EDGE_ETCHED, BF_RECT, {"SSSSSH", "SHHHSH", "SH..SH", "SSSSSH", "HHHHHH"}, {2, 2, 4, 3}},
        {"bump", EDGE_BUMP, BF_RECT, {"LLLLLD", "LDDDLD", "LD..LD", "LLLLLD", "DDDDDD"}, {2, 2, 4, 3}},
        {"raised, soft",
         EDGE_RAISED,
         BF_RECT | BF_SOFT,
         {"HHHHHD", "HLLLSD", "HL..SD", "HSSSSD", "DDDDDD"},
         {2, 2, 4, 3}},
        {"sunken, soft",
         EDGE_SUNKEN,
         BF_RECT | BF_SOFT,
         {"DDDDDH", "DSSSLH", "DS..LH", "DLLLLH", "HHHHHH"},
         {2, 2, 4, 3}},
        {"flat",
         EDGE_SUNKEN,
         BF_RECT | BF_FLAT,
         {"SSSSSS", "SFFFFS", "SF..FS", "SFFFFS", "SSSSSS"},
         {2, 2, 4, 3}},
        {"mono",
         EDGE_SUNKEN,
         BF_RECT | BF_MONO | BF_MIDDLE,
         {"KKKKKK", "KWWWWK", "KWWWWK", "KWWWWK", "KKKKKK"},
         {2, 2, 4, 3}},
        {"top and left",
         EDGE_RAISED,
         BF_TOPLEFT,
         {"LLLLLL", "LHHHHH", "LH....", "LH....", "LH...."},
         {2, 2, 6, 5}},
        {"bottom", EDGE_SUNKEN, BF_BOTTOM, {"......", "......", "......", "LLLLLL", "HHHHHH"}, {0, 0, 6, 3}},
        {"inner line only",
         BDR_RAISEDINNER,
         BF_RECT,
         {"HHHHHS", "H....S", "H....S", "H....S", "SSSSSS"},
         {1, 1, 5, 4}},
        {"no border, middle",
         0,
         BF_RECT | BF_MIDDLE,
         {"FFFFFF", "FFFFFF", "FFFFFF", "FFFFFF", "FFFFFF"},
         {0, 0, 6, 5}},
    };
    for (const EdgeCase& c : cases) {
        Canvas canvas(6, 5);
        Rect inside = PaintEdge(canvas.Target(), {0, 0, 6, 5}, c.edge, c.flags);
        EXPECT_TRUE(SamePicture(canvas.bitmap, legend_, c.picture)) << c.name;
        EXPECT_EQ(inside, c.inside) << c.name;
    }
}

TEST_F(DrawEdgeTest, ClipsToTheTarget) {
    Canvas canvas(4, 4);
    canvas.clip = {{0, 0, 4, 2}};
    PaintEdge(canvas.Target(), {-1, 0, 4, 6}, EDGE_SUNKEN, BF_RECT);
    EXPECT_TRUE(SamePicture(canvas.bitmap, legend_, {"SSSH", "DDLH", "....", "...."}));
}

} // namespace
} // namespace win::gdi
