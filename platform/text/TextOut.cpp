// TextOut, ExtTextOut and the text measuring calls.
#include <algorithm>
#include <cstring>

#include "platform/text/DcText.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/Text.h"

namespace win {
namespace {

// Compared with the DC's bkMode to decide whether the text cell gets its background filled.
constexpr int kOpaque = 2; // background mode OPAQUE

text::LaidLine PlaceChars(text::Font& font, const std::u32string& chars, const INT* dx) {
    text::LaidLine line;
    int32_t x = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        line.chars.push_back({chars[i], x});
        // When dx is given it replaces the font's advances and needs one entry per decoded code
        // point, not per byte.
        x += dx ? dx[i] : font.Advance(chars[i]);
    }
    line.width = x;
    return line;
}

// Where the cell's top-left lies for a reference point under the DC's text
// alignment.
Point CellOrigin(UINT align, Point reference, int32_t width, const text::FontMetrics& m) {
    Point origin = reference;
    // TA_CENTER's bits include TA_RIGHT's, so it is tested first and by equality; the same holds
    // for TA_BASELINE and TA_BOTTOM. A 100-pixel line centred on x = 200 starts at 150.
    if ((align & TA_CENTER) == TA_CENTER)
        origin.x -= width / 2;
    else if (align & TA_RIGHT)
        origin.x -= width;
    if ((align & TA_BASELINE) == TA_BASELINE)
        origin.y -= m.ascent;
    else if (align & TA_BOTTOM)
        origin.y -= m.Height();
    return origin;
}

void UpdateCurrentPosition(gdi::DeviceContext& dc, UINT align, int32_t width) {
    // Centred text leaves the current position alone. Right-aligned text moves it left by the
    // width, any other alignment moves it right.
    if ((align & TA_CENTER) == TA_CENTER) return;
    dc.state.currentPosition.x += (align & TA_RIGHT) ? -width : width;
}

} // namespace

BOOL ExtTextOut(HDC dc, int x, int y, UINT options, const RECT* rect, const char* text, UINT count,
                const INT* dx) {
    auto context = text::DcText::For(dc);
    // The unsigned count is clamped before narrowing so that a huge value cannot turn negative.
    auto chars = text::DecodeCounted(text, static_cast<int>(std::min<UINT>(count, INT32_MAX)));
    // Opaque filling or clipping both read rect, so either option without a rect is rejected.
    if (!context || !chars || ((options & (ETO_OPAQUE | ETO_CLIPPED)) && !rect)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    gdi::DeviceContext& state = context->Dc();
    text::Font& font = context->Realised();
    const text::FontMetrics& m = font.Metrics();
    UINT align = state.state.textAlign;
    // Under TA_UPDATECP the x and y arguments are ignored and drawing starts at the current
    // position.
    Point reference = (align & TA_UPDATECP) ? state.state.currentPosition : Point{x, y};
    text::LaidLine line = PlaceChars(font, *chars, dx);
    Point origin = CellOrigin(align, reference, line.width, m);
    // Character positions are line-relative until here; they are moved to the aligned cell origin.
    for (text::PlacedChar& c : line.chars)
        c.x += origin.x;
    line.x = origin.x;
    line.y = origin.y;

    const Rect* clip = (options & ETO_CLIPPED) ? rect : nullptr;
    // ETO_OPAQUE fills the whole rect whatever the background mode, limited only by the DC's own
    // clipping.
    if (options & ETO_OPAQUE) context->FillBackground(*rect, context->ClipsFor(*rect, nullptr));
    Rect cell{origin.x, origin.y, origin.x + line.width, origin.y + m.Height()};
    // Glyphs are clipped to the cell grown by ppem on every side, so ink past the cell still
    // shows. Under ETO_CLIPPED it is further limited to rect.
    std::vector<Rect> clips = context->ClipsFor(cell.Inflate(m.ppem, m.ppem), clip);
    // Backgrounds are filled before the glyphs are drawn so they do not cover them.
    if (state.state.bkMode == kOpaque) context->FillBackground(cell, context->ClipsFor(cell, clip));
    context->DrawLine(line, clips, true);
    if (align & TA_UPDATECP) UpdateCurrentPosition(state, align, line.width);
    return TRUE;
}

BOOL TextOut(HDC dc, int x, int y, const char* text, int count) {
    // A negative count is refused here: TextOut gives -1 no "up to NUL" meaning.
    if (count < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return ExtTextOut(dc, x, y, 0, nullptr, text, static_cast<UINT>(count), nullptr);
}

BOOL GetTextExtentPoint32(HDC dc, const char* text, int count, SIZE* size) {
    auto context = text::DcText::For(dc);
    auto chars = text::DecodeCounted(text, count);
    // A negative count fails here as well.
    if (!context || !chars || count < 0 || !size) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    size->cx = context->Realised().TextWidth(*chars);
    // cy is the DC's line height, not a height measured from the text.
    size->cy = context->LineHeight();
    return TRUE;
}

BOOL GetTextMetrics(HDC dc, TEXTMETRIC* metrics) {
    auto context = text::DcText::For(dc);
    if (!context || !metrics) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const text::FontMetrics& m = context->Realised().Metrics();
    const LOGFONT& lf = context->Selected().LogFont();
    text::FaceRole role = text::RoleForFaceName(lf.lfFaceName);
    // Song and Hei faces count as CJK for the family and the character set.
    bool cjk = role == text::FaceRole::Song || role == text::FaceRole::Hei;
    TEXTMETRIC tm{};
    tm.tmHeight = m.Height();
    tm.tmAscent = m.ascent;
    tm.tmDescent = m.descent;
    // Internal leading is the cell height above the em size, floored at 0.
    tm.tmInternalLeading = std::max(0, m.Height() - m.ppem);
    tm.tmExternalLeading = m.externalLeading;
    tm.tmAveCharWidth = m.aveCharWidth;
    tm.tmMaxCharWidth = m.maxCharWidth;
    // FW_DONTCARE is reported as FW_NORMAL.
    tm.tmWeight = lf.lfWeight == FW_DONTCARE ? FW_NORMAL : lf.lfWeight;
    // These fields are fixed values and are not read from the realised font.
    tm.tmDigitizedAspectX = 96;
    tm.tmDigitizedAspectY = 96;
    tm.tmFirstChar = 0x20;
    tm.tmLastChar = 0xFFFC;
    tm.tmDefaultChar = 0x1F;
    tm.tmBreakChar = 0x20;
    tm.tmItalic = lf.lfItalic ? 1 : 0;
    tm.tmUnderlined = lf.lfUnderline ? 1 : 0;
    tm.tmStruckOut = lf.lfStrikeOut ? 1 : 0;
    bool fixed = role == text::FaceRole::Mono;
    // Vector and TrueType bits are always set. Mono faces get FF_MODERN, CJK faces FF_DONTCARE,
    // and all others FF_SWISS.
    tm.tmPitchAndFamily = static_cast<BYTE>((fixed ? 0 : TMPF_FIXED_PITCH) | TMPF_VECTOR | TMPF_TRUETYPE |
                                            (fixed ? FF_MODERN
                                             : cjk ? FF_DONTCARE
                                                   : FF_SWISS));
    // DEFAULT_CHARSET becomes the character set the face really serves.
    tm.tmCharSet = lf.lfCharSet != DEFAULT_CHARSET ? lf.lfCharSet : cjk ? GB2312_CHARSET : ANSI_CHARSET;
    *metrics = tm;
    return TRUE;
}

int GetTextFace(HDC dc, int count, char* name) {
    auto context = text::DcText::For(dc);
    if (!context || (name && count <= 0)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const LOGFONT& lf = context->Selected().LogFont();
    // strnlen stops at LF_FACESIZE when the name has no NUL.
    std::string face(lf.lfFaceName, strnlen(lf.lfFaceName, LF_FACESIZE));
    // An empty face name reports the first Sans family, the face that is actually used.
    if (face.empty()) face = text::FamiliesFor(text::FaceRole::Sans).front().family;
    // With a null buffer, count is ignored and the size needed including the NUL is returned.
    if (!name) return static_cast<int>(face.size() + 1);
    // The name is truncated to count - 1 bytes: "Arial" with count 4 copies "Ari" plus a NUL and
    // returns 3.
    size_t bytes = std::min(face.size(), static_cast<size_t>(count - 1));
    std::memcpy(name, face.data(), bytes);
    name[bytes] = '\0';
    return static_cast<int>(bytes);
}

} // namespace win
