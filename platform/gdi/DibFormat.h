#pragma once
// Reading and writing the rows of device-independent bitmaps described by a
// BITMAPINFO: 1, 24 and 32 bits per pixel, uncompressed, rows padded to 32
// bits, bottom-up (positive height) or top-down (negative height).
#include <cstdint>
#include <optional>

#include "platform/gdi/Gdi.h"

namespace win::gdi {

struct DibLayout {
    int32_t width = 0;
    int32_t height = 0; // always positive
    bool bottomUp = true;
    int bitCount = 32;
    size_t stride = 0;
    // The 1-bit colour table as pixels (index 0 and 1); see LoadPalette.
    uint32_t palette[2] = {0x000000, 0xFFFFFF};

    size_t ImageSize() const { return stride * static_cast<size_t>(height); }
    // The byte offset of a row counted from the top of the picture.
    size_t OffsetOfTopRow(int32_t y) const {
        return stride * static_cast<size_t>(bottomUp ? height - 1 - y : y);
    }
};

// The layout of a header, or nothing (and ERROR_INVALID_PARAMETER) when the
// format is not one of ours or the header is malformed. A zero width or
// height is refused unless allowEmpty.
std::optional<DibLayout> ParseDib(const BITMAPINFO* info, bool allowEmpty = false);
// Reads the two-entry colour table of a 1-bit DIB (which must be there).
void LoadPalette(DibLayout& layout, const BITMAPINFO& info);

// One row of DIB pixels -> colour pixels (0x00RRGGBB), count from x = 0.
void ReadDibRow(const DibLayout& layout, const uint8_t* row, uint32_t* out, int32_t count);
// Pixels -> one DIB row. For 1 bit, a pixel is 1 when it is nearer white.
void WriteDibRow(const DibLayout& layout, const uint32_t* pixels, uint8_t* row, int32_t count);

} // namespace win::gdi
