/*
 * Writes a Bitmap to a PNG file as 8-bit RGB rows through libpng. WritePng checks the size, opens
 * the file and allocates the row buffer. WriteRows then runs all libpng calls under a setjmp
 * point, so any libpng error comes back as false and then as an Error.
 */
#include "platform/display/Snapshot.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace win::display {
namespace {

// Lets unique_ptr close the file on every return path of WritePng.
struct FileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};

// libpng reports errors by longjmp; keep everything with a destructor
// outside the function that sets the jump point.
bool WriteRows(FILE* file, const gdi::Bitmap& bitmap, std::vector<png_byte>& row) {
    // With no error handlers given, libpng longjmps to the setjmp below on failure, which destroys
    // both structs and returns false.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(bitmap.Width()),
                 static_cast<png_uint_32>(bitmap.Height()), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int32_t y = 0; y < bitmap.Height(); ++y) {
        const uint32_t* src = bitmap.Row(y);
        for (int32_t x = 0; x < bitmap.Width(); ++x) {
            // Splits 0x00RRGGBB into bytes: 0x00112233 gives 0x11, 0x22, 0x33, and the top byte is
            // dropped.
            row[x * 3 + 0] = static_cast<png_byte>(src[x] >> 16);
            row[x * 3 + 1] = static_cast<png_byte>(src[x] >> 8);
            row[x * 3 + 2] = static_cast<png_byte>(src[x]);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

Result<void> WritePng(const gdi::Bitmap& bitmap, const std::string& path) {
    // A zero-sized bitmap is refused before the file is opened, so no empty file is left behind.
    if (bitmap.Width() <= 0 || bitmap.Height() <= 0) return Error{"cannot write an empty picture: " + path};
    std::unique_ptr<FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) return Error{"cannot open " + path + " for writing"};
    std::vector<png_byte> row(static_cast<size_t>(bitmap.Width()) * 3);
    if (!WriteRows(file.get(), bitmap, row)) return Error{"cannot write PNG " + path};
    return {};
}

} // namespace win::display
