#pragma once
// Read-only parser of a skin's ini text. The text is parsed once into its
// retained lines (trimmed, neither empty nor ";" comments) and the list of
// section headers; look-ups then scan the lines of one section.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/core/Streams.h"

namespace skin {

class TQuickIni {
  public:
    struct TSectionHeader {
        std::string Text;  // the trimmed header line, brackets included
        int32_t LineIndex; // index of the header line in Lines
    };

    // Parses the bytes from the stream's position to its end, replacing what
    // was loaded before. A null stream leaves the parser unchanged.
    void LoadFromStream(toolkit::TStream* stream);
    void LoadFromText(std::string_view text);

    // The value of key in section, or def when the section or key is
    // missing or the first line with that key has an empty value.
    std::string ReadString(const std::string& section, const std::string& key, const std::string& def) const;
    // The value as a decimal or hexadecimal ("$1F", "0x1F") number, or def.
    int32_t ReadInteger(const std::string& section, const std::string& key, int32_t def) const;
    // The section names in file order, brackets and surrounding blanks removed.
    void ReadSections(std::vector<std::string>& out) const;

    std::vector<std::string> Lines;
    std::vector<TSectionHeader> Sections;
};

} // namespace skin
