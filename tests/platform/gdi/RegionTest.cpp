/*
 * Tests the rectangle-list Region type and the handle calls built on it. A region is kept in a
 * normal form: non-empty rectangles in horizontal bands ordered top to bottom, each band sorted
 * left to right with no rectangles touching, and stacked bands with equal spans merged, so equal
 * pixel sets compare equal. The first half tests Region directly, including a randomised
 * comparison against a bitset model on a 12 by 12 grid. The second half goes through HRGN
 * functions, reading the RegionObject out of the ObjectTable to see the stored rectangles and
 * building RGNDATA buffers by hand.
 */
#include <gtest/gtest.h>

#include <bitset>
#include <cstring>
#include <random>
#include <vector>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/Region.h"
#include "platform/gdi/RegionObject.h"

namespace win::gdi::test {
namespace {

using Rects = std::vector<Rect>;

// Goes through FromRects, which normalises its input, so cases can be written as raw rectangle
// lists.
Region Of(const Rects& rects) {
    return Region::FromRects(rects);
}

TEST(RegionTest, CombineGivesTheNormalForm) {
    struct Case {
        const char* name;
        Rects a;
        Rects b;
        RegionOp op;
        Rects expected;
    };
    // These are two 4x4 squares that overlap in the 2x2 square from (2,2) to (4,4). The expected
    // lists show each operation cutting the result into bands at y = 2 and y = 4.
    const Rect left{0, 0, 4, 4}, right{2, 2, 6, 6};
    const Case cases[] = {
        {"and", {left}, {right}, RegionOp::And, {{2, 2, 4, 4}}},
        {"or", {left}, {right}, RegionOp::Or, {{0, 0, 4, 2}, {0, 2, 6, 4}, {2, 4, 6, 6}}},
        {"xor", {left}, {right}, RegionOp::Xor, {{0, 0, 4, 2}, {0, 2, 2, 4}, {4, 2, 6, 4}, {2, 4, 6, 6}}},
        {"diff", {left}, {right}, RegionOp::Diff, {{0, 0, 4, 2}, {0, 2, 2, 4}}},
        {"copy", {left}, {right}, RegionOp::Copy, {left}},
        {"side by side merge", {{0, 0, 2, 2}}, {{2, 0, 4, 2}}, RegionOp::Or, {{0, 0, 4, 2}}},
        {"stacked bands merge", {{0, 0, 2, 2}}, {{0, 2, 2, 4}}, RegionOp::Or, {{0, 0, 2, 4}}},
        {"hole",
         {{0, 0, 3, 3}},
         {{1, 1, 2, 2}},
         RegionOp::Diff,
         {{0, 0, 3, 1}, {0, 1, 1, 2}, {2, 1, 3, 2}, {0, 2, 3, 3}}},
        {"disjoint and", {{0, 0, 1, 1}}, {{5, 5, 6, 6}}, RegionOp::And, {}},
        {"self xor", {left}, {left}, RegionOp::Xor, {}},
        {"empty or", {}, {right}, RegionOp::Or, {right}},
        {"refill the hole",
         {{0, 0, 3, 1}, {0, 1, 1, 2}, {2, 1, 3, 2}, {0, 2, 3, 3}},
         {{1, 1, 2, 2}},
         RegionOp::Or,
         {{0, 0, 3, 3}}},
    };
    // Compares exact rectangle lists rather than pixel sets, so band splitting and merging must
    // match the listed form.
    for (const Case& c : cases) {
        Region result = Region::Combine(Of(c.a), Of(c.b), c.op);
        EXPECT_EQ(result.Rects(), c.expected) << c.name;
    }
}

TEST(RegionTest, FromRectsAcceptsOverlapsAnyOrderAndEmptyRects) {
    // The {0,0,0,9} rectangle has zero width and adds nothing. The duplicate square and the inner
    // {3,3,5,5} disappear into the union, which leaves the same three bands as the "or" case.
    Region region = Of({{2, 2, 6, 6}, {0, 0, 0, 9}, {0, 0, 4, 4}, {3, 3, 5, 5}, {0, 0, 4, 4}});
    EXPECT_EQ(region.Rects(), (Rects{{0, 0, 4, 2}, {0, 2, 6, 4}, {2, 4, 6, 6}}));
    // Equal pixel sets give equal regions, whatever the construction.
    EXPECT_EQ(Of({{0, 0, 2, 4}, {2, 0, 4, 2}, {2, 2, 4, 4}}), Region(Rect{0, 0, 4, 4}));
    // A region that is a strict subset of another must not compare equal to it.
    EXPECT_NE(Of({{0, 0, 2, 4}}), Region(Rect{0, 0, 4, 4}));
}

TEST(RegionTest, QueriesAndOffset) {
    Region region = Of({{0, 0, 4, 2}, {0, 2, 6, 4}});
    EXPECT_TRUE(region.Contains({5, 3}));
    EXPECT_FALSE(region.Contains({5, 1}));
    EXPECT_FALSE(region.Contains({6, 3})); // right and bottom edges are outside
    EXPECT_FALSE(region.Contains({0, 4}));
    EXPECT_TRUE(region.Intersects({5, 3, 9, 9}));
    EXPECT_FALSE(region.Intersects({4, 0, 9, 2}));
    EXPECT_EQ(region.Bounds(), (Rect{0, 0, 6, 4}));
    // The counts are 1 for empty, 2 for one rectangle and 3 for more, which are the Win32 values
    // of NULLREGION, SIMPLEREGION and COMPLEXREGION.
    EXPECT_EQ(region.Complexity(), 3);
    EXPECT_EQ(Region().Complexity(), 1);
    EXPECT_EQ(Region(Rect{1, 1, 2, 2}).Complexity(), 2);
    // An empty region reports an all-zero bounds rectangle.
    EXPECT_EQ(Region().Bounds(), Rect{});
    // Clipping to a rectangle may leave two bands that now read the same.
    EXPECT_EQ(region.Intersect(Rect{0, 0, 4, 9}).Rects(), (Rects{{0, 0, 4, 4}}));
    // Offset shifts every rectangle, and a negative dy moves the region up so that the first band
    // starts at -1.
    region.Offset(10, -1);
    EXPECT_EQ(region.Rects(), (Rects{{10, -1, 14, 1}, {10, 1, 16, 3}}));
}

// Random regions on a small grid against a plain pixel-set model: every
// operation must cover exactly the model's pixels and stay in normal form.
constexpr int kGrid = 12;
using PixelSet = std::bitset<kGrid * kGrid>;

// Samples Contains at every grid pixel into bit y*kGrid + x; for example, (3,2) is bit 27.
PixelSet PixelsOf(const Region& region) {
    PixelSet set;
    for (int y = 0; y < kGrid; ++y)
        for (int x = 0; x < kGrid; ++x)
            set[static_cast<size_t>(y * kGrid + x)] = region.Contains({x, y});
    return set;
}

::testing::AssertionResult IsNormalForm(const Region& region) {
    // Enforces the band rules. No rectangle may be empty. Within a band all rectangles share top
    // and bottom, and each starts strictly right of the previous right edge, so touching
    // rectangles must already be merged. A new band may not start above the previous band's
    // bottom.
    const Rects& r = region.Rects();
    for (size_t i = 0; i < r.size(); ++i) {
        if (r[i].IsEmpty()) return ::testing::AssertionFailure() << "empty rect " << i;
        if (i == 0) continue;
        const Rect &p = r[i - 1], &c = r[i];
        bool sameBand = p.top == c.top;
        if (sameBand && (p.bottom != c.bottom || c.left <= p.right))
            return ::testing::AssertionFailure() << "band order at " << i;
        if (!sameBand && c.top < p.bottom) return ::testing::AssertionFailure() << "bands overlap at " << i;
    }
    return ::testing::AssertionSuccess();
}

TEST(RegionTest, RandomOperationsMatchAPixelModel) {
    // The fixed seed makes the 400 rounds repeat exactly, so the round number in a failure message
    // can be replayed.
    std::mt19937 random(7);
    // Coordinates include kGrid itself, so rectangles can reach the right and bottom edge of the
    // grid. Random corners can be equal or reversed.
    std::uniform_int_distribution<int> coord(0, kGrid);
    auto randomRects = [&] {
        // Each list has 0 to 4 rectangles, so empty inputs occur.
        Rects rects(static_cast<size_t>(random() % 5));
        for (Rect& r : rects)
            r = {coord(random), coord(random), coord(random), coord(random)};
        return rects;
    };
    for (int round = 0; round < 400; ++round) {
        Rects rectsA = randomRects(), rectsB = randomRects();
        Region a = Of(rectsA), b = Of(rectsB);
        PixelSet pa, pb;
        // The model is built one rectangle at a time through the single-rectangle constructor,
        // while a and b go through the union logic in FromRects.
        for (const Rect& r : rectsA)
            pa |= PixelsOf(Region(r));
        for (const Rect& r : rectsB)
            pb |= PixelsOf(Region(r));
        ASSERT_EQ(PixelsOf(a), pa);
        ASSERT_TRUE(IsNormalForm(a));
        const std::pair<RegionOp, PixelSet> results[] = {{RegionOp::And, pa & pb},
                                                         {RegionOp::Or, pa | pb},
                                                         {RegionOp::Xor, pa ^ pb},
                                                         {RegionOp::Diff, pa & ~pb}};
        for (const auto& [op, expected] : results) {
            Region result = Region::Combine(a, b, op);
            // Casting op to int names the failing operation in the message.
            ASSERT_EQ(PixelsOf(result), expected) << "round " << round << " op " << static_cast<int>(op);
            ASSERT_TRUE(IsNormalForm(result));
            // The normal form is unique: rebuilding from the rectangles changes nothing.
            ASSERT_EQ(Of(result.Rects()), result);
        }
    }
}

// ---------------------------------------------------------------------------
// The HRGN calls.

Rects RectsOf(HRGN region) {
    // Reads the stored region directly from the object table, without the HRGN query calls, so
    // tests see the exact rectangle list.
    return ObjectTable::Instance().Get<RegionObject>(region)->region.Rects();
}

// RGNDATA followed by its rectangles, as a caller lays it out.
std::vector<uint8_t> MakeRegionData(const Rects& rects) {
    // The nCount RECTs are packed right after the header. The memcpy below copies Rect values byte
    // for byte, so Rect and RECT must share one layout.
    std::vector<uint8_t> bytes(sizeof(RGNDATAHEADER) + rects.size() * sizeof(RECT));
    RGNDATAHEADER header{sizeof(RGNDATAHEADER), RDH_RECTANGLES, static_cast<DWORD>(rects.size()), 0, {}};
    std::memcpy(bytes.data(), &header, sizeof header);
    // The copy is skipped for an empty list, where data() may be null.
    if (!rects.empty()) std::memcpy(bytes.data() + sizeof header, rects.data(), rects.size() * sizeof(RECT));
    return bytes;
}

const RGNDATA* AsData(const std::vector<uint8_t>& bytes) {
    return reinterpret_cast<const RGNDATA*>(bytes.data());
}

TEST(RegionTest, CombineRgnReturnsTheComplexity) {
    HRGN a = CreateRectRgn(0, 0, 4, 4), b = CreateRectRgn(2, 2, 6, 6), out = CreateRectRgn(0, 0, 0, 0);
    // a AND b is the single square (2,2)-(4,4), so the result is simple; OR gives three bands, so
    // it is complex.
    EXPECT_EQ(CombineRgn(out, a, b, RGN_AND), SIMPLEREGION);
    EXPECT_EQ(CombineRgn(out, a, b, RGN_OR), COMPLEXREGION);
    EXPECT_EQ(CombineRgn(out, a, a, RGN_XOR), NULLREGION);
    // RGN_COPY ignores the second source, so a null handle is accepted here, unlike with RGN_OR
    // further down.
    EXPECT_EQ(CombineRgn(out, b, nullptr, RGN_COPY), SIMPLEREGION);
    EXPECT_EQ(RectsOf(out), (Rects{{2, 2, 6, 6}}));
    // The destination may be one of the sources.
    EXPECT_EQ(CombineRgn(a, a, b, RGN_DIFF), COMPLEXREGION);
    EXPECT_EQ(RectsOf(a), (Rects{{0, 0, 4, 2}, {0, 2, 2, 4}}));
    // Mode 0 is not a combine mode and returns ERROR.
    EXPECT_EQ(CombineRgn(out, a, b, 0), ERROR);
    EXPECT_EQ(CombineRgn(out, a, nullptr, RGN_OR), ERROR);
    DeleteObject(b);
    // After DeleteObject the handle no longer resolves, so the call fails and sets
    // ERROR_INVALID_HANDLE as the last error.
    EXPECT_EQ(CombineRgn(out, a, b, RGN_OR), ERROR);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    DeleteObject(a);
    DeleteObject(out);
}

TEST(RegionTest, ExtCreateRegionUnitesOverlappingUnorderedRectangles) {
    // {5,0,1,1} has its x corners reversed. The expected list equals the two squares alone, so
    // that rectangle adds no pixels.
    std::vector<uint8_t> bytes = MakeRegionData({{2, 2, 6, 6}, {0, 0, 4, 4}, {5, 0, 1, 1}});
    HRGN region = ExtCreateRegion(nullptr, static_cast<DWORD>(bytes.size()), AsData(bytes));
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(RectsOf(region), (Rects{{0, 0, 4, 2}, {0, 2, 6, 4}, {2, 4, 6, 6}}));
    // A pure translation by (10,20) moves the bounding box from (0,0,6,6) to (10,20,16,26).
    XFORM shift{1, 0, 0, 1, 10, 20};
    HRGN moved = ExtCreateRegion(&shift, static_cast<DWORD>(bytes.size()), AsData(bytes));
    RECT box{};
    EXPECT_EQ(GetRgnBox(moved, &box), COMPLEXREGION);
    EXPECT_EQ(box, (RECT{10, 20, 16, 26}));

    // GetRegionData gives the normal form back.
    DWORD size = GetRegionData(region, 0, nullptr);
    // Three rectangles in normal form take the header plus three RECTs.
    EXPECT_EQ(size, sizeof(RGNDATAHEADER) + 3 * sizeof(RECT));
    std::vector<uint8_t> out(size);
    // A buffer one byte short is refused with 0, and the exact size returns that size.
    EXPECT_EQ(GetRegionData(region, size - 1, reinterpret_cast<RGNDATA*>(out.data())), 0u);
    EXPECT_EQ(GetRegionData(region, size, reinterpret_cast<RGNDATA*>(out.data())), size);
    const auto* data = reinterpret_cast<const RGNDATA*>(out.data());
    EXPECT_EQ(data->rdh.nCount, 3u);
    EXPECT_EQ(data->rdh.rcBound, (RECT{0, 0, 6, 6}));
    Rects listed(3);
    std::memcpy(listed.data(), out.data() + sizeof(RGNDATAHEADER), 3 * sizeof(RECT));
    EXPECT_EQ(listed, RectsOf(region));
    // Feeding the output back in must rebuild an equal region, so the header written by
    // GetRegionData has to be accepted by ExtCreateRegion.
    HRGN again = ExtCreateRegion(nullptr, size, data);
    EXPECT_TRUE(EqualRgn(region, again));
    DeleteObject(region);
    DeleteObject(moved);
    DeleteObject(again);
}

TEST(RegionTest, ExtCreateRegionRefusesMalformedData) {
    std::vector<uint8_t> good = MakeRegionData({{0, 0, 1, 1}, {2, 2, 3, 3}});
    // Copies the good data and edits only its header, so each case carries exactly one defect.
    auto withHeader = [&](auto change) {
        std::vector<uint8_t> bytes = good;
        change(*reinterpret_cast<RGNDATAHEADER*>(bytes.data()));
        return bytes;
    };
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        DWORD size;
    };
    // Each case breaks one header field, except the last, which keeps the bytes intact but claims
    // a total size of 20, smaller than the header. A size of 0 in a case means the buffer's own
    // length is used.
    const Case cases[] = {
        {"short header size", withHeader([](RGNDATAHEADER& h) { h.dwSize = 16; }), 0},
        {"header size past the data", withHeader([](RGNDATAHEADER& h) { h.dwSize = 4000; }), 0},
        {"wrong type", withHeader([](RGNDATAHEADER& h) { h.iType = 2; }), 0},
        {"count past the data", withHeader([](RGNDATAHEADER& h) { h.nCount = 3; }), 0},
        {"size below the header", good, 20},
    };
    for (const Case& c : cases) {
        DWORD size = c.size ? c.size : static_cast<DWORD>(c.bytes.size());
        EXPECT_EQ(ExtCreateRegion(nullptr, size, AsData(c.bytes)), nullptr) << c.name;
    }
    // Null data is refused whatever size is claimed.
    EXPECT_EQ(ExtCreateRegion(nullptr, 100, nullptr), nullptr);
    XFORM scale{2, 0, 0, 2, 0, 0};
    // A scaling transform is refused, while the pure translation in the previous test is accepted.
    EXPECT_EQ(ExtCreateRegion(&scale, static_cast<DWORD>(good.size()), AsData(good)), nullptr);
}

// A region built from runs of pixels in batches of 2000 rectangles, each
// batch made with ExtCreateRegion and united into the result, is the same
// as the pixels themselves.
TEST(RegionTest, BatchedRunsUnitedWithCombineRgnCoverExactlyThePixels) {
    constexpr int width = 97, height = 151;
    // A repeating pattern plus a solid transparent band for x from 41 to 49 breaks rows into many
    // short runs, enough to exceed one batch.
    auto opaque = [](int x, int y) { return (x * 7 + y * 3) % 5 != 0 && !(x > 40 && x < 50); };
    HRGN result = CreateRectRgn(0, 0, 0, 0);
    Rects batch;
    int batches = 0;
    auto flush = [&] {
        std::vector<uint8_t> bytes = MakeRegionData(batch);
        HRGN part = ExtCreateRegion(nullptr, static_cast<DWORD>(bytes.size()), AsData(bytes));
        // The result handle serves as both destination and source, which CombineRgn allows.
        CombineRgn(result, result, part, RGN_OR);
        DeleteObject(part);
        batch.clear();
        ++batches;
    };
    for (int y = 0; y < height; ++y) {
        // x advances inside the loop body, so the for header has no increment.
        for (int x = 0; x < width;) {
            if (!opaque(x, y)) {
                ++x;
                continue;
            }
            int start = x;
            while (x < width && opaque(x, y))
                ++x;
            // Each run becomes a one-pixel-high rectangle offset by (3,5), which the checks below
            // undo.
            batch.push_back({start + 3, y + 5, x + 3, y + 6});
            if (batch.size() == 2000) flush();
        }
    }
    flush();
    EXPECT_GE(batches, 2);
    // Scans one pixel past every side, so stray area outside the image is caught, and compares
    // each point against opaque at the unshifted coordinates.
    for (int y = -1; y <= height; ++y)
        for (int x = -1; x <= width; ++x)
            ASSERT_EQ(PtInRegion(result, x + 3, y + 5) != 0,
                      x >= 0 && y >= 0 && x < width && y < height && opaque(x, y))
                << x << "," << y;
    DeleteObject(result);
}

TEST(RegionTest, RegionQueriesThroughHandles) {
    HRGN region = CreateRectRgn(5, 5, 1, 1); // corners put in order
    RECT box{};
    EXPECT_EQ(GetRgnBox(region, &box), SIMPLEREGION);
    EXPECT_EQ(box, (RECT{1, 1, 5, 5}));
    EXPECT_TRUE(PtInRegion(region, 1, 1));
    // The right edge x = 5 lies outside, as it does for Region::Contains.
    EXPECT_FALSE(PtInRegion(region, 5, 1));
    RECT probe{4, 4, 9, 9};
    EXPECT_TRUE(RectInRegion(region, &probe));
    EXPECT_EQ(OffsetRgn(region, 10, 0), SIMPLEREGION);
    // After moving 10 to the right the region spans x from 11 to 15 and misses the probe from 4 to
    // 9.
    EXPECT_FALSE(RectInRegion(region, &probe));
    EXPECT_TRUE(SetRectRgn(region, 0, 0, 0, 0));
    EXPECT_EQ(GetRgnBox(region, &box), NULLREGION);
    HRGN ellipse = CreateEllipticRgn(0, 0, 8, 6);
    EXPECT_TRUE(PtInRegion(ellipse, 4, 3));
    EXPECT_FALSE(PtInRegion(ellipse, 0, 0));
    // (7,5) is the bottom-right pixel of the 8x6 box, and it lies outside the ellipse.
    EXPECT_FALSE(PtInRegion(ellipse, 7, 5));
    EXPECT_EQ(GetRgnBox(ellipse, &box), COMPLEXREGION);
    EXPECT_EQ(box, (RECT{0, 0, 8, 6}));
    HRGN rounded = CreateRoundRectRgn(0, 0, 10, 10, 4, 4);
    EXPECT_FALSE(PtInRegion(rounded, 0, 0));
    // With 4x4 corner ellipses the corner pixel is cut off, but the middle of each side remains.
    EXPECT_TRUE(PtInRegion(rounded, 5, 0));
    EXPECT_TRUE(PtInRegion(rounded, 0, 5));
    DeleteObject(ellipse);
    DeleteObject(rounded);

    HBRUSH brush = CreateSolidBrush(0);
    // A brush handle passed as an HRGN is the wrong object type, so each call returns its failure
    // value.
    EXPECT_EQ(OffsetRgn(reinterpret_cast<HRGN>(brush), 1, 1), ERROR);
    EXPECT_EQ(PtInRegion(reinterpret_cast<HRGN>(brush), 0, 0), FALSE);
    EXPECT_EQ(EqualRgn(region, reinterpret_cast<HRGN>(brush)), ERROR);
    EXPECT_EQ(GetRegionData(nullptr, 0, nullptr), 0u);
    // A null output pointer makes GetRgnBox return ERROR.
    EXPECT_EQ(GetRgnBox(region, nullptr), ERROR);
    DeleteObject(brush);
    DeleteObject(region);
}

} // namespace
} // namespace win::gdi::test
