#pragma once
// Small bitmaps as ASCII pictures, for pixel-exact expectations that print
// readably when they fail.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Painter.h"

namespace win::gdi::testing {

// Pixel value (0x00RRGGBB) -> character; pixels not in the legend show as '?'.
using Legend = std::map<uint32_t, char>;

inline std::vector<std::string> Picture(const Bitmap& bitmap, const Legend& legend) {
    std::vector<std::string> rows;
    for (int32_t y = 0; y < bitmap.Height(); ++y) {
        std::string row;
        for (int32_t x = 0; x < bitmap.Width(); ++x) {
            auto it = legend.find(bitmap.At(x, y) & 0x00FFFFFF);
            row += it == legend.end() ? '?' : it->second;
        }
        rows.push_back(row);
    }
    return rows;
}

// Fills a bitmap from a picture, the legend read backwards.
inline void Paint(Bitmap& bitmap, const std::vector<std::string>& rows, const Legend& legend) {
    for (int32_t y = 0; y < bitmap.Height() && y < static_cast<int32_t>(rows.size()); ++y)
        for (int32_t x = 0; x < bitmap.Width() && x < static_cast<int32_t>(rows[y].size()); ++x)
            for (const auto& [pixel, c] : legend)
                if (c == rows[y][x]) bitmap.Set(x, y, pixel);
}

inline ::testing::AssertionResult SamePicture(const Bitmap& bitmap, const Legend& legend,
                                              const std::vector<std::string>& expected) {
    std::vector<std::string> actual = Picture(bitmap, legend);
    if (actual == expected) return ::testing::AssertionSuccess();
    std::ostringstream out;
    out << "actual | expected\n";
    for (size_t i = 0; i < std::max(actual.size(), expected.size()); ++i) {
        std::string a = i < actual.size() ? actual[i] : "", e = i < expected.size() ? expected[i] : "";
        out << a << std::string(std::max<size_t>(6, a.size()) - a.size(), ' ') << " | " << e
            << (a == e ? "" : "   <-") << '\n';
    }
    return ::testing::AssertionFailure() << out.str();
}

// A bitmap with its whole area as the clip, filled with one pixel value.
struct Canvas {
    Canvas(int32_t width, int32_t height, uint32_t fill = 0, int bitsPerPixel = 32)
        : bitmap(width, height, bitsPerPixel), clip{bitmap.Bounds()} {
        std::fill(bitmap.Pixels().begin(), bitmap.Pixels().end(), fill);
    }
    PaintTarget Target() { return {bitmap, clip}; }

    Bitmap bitmap;
    std::vector<Rect> clip;
};

} // namespace win::gdi::testing
