#pragma once
// PNG files for screenshots and golden pictures, through libpng's simplified API.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/base/Result.h"
#include "platform/gdi/Bitmap.h"

namespace win::gdi {

// RGB drops the alpha byte. RGBA writes it as stored; note that most bitmaps
// hold alpha 0 (fully transparent), so ask for it only where it means something.
enum class PngChannels { Rgb, Rgba };

Result<std::vector<uint8_t>> WritePng(const Bitmap& bitmap, PngChannels channels = PngChannels::Rgb);
Result<void> WritePngFile(const Bitmap& bitmap, const std::string& path,
                          PngChannels channels = PngChannels::Rgb);

// Reads any PNG into a top-down 32-bit bitmap. A PNG without an alpha channel
// gives alpha 0, as our bitmaps hold it, so an RGB round trip is exact.
Result<Bitmap> ReadPng(std::span<const uint8_t> bytes);
Result<Bitmap> ReadPngFile(const std::string& path);

} // namespace win::gdi
