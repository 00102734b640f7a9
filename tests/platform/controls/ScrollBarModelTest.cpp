#include <gtest/gtest.h>

#include "platform/controls/ScrollBarModel.h"

namespace win::controls {
namespace {

SCROLLINFO Info(UINT mask, int nMin, int nMax, UINT page, int pos) {
    SCROLLINFO si;
    si.fMask = mask;
    si.nMin = nMin;
    si.nMax = nMax;
    si.nPage = page;
    si.nPos = pos;
    return si;
}

TEST(ScrollValuesTest, ClampsPageAndPositionToTheRange) {
    struct Case {
        SCROLLINFO info;
        int min, max;
        UINT page;
        int pos;
    };
    const Case cases[] = {
        {Info(SIF_ALL, 0, 100, 10, 50), 0, 100, 10, 50},
        {Info(SIF_ALL, 0, 100, 10, 95), 0, 100, 10, 91},  // last page ends at max
        {Info(SIF_ALL, 0, 100, 0, 150), 0, 100, 0, 100},  // no page: up to max
        {Info(SIF_ALL, 0, 100, 500, 30), 0, 100, 101, 0}, // page larger than the range
        {Info(SIF_ALL, 10, 20, 0, -5), 10, 20, 0, 10},    // below min
        {Info(SIF_ALL, 50, 10, 0, 30), 50, 50, 0, 50},    // inverted range collapses
        {Info(SIF_POS, 99, 99, 99, 70), 0, 100, 0, 70},   // only the masked field changes
    };
    for (const Case& c : cases) {
        ScrollValues v;
        ApplyScrollInfo(v, c.info);
        EXPECT_EQ(v.min, c.min);
        EXPECT_EQ(v.max, c.max);
        EXPECT_EQ(v.page, c.page);
        EXPECT_EQ(v.pos, c.pos) << "pos " << c.info.nPos << " page " << c.info.nPage;
    }
}

TEST(ScrollValuesTest, ScrollableOnlyWithMoreThanOnePage) {
    EXPECT_TRUE(IsScrollable({0, 100, 0, 0}));
    EXPECT_FALSE(IsScrollable({5, 5, 0, 5}));
    EXPECT_TRUE(IsScrollable({0, 100, 100, 0}));  // 101 positions, 100 visible
    EXPECT_FALSE(IsScrollable({0, 100, 101, 0})); // everything visible
}

TEST(ScrollValuesTest, ReadFillsOnlyMaskedFields) {
    ScrollValues v{1, 9, 3, 4};
    SCROLLINFO si = Info(SIF_PAGE | SIF_TRACKPOS, -1, -1, 77, -1);
    si.nTrackPos = -1;
    ReadScrollInfo(v, 6, si);
    EXPECT_EQ(si.nMin, -1);
    EXPECT_EQ(si.nPos, -1);
    EXPECT_EQ(si.nPage, 3u);
    EXPECT_EQ(si.nTrackPos, 6);
}

TEST(ScrollGeometryTest, ThumbSizeAndPlace) {
    // A 116-pixel bar of 16-pixel arrows has an 84-pixel track.
    struct Case {
        ScrollValues v;
        int thumbPos;
        int thumbStart, thumbLength;
    };
    const Case cases[] = {
        {{0, 100, 0, 0}, 0, 16, 16},     // no page: a square thumb at the top
        {{0, 100, 0, 100}, 100, 84, 16}, // ... and at the bottom
        {{0, 99, 50, 0}, 0, 16, 42},     // half the content visible: half the track
        {{0, 99, 50, 50}, 50, 58, 42},   // last position: thumb at the end
        {{0, 9999, 10, 0}, 0, 16, 8},    // tiny page: the minimum thumb
        {{0, 99, 50, 25}, 25, 37, 42},   // halfway: rounded to the nearest pixel
    };
    for (const Case& c : cases) {
        ScrollGeometry g = LayOutScrollBar(116, 16, c.v, c.thumbPos, true);
        EXPECT_EQ(g.arrow, 16);
        EXPECT_EQ(g.thumbStart, c.thumbStart) << "page " << c.v.page << " pos " << c.thumbPos;
        EXPECT_EQ(g.thumbLength, c.thumbLength) << "page " << c.v.page;
    }
}

TEST(ScrollGeometryTest, NoThumbWhenDisabledNotScrollableOrTooShort) {
    EXPECT_FALSE(LayOutScrollBar(116, 16, {0, 100, 0, 0}, 0, false).HasThumb());
    EXPECT_FALSE(LayOutScrollBar(116, 16, {0, 0, 0, 0}, 0, true).HasThumb());
    ScrollGeometry shortBar = LayOutScrollBar(40, 16, {0, 100, 0, 0}, 0, true);
    EXPECT_FALSE(shortBar.HasThumb()); // 8 pixels of track, a 16-pixel thumb
    // A bar shorter than two arrows shares its length between them.
    ScrollGeometry tiny = LayOutScrollBar(20, 16, {0, 100, 0, 0}, 0, true);
    EXPECT_EQ(tiny.arrow, 10);
    EXPECT_EQ(HitScrollPart(tiny, 9), ScrollPart::LineUp);
    EXPECT_EQ(HitScrollPart(tiny, 10), ScrollPart::LineDown);
}

TEST(ScrollGeometryTest, HitTestAlongTheBar) {
    ScrollGeometry g = LayOutScrollBar(116, 16, {0, 99, 50, 25}, 25, true); // thumb 37..79
    const std::pair<int, ScrollPart> cases[] = {
        {-1, ScrollPart::None},      {0, ScrollPart::LineUp},     {15, ScrollPart::LineUp},
        {16, ScrollPart::PageUp},    {36, ScrollPart::PageUp},    {37, ScrollPart::Thumb},
        {78, ScrollPart::Thumb},     {79, ScrollPart::PageDown},  {99, ScrollPart::PageDown},
        {100, ScrollPart::LineDown}, {115, ScrollPart::LineDown}, {116, ScrollPart::None},
    };
    for (auto [along, part] : cases)
        EXPECT_EQ(HitScrollPart(g, along), part) << along;
}

TEST(ScrollGeometryTest, ThumbOffsetMapsBackToPositions) {
    ScrollValues v{0, 99, 50, 0};
    ScrollGeometry g = LayOutScrollBar(116, 16, v, 0, true);
    EXPECT_EQ(PositionFromThumb(g, v, 16), 0);
    EXPECT_EQ(PositionFromThumb(g, v, 58), 50);
    EXPECT_EQ(PositionFromThumb(g, v, 500), 50); // past the end: the last position
    EXPECT_EQ(PositionFromThumb(g, v, -40), 0);
    // Every position survives the round trip through its thumb offset.
    ScrollValues fine{-20, 300, 0, 0};
    for (int pos = fine.min; pos <= fine.max; ++pos) {
        ScrollGeometry at = LayOutScrollBar(400, 16, fine, pos, true);
        ASSERT_EQ(PositionFromThumb(at, fine, at.thumbStart), pos);
    }
}

} // namespace
} // namespace win::controls
