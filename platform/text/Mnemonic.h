#pragma once
// Keyboard-mnemonic prefixes in control texts: "&x" shows x underlined and
// "&&" shows one "&". When several characters are marked, the last one is
// underlined; a lone "&" at the end is dropped.
#include <cstddef>
#include <string>
#include <string_view>

namespace win::text {

struct MnemonicText {
    std::u32string text;     // what is shown
    size_t underline = npos; // index into text of the underlined character
    static constexpr size_t npos = static_cast<size_t>(-1);
};

MnemonicText StripMnemonics(std::u32string_view text);

} // namespace win::text
