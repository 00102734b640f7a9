/*
 * Backs HFONT handles. CreateFont and CreateFontIndirect copy a LOGFONT into a FontObject in the
 * GDI object table, and StockFont makes each stock font from a fixed table the first time it is
 * asked for. A FontObject resolves to a shared Font from FontLibrary only when Realised is first
 * called, so creating a handle does no file or FreeType work. A static initialiser hands StockFont
 * to the GDI layer.
 */
#include "platform/text/FontObject.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

#include "platform/base/Utf8.h"
#include "platform/gdi/StockObjects.h"
#include "platform/text/FontLibrary.h"

namespace win::text {
namespace {

// Positive heights here are cell heights and the negative one a character height, as
// FontLibrary::PpemFor reads lfHeight.
struct StockFontSpec {
    int index;
    LONG height;
    LONG weight;
    BYTE charSet;
    BYTE pitchAndFamily;
    const char* face;
};

// The stock fonts of an English-language system at 96 dpi.
constexpr std::array kStockFonts = {
    StockFontSpec{OEM_FIXED_FONT, 12, FW_NORMAL, OEM_CHARSET, FIXED_PITCH | FF_MODERN, "Terminal"},
    StockFontSpec{ANSI_FIXED_FONT, 12, FW_NORMAL, ANSI_CHARSET, FIXED_PITCH | FF_MODERN, "Courier"},
    StockFontSpec{ANSI_VAR_FONT, 12, FW_NORMAL, ANSI_CHARSET, VARIABLE_PITCH | FF_SWISS, "MS Sans Serif"},
    StockFontSpec{SYSTEM_FONT, 16, FW_BOLD, ANSI_CHARSET, VARIABLE_PITCH | FF_SWISS, "System"},
    StockFontSpec{DEVICE_DEFAULT_FONT, 16, FW_BOLD, ANSI_CHARSET, VARIABLE_PITCH | FF_SWISS, "System"},
    StockFontSpec{SYSTEM_FIXED_FONT, 15, FW_NORMAL, ANSI_CHARSET, FIXED_PITCH | FF_MODERN, "Fixedsys"},
    StockFontSpec{DEFAULT_GUI_FONT, -11, FW_NORMAL, DEFAULT_CHARSET, DEFAULT_PITCH | FF_DONTCARE,
                  "MS Sans Serif"},
};

HFONT AddFont(const LOGFONT& logFont) {
    HGDIOBJ handle = gdi::ObjectTable::Instance().Add(std::make_unique<FontObject>(logFont));
    return static_cast<HFONT>(handle);
}

} // namespace

Font& FontObject::Realised() {
    // The pointer is kept after the first call; it stays valid because FontLibrary never frees
    // fonts.
    if (!font_) font_ = &FontLibrary::Instance().FontFor(logFont_);
    return *font_;
}

FontObject* FindFont(HGDIOBJ handle) {
    return gdi::ObjectTable::Instance().Get<FontObject>(handle);
}

HGDIOBJ StockFont(int index) {
    // One handle per table row, filled on first request, so repeated calls return the same handle.
    static std::array<HGDIOBJ, kStockFonts.size()> made{};
    for (size_t i = 0; i < kStockFonts.size(); ++i) {
        const StockFontSpec& spec = kStockFonts[i];
        if (spec.index != index) continue;
        if (!made[i]) {
            LOGFONT lf{};
            lf.lfHeight = spec.height;
            lf.lfWeight = spec.weight;
            lf.lfCharSet = spec.charSet;
            lf.lfPitchAndFamily = spec.pitchAndFamily;
            // Copying at most LF_FACESIZE - 1 bytes into a zeroed LOGFONT leaves the last byte
            // zero, so the name stays terminated.
            std::strncpy(lf.lfFaceName, spec.face, LF_FACESIZE - 1);
            auto font = std::make_unique<FontObject>(lf);
            font->MarkStock();
            made[i] = gdi::ObjectTable::Instance().Add(std::move(font));
        }
        return made[i];
    }
    return nullptr;
}

int FontObject::GetObjectInfo(int size, void* buffer) const {
    // With no buffer, the size needed is returned. Otherwise at most that many bytes are copied
    // and a negative size copies nothing: size 10 copies the first 10 bytes and returns 10.
    if (!buffer) return static_cast<int>(sizeof(LOGFONT));
    size_t bytes = std::min(static_cast<size_t>(std::max(size, 0)), sizeof(LOGFONT));
    std::memcpy(buffer, &logFont_, bytes);
    return static_cast<int>(bytes);
}

namespace {
// Every program that draws text links this file (the text calls find their
// fonts here), so registering from a static initialiser is enough.
[[maybe_unused]] const bool kStockFontsRegistered = [] {
    gdi::SetStockFontProvider(&StockFont);
    return true;
}();
} // namespace

} // namespace win::text

namespace win {

HFONT CreateFontIndirect(const LOGFONT* logFont) {
    if (!logFont) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    LOGFONT copy = *logFont;
    // The caller's name may fill every byte with no terminator; zeroing the last byte bounds the
    // string_view below.
    copy.lfFaceName[LF_FACESIZE - 1] = '\0';
    // A name cut in the middle of a character loses the broken tail.
    std::string_view name(copy.lfFaceName);
    size_t keep = name.size();
    // When the decoded name ends in U+FFFD, the name is cut back to the boundary PreviousBoundary
    // gives before that tail.
    if (keep > 0 && utf8::Decode(name).back() == 0xFFFD) keep = utf8::PreviousBoundary(name, keep);
    // Zeroing everything past the kept name means GetObject returns no leftover bytes of the cut
    // tail.
    std::fill(copy.lfFaceName + keep, copy.lfFaceName + LF_FACESIZE, '\0');
    return text::AddFont(copy);
}

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                 DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision,
                 DWORD quality, DWORD pitchAndFamily, const char* faceName) {
    LOGFONT lf{};
    lf.lfHeight = height;
    lf.lfWidth = width;
    lf.lfEscapement = escapement;
    lf.lfOrientation = orientation;
    lf.lfWeight = weight;
    lf.lfItalic = static_cast<BYTE>(italic);
    lf.lfUnderline = static_cast<BYTE>(underline);
    lf.lfStrikeOut = static_cast<BYTE>(strikeOut);
    lf.lfCharSet = static_cast<BYTE>(charSet);
    lf.lfOutPrecision = static_cast<BYTE>(outPrecision);
    lf.lfClipPrecision = static_cast<BYTE>(clipPrecision);
    lf.lfQuality = static_cast<BYTE>(quality);
    lf.lfPitchAndFamily = static_cast<BYTE>(pitchAndFamily);
    // A null faceName leaves the name empty; any name then goes through the same truncation in
    // CreateFontIndirect.
    if (faceName) std::strncpy(lf.lfFaceName, faceName, LF_FACESIZE - 1);
    return CreateFontIndirect(&lf);
}

} // namespace win
