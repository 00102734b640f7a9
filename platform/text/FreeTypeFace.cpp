/*
 * Wraps one FreeType face. Open refuses faces without outlines. Each pixel size gets its own
 * FT_Size, made on first use. Activate must run before anything that reads face_->size or loads a
 * glyph, so Metrics and Render both go through it, while GlyphIndex, HasStrike and
 * PpemForCellHeight read only face-wide data. FreeType's 26.6 fixed-point values are rounded to
 * whole pixels here.
 */
#include "platform/text/FreeTypeFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>

namespace win::text {
namespace {

// Scales font units to pixels in double to avoid int32 overflow: 1638 units at 12 ppem in a
// 2048-unit em gives lround(9.6) = 10.
int32_t RoundScaled(int32_t fontUnits, int32_t ppem, int32_t unitsPerEm) {
    return static_cast<int32_t>(std::lround(static_cast<double>(fontUnits) * ppem / unitsPerEm));
}

// Unpacks to one byte per pixel. Mono bits are packed most significant first, so pixel x is bit
// 7-(x&7) of byte x/8. Grey with fewer than 256 levels is stretched: with 128 levels, 127 becomes
// 255. Other pixel modes leave zero coverage.
void CopyCoverage(const FT_Bitmap& bitmap, GlyphImage& out) {
    out.width = static_cast<int32_t>(bitmap.width);
    out.height = static_cast<int32_t>(bitmap.rows);
    out.coverage.assign(static_cast<size_t>(out.width) * out.height, 0);
    for (int32_t y = 0; y < out.height; ++y) {
        // Rows are stepped by pitch, not width, because a row's bytes may be padded.
        const unsigned char* row = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
        uint8_t* dest = out.coverage.data() + static_cast<size_t>(y) * out.width;
        for (int32_t x = 0; x < out.width; ++x) {
            if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO)
                dest[x] = (row[x >> 3] >> (7 - (x & 7))) & 1 ? 255 : 0;
            else if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY)
                dest[x] = bitmap.num_grays == 256
                              ? row[x]
                              : static_cast<uint8_t>(row[x] * 255 / (bitmap.num_grays - 1));
        }
    }
}

} // namespace

Result<std::unique_ptr<FreeTypeFace>> FreeTypeFace::Open(FT_LibraryRec_* library, const FaceFile& file,
                                                         int monoUpToPpem) {
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.path.c_str(), file.index, &face) != 0)
        return Error{"cannot open font " + file.path};
    if (!FT_IS_SCALABLE(face)) {
        FT_Done_Face(face);
        return Error{"font has no outlines: " + file.path};
    }
    return std::unique_ptr<FreeTypeFace>(new FreeTypeFace(face, file, monoUpToPpem));
}

FreeTypeFace::FreeTypeFace(FT_FaceRec_* face, FaceFile file, int monoUpToPpem)
    : face_(face), file_(std::move(file)), monoUpToPpem_(monoUpToPpem) {}

FreeTypeFace::~FreeTypeFace() {
    FT_Done_Face(face_);
} // frees the sizes too

bool FreeTypeFace::IsBold() const {
    return (face_->style_flags & FT_STYLE_FLAG_BOLD) != 0;
}
bool FreeTypeFace::IsItalic() const {
    return (face_->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
}

uint32_t FreeTypeFace::GlyphIndex(char32_t codePoint) const {
    return FT_Get_Char_Index(face_, codePoint);
}

bool FreeTypeFace::HasStrike(int32_t ppem) const {
    for (int i = 0; i < face_->num_fixed_sizes; ++i)
        if ((face_->available_sizes[i].y_ppem + 32) >> 6 == ppem) return true;
    return false;
}

int32_t FreeTypeFace::PpemForCellHeight(int32_t cellHeight) const {
    int32_t cell = face_->ascender - face_->descender;
    if (cell <= 0) return cellHeight;
    // Example: ascender 1900, descender -500, 2048 units per em, cell 16 gives
    // lround(16*2048/2400) = 14.
    return std::max(1, RoundScaled(cellHeight, face_->units_per_EM, cell));
}

bool FreeTypeFace::Activate(int32_t ppem) {
    auto found = sizes_.find(ppem);
    // A cached size is reactivated rather than re-set, so fonts of different sizes can share this
    // face.
    if (found != sizes_.end()) return FT_Activate_Size(found->second) == 0;
    FT_Size size = nullptr;
    if (FT_New_Size(face_, &size) != 0) return false;
    // The new size must be active before FT_Set_Pixel_Sizes, which sizes the active one. On
    // failure it is discarded and not cached.
    FT_Activate_Size(size);
    if (FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(ppem)) != 0) {
        FT_Done_Size(size);
        return false;
    }
    sizes_.emplace(ppem, size);
    return true;
}

FaceMetrics FreeTypeFace::Metrics(int32_t ppem) {
    FaceMetrics m;
    if (!Activate(ppem)) return m;
    const FT_Size_Metrics& sm = face_->size->metrics;
    // Ascent and descent round up (adding 63) so the face's extent is never cut; the line gap is
    // whatever the line height adds beyond them, never negative.
    m.ascent = static_cast<int32_t>((sm.ascender + 63) >> 6);
    m.descent = static_cast<int32_t>((-sm.descender + 63) >> 6);
    m.lineGap = std::max<int32_t>(0, static_cast<int32_t>((sm.height + 32) >> 6) - m.ascent - m.descent);
    m.maxAdvance = static_cast<int32_t>((sm.max_advance + 32) >> 6);
    int32_t upem = face_->units_per_EM;
    m.underlineThickness = std::max(1, RoundScaled(face_->underline_thickness, ppem, upem));
    m.underlineOffset =
        std::clamp(RoundScaled(-face_->underline_position, ppem, upem) - m.underlineThickness / 2, 1,
                   std::max(1, m.descent - m.underlineThickness));
    m.strikeoutThickness = m.underlineThickness;
    auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face_, FT_SFNT_OS2));
    // Without an OS/2 table or a positive position, 3/10 of the em is used: 2048 upem gives 614
    // units, 4 pixels at 12 ppem.
    int32_t strikeUnits = os2 && os2->yStrikeoutPosition > 0 ? os2->yStrikeoutPosition : upem * 3 / 10;
    m.strikeoutOffset = std::max(1, RoundScaled(strikeUnits, ppem, upem));
    return m;
}

GlyphImage FreeTypeFace::Render(uint32_t glyphIndex, int32_t ppem) {
    GlyphImage out;
    if (!Activate(ppem)) return out;
    // Up to the face's mono limit, glyphs are hinted for one-bit output; above it, light hinting
    // with grey levels.
    bool mono = ppem <= monoUpToPpem_;
    FT_Int32 flags = mono ? FT_LOAD_TARGET_MONO : FT_LOAD_TARGET_LIGHT;
    if (FT_Load_Glyph(face_, glyphIndex, flags) != 0) return out;
    FT_GlyphSlot slot = face_->glyph;
    // A glyph loaded from an embedded strike is already a bitmap and is copied as is.
    if (slot->format != FT_GLYPH_FORMAT_BITMAP &&
        FT_Render_Glyph(slot, mono ? FT_RENDER_MODE_MONO : FT_RENDER_MODE_LIGHT) != 0)
        return out;
    CopyCoverage(slot->bitmap, out);
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    out.advance = static_cast<int32_t>((slot->advance.x + 32) >> 6);
    return out;
}

} // namespace win::text
