#pragma once
// One font face opened with FreeType: character to glyph look-up, metrics at
// a pixel size, and rendering of single glyphs. Sizes are kept as separate
// FreeType size objects so that one face serves several fonts at once.
#include <cstdint>
#include <map>
#include <memory>

#include "platform/base/Result.h"
#include "platform/text/FontFiles.h"
#include "platform/text/GlyphImage.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct FT_SizeRec_;

namespace win::text {

// Whole-pixel metrics of a face at one size.
struct FaceMetrics {
    int32_t ascent = 0;  // above the baseline
    int32_t descent = 0; // below the baseline, positive
    int32_t lineGap = 0; // extra leading the face asks for between lines
    int32_t maxAdvance = 0;
    int32_t underlineOffset = 1; // top of the underline, below the baseline
    int32_t underlineThickness = 1;
    int32_t strikeoutOffset = 3; // top of the strike-out line, above the baseline
    int32_t strikeoutThickness = 1;
};

class FreeTypeFace {
  public:
    // monoUpToPpem: the largest size at which outlines are drawn one-bit with
    // hinting instead of with grey levels.
    static Result<std::unique_ptr<FreeTypeFace>> Open(FT_LibraryRec_* library, const FaceFile& file,
                                                      int monoUpToPpem);
    ~FreeTypeFace();
    FreeTypeFace(const FreeTypeFace&) = delete;
    FreeTypeFace& operator=(const FreeTypeFace&) = delete;

    const FaceFile& File() const { return file_; }
    // The style the file itself carries (fontconfig may report a style it
    // would synthesise, so the face is asked).
    bool IsBold() const;
    bool IsItalic() const;
    // 0 when the face has no glyph for the character.
    uint32_t GlyphIndex(char32_t codePoint) const;
    // The face carries hand-made bitmaps for this pixel size.
    bool HasStrike(int32_t ppem) const;
    // The pixel size whose line (ascent + descent) is cellHeight pixels.
    int32_t PpemForCellHeight(int32_t cellHeight) const;
    FaceMetrics Metrics(int32_t ppem);
    // Embedded bitmap when there is one at this size, else the outline,
    // one-bit or grey by the face's rule. An empty image when FreeType fails.
    GlyphImage Render(uint32_t glyphIndex, int32_t ppem);

  private:
    FreeTypeFace(FT_FaceRec_* face, FaceFile file, int monoUpToPpem);
    bool Activate(int32_t ppem);

    FT_FaceRec_* face_;
    FaceFile file_;
    int monoUpToPpem_;
    std::map<int32_t, FT_SizeRec_*> sizes_;
};

} // namespace win::text
