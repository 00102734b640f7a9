#pragma once
// What the text calls share once they have a device context: the selected
// font, the clip rectangles on the surface, and drawing one line of placed
// characters with its background, underline and strike-out.
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/gdi/DeviceContext.h"
#include "platform/text/FontObject.h"
#include "platform/text/TextLayout.h"

namespace win::text {

class DcText {
  public:
    // Null when the handle is not a live DC.
    static std::optional<DcText> For(HDC dc);

    gdi::DeviceContext& Dc() const { return *dc_; }
    FontObject& Selected() const { return *font_; }
    Font& Realised() const { return font_->Realised(); }
    int32_t LineHeight() const { return Realised().Metrics().Height(); }

    // Surface rectangles drawing may touch inside a logical rectangle,
    // further limited to clip (logical) when one is given.
    std::vector<Rect> ClipsFor(const Rect& logical, const Rect* clip) const;
    // Fills a logical rectangle with the DC's background colour.
    void FillBackground(const Rect& logical, std::span<const Rect> clips) const;
    // One line: characters placed from logical x, the cell's top at y.
    // Draws the glyphs (unless drawChars is false), the font's underline and
    // strike-out, and the mnemonic underline when the line has one.
    void DrawLine(const LaidLine& line, std::span<const Rect> clips, bool drawChars) const;

  private:
    DcText(gdi::DeviceContext* dc, FontObject* font) : dc_(dc), font_(font) {}
    void DrawBar(int32_t left, int32_t right, int32_t deviceTop, int32_t thickness,
                 std::span<const Rect> clips) const;

    gdi::DeviceContext* dc_;
    FontObject* font_;
};

// UTF-8 text of count bytes (-1: up to the NUL) as code points; nullopt for
// a null text with a non-zero count or a count below -1.
std::optional<std::u32string> DecodeCounted(const char* text, int count);

} // namespace win::text
