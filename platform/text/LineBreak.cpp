/*
 * Splits a paragraph into line ranges no wider than maxWidth. Lines break after spaces and between
 * CJK characters, but never before closing punctuation or after opening punctuation. Widths come
 * from the caller's advance callback.
 */
#include "platform/text/LineBreak.h"

#include <algorithm>

namespace win::text {
namespace {

constexpr std::u32string_view kClosing = U"，。、：；！？）」』】〉》〕”’…,.:;!?)]}%";
constexpr std::u32string_view kOpening = U"（「『【〈《〔“‘([{";

bool NoBreakBefore(char32_t c) {
    return kClosing.find(c) != std::u32string_view::npos;
}
bool NoBreakAfter(char32_t c) {
    return kOpening.find(c) != std::u32string_view::npos;
}

} // namespace

bool IsBreakingSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}

bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

bool CanBreakBefore(std::u32string_view text, size_t index) {
    // Index must be at least 1; WrapParagraph asks only for indices past the line start.
    char32_t before = text[index - 1];
    char32_t here = text[index];
    if (IsBreakingSpace(here)) return false;
    if (IsBreakingSpace(before)) return true;
    // Between two non-CJK characters only a space allows a break, so Latin words stay whole.
    if (!IsCjk(before) && !IsCjk(here)) return false;
    return !NoBreakBefore(here) && !NoBreakAfter(before);
}

std::vector<LineRange> WrapParagraph(std::u32string_view text, int32_t maxWidth, const AdvanceAt& advance) {
    std::vector<LineRange> lines;
    size_t start = 0;
    // The do-while makes empty text yield one empty line {0, 0}.
    do {
        size_t lastBreak = start;
        size_t i = start;
        for (int32_t x = 0; i < text.size(); ++i) {
            // The break point is recorded before this character's width is added, so a line can
            // always end just before the character that overflows.
            if (i > start && CanBreakBefore(text, i)) lastBreak = i;
            x += advance(x, text[i]);
            // Spaces may hang past the edge; only visible characters force a break.
            if (!IsBreakingSpace(text[i]) && lastBreak > start && x > maxWidth) break;
        }
        size_t end = i < text.size() ? lastBreak : text.size();
        size_t lineEnd = end;
        // Trailing spaces are cut from a wrapped line, and the next line starts after them. The
        // paragraph's last line keeps its spaces.
        if (i < text.size())
            while (lineEnd > start && IsBreakingSpace(text[lineEnd - 1]))
                --lineEnd;
        lines.push_back({start, lineEnd});
        start = end;
    } while (start < text.size());
    return lines;
}

} // namespace win::text
