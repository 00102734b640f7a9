#pragma once
// Line layout of an edit control: where the text breaks into lines (at line
// breaks, and for a word-wrapping multi-line edit also between words), and
// how far each character lies from the start of its line. Widths come from a
// per-character function so the layout can be tested without fonts.
#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace win::edit {

struct EditLine {
    size_t start = 0;
    size_t length = 0;      // characters shown, without the line break
    size_t breakLength = 0; // characters of the line break after it (0 for a wrap)
    int width = 0;          // pixels
};

using CharWidthFn = std::function<int(char32_t)>;

class EditLayout {
  public:
    // wrapWidth > 0 wraps lines longer than that many pixels between words;
    // multiLine false keeps line breaks as ordinary characters on one line.
    void Build(std::u32string_view text, const CharWidthFn& width, bool multiLine, int wrapWidth);

    size_t LineCount() const { return lines_.size(); }
    const EditLine& Line(size_t line) const { return lines_[line]; }
    // The line holding index; an index where a wrapped line ends belongs to
    // the next line.
    size_t LineFromChar(size_t index) const;
    // Pixels from the start of the line to the character at index.
    int XInLine(size_t line, size_t index) const;
    // The character boundary on line nearest to x pixels from its start.
    size_t CharAtX(size_t line, int x) const;
    int MaxWidth() const;

  private:
    void BreakParagraph(size_t start, size_t end, size_t breakLength, int wrapWidth);

    std::vector<EditLine> lines_;
    std::vector<int> advances_; // one per character of the text
    std::vector<char> spaces_;  // whether each character is a space
};

} // namespace win::edit
