#pragma once
// The text of an edit control. It is held as code points so that a
// character position of an EM_* message is an index; text enters and leaves
// the control as UTF-8. Line breaks are kept as typed or set: "\r\n", "\n" or
// a lone "\r" each end a line of a multi-line edit.
#include <cstddef>
#include <string>
#include <string_view>

namespace win::edit {

class EditText {
  public:
    size_t Length() const { return text_.size(); }
    const std::u32string& Chars() const { return text_; }
    char32_t At(size_t index) const { return text_[index]; }

    std::u32string Slice(size_t start, size_t end) const;
    std::string Utf8() const;
    std::string Utf8(size_t start, size_t end) const;

    void Assign(std::u32string text) { text_ = std::move(text); }
    // Replaces the characters [start, end) by insert; returns the removed text.
    std::u32string Replace(size_t start, size_t end, std::u32string_view insert);

    // Word boundaries for Ctrl+Left / Ctrl+Right and double clicks. A word is a
    // run of characters that are neither spaces nor line breaks; Ctrl+Right
    // stops at the start of the next word, Ctrl+Left at the start of the word
    // before.
    size_t NextWordStart(size_t from) const;
    size_t PreviousWordStart(size_t from) const;
    // The word (or run of spaces) around index: [first, second).
    std::pair<size_t, size_t> WordAt(size_t index) const;

  private:
    std::u32string text_;
};

bool IsLineBreak(char32_t c);
// The length of the line break starting at index (2 for "\r\n"), 0 if none.
size_t LineBreakLength(std::u32string_view text, size_t index);
// Text for a single-line edit from pasted text: everything before the first
// line break.
std::u32string FirstLine(std::u32string_view text);

} // namespace win::edit
