/*
 * Turns picture key text into a skin entry name, loads that entry as a bitmap, and copies column
 * ranges out of loaded pictures. PictureSource reuses one memory stream for every load and reads
 * through the TSkinReader it was given, so that reader must already hold the loaded skin.
 */
#include "skin/data/SkinPicture.h"

#include <algorithm>

#include "platform/gdi/BmpFile.h"
#include "skin/data/SkinElements.h"

namespace skin {

std::string PictureEntryName(std::string_view path) {
    // For "pics\title.bmp" the entry is "title.bmp". The extension test is case-sensitive, so
    // ".BMP" yields an empty name.
    size_t separator = path.find_last_of("\\:");
    std::string_view fileName = separator == std::string_view::npos ? path : path.substr(separator + 1);
    size_t dot = fileName.rfind('.');
    if (fileName.empty() || dot == std::string_view::npos || fileName.substr(dot) != ".bmp") return {};
    return std::string(fileName);
}

void PictureSource::Load(std::string_view path, win::gdi::Bitmap& into) {
    into = EmptyPicture();
    std::string entry = PictureEntryName(path);
    if (entry.empty()) return;
    reader_.ReadFile(entry, work_);
    if (work_.Size() < 1) return;
    std::span<const uint8_t> bytes(work_.Memory(), static_cast<size_t>(work_.Size()));
    // Skin pictures are always colour pictures, two-colour ones included.
    auto picture = win::gdi::ReadBmp(bytes, win::gdi::BmpMono::Never);
    if (picture) into = std::move(picture.Value().bitmap);
}

win::gdi::Bitmap CopyPart(const win::gdi::Bitmap& source, int32_t left, int32_t width, int32_t height) {
    win::gdi::Bitmap part(width, height, 32);
    // A negative left starts copying at source column 0, so part's first -left columns stay
    // unwritten; columns past the source's edge are skipped too.
    int32_t right = std::min(left + width, source.Width());
    int32_t bottom = std::min(height, source.Height());
    for (int32_t y = 0; y < bottom; ++y)
        for (int32_t x = std::max(left, 0); x < right; ++x)
            part.Set(x - left, y, source.At(x, y));
    return part;
}

} // namespace skin
