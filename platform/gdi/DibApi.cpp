// DIB sections and copying rows between bitmaps and DIB memory.
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/gdi/BitmapObject.h"
#include "platform/gdi/DibFormat.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiLookup.h"
#include "platform/gdi/PixelConvert.h"

namespace win {
namespace {

using gdi::Bitmap;
using gdi::BitmapObject;
using gdi::DibLayout;

bool ValidOptionalDc(HDC hdc) {
    // A null DC is accepted; only a non-null handle that names no DC fails.
    return !hdc || gdi::LookupDc(hdc);
}

// The bitmap row that DIB scan line `scan` stands for: scan line 0 is the
// bottom row of a bottom-up DIB and the top row of a top-down one.
int32_t BitmapRowOfScan(const Bitmap& bitmap, const DibLayout& layout, int64_t scan) {
    // Example: at height 10, bottom-up scan 0 is row 9 and scan 9 is row 0. Scans past the bitmap
    // give rows out of range, which the callers skip.
    return static_cast<int32_t>(layout.bottomUp ? bitmap.Height() - 1 - scan : scan);
}

void FillHeader(const Bitmap& bitmap, BITMAPINFOHEADER& header) {
    // A larger header size from the caller, such as 124, is kept; every other field is reset.
    DWORD size = header.biSize >= sizeof(BITMAPINFOHEADER) ? header.biSize : sizeof(BITMAPINFOHEADER);
    header = BITMAPINFOHEADER{};
    header.biSize = size;
    header.biWidth = bitmap.Width();
    header.biHeight = bitmap.Height();
    header.biPlanes = 1;
    header.biBitCount = static_cast<WORD>(bitmap.BitsPerPixel());
    header.biCompression = BI_RGB;
    // Rows are rounded up to 4 bytes, so width 10 at 1 bit is (10 + 31) / 32 * 4 = 4 bytes, and
    // height 3 gives 12.
    header.biSizeImage =
        static_cast<DWORD>((static_cast<size_t>(bitmap.Width()) * bitmap.BitsPerPixel() + 31) / 32 * 4 *
                           static_cast<size_t>(bitmap.Height()));
}

void WriteMonoPalette(BITMAPINFO& info) {
    RGBQUAD* colors = info.bmiColors;
    // Index 0 is black and index 1 is white, written into the caller's own colour table.
    colors[0] = {0, 0, 0, 0};
    colors[1] = {255, 255, 255, 0};
}

} // namespace

HBITMAP CreateDIBSection(HDC hdc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section,
                         DWORD offset) {
    (void)usage;
    (void)offset;
    // The out pointer is nulled first, so every failure leaves it null.
    if (bits) *bits = nullptr;
    if (!ValidOptionalDc(hdc)) return nullptr;
    std::optional<DibLayout> layout = gdi::ParseDib(info);
    if (!layout) return nullptr;
    // Only the formats whose memory layout our storage can be: 32 bits, and
    // 1 bit kept as one black or white 32-bit value per pixel.
    if (layout->bitCount == 24 || section) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto object =
        std::make_unique<BitmapObject>(layout->width, layout->height, layout->bitCount, layout->bottomUp);
    object->dibSection = true;
    // The caller receives the bitmap's own storage, so writes through it change the bitmap
    // directly.
    if (bits) *bits = object->bitmap.Data();
    return static_cast<HBITMAP>(gdi::ObjectTable::Instance().Add(std::move(object)));
}

int GetDIBits(HDC hdc, HBITMAP bitmap, UINT start, UINT lines, void* bits, BITMAPINFO* info, UINT usage) {
    (void)usage;
    // Unlike SetDIBits, this call needs a valid, non-null DC.
    BitmapObject* object = gdi::LookupDc(hdc) ? gdi::Lookup<BitmapObject>(bitmap) : nullptr;
    if (!object) return 0;
    if (!info) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const Bitmap& source = object->bitmap;
    // With no buffer and a bit count of 0, only the header is filled in, and the height is
    // returned with a minimum of 1.
    if (!bits && info->bmiHeader.biBitCount == 0) {
        FillHeader(source, info->bmiHeader);
        return std::max(source.Height(), 1);
    }
    std::optional<DibLayout> layout = gdi::ParseDib(info);
    if (!layout) return 0;
    if (layout->bitCount == 1) WriteMonoPalette(*info);
    // With no buffer, only the image size is reported.
    if (!bits) {
        info->bmiHeader.biSizeImage = static_cast<DWORD>(layout->ImageSize());
        return std::max(source.Height(), 1);
    }
    // The end is clamped to the DIB height, so a start at or past it copies nothing and returns 0.
    int64_t end = std::min<int64_t>(int64_t{start} + lines, layout->height);
    int32_t width = std::min(layout->width, source.Width());
    // Columns past the bitmap's width are never written, so they stay 0 in every row.
    std::vector<uint32_t> row(static_cast<size_t>(layout->width), 0);
    int copied = 0;
    for (int64_t scan = start; scan < end; ++scan) {
        int32_t y = BitmapRowOfScan(source, *layout, scan);
        if (y < 0 || y >= source.Height()) continue;
        std::copy_n(source.Row(y), width, row.begin());
        // Scan line start goes to the first row of the buffer.
        auto* out = static_cast<uint8_t*>(bits) + layout->stride * static_cast<size_t>(scan - start);
        std::memset(out, 0, layout->stride); // row padding reads as zeros
        gdi::WriteDibRow(*layout, row.data(), out, layout->width);
        ++copied;
    }
    return copied;
}

int SetDIBits(HDC hdc, HBITMAP bitmap, UINT start, UINT lines, const void* bits, const BITMAPINFO* info,
              UINT usage) {
    (void)usage;
    BitmapObject* object = ValidOptionalDc(hdc) ? gdi::Lookup<BitmapObject>(bitmap) : nullptr;
    if (!object) return 0;
    std::optional<DibLayout> layout = gdi::ParseDib(info);
    if (!layout) return 0;
    if (!bits) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // The colour table is taken from info before any row is decoded.
    gdi::LoadPalette(*layout, *info);
    Bitmap& target = object->bitmap;
    int64_t end = std::min<int64_t>(int64_t{start} + lines, layout->height);
    int32_t width = std::min(layout->width, target.Width());
    std::vector<uint32_t> row(static_cast<size_t>(layout->width));
    int copied = 0;
    for (int64_t scan = start; scan < end; ++scan) {
        int32_t y = BitmapRowOfScan(target, *layout, scan);
        if (y < 0 || y >= target.Height()) continue;
        const auto* in =
            static_cast<const uint8_t*>(bits) + layout->stride * static_cast<size_t>(scan - start);
        gdi::ReadDibRow(*layout, in, row.data(), layout->width);
        uint32_t* out = target.Row(y);
        // Columns past the bitmap's width are dropped, and pixels stored in a mono bitmap are
        // reduced with NearestMono.
        for (int32_t x = 0; x < width; ++x)
            out[x] = target.IsMono() ? gdi::NearestMono(row[x]) : row[x];
        ++copied;
    }
    return copied;
}

} // namespace win
