#pragma once
// DrawText's layout as a pure function: text, format flags, rectangle and
// font measurements in; positioned lines of characters out. Drawing and
// DT_CALCRECT both start from this.
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/WinTypes.h"

namespace win::text {

struct LayoutMetrics {
    std::function<int32_t(char32_t)> advance;
    int32_t lineHeight = 0;   // tmHeight, plus tmExternalLeading under DT_EXTERNALLEADING
    int32_t aveCharWidth = 0; // tab stops are 8 of these apart
};

struct PlacedChar {
    char32_t codePoint;
    int32_t x; // left of the character's cell, logical
    friend bool operator==(const PlacedChar&, const PlacedChar&) = default;
};

struct LaidLine {
    int32_t x = 0; // left of the line
    int32_t y = 0; // top of the line
    int32_t width = 0;
    std::vector<PlacedChar> chars;
    // The mnemonic underline, [underlineLeft, underlineRight); empty when none.
    int32_t underlineLeft = 0;
    int32_t underlineRight = 0;
    bool HasUnderline() const { return underlineRight > underlineLeft; }
};

struct TextLayout {
    std::vector<LaidLine> lines;
    Rect calcRect;         // what DT_CALCRECT hands back
    int32_t result = 0;    // DrawText's return value
    bool drawChars = true; // false under DT_PREFIXONLY: only underlines are drawn
};

TextLayout LayOutText(std::u32string_view text, UINT format, const Rect& rect, const LayoutMetrics& metrics);

} // namespace win::text
