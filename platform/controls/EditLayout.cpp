/*
 * Lays out an edit's text into lines. Build measures every character once into advances_ and marks
 * spaces in spaces_. It then cuts the text into lines that each hold a start, length, trailing
 * break length and width. LineFromChar, XInLine, CharAtX and MaxWidth only read what the last
 * Build produced, so the layout must be rebuilt after the text or measurements change.
 */
#include "platform/controls/EditLayout.h"

#include <algorithm>

#include "platform/controls/EditText.h"

namespace win::edit {

// In a multi-line layout line-break characters get zero advance. In a single-line layout they are
// measured like any other character and the whole text forms one unwrapped paragraph.
void EditLayout::Build(std::u32string_view text, const CharWidthFn& width, bool multiLine, int wrapWidth) {
    lines_.clear();
    advances_.assign(text.size(), 0);
    spaces_.assign(text.size(), 0);
    for (size_t i = 0; i < text.size(); ++i) {
        if (!multiLine || !IsLineBreak(text[i])) advances_[i] = width(text[i]);
        spaces_[i] = text[i] == U' ' || text[i] == U'\t' || text[i] == 0x3000;
    }
    if (!multiLine) {
        BreakParagraph(0, text.size(), 0, 0);
        return;
    }
    size_t start = 0;
    // The loop runs up to and including text.size() so the end of the text closes the last
    // paragraph. Empty text therefore still gets one empty line. In "ab\r\ncd" the paragraphs are
    // [0,2), carrying the break's length, and [4,6) with break length 0.
    for (size_t i = 0; i <= text.size();) {
        size_t breakLength = LineBreakLength(text, i);
        if (i == text.size() || breakLength > 0) {
            BreakParagraph(start, i, breakLength, wrapWidth);
            if (i == text.size()) break;
            i += breakLength;
            start = i;
        } else {
            ++i;
        }
    }
}

// Lays out the characters [start, end), which hold no line break, as one
// line, or as several when wrapping. A wrapped line ends before the word that
// overflows it; spaces never overflow (they hang at the end of the line); a
// word wider than the whole width is cut where it overflows.
void EditLayout::BreakParagraph(size_t start, size_t end, size_t breakLength, int wrapWidth) {
    // Example with wrapWidth 25 and every advance 10 on "ab cd": the space at index 2 is allowed
    // to overflow and x reaches 30, then 'c' breaks. The word start is 3, so the first line is
    // [0,3) with width 30 including the hanging space. "cd" then fits as the last line.
    while (true) {
        int x = 0;
        size_t i = start;
        while (i < end) {
            // The `i > start` test keeps at least one character on each line, so the loop always
            // advances even when a single character is wider than wrapWidth.
            if (wrapWidth > 0 && i > start && !spaces_[i] && x + advances_[i] > wrapWidth) break;
            x += advances_[i];
            ++i;
        }
        if (i == end) {
            lines_.push_back({start, end - start, breakLength, x});
            return;
        }
        size_t wordStart = i;
        while (wordStart > start && !spaces_[wordStart - 1])
            --wordStart;
        // When no space precedes the overflow point, the word fills the whole line and is cut at
        // the overflowing character.
        size_t cut = wordStart > start ? wordStart : i;
        int width = 0;
        for (size_t k = start; k < cut; ++k)
            width += advances_[k];
        // Wrapped pieces carry break length 0; only the paragraph's last line carries its break.
        lines_.push_back({start, cut - start, 0, width});
        start = cut;
    }
}

size_t EditLayout::LineFromChar(size_t index) const {
    auto it = std::upper_bound(lines_.begin(), lines_.end(), index,
                               [](size_t value, const EditLine& line) { return value < line.start; });
    if (it == lines_.begin()) return 0;
    return static_cast<size_t>(it - lines_.begin()) - 1;
}

// The index is clamped into the line, so any index past its end gives the full width of the line's
// characters, excluding its break.
int EditLayout::XInLine(size_t line, size_t index) const {
    const EditLine& l = lines_[line];
    size_t end = std::clamp(index, l.start, l.start + l.length);
    int x = 0;
    for (size_t i = l.start; i < end; ++i)
        x += advances_[i];
    return x;
}

// Picks the character whose left half contains x; (advance + 1) / 2 rounds the midpoint up. With
// advances of 10, x = 4 gives the line's start and x = 5 the next index. Any x past the last
// midpoint gives the line's end, before its break.
size_t EditLayout::CharAtX(size_t line, int x) const {
    const EditLine& l = lines_[line];
    int left = 0;
    for (size_t i = l.start; i < l.start + l.length; ++i) {
        int advance = advances_[i];
        if (x < left + (advance + 1) / 2) return i;
        left += advance;
    }
    return l.start + l.length;
}

// The widest line counts any hanging spaces at its end, so it can exceed the wrap width.
int EditLayout::MaxWidth() const {
    int widest = 0;
    for (const EditLine& l : lines_)
        widest = std::max(widest, l.width);
    return widest;
}

} // namespace win::edit
