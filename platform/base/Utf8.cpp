/*
 * Converts between UTF-8 bytes and code points. Decode calls DecodeAt repeatedly, moving forward
 * by the length it reports. Encode calls Append for each code point.
 */
#include "platform/base/Utf8.h"

namespace win::utf8 {
namespace {
constexpr char32_t kReplacement = 0xFFFD;
bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}
} // namespace

Decoded DecodeAt(std::string_view text, size_t offset) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[offset + i]); };
    unsigned char lead = byte(0);
    if (lead < 0x80) return {lead, 1};
    size_t need;
    char32_t cp;
    char32_t minimum;
    if ((lead & 0xE0) == 0xC0) {
        need = 1;
        cp = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        need = 2;
        cp = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        need = 3;
        cp = lead & 0x07;
        minimum = 0x10000;
    } else
        return {kReplacement, 1};
    // For example, E4 B8 at offset 0 needs 2 more bytes, and 0 + 2 >= 2, so the sequence is
    // replaced.
    if (offset + need >= text.size()) return {kReplacement, 1}; // sequence cut off by the end
    for (size_t i = 1; i <= need; ++i) {
        // Only the lead byte is consumed, so the byte that broke the sequence is decoded again as
        // a possible lead.
        if (!IsContinuation(byte(i))) return {kReplacement, 1};
        cp = (cp << 6) | (byte(i) & 0x3F);
    }
    // Overlong forms, values past U+10FFFF and surrogates still consume the whole sequence. For
    // example, C0 80 gives 0, which is below 0x80, so it yields U+FFFD with length 2.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {kReplacement, need + 1};
    return {cp, need + 1};
}

std::u32string Decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        Decoded d = DecodeAt(text, i);
        out.push_back(d.codePoint);
        i += d.length;
    }
    return out;
}

void Append(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string Encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text)
        Append(out, cp);
    return out;
}

size_t PreviousBoundary(std::string_view text, size_t offset) {
    if (offset == 0) return 0;
    size_t i = offset - 1;
    size_t steps = 0;
    // At most three continuation bytes are skipped. In "a" followed by C3 A9, offset 3 steps back
    // from index 2 to index 1 and returns 1.
    while (i > 0 && IsContinuation(static_cast<unsigned char>(text[i])) && steps < 3) {
        --i;
        ++steps;
    }
    return i;
}

} // namespace win::utf8
