/*
 * Turns a BITMAPINFO header into a DibLayout and converts single DIB rows to and from 0x00RRGGBB
 * pixels. ParseDib accepts only uncompressed 1-, 24- and 32-bit formats, plus 32-bit bitfields
 * with the standard masks, and computes the padded stride. For a 1-bit DIB, LoadPalette must run
 * after ParseDib, or ReadDibRow maps pixels to the default black and white. The row functions
 * start at x = 0, and the caller keeps count within the row.
 */
#include "platform/gdi/DibFormat.h"

#include "platform/gdi/PixelConvert.h"

namespace win::gdi {
namespace {

bool IsStandardBitfields(const BITMAPINFO& info) {
    // The three masks sit where the colour table would start, so these bitfields describe the same
    // byte order as BI_RGB.
    const auto* masks = reinterpret_cast<const DWORD*>(&info.bmiColors[0]);
    return masks[0] == 0x00FF0000 && masks[1] == 0x0000FF00 && masks[2] == 0x000000FF;
}

bool FormatSupported(const BITMAPINFO& info) {
    const BITMAPINFOHEADER& h = info.bmiHeader;
    if (h.biSize < sizeof(BITMAPINFOHEADER) || h.biPlanes != 1) return false;
    if (h.biBitCount != 1 && h.biBitCount != 24 && h.biBitCount != 32) return false;
    if (h.biCompression == BI_BITFIELDS) return h.biBitCount == 32 && IsStandardBitfields(info);
    return h.biCompression == BI_RGB;
}

uint32_t PaletteEntry(const RGBQUAD& q) {
    // The reserved byte is dropped.
    return (q.rgbRed << 16) | (q.rgbGreen << 8) | q.rgbBlue;
}

} // namespace

std::optional<DibLayout> ParseDib(const BITMAPINFO* info, bool allowEmpty) {
    constexpr int32_t kMaxSide = 1 << 16;
    if (!info || !FormatSupported(*info)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return std::nullopt;
    }
    const BITMAPINFOHEADER& h = info->bmiHeader;
    // The value is negated as int64_t, so INT32_MIN does not overflow; the kMaxSide check below
    // then refuses it.
    int64_t height = h.biHeight < 0 ? -int64_t{h.biHeight} : h.biHeight;
    bool empty = h.biWidth == 0 || height == 0;
    if (h.biWidth < 0 || h.biWidth > kMaxSide || height > kMaxSide || (empty && !allowEmpty)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return std::nullopt;
    }
    DibLayout layout;
    layout.width = h.biWidth;
    layout.height = static_cast<int32_t>(height);
    layout.bottomUp = h.biHeight > 0;
    layout.bitCount = h.biBitCount;
    // Rows are padded to 32 bits: a width of 10 needs 240 bits at 24 bpp, and (240 + 31) / 32 * 4
    // = 32 bytes; at 1 bpp it needs (10 + 31) / 32 * 4 = 4 bytes.
    layout.stride = (static_cast<size_t>(layout.width) * layout.bitCount + 31) / 32 * 4;
    return layout;
}

void LoadPalette(DibLayout& layout, const BITMAPINFO& info) {
    if (layout.bitCount != 1) return;
    // The colour table runs past the one entry BITMAPINFO declares.
    const RGBQUAD* colors = info.bmiColors;
    layout.palette[0] = PaletteEntry(colors[0]);
    layout.palette[1] = PaletteEntry(colors[1]);
}

void ReadDibRow(const DibLayout& layout, const uint8_t* row, uint32_t* out, int32_t count) {
    switch (layout.bitCount) {
    case 1:
        for (int32_t x = 0; x < count; ++x)
            out[x] = layout.palette[(row[x >> 3] >> (7 - (x & 7))) & 1];
        break;
    case 24:
        for (int32_t x = 0; x < count; ++x, row += 3)
            out[x] = row[0] | (row[1] << 8) | (row[2] << 16);
        break;
    default:
        for (int32_t x = 0; x < count; ++x, row += 4)
            out[x] = row[0] | (row[1] << 8) | (row[2] << 16);
        break;
    }
}

void WriteDibRow(const DibLayout& layout, const uint32_t* pixels, uint8_t* row, int32_t count) {
    switch (layout.bitCount) {
    case 1:
        for (int32_t x = 0; x < count; ++x) {
            uint8_t bit = static_cast<uint8_t>(0x80 >> (x & 7));
            // Only this pixel's bit changes, so the other pixels in the byte keep their bits.
            if (NearestMono(pixels[x]) == kMonoWhite) {
                row[x >> 3] |= bit;
            } else {
                row[x >> 3] &= static_cast<uint8_t>(~bit);
            }
        }
        break;
    case 24:
        for (int32_t x = 0; x < count; ++x, row += 3) {
            row[0] = pixels[x] & 0xFF;
            row[1] = (pixels[x] >> 8) & 0xFF;
            row[2] = (pixels[x] >> 16) & 0xFF;
        }
        break;
    default:
        for (int32_t x = 0; x < count; ++x, row += 4) {
            row[0] = pixels[x] & 0xFF;
            row[1] = (pixels[x] >> 8) & 0xFF;
            row[2] = (pixels[x] >> 16) & 0xFF;
            // The fourth byte is unused and is written as zero.
            row[3] = 0;
        }
        break;
    }
}

} // namespace win::gdi
