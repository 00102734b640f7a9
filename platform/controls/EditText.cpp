/*
 * Holds an edit control's text as UTF-32 code points and answers the control's questions about it:
 * slices, replacements, UTF-8 copies, line-break lengths and word boundaries for caret moves and
 * double clicks. Each character is a line break, a space or a word character, and the word
 * functions walk runs of one class. Slice, Replace and the word functions clamp positions past the
 * end instead of rejecting them; At does not check its index.
 */
#include "platform/controls/EditText.h"

#include <algorithm>

#include "platform/base/Utf8.h"

namespace win::edit {

namespace {

enum class CharClass { Space, Break, Word };

CharClass ClassOf(char32_t c) {
    if (IsLineBreak(c)) return CharClass::Break;
    if (c == U' ' || c == U'\t' || c == 0x3000) return CharClass::Space;
    return CharClass::Word;
}

} // namespace

bool IsLineBreak(char32_t c) {
    return c == U'\r' || c == U'\n';
}

size_t LineBreakLength(std::u32string_view text, size_t index) {
    if (index >= text.size()) return 0;
    if (text[index] == U'\r') return (index + 1 < text.size() && text[index + 1] == U'\n') ? 2 : 1;
    return text[index] == U'\n' ? 1 : 0;
}

std::u32string FirstLine(std::u32string_view text) {
    auto end = std::find_if(text.begin(), text.end(), IsLineBreak);
    return std::u32string(text.begin(), end);
}

std::u32string EditText::Slice(size_t start, size_t end) const {
    start = std::min(start, text_.size());
    // end is clamped into [start, size], so a reversed range yields an empty string; with text
    // "abcdef", Slice(4, 99) gives "ef" and Slice(5, 2) gives "".
    end = std::clamp(end, start, text_.size());
    return text_.substr(start, end - start);
}

std::string EditText::Utf8() const {
    return utf8::Encode(text_);
}

std::string EditText::Utf8(size_t start, size_t end) const {
    return utf8::Encode(Slice(start, end));
}

std::u32string EditText::Replace(size_t start, size_t end, std::u32string_view insert) {
    start = std::min(start, text_.size());
    end = std::clamp(end, start, text_.size());
    std::u32string removed = text_.substr(start, end - start);
    text_.replace(start, end - start, insert);
    return removed;
}

size_t EditText::NextWordStart(size_t from) const {
    size_t n = text_.size();
    if (from >= n) return n;
    // A line break is a stop of its own.
    if (ClassOf(text_[from]) == CharClass::Break)
        return from + std::max<size_t>(1, LineBreakLength(text_, from));
    // From inside a word it skips the rest of the word, then any spaces; in "ab  cd", from 0 or
    // from the space at 2 the result is 4. A line break ends both loops, so the walk stops before
    // it.
    size_t i = from;
    while (i < n && ClassOf(text_[i]) == CharClass::Word)
        ++i;
    while (i < n && ClassOf(text_[i]) == CharClass::Space)
        ++i;
    return i;
}

size_t EditText::PreviousWordStart(size_t from) const {
    size_t i = std::min(from, text_.size());
    if (i == 0) return 0;
    // A break just before the caret is one stop, and "\r\n" is stepped over as a unit: in
    // "a\r\nb", from 3 the result is 1.
    if (ClassOf(text_[i - 1]) == CharClass::Break) {
        --i;
        if (i > 0 && text_[i] == U'\n' && text_[i - 1] == U'\r') --i;
        return i;
    }
    while (i > 0 && ClassOf(text_[i - 1]) == CharClass::Space)
        --i;
    while (i > 0 && ClassOf(text_[i - 1]) == CharClass::Word)
        --i;
    return i;
}

std::pair<size_t, size_t> EditText::WordAt(size_t index) const {
    size_t n = text_.size();
    if (n == 0) return {0, 0};
    // At the end of a line or of the text, the word is the one before.
    if (index >= n || ClassOf(text_[index]) == CharClass::Break) {
        // At the start of the text, or on an empty line, the result is the empty range at index.
        if (index == 0 || ClassOf(text_[index - 1]) == CharClass::Break) return {index, index};
        --index;
    }
    // A run of spaces is returned as it is; only a word run is widened below to take its trailing
    // spaces.
    CharClass cls = ClassOf(text_[index]);
    size_t first = index;
    size_t last = index + 1;
    while (first > 0 && ClassOf(text_[first - 1]) == cls)
        --first;
    while (last < n && ClassOf(text_[last]) == cls)
        ++last;
    // A word takes its trailing spaces with it, as a double click does.
    if (cls == CharClass::Word)
        while (last < n && ClassOf(text_[last]) == CharClass::Space)
            ++last;
    return {first, last};
}

} // namespace win::edit
