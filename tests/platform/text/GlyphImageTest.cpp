/*
 * Tests the two transforms that fake styles on a GlyphImage: Emboldened and Slanted. FromRows
 * builds an image from '#' and '.' strings, and Rows reads it back through At, so each expectation
 * reads as a picture.
 */
#include "platform/text/GlyphImage.h"

#include <gtest/gtest.h>

namespace win::text {
namespace {

// Rows as strings: '#' full coverage, '.' none.
GlyphImage FromRows(std::vector<std::string> rows, int32_t top) {
    GlyphImage g;
    g.width = static_cast<int32_t>(rows[0].size());
    g.height = static_cast<int32_t>(rows.size());
    g.top = top;
    // The starting advance is width + 1, so the two-wide input has advance 3 and the bold result's
    // 4 is one pixel wider.
    g.advance = g.width + 1;
    for (const std::string& row : rows)
        for (char c : row)
            g.coverage.push_back(c == '#' ? 255 : 0);
    return g;
}

std::vector<std::string> Rows(const GlyphImage& g) {
    std::vector<std::string> rows;
    for (int32_t y = 0; y < g.height; ++y) {
        std::string row;
        for (int32_t x = 0; x < g.width; ++x)
            row += g.At(x, y) ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

TEST(GlyphImage, EmboldenSmearsOnePixelRightAndWidensTheAdvance) {
    // Each inked pixel also inks its right neighbour, so {"#.", ".#"} grows to three columns.
    GlyphImage bold = Emboldened(FromRows({"#.", ".#"}, 2));
    EXPECT_EQ(Rows(bold), (std::vector<std::string>{"##.", ".##"}));
    EXPECT_EQ(bold.advance, 4);
}

TEST(GlyphImage, SlantShiftsRowsByTheirHeightAboveTheBaseline) {
    // Eight rows above the baseline, one below.
    GlyphImage slanted = Slanted(FromRows({"#", "#", "#", "#", "#", "#", "#", "#", "#"}, 8));
    // With top = 8, rows 0–3 shift two pixels, rows 4–7 one, and the descender row none. The image
    // is then rebased so that row sits at column 0.
    EXPECT_EQ(Rows(slanted),
              (std::vector<std::string>{"..#", "..#", "..#", "..#", ".#.", ".#.", ".#.", ".#.", "#.."}));
    EXPECT_EQ(slanted.left, -1); // the descender row moved left of the origin
    EXPECT_EQ(slanted.advance, 2);
}

} // namespace
} // namespace win::text
