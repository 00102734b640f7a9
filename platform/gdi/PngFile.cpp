/*
 * Converts between 32-bit bitmaps and PNG bytes or files through libpng's simplified png_image
 * interface. Writing packs the pixels top-down into tight RGB or RGBA rows, encodes them into a
 * buffer sized for the worst case and then trims it; the file writer wraps that and adds the write
 * to disk. Reading parses the header first and rejects oversized dimensions before any pixel
 * memory is allocated. It then decodes as BGRA straight into the bitmap's storage and clears alpha
 * when the PNG had none. Failures are Error values carrying libpng's message after a "PNG: "
 * prefix.
 */
#include "platform/gdi/PngFile.h"

#include <png.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace win::gdi {

namespace {

// Same limits as the BMP reader: a few header bytes must not make us allocate gigabytes.
constexpr uint32_t kMaxSide = 16384;
// 2^26 is 67,108,864 pixels, 256 MiB at 4 bytes each; the side limit alone would still allow 16384
// x 16384, which is 2^28.
constexpr uint64_t kMaxPixels = uint64_t{1} << 26;

png_image MakeImage(const Bitmap& bitmap, PngChannels channels) {
    png_image image;
    // Zeroing leaves the opaque pointer null and every flag clear, the state a fresh png_image
    // needs before encoding.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(bitmap.Width());
    image.height = static_cast<png_uint_32>(bitmap.Height());
    image.format = channels == PngChannels::Rgba ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    return image;
}

// Packs the bitmap top-down into the byte order libpng expects.
std::vector<uint8_t> PackRows(const Bitmap& bitmap, PngChannels channels) {
    // A pixel 0xAARRGGBB becomes bytes RR GG BB, then AA for RGBA; 0x80112233 packs as 11 22 33
    // 80.
    size_t perPixel = channels == PngChannels::Rgba ? 4 : 3;
    std::vector<uint8_t> bytes;
    bytes.reserve(static_cast<size_t>(bitmap.Width()) * static_cast<size_t>(bitmap.Height()) * perPixel);
    for (int32_t y = 0; y < bitmap.Height(); ++y) {
        for (int32_t x = 0; x < bitmap.Width(); ++x) {
            uint32_t p = bitmap.At(x, y);
            bytes.push_back(static_cast<uint8_t>(p >> 16));
            bytes.push_back(static_cast<uint8_t>(p >> 8));
            bytes.push_back(static_cast<uint8_t>(p));
            if (perPixel == 4) bytes.push_back(static_cast<uint8_t>(p >> 24));
        }
    }
    return bytes;
}

Error PngError(const char* what, const png_image& image) {
    return Error{std::string("PNG: ") + what + ": " + image.message};
}

} // namespace

Result<std::vector<uint8_t>> WritePng(const Bitmap& bitmap, PngChannels channels) {
    if (bitmap.Width() <= 0 || bitmap.Height() <= 0) return Error{"PNG: cannot write an empty bitmap"};
    png_image image = MakeImage(bitmap, channels);
    std::vector<uint8_t> rows = PackRows(bitmap, channels);
    // The macro gives an upper bound on the encoded size, so the encoder cannot run out of room;
    // size goes in as capacity and comes back as the bytes actually written.
    std::vector<uint8_t> out(PNG_IMAGE_PNG_SIZE_MAX(image));
    png_alloc_size_t size = out.size();
    // Row stride 0 tells libpng the rows are packed with no padding, which matches PackRows.
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, rows.data(), 0, nullptr))
        return PngError("cannot encode", image);
    out.resize(size);
    return out;
}

Result<void> WritePngFile(const Bitmap& bitmap, const std::string& path, PngChannels channels) {
    Result<std::vector<uint8_t>> bytes = WritePng(bitmap, channels);
    if (!bytes) return Error{bytes.ErrorMessage()};
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
    // Checking the stream once after the write catches a failed open as well as a failed write.
    if (!out) return Error{"cannot write " + path};
    return {};
}

Result<Bitmap> ReadPng(std::span<const uint8_t> bytes) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return PngError("cannot read the header", image);
    // The product is taken in 64 bits so that two 32-bit sides cannot wrap; 16384 x 4097 passes
    // the side check but exceeds 2^26.
    if (image.width > kMaxSide || image.height > kMaxSide ||
        uint64_t{image.width} * image.height > kMaxPixels) {
        // Frees what begin_read set up, since no finish_read will run to release it.
        png_image_free(&image);
        return Error{"PNG: picture too large"};
    }
    // Recorded before the next line replaces format with the requested output layout.
    bool hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = PNG_FORMAT_BGRA;
    Bitmap bitmap(static_cast<int32_t>(image.width), static_cast<int32_t>(image.height), 32);
    // BGRA bytes are exactly the little-endian 0xAARRGGBB storage of a top-down bitmap.
    if (!png_image_finish_read(&image, nullptr, bitmap.Data(), 0, nullptr))
        return PngError("cannot decode", image);
    // Without an alpha channel in the file, the decoder supplies the alpha byte itself; clearing
    // it to 0 matches bitmaps that hold alpha 0, so an RGB write followed by a read gives equal
    // pixels.
    if (!hasAlpha)
        for (uint32_t& p : bitmap.Pixels())
            p &= 0x00FFFFFF;
    return bitmap;
}

Result<Bitmap> ReadPngFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Error{"cannot open " + path};
    // Reads the whole file into memory; the extra parentheses keep the declaration from parsing as
    // a function.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Result<Bitmap> bitmap = ReadPng(bytes);
    if (!bitmap) return Error{path + ": " + bitmap.ErrorMessage()};
    return bitmap;
}

} // namespace win::gdi
