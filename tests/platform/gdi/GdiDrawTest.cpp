// The drawing calls through device contexts: logical coordinates, clipping,
// the selected pen and brush, mixing modes and failures on bad arguments.
#include <gtest/gtest.h>

#include "platform/gdi/BitmapObject.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/SysColors.h"
#include "tests/platform/gdi/PixelPicture.h"

namespace win::gdi {
namespace {

using testing::SamePicture;

// Keys are pixel values in 0x00RRGGBB order, the reverse of COLORREF's byte order, so kRed =
// RGB(255, 0, 0) is the COLORREF 0x0000FF but lands in the bitmap as 0xFF0000 and prints as 'r'.
// 'F' and 'S' are the face and shadow greys the tests below expect from the default system
// colours.
const testing::Legend kLegend = {{0x000000, '.'}, {0xFFFFFF, '#'}, {0x0000FF, 'b'}, {0xFF0000, 'r'},
                                 {0x00FFFF, 'c'}, {0xFF00FF, 'm'}, {0xC0C0C0, 'F'}, {0x808080, 'S'}};
constexpr COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255), kWhite = RGB(255, 255, 255);

// A memory DC drawing into its own bitmap; pens and brushes made through it
// are selected at once and freed at the end.
class DrawDc {
  public:
    // Records the pen and brush the fresh DC starts with so the destructor can put them back.
    // Passing bits = 1 gives a monochrome target, which the monochrome tests rely on.
    DrawDc(int width, int height, int bits = 32) {
        dc_ = CreateCompatibleDC(nullptr);
        bitmap_ = CreateBitmap(width, height, 1, bits, nullptr);
        oldBitmap_ = SelectObject(dc_, bitmap_);
        oldPen_ = GetCurrentObject(dc_, OBJ_PEN);
        oldBrush_ = GetCurrentObject(dc_, OBJ_BRUSH);
    }
    // Every owned object is deselected before DeleteObject runs. A selected bitmap is refused, and
    // a selected brush only goes once its DC lets go of it (see DeletingSelectedObjects in
    // GdiObjectsTest), so putting the originals back first lets each delete take effect before
    // DeleteDC.
    ~DrawDc() {
        SelectObject(dc_, oldBitmap_);
        SelectObject(dc_, oldPen_);
        SelectObject(dc_, oldBrush_);
        for (HGDIOBJ object : owned_)
            DeleteObject(object);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    DrawDc(const DrawDc&) = delete;
    DrawDc& operator=(const DrawDc&) = delete;

    HDC dc() const { return dc_; }
    // Reads the bitmap straight from the object table rather than through GetPixel, so checks see
    // every pixel, including those outside the clip region where GetPixel answers CLR_INVALID.
    const Bitmap& Pixels() const { return ObjectTable::Instance().Get<BitmapObject>(bitmap_)->bitmap; }
    // Creates a pen and selects it at once. The object it replaces is not kept, because the
    // destructor restores the pen recorded at construction.
    void Pen(int style, int width, COLORREF color) { Use(CreatePen(style, width, color)); }
    void Brush(COLORREF color) { Use(CreateSolidBrush(color)); }
    // Records a brush for deletion without selecting it. This is for calls such as FillRect and
    // FrameRect that take the brush as an argument.
    HBRUSH Own(HBRUSH brush) {
        owned_.push_back(brush);
        return brush;
    }

  private:
    void Use(HGDIOBJ object) {
        owned_.push_back(object);
        SelectObject(dc_, object);
    }

    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ oldBitmap_, oldPen_, oldBrush_;
    // Every pen and brush made through this DC. The destructor deletes them after the original
    // objects are back in place.
    std::vector<HGDIOBJ> owned_;
};

// The viewport origin (1, 0) shifts logical x by one device pixel. So face {0,0,2,3} fills device
// columns 1-2, and red {2,0,4,2} fills columns 3-4 of rows 0-1, with right and bottom edges left
// out. A brush handle equal to COLOR_3DFACE + 1 stands for that system colour.
TEST(GdiDraw, FillRectTakesBrushesOrSystemColourIndicesInLogicalCoordinates) {
    DrawDc d(6, 3);
    SetViewportOrgEx(d.dc(), 1, 0, nullptr);
    RECT face{0, 0, 2, 3}, red{2, 0, 4, 2};
    EXPECT_TRUE(FillRect(d.dc(), &face, MakeHandle<HBRUSH>(COLOR_3DFACE + 1)));
    EXPECT_TRUE(FillRect(d.dc(), &red, d.Own(CreateSolidBrush(kRed))));
    EXPECT_TRUE(SamePicture(d.Pixels(), kLegend, {".FFrr.", ".FFrr.", ".FF..."}));

    // Three calls fail: a null rectangle, a handle of 200 that is neither a colour index nor a
    // live brush, and a deleted brush. The repeated picture shows none of them painted anything.
    EXPECT_FALSE(FillRect(d.dc(), nullptr, MakeHandle<HBRUSH>(1)));
    EXPECT_FALSE(FillRect(d.dc(), &face, MakeHandle<HBRUSH>(200)));
    HBRUSH gone = CreateSolidBrush(kRed);
    DeleteObject(gone);
    EXPECT_FALSE(FillRect(d.dc(), &face, gone));
    EXPECT_TRUE(SamePicture(d.Pixels(), kLegend, {".FFrr.", ".FFrr.", ".FF..."}));
}

// The clip {1,1,4,3} covers device columns 1-3 of rows 1-2. The rectangle's border lies entirely
// outside it, so only its blue inside shows. The white line at y = 2 then overwrites the clipped
// part of row 2.
TEST(GdiDraw, DrawingStaysInsideTheClipRegion) {
    DrawDc d(6, 4);
    IntersectClipRect(d.dc(), 1, 1, 4, 3);
    d.Brush(kBlue);
    d.Pen(PS_SOLID, 1, kWhite);
    EXPECT_TRUE(Rectangle(d.dc(), 0, 0, 6, 4));
    MoveToEx(d.dc(), 0, 2, nullptr);
    EXPECT_TRUE(LineTo(d.dc(), 6, 2));
    EXPECT_TRUE(SamePicture(d.Pixels(), kLegend, {"......", ".bbb..", ".###..", "......"}));
    // Outside the clip region SetPixel draws nothing, and GetPixel also answers CLR_INVALID even
    // though the bitmap pixel exists.
    EXPECT_EQ(SetPixel(d.dc(), 0, 0, kRed), CLR_INVALID);
    EXPECT_EQ(GetPixel(d.dc(), 0, 0), CLR_INVALID);
}

// Describes one Rectangle call: the pen, whether the brush is NULL_BRUSH (otherwise solid blue),
// the mixing mode, the box, and the expected 6 x 5 picture.
struct RectangleCase {
    const char* name;
    int penStyle, penWidth;
    bool nullBrush;
    int rop2;
    RECT box;
    std::vector<std::string> picture;
};

TEST(GdiDraw, RectangleWithTheSelectedPenBrushAndMixingMode) {
    // Swapped corners give the same box. With PS_NULL the blue fill covers only columns 1-3 of
    // rows 1-2, one pixel short of the outline a pen would draw. Under XOR, the white pen over red
    // gives 0x00FFFF cyan and the blue brush over red gives 0xFF00FF magenta. A 3-wide pen centred
    // on the border covers the whole 6 x 5. PS_INSIDEFRAME keeps its 2-wide border inside the box,
    // leaving blue only at columns 2-3 of row 2.
    const RectangleCase cases[] = {
        {"plain",
         PS_SOLID,
         1,
         false,
         R2_COPYPEN,
         {1, 1, 5, 4},
         {"......", ".####.", ".#bb#.", ".####.", "......"}},
        {"corners swapped",
         PS_SOLID,
         1,
         false,
         R2_COPYPEN,
         {5, 4, 1, 1},
         {"......", ".####.", ".#bb#.", ".####.", "......"}},
        {"no pen",
         PS_NULL,
         1,
         false,
         R2_COPYPEN,
         {1, 1, 5, 4},
         {"......", ".bbb..", ".bbb..", "......", "......"}},
        {"no brush",
         PS_SOLID,
         1,
         true,
         R2_COPYPEN,
         {1, 1, 5, 4},
         {"rrrrrr", "r####r", "r#rr#r", "r####r", "rrrrrr"}},
        {"xor",
         PS_SOLID,
         1,
         false,
         R2_XORPEN,
         {1, 1, 5, 4},
         {"rrrrrr", "rccccr", "rcmmcr", "rccccr", "rrrrrr"}},
        {"pen 3",
         PS_SOLID,
         3,
         false,
         R2_COPYPEN,
         {1, 1, 5, 4},
         {"######", "######", "######", "######", "######"}},
        {"pen 2 inside",
         PS_INSIDEFRAME,
         2,
         false,
         R2_COPYPEN,
         {0, 0, 6, 5},
         {"######", "######", "##bb##", "######", "######"}},
        {"dotted",
         PS_DOT,
         1,
         false,
         R2_COPYPEN,
         {0, 0, 6, 5},
         {"###...", ".bbbb#", ".bbbb#", ".bbbb#", "###..."}},
    };
    for (const RectangleCase& c : cases) {
        DrawDc d(6, 5);
        RECT all{0, 0, 6, 5};
        // The red background is laid only where it shows. Under NULL_BRUSH the inside keeps the
        // pixels already there, and any mode other than R2_COPYPEN mixes with those pixels.
        if (c.nullBrush || c.rop2 != R2_COPYPEN) FillRect(d.dc(), &all, d.Own(CreateSolidBrush(kRed)));
        d.Pen(c.penStyle, c.penWidth, kWhite);
        if (c.nullBrush)
            SelectObject(d.dc(), GetStockObject(NULL_BRUSH));
        else
            d.Brush(kBlue);
        // TRANSPARENT keeps the gaps of the dotted pen from being painted in the background
        // colour, so they stay black.
        SetBkMode(d.dc(), TRANSPARENT);
        SetROP2(d.dc(), c.rop2);
        EXPECT_TRUE(Rectangle(d.dc(), c.box.left, c.box.top, c.box.right, c.box.bottom));
        EXPECT_TRUE(SamePicture(d.Pixels(), kLegend, c.picture)) << c.name;
    }
}

// The 5 x 5 ellipse leaves out its four corner pixels. The round rectangle with a 5 x 5 corner
// ellipse does the same at its corners. Both use the white pen and blue brush.
TEST(GdiDraw, EllipseAndRoundRect) {
    DrawDc d(12, 5);
    d.Pen(PS_SOLID, 1, kWhite);
    d.Brush(kBlue);
    EXPECT_TRUE(Ellipse(d.dc(), 0, 0, 5, 5));
    EXPECT_TRUE(RoundRect(d.dc(), 6, 0, 12, 5, 5, 5));
    EXPECT_TRUE(
        SamePicture(d.Pixels(), kLegend,
                    {".###...####.", "#bbb#.#bbbb#", "#bbb#.#bbbb#", "#bbb#.#bbbb#", ".###...####."}));
    EXPECT_FALSE(Ellipse(nullptr, 0, 0, 5, 5));
}

// FrameRect paints a one-pixel border with the brush, and InvertRect turns the black inside white.
// A null rectangle fails.
TEST(GdiDraw, FrameRectAndInvertRect) {
    DrawDc d(5, 4);
    RECT r{0, 0, 5, 4}, inner{1, 1, 4, 3};
    EXPECT_TRUE(FrameRect(d.dc(), &r, d.Own(CreateSolidBrush(kRed))));
    EXPECT_TRUE(InvertRect(d.dc(), &inner));
    EXPECT_TRUE(SamePicture(d.Pixels(), kLegend, {"rrrrr", "r###r", "r###r", "rrrrr"}));
    EXPECT_FALSE(InvertRect(d.dc(), nullptr));
}

// The region is the union of {0,0,4,3} and {4,2,6,4}, an L shape. FillRgn paints it face grey,
// then FrameRgn with a 1 x 1 frame turns every pixel on its outline red. That leaves face only at
// columns 1-2 of row 1.
TEST(GdiDraw, Regions) {
    DrawDc d(6, 4);
    HRGN region = CreateRectRgn(0, 0, 4, 3);
    HRGN extra = CreateRectRgn(4, 2, 6, 4);
    CombineRgn(region, region, extra, RGN_OR);
    HBRUSH red = d.Own(CreateSolidBrush(kRed));
    EXPECT_TRUE(FillRgn(d.dc(), region, MakeHandle<HBRUSH>(COLOR_3DFACE + 1)));
    EXPECT_TRUE(FrameRgn(d.dc(), region, red, 1, 1));
    EXPECT_TRUE(SamePicture(d.Pixels(), kLegend, {"rrrr..", "rFFr..", "rrrrrr", "....rr"}));
    // Inverting extra turns its red to 0x00FFFF cyan.
    EXPECT_TRUE(InvertRgn(d.dc(), extra));
    d.Brush(kBlue);
    // With the origin shifted by -3, R2_MERGEPEN ORs the blue brush into the pixels. Red with blue
    // at row 2 gives magenta, and black with blue at row 3 gives blue.
    SetROP2(d.dc(), R2_MERGEPEN);
    OffsetViewportOrgEx(d.dc(), -3, 0, nullptr);
    EXPECT_TRUE(PaintRgn(d.dc(), extra)); // lands on (1, 2) - (3, 4) of the bitmap
    EXPECT_TRUE(SamePicture(d.Pixels(), kLegend, {"rrrr..", "rFFr..", "rmmrcc", ".bb.cc"}));

    // Three calls fail: a frame width of zero, a brush handle passed as a region, and a region
    // already deleted.
    EXPECT_FALSE(FrameRgn(d.dc(), region, red, 0, 1));
    EXPECT_FALSE(FillRgn(d.dc(), reinterpret_cast<HRGN>(red), red));
    DeleteObject(region);
    DeleteObject(extra);
    EXPECT_FALSE(InvertRgn(d.dc(), region));
}

// MoveToEx reports the starting position (0, 0). Each LineTo leaves out its end point, so the
// second segment draws (4, 0) and (4, 1). The zigzag draws (0, 2), then (1, 1) because its halfway
// tie takes the smaller y, then (2, 1). Its last point (3, 2) is not drawn.
TEST(GdiDraw, LinesFollowTheCurrentPosition) {
    DrawDc d(5, 3);
    d.Pen(PS_SOLID, 1, kWhite);
    POINT previous{-1, -1}, now{};
    EXPECT_TRUE(MoveToEx(d.dc(), 0, 0, &previous));
    EXPECT_EQ(previous, (POINT{0, 0}));
    EXPECT_TRUE(LineTo(d.dc(), 4, 0));
    EXPECT_TRUE(LineTo(d.dc(), 4, 2));
    EXPECT_TRUE(GetCurrentPositionEx(d.dc(), &now));
    EXPECT_EQ(now, (POINT{4, 2}));

    const POINT zigzag[] = {{0, 2}, {2, 1}, {3, 2}};
    EXPECT_TRUE(Polyline(d.dc(), zigzag, 3));
    EXPECT_TRUE(GetCurrentPositionEx(d.dc(), &now));
    EXPECT_EQ(now, (POINT{4, 2})) << "Polyline leaves the current position alone";
    EXPECT_TRUE(SamePicture(d.Pixels(), kLegend, {"#####", ".##.#", "#...."}));

    // Polyline needs at least two points and a point array, and GetCurrentPositionEx needs an out
    // pointer.
    EXPECT_FALSE(Polyline(d.dc(), zigzag, 1));
    EXPECT_FALSE(Polyline(d.dc(), nullptr, 3));
    EXPECT_FALSE(GetCurrentPositionEx(d.dc(), nullptr));
    EXPECT_FALSE(LineTo(nullptr, 1, 1));
}

// With NULL_PEN, LineTo still succeeds but draws nothing.
TEST(GdiDraw, NullPenMovesWithoutDrawing) {
    DrawDc d(3, 1);
    SelectObject(d.dc(), GetStockObject(NULL_PEN));
    EXPECT_TRUE(LineTo(d.dc(), 3, 0));
    EXPECT_TRUE(SamePicture(d.Pixels(), kLegend, {"..."}));
}

// SetPixel returns the colour it actually stored. A value with top byte 0xFF over COLOR_3DSHADOW
// comes back as 128, 128, 128. On the monochrome target, grey 200 stores white and grey 100 stores
// black. Writing at x = 2 of a 2-wide bitmap fails.
TEST(GdiDraw, PixelsInColourAndMonochrome) {
    DrawDc colour(2, 1), mono(2, 1, 1);
    EXPECT_EQ(SetPixel(colour.dc(), 0, 0, RGB(1, 2, 3)), RGB(1, 2, 3));
    EXPECT_EQ(GetPixel(colour.dc(), 0, 0), RGB(1, 2, 3));
    EXPECT_EQ(SetPixel(colour.dc(), 1, 0, 0xFF000000u | COLOR_3DSHADOW), RGB(128, 128, 128));
    EXPECT_EQ(SetPixel(mono.dc(), 0, 0, RGB(200, 200, 200)), RGB(255, 255, 255));
    EXPECT_TRUE(SetPixelV(mono.dc(), 1, 0, RGB(100, 100, 100)));
    EXPECT_EQ(GetPixel(mono.dc(), 1, 0), RGB(0, 0, 0));
    EXPECT_FALSE(SetPixelV(mono.dc(), 2, 0, kWhite));
    EXPECT_EQ(GetPixel(nullptr, 0, 0), CLR_INVALID);
}

// On a one-bit target the green brush lands as white and the red one as black. The third pixel is
// untouched and stays black.
TEST(GdiDraw, MonochromeTargetsGetBlackOrWhiteBrushes) {
    DrawDc d(3, 1, 1);
    RECT light{0, 0, 1, 1}, dark{1, 0, 2, 1};
    FillRect(d.dc(), &light, d.Own(CreateSolidBrush(RGB(0, 255, 0))));
    FillRect(d.dc(), &dark, d.Own(CreateSolidBrush(RGB(255, 0, 0))));
    EXPECT_TRUE(SamePicture(d.Pixels(), kLegend, {"#.."}));
}

// Resets the system colours after each test, so a scheme changed in one test cannot carry into the
// next.
class DrawEdgeApi : public ::testing::Test {
  protected:
    void TearDown() override { ResetSysColors(); }
};

// The viewport origin (10, 20) puts logical {-10,-20,-4,-15} on device {0,0,6,5}. EDGE_SUNKEN is
// two lines thick, so BF_ADJUST moves each drawn side in by 2 logical units, giving
// {-8,-18,-6,-17}. With only BF_TOP just the top moves. Without BF_ADJUST the rectangle comes back
// unchanged.
TEST_F(DrawEdgeApi, AdjustMovesTheRectangleInsideTheBorders) {
    DrawDc d(6, 5);
    SetViewportOrgEx(d.dc(), 10, 20, nullptr);
    RECT r{-10, -20, -4, -15};
    EXPECT_TRUE(DrawEdge(d.dc(), &r, EDGE_SUNKEN, BF_RECT | BF_ADJUST));
    EXPECT_EQ(r, (RECT{-8, -18, -6, -17}));
    RECT top{-10, -20, -4, -15};
    EXPECT_TRUE(DrawEdge(d.dc(), &top, EDGE_SUNKEN, BF_TOP | BF_ADJUST));
    EXPECT_EQ(top, (RECT{-10, -18, -4, -15}));
    RECT untouched{-10, -20, -4, -15};
    EXPECT_TRUE(DrawEdge(d.dc(), &untouched, EDGE_SUNKEN, BF_RECT));
    EXPECT_EQ(untouched, (RECT{-10, -20, -4, -15}));

    EXPECT_FALSE(DrawEdge(d.dc(), nullptr, EDGE_SUNKEN, BF_RECT));
    EXPECT_FALSE(DrawEdge(nullptr, &r, EDGE_SUNKEN, BF_RECT));
}

// In the default colours 3D light equals 3D face, so the raised edge's outer top-left line reads
// 'F'. After two lines on each side, the 5 x 4 box has no middle left to fill.
TEST_F(DrawEdgeApi, RaisedButtonFaceInClassicColours) {
    DrawDc d(5, 4);
    RECT r{0, 0, 5, 4};
    EXPECT_TRUE(DrawEdge(d.dc(), &r, EDGE_RAISED, BF_RECT | BF_MIDDLE));
    EXPECT_TRUE(SamePicture(d.Pixels(), {{0xC0C0C0, 'F'}, {0xFFFFFF, 'H'}, {0x808080, 'S'}, {0x000000, 'D'}},
                            {"FFFFD", "FHHSD", "FSSSD", "DDDDD"}));
}

// DrawFocusRect inverts alternate pixels of the outline. With the brush origin at (1, 0), the dots
// on the top and bottom rows fall on columns 1 and 3. Drawing it a second time inverts the same
// pixels back to black.
TEST(GdiDraw, FocusRectDotsFollowTheBrushOrigin) {
    DrawDc d(4, 3);
    RECT r{0, 0, 4, 3};
    SetBrushOrgEx(d.dc(), 1, 0, nullptr);
    EXPECT_TRUE(DrawFocusRect(d.dc(), &r));
    EXPECT_TRUE(SamePicture(d.Pixels(), kLegend, {".#.#", "#...", ".#.#"}));
    EXPECT_TRUE(DrawFocusRect(d.dc(), &r));
    EXPECT_TRUE(SamePicture(d.Pixels(), kLegend, {"....", "....", "...."}));
    EXPECT_FALSE(DrawFocusRect(d.dc(), nullptr));
}

// Here blue prints as '.', and the check box is painted over a blue fill. Since the expected
// picture has no '.', the control covers every pixel of its 13 x 13 box. The checked box shows a
// sunken two-line border round a white face with a black tick. The scroll arrow is a raised button
// with a black up arrow.
TEST(GdiDraw, FrameControlsInTheClassicLook) {
    const testing::Legend legend = {
        {0x0000FF, '.'}, {0xFFFFFF, '#'}, {0x000000, 'k'}, {0x808080, 's'}, {0xC0C0C0, 'l'}};
    DrawDc check(13, 13), arrow(12, 12);
    RECT all{0, 0, 13, 13};
    FillRect(check.dc(), &all, check.Own(CreateSolidBrush(kBlue)));
    RECT box{0, 0, 13, 13}, button{0, 0, 12, 12};
    EXPECT_TRUE(DrawFrameControl(check.dc(), &box, DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED));
    EXPECT_TRUE(
        SamePicture(check.Pixels(), legend,
                    {"ssssssssssss#", "skkkkkkkkkkl#", "sk#########l#", "sk#######k#l#", "sk######kk#l#",
                     "sk#k###kkk#l#", "sk#kk#kkk##l#", "sk#kkkkk###l#", "sk##kkk####l#", "sk###k#####l#",
                     "sk#########l#", "slllllllllll#", "#############"}));
    EXPECT_TRUE(DrawFrameControl(arrow.dc(), &button, DFC_SCROLL, DFCS_SCROLLUP));
    EXPECT_TRUE(SamePicture(arrow.Pixels(), legend,
                            {"###########k", "#lllllllllsk", "#lllllllllsk", "#lllllllllsk", "#lllllllllsk",
                             "#llllkllllsk", "#lllkkklllsk", "#lllllllllsk", "#lllllllllsk", "#lllllllllsk",
                             "#ssssssssssk", "kkkkkkkkkkkk"}));

    RECT push{0, 0, 12, 12};
    // DFCS_ADJUSTRECT moves the push button's rectangle in by 2 on each side, to {2,2,10,10}.
    // DFC_MENU is refused, and so is a null rectangle.
    EXPECT_TRUE(DrawFrameControl(arrow.dc(), &push, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_ADJUSTRECT));
    EXPECT_EQ(push, (RECT{2, 2, 10, 10}));
    EXPECT_FALSE(DrawFrameControl(arrow.dc(), &push, DFC_MENU, 0));
    EXPECT_FALSE(DrawFrameControl(arrow.dc(), nullptr, DFC_BUTTON, DFCS_BUTTONPUSH));
}

} // namespace
} // namespace win::gdi
