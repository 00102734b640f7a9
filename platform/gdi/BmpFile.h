#pragma once
// Reading and writing BMP files (a BITMAPFILEHEADER followed by a DIB).
//
// The reader takes the info headers of 12 (BITMAPCOREHEADER), 40
// (BITMAPINFOHEADER), 52, 56, 108 (V4) and 124 (V5) bytes; 1, 4, 8, 16, 24 and
// 32 bits per pixel; BI_RGB, BI_BITFIELDS and BI_ALPHABITFIELDS for 16 and 32
// bits, BI_RLE8 and BI_RLE4; bottom-up and top-down rows; colour tables of any
// length up to the bit depth's maximum. Anything malformed is refused with a
// message; the reader never reads outside the bytes it is given.
//
// The result is always a top-down Bitmap. Colour pixels carry alpha 0, except
// 32-bit files (the fourth byte is kept) and bit fields with an alpha mask.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/base/Result.h"
#include "platform/gdi/Bitmap.h"

namespace win::gdi {

// Largest picture the reader accepts: each side, and the pixel count (256 MB
// of storage), so that a few bytes of header can never make it allocate more.
constexpr int32_t kMaxBmpSide = 16384;
constexpr int64_t kMaxBmpPixels = int64_t{1} << 26;

// What a 1-bit file becomes. The skin engine uses 1-bit pictures both as masks
// (mono bitmaps) and as coloured pictures, so the caller chooses.
enum class BmpMono {
    // A 1-bit file whose colour table holds only black and white becomes a mono
    // bitmap (each pixel the colour of its table entry); any other file is 32-bit.
    IfBlackAndWhite,
    // Every file becomes a 32-bit bitmap holding its colour-table colours.
    Never,
};

struct BmpImage {
    Bitmap bitmap{0, 0, 32};
    // As stored in the file: bits per pixel, row order, compression (BI_*).
    int fileBitsPerPixel = 0;
    bool fileTopDown = false;
    uint32_t fileCompression = 0;
    // The file's colour table as pixel values (0x00RRGGBB), for files of 8 bits
    // per pixel or fewer; exactly as many entries as the file holds.
    std::vector<uint32_t> palette;
};

Result<BmpImage> ReadBmp(std::span<const uint8_t> bytes, BmpMono mono = BmpMono::IfBlackAndWhite);
Result<BmpImage> ReadBmpFile(const std::string& path, BmpMono mono = BmpMono::IfBlackAndWhite);

struct BmpWriteOptions {
    int bitsPerPixel = 24; // 1, 4, 8, 24 or 32
    bool topDown = false;  // rows bottom-up (positive height) unless asked
    // Colour table for 1, 4 and 8 bits, as pixel values (0x00RRGGBB). When empty,
    // the writer builds one from the bitmap's colours (sorted by value) and fails
    // if they do not fit; a mono bitmap always gets black, white. Pixels whose
    // colour is not in a given table take the nearest entry.
    std::vector<uint32_t> palette;
};

// 24-bit files drop alpha; 32-bit files keep the fourth byte as stored.
Result<std::vector<uint8_t>> WriteBmp(const Bitmap& bitmap, const BmpWriteOptions& options = {});
Result<void> WriteBmpFile(const Bitmap& bitmap, const std::string& path, const BmpWriteOptions& options = {});

// Compression values of the info header.
constexpr uint32_t BI_RGB = 0;
constexpr uint32_t BI_RLE8 = 1;
constexpr uint32_t BI_RLE4 = 2;
constexpr uint32_t BI_BITFIELDS = 3;
constexpr uint32_t BI_JPEG = 4;
constexpr uint32_t BI_PNG = 5;
constexpr uint32_t BI_ALPHABITFIELDS = 6;

} // namespace win::gdi
