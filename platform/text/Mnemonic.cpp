/*
 * Copies the text in one pass, consuming each "&" together with the character after it, and
 * returns the shown text with the underline index.
 */
#include "platform/text/Mnemonic.h"

namespace win::text {

MnemonicText StripMnemonics(std::u32string_view text) {
    MnemonicText out;
    out.text.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != U'&') {
            out.text.push_back(text[i]);
            continue;
        }
        if (i + 1 >= text.size()) break;
        ++i;
        // Only a non-"&" marks the underline, and each later mark overwrites it: "&a&b" gives "ab"
        // with underline 1.
        if (text[i] != U'&') out.underline = out.text.size();
        out.text.push_back(text[i]);
    }
    return out;
}

} // namespace win::text
