#pragma once
// Where a paragraph may be broken into lines: after a run of spaces, and on
// either side of a Chinese, Japanese or Korean character, except before
// closing punctuation ("，", "。", ")") and after opening punctuation ("（").
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace win::text {

bool IsBreakingSpace(char32_t c);
bool IsCjk(char32_t c);
// May a line end between text[index - 1] and text[index]? (0 < index < size)
bool CanBreakBefore(std::u32string_view text, size_t index);

struct LineRange {
    size_t begin = 0;
    size_t end = 0; // trailing spaces at a break are left out
    friend bool operator==(const LineRange&, const LineRange&) = default;
};

// Splits one paragraph into lines no wider than maxWidth where breaks allow;
// a word wider than maxWidth stays whole on its own line. advance(x, c) is
// the width of c drawn with the pen x pixels from the start of the line
// (a tab's width depends on where it starts).
using AdvanceAt = std::function<int32_t(int32_t x, char32_t c)>;
std::vector<LineRange> WrapParagraph(std::u32string_view text, int32_t maxWidth, const AdvanceAt& advance);

} // namespace win::text
