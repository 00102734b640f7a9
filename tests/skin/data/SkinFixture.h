#pragma once
// Small skin files built in memory for the element model tests.
#include <string>
#include <vector>

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/BmpFile.h"
#include "skin/data/SkinWrite.h"
#include "skin/data/WinSkinData.h"
#include "toolkit/core/Streams.h"

namespace skintest {

// A BMP file of width x height; pixel (x, y) is colourAt(x, y) as 0x00RRGGBB.
template <typename ColourAt> std::vector<uint8_t> Bmp(int32_t width, int32_t height, ColourAt colourAt) {
    win::gdi::Bitmap bitmap(width, height, 32);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            bitmap.Set(x, y, colourAt(x, y));
    return win::gdi::WriteBmp(bitmap).Value();
}
inline std::vector<uint8_t> Bmp(int32_t width, int32_t height, uint32_t colour = 0x336699) {
    return Bmp(width, height, [colour](int32_t, int32_t) { return colour; });
}

struct SkinFiles {
    std::string ini;                       // becomes "skin.ini" unless empty
    std::vector<skin::SkinEntry> pictures; // further entries, in order
    uint32_t version = 20000;

    SkinFiles& Picture(std::string name, std::vector<uint8_t> bytes) {
        pictures.push_back({std::move(name), std::move(bytes)});
        return *this;
    }

    toolkit::TMemoryStream File() const {
        std::vector<skin::SkinEntry> entries;
        if (!ini.empty()) entries.push_back({"skin.ini", {ini.begin(), ini.end()}});
        entries.insert(entries.end(), pictures.begin(), pictures.end());
        toolkit::TMemoryStream file;
        skin::WriteSkinFile(entries, file, version);
        return file;
    }

    bool LoadInto(skin::TSkinData& data) const {
        toolkit::TMemoryStream file = File();
        return data.LoadSkinFrom(file);
    }
};

inline uint32_t PixelAt(const win::gdi::Bitmap& bitmap, int32_t x, int32_t y) {
    return bitmap.At(x, y) & 0xFFFFFF;
}

} // namespace skintest
