#pragma once
// Pictures of a skin: the rule that turns a picture key's text into a skin
// file entry, and the small bitmap copies the element model needs.
#include <string>
#include <string_view>

#include "platform/gdi/Bitmap.h"
#include "skin/data/SkinRead.h"
#include "toolkit/core/Streams.h"

namespace skin {

// The entry name a picture key refers to: the file name after the last "\"
// or ":" of the path. Empty when there is none or when its extension (from
// the last ".") is not exactly ".bmp"; other picture formats are not read.
std::string PictureEntryName(std::string_view path);

// Loads pictures of one skin file by their key text.
class PictureSource {
  public:
    explicit PictureSource(TSkinReader& reader) : reader_(reader) {}
    // Sets into to the picture, or to an empty bitmap when the key names no
    // ".bmp" entry, the entry is missing or empty, or it is not a readable BMP.
    void Load(std::string_view path, win::gdi::Bitmap& into);

  private:
    TSkinReader& reader_;
    toolkit::TMemoryStream work_;
};

// The columns left .. left + width of source, rows 0 .. height (clipped to source).
win::gdi::Bitmap CopyPart(const win::gdi::Bitmap& source, int32_t left, int32_t width, int32_t height);

} // namespace skin
