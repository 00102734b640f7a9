/*
 * Drives the Win32-style text calls against memory DCs and checks the results. It uses InkBox to
 * find where non-background pixels landed and Colours to see which colours appear. The fixture
 * gives each test a 120×40 target, cleared to white, with 宋体 at −12 selected. Later tests cover
 * metrics, font objects and stale handles. The last test watches Font::RenderedGlyphCount to show
 * that repeated drawing renders no new glyphs.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "platform/gdi/DeviceContext.h"
#include "platform/text/Font.h"
#include "tests/platform/text/TextTestUtil.h"

namespace win::text::test {
namespace {

// Pixels are compared as 0xRRGGBB, so RGB(200, 0, 0) appears as 0xC80000.
constexpr uint32_t kWhite = 0xFFFFFF;

class TextOutTest : public ::testing::Test {
  protected:
    // memory_ is declared before font_, so the DC exists when the font is selected into it. In
    // reverse destruction order, the font is deselected before the DC goes away.
    TextOutTest() : memory_(120, 40), font_(memory_.dc(), "宋体", -12) { Clear(); }
    HDC dc() const { return memory_.dc(); }
    gdi::Bitmap& Target() const { return memory_.Target(); }
    void Clear() const { std::fill(Target().Pixels().begin(), Target().Pixels().end(), kWhite); }
    std::set<uint32_t> Colours() const {
        std::set<uint32_t> colours;
        for (uint32_t p : Target().Pixels())
            colours.insert(p & 0xFFFFFF);
        return colours;
    }

    MemoryDc memory_;
    FontInDc font_;
};

// The Song face at 12 pixels draws from its embedded bitmaps: one colour of
// ink, no grey fringe.
TEST_F(TextOutTest, TransparentTextIsCrispInTheTextColour) {
    SetBkMode(dc(), TRANSPARENT);
    SetTextColor(dc(), RGB(200, 0, 0));
    // Counts are UTF-8 byte counts: two 3-byte Han characters plus "Abc" make 9.
    EXPECT_TRUE(TextOut(dc(), 3, 4, "计算Abc", 9));
    // Exactly two colours means no intermediate greys were blended in.
    EXPECT_EQ(Colours(), (std::set<uint32_t>{kWhite, 0xC80000}));
    Size size = Extent(dc(), "计算Abc");
    EXPECT_TRUE(Inside(InkBox(Target(), kWhite), Rect::FromSize(3, 4, size.cx, size.cy)));
}

// The background mode is left at its default, and that default fills the whole cell. So the ink
// box is exactly the cell, not just the glyph pixels.
TEST_F(TextOutTest, OpaqueModeFillsTheCellWithTheBackgroundColour) {
    SetBkColor(dc(), RGB(0, 0, 255));
    SetTextColor(dc(), RGB(255, 255, 0));
    TextOut(dc(), 5, 6, "钢", 3);
    Size size = Extent(dc(), "钢");
    Rect cell = Rect::FromSize(5, 6, size.cx, size.cy);
    EXPECT_EQ(InkBox(Target(), kWhite), cell);
    EXPECT_EQ(Colours(), (std::set<uint32_t>{kWhite, 0x0000FF, 0xFFFF00}));
}

TEST_F(TextOutTest, AlignmentMovesTheCellAroundTheReferencePoint) {
    Size size = Extent(dc(), "重量");
    int32_t ascent = Metrics(dc()).tmAscent;
    // A black background makes the whole cell ink, so InkBox measures where the cell went.
    SetBkColor(dc(), RGB(0, 0, 0));
    struct Case {
        UINT align;
        Rect cell;
    } cases[] = {
        {TA_LEFT | TA_TOP, Rect::FromSize(60, 20, size.cx, size.cy)},
        {TA_RIGHT | TA_BOTTOM, Rect::FromSize(60 - size.cx, 20 - size.cy, size.cx, size.cy)},
        {TA_CENTER | TA_BASELINE, Rect::FromSize(60 - size.cx / 2, 20 - ascent, size.cx, size.cy)},
    };
    for (const Case& c : cases) {
        Clear();
        SetTextAlign(dc(), c.align);
        TextOut(dc(), 60, 20, "重量", 6);
        EXPECT_EQ(InkBox(Target(), kWhite), c.cell) << c.align;
    }
}

TEST_F(TextOutTest, UpdateCpDrawsAtAndAdvancesTheCurrentPosition) {
    // With TA_UPDATECP the (100, 100) arguments are ignored. Each call draws at the DC's current
    // position and moves it right by the text's width.
    SetTextAlign(dc(), TA_UPDATECP);
    Point& position = gdi::ObjectTable::Instance().Get<gdi::DeviceContext>(dc())->state.currentPosition;
    position = {7, 2};
    TextOut(dc(), 100, 100, "Ab", 2);
    TextOut(dc(), 100, 100, "c", 1);
    EXPECT_EQ(position, (Point{7 + Extent(dc(), "Abc").cx, 2}));
    EXPECT_EQ(InkBox(Target(), kWhite).left, 7);
}

TEST_F(TextOutTest, ExtTextOutClipsAndFillsItsRectangle) {
    SetBkMode(dc(), TRANSPARENT);
    RECT box{10, 5, 30, 15};
    SetBkColor(dc(), RGB(0, 255, 0));
    // ETO_OPAQUE fills the box with the background colour even in transparent mode, and
    // ETO_CLIPPED keeps the glyphs inside it. So the ink is exactly the box.
    ExtTextOut(dc(), 0, 0, ETO_OPAQUE | ETO_CLIPPED, &box, "钢管重量", 12, nullptr);
    EXPECT_EQ(InkBox(Target(), kWhite), box);
    // Explicit advances place each character.
    Clear();
    INT dx[] = {30, 30};
    // Each "i" is moved 30 pixels on, so the second one lands at x = 30 and the ink spans at least
    // 30.
    ExtTextOut(dc(), 0, 0, 0, nullptr, "ii", 2, dx);
    Rect ink = InkBox(Target(), kWhite);
    EXPECT_GE(ink.Width(), 30);
    // Asking for an opaque fill without giving a rectangle fails.
    EXPECT_FALSE(ExtTextOut(dc(), 0, 0, ETO_OPAQUE, nullptr, "a", 1, nullptr));
}

TEST_F(TextOutTest, DrawsOnlyInsideTheClipRegion) {
    SetBkColor(dc(), RGB(0, 0, 0));
    IntersectClipRect(dc(), 4, 0, 12, 40);
    TextOut(dc(), 0, 0, "钢管重量", 12);
    // The opaque cells are cut to columns 4–11, leaving a box one cell high.
    EXPECT_EQ(InkBox(Target(), kWhite), (Rect{4, 0, 12, Extent(dc(), "钢").cy}));
}

TEST_F(TextOutTest, ViewportOriginShiftsText) {
    SetBkColor(dc(), RGB(0, 0, 0));
    // A viewport origin of (10, 5) maps logical (0, 0) to device (10, 5).
    SetViewportOrgEx(dc(), 10, 5, nullptr);
    TextOut(dc(), 0, 0, "钢", 3);
    EXPECT_EQ(InkBox(Target(), kWhite).left, 10);
    EXPECT_EQ(InkBox(Target(), kWhite).top, 5);
}

// In a monochrome bitmap a glyph pixel takes the nearer of black and white.
TEST(TextOutMono, TextColourBecomesBlackOrWhite) {
    struct Case {
        COLORREF color;
        uint32_t ink;
    } cases[] = {{RGB(200, 0, 0), 0x000000}, {RGB(0, 0, 0), 0x000000}, {RGB(220, 220, 255), 0xFFFFFF}};
    for (const Case& c : cases) {
        MemoryDc memory(40, 20, {}, 1);
        FontInDc font(memory.dc(), "宋体", -12);
        // The paper is the opposite of the expected ink, so the drawn pixels stand out against it.
        uint32_t paper = c.ink ^ 0xFFFFFF;
        std::fill(memory.Target().Pixels().begin(), memory.Target().Pixels().end(), paper);
        SetBkMode(memory.dc(), TRANSPARENT);
        SetTextColor(memory.dc(), c.color);
        TextOut(memory.dc(), 0, 0, "钢", 3);
        EXPECT_FALSE(InkBox(memory.Target(), paper).IsEmpty()) << std::hex << c.color;
        // Only pure black or white may appear, whatever the text colour.
        for (uint32_t p : memory.Target().Pixels())
            EXPECT_TRUE(p == 0 || p == 0xFFFFFF);
    }
}

TEST(TextMetrics, AgreeWithExtentsAndTheLogicalFont) {
    MemoryDc memory(10, 10);
    FontInDc font(memory.dc(), "宋体", -12, FW_BOLD, true);
    TEXTMETRIC tm = Metrics(memory.dc());
    EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);
    EXPECT_EQ(tm.tmHeight, Extent(memory.dc(), "钢").cy);
    // With a negative height, the height minus the internal leading is the requested 12.
    EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, 12);
    EXPECT_EQ(tm.tmAveCharWidth, Extent(memory.dc(), "x").cx);
    EXPECT_GE(tm.tmMaxCharWidth, Extent(memory.dc(), "钢").cx);
    EXPECT_EQ(tm.tmWeight, FW_BOLD);
    EXPECT_EQ(tm.tmUnderlined, 1);
    EXPECT_EQ(tm.tmCharSet, GB2312_CHARSET);
    char face[LF_FACESIZE];
    // "宋体" is 6 bytes in UTF-8. Given a buffer, the call returns the bytes copied without the
    // terminator; given none, it returns the size needed including the terminator (7).
    EXPECT_EQ(GetTextFace(memory.dc(), sizeof face, face), 6);
    EXPECT_STREQ(face, "宋体");
    EXPECT_EQ(GetTextFace(memory.dc(), 0, nullptr), 7);
}

TEST(FontObjects, GetObjectAndStockFonts) {
    HFONT font = CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, GB2312_CHARSET, 0, 0, 0, 0, "宋体");
    LOGFONT lf{};
    EXPECT_EQ(GetObject(font, sizeof lf, &lf), static_cast<int>(sizeof lf));
    EXPECT_EQ(lf.lfHeight, -12);
    EXPECT_EQ(lf.lfCharSet, GB2312_CHARSET);
    EXPECT_STREQ(lf.lfFaceName, "宋体");
    EXPECT_TRUE(DeleteObject(font));
    // Once deleted, the handle no longer answers GetObject.
    EXPECT_EQ(GetObject(font, sizeof lf, &lf), 0);

    HGDIOBJ gui = GetStockObject(DEFAULT_GUI_FONT);
    ASSERT_NE(gui, nullptr);
    // The same stock handle comes back on every request.
    EXPECT_EQ(GetStockObject(DEFAULT_GUI_FONT), gui);
    EXPECT_EQ(GetObject(gui, sizeof lf, &lf), static_cast<int>(sizeof lf));
    EXPECT_EQ(lf.lfHeight, -11);
    EXPECT_STREQ(lf.lfFaceName, "MS Sans Serif");
    EXPECT_TRUE(DeleteObject(gui));
    // Deleting a stock font reports success but leaves it usable.
    EXPECT_NE(GetObject(gui, sizeof lf, &lf), 0);
    for (int index : {SYSTEM_FONT, ANSI_VAR_FONT})
        EXPECT_NE(GetStockObject(index), nullptr) << index;

    // A face name cut inside a character keeps only whole characters.
    LOGFONT longName{};
    // 12 characters × 3 bytes = 36 bytes, but only LF_FACESIZE (32) bytes are copied, with no
    // terminator. Bytes 30–31 hold part of the 11th character, so 10 whole characters remain.
    std::string name = "宋体宋体宋体宋体宋体宋体"; // 36 bytes
    std::memcpy(longName.lfFaceName, name.data(), LF_FACESIZE);
    HFONT cut = CreateFontIndirect(&longName);
    GetObject(cut, sizeof lf, &lf);
    EXPECT_STREQ(lf.lfFaceName, "宋体宋体宋体宋体宋体");
    DeleteObject(cut);
    // A null LOGFONT pointer yields no handle.
    EXPECT_EQ(CreateFontIndirect(nullptr), nullptr);
}

// Every call on a deleted DC must fail with its own failure value.
TEST(TextStaleHandles, FailCleanly) {
    HDC dc = CreateCompatibleDC(nullptr);
    DeleteDC(dc);
    SIZE size;
    TEXTMETRIC tm;
    RECT rect{0, 0, 10, 10};
    EXPECT_FALSE(TextOut(dc, 0, 0, "a", 1));
    EXPECT_FALSE(ExtTextOut(dc, 0, 0, 0, nullptr, "a", 1, nullptr));
    EXPECT_EQ(DrawText(dc, "a", 1, &rect, 0), 0);
    EXPECT_FALSE(GetTextExtentPoint32(dc, "a", 1, &size));
    EXPECT_FALSE(GetTextMetrics(dc, &tm));
    EXPECT_EQ(GetTextFace(dc, 0, nullptr), 0);

    // A live DC with null pointers, or a font handle that has gone stale.
    MemoryDc memory(10, 10);
    EXPECT_FALSE(GetTextExtentPoint32(memory.dc(), "a", 1, nullptr));
    EXPECT_FALSE(GetTextExtentPoint32(memory.dc(), nullptr, 1, &size));
    EXPECT_FALSE(GetTextMetrics(memory.dc(), nullptr));
    EXPECT_FALSE(TextOut(memory.dc(), 0, 0, nullptr, 1));
    HFONT font = CreateFont(-12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    DeleteObject(font);
    // Selecting a deleted font returns null and keeps the previous font, so metrics still come
    // back.
    EXPECT_EQ(SelectObject(memory.dc(), font), nullptr);
    EXPECT_TRUE(GetTextMetrics(memory.dc(), &tm));
}

// RenderedGlyphCount is a count kept on Font itself, not on any one font object. So an unchanged
// count after the second DrawText shows that every glyph came from a cache.
TEST(GlyphCache, DrawingALabelAgainRendersNothingNew) {
    MemoryDc memory(200, 20);
    FontInDc font(memory.dc(), "MS Sans Serif", -12);
    RECT rect{0, 0, 200, 20};
    DrawText(memory.dc(), "钢管重量计算结果显示", -1, &rect, DT_SINGLELINE);
    uint64_t rendered = Font::RenderedGlyphCount();
    DrawText(memory.dc(), "钢管重量计算结果显示", -1, &rect, DT_SINGLELINE);
    EXPECT_EQ(Font::RenderedGlyphCount(), rendered);
}

} // namespace
} // namespace win::text::test
