#pragma once
// UTF-8 helpers: decoding to code points (malformed bytes become U+FFFD and
// never read past the end) and encoding back.
#include <cstdint>
#include <string>
#include <string_view>

namespace win::utf8 {

struct Decoded {
    char32_t codePoint;
    size_t length; // bytes consumed, at least 1 when any byte remains
};

// Decodes the code point starting at offset; offset must be < text.size().
Decoded DecodeAt(std::string_view text, size_t offset);
std::u32string Decode(std::string_view text);
void Append(std::string& out, char32_t codePoint);
std::string Encode(std::u32string_view text);
// Offset of the start of the code point before offset (0 at the start).
size_t PreviousBoundary(std::string_view text, size_t offset);

} // namespace win::utf8
