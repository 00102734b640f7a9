#pragma once
// Small helpers for the GDI tests: memory DCs with a bitmap of given pixels,
// and pixel comparisons that print both pictures as hex grids on failure.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/gdi/BitmapObject.h"
#include "platform/gdi/Gdi.h"

namespace win::gdi::test {

// Pixels row by row, 0x00RRGGBB.
using Pixels = std::vector<uint32_t>;

inline Bitmap& BitmapOf(HBITMAP handle) {
    return ObjectTable::Instance().Get<BitmapObject>(handle)->bitmap;
}

// The pixels of a bitmap row by row from the top, without the alpha byte.
inline Pixels PixelsOf(const Bitmap& b) {
    Pixels out;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            out.push_back(b.At(x, y) & 0x00FFFFFF);
    return out;
}

// A memory DC with its own bitmap (32-bit, or monochrome when bits == 1)
// filled from pixels (row by row) when given. Frees both at the end.
class MemoryDc {
  public:
    MemoryDc(int width, int height, const Pixels& pixels = {}, int bits = 32) {
        dc_ = CreateCompatibleDC(nullptr);
        bitmap_ = CreateBitmap(width, height, 1, bits == 1 ? 1 : 32, nullptr);
        old_ = SelectObject(dc_, bitmap_);
        if (!pixels.empty()) Fill(pixels);
    }
    ~MemoryDc() {
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    MemoryDc(const MemoryDc&) = delete;
    MemoryDc& operator=(const MemoryDc&) = delete;

    HDC dc() const { return dc_; }
    HBITMAP bitmap() const { return bitmap_; }
    Bitmap& Target() const { return BitmapOf(bitmap_); }
    void Fill(const Pixels& pixels) const {
        Bitmap& b = Target();
        for (int y = 0; y < b.Height(); ++y)
            for (int x = 0; x < b.Width(); ++x)
                b.Set(x, y, pixels[static_cast<size_t>(y * b.Width() + x)]);
    }
    Pixels Read() const { return PixelsOf(Target()); }

  private:
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
};

inline std::string Grid(const Pixels& pixels, int width) {
    std::string out;
    char cell[16];
    for (size_t i = 0; i < pixels.size(); ++i) {
        std::snprintf(cell, sizeof cell, "%06X ", pixels[i]);
        out += cell;
        if ((i + 1) % static_cast<size_t>(width) == 0) out += "\n";
    }
    return out;
}

inline ::testing::AssertionResult SamePixels(const Pixels& actual, const Pixels& expected, int width) {
    if (actual == expected) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\nactual:\n"
                                         << Grid(actual, width) << "expected:\n"
                                         << Grid(expected, width);
}

} // namespace win::gdi::test
