#pragma once
// One rendered glyph: coverage values 0 (none) to 255 (full), placed
// relative to the pen position on the baseline.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace win::text {

struct GlyphImage {
    int32_t left = 0; // first column, from the pen position
    int32_t top = 0;  // first row, upward from the baseline
    int32_t width = 0;
    int32_t height = 0;
    int32_t advance = 0;           // pen movement in whole pixels
    std::vector<uint8_t> coverage; // width * height, rows top-down

    uint8_t At(int32_t x, int32_t y) const { return coverage[static_cast<size_t>(y) * width + x]; }
    bool IsBlank() const;
};

// Win32's synthesised styles for faces that lack them: bold smears each row
// one pixel to the right (and widens the advance by one); italic shifts rows
// right by a quarter of their height above the baseline.
GlyphImage Emboldened(const GlyphImage& glyph);
GlyphImage Slanted(const GlyphImage& glyph);

} // namespace win::text
