#pragma once
// Reader of skin files: an LZH stream whose content is a 16-byte header
// (version 20000, length of the name list, two unused words), the entry names
// one per line, a table of 32-bit entry sizes and the entry payloads back to
// back. Entries are looked up by name; names are kept lower-cased.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/core/Streams.h"

namespace skin {

constexpr uint32_t kSkinFileVersion = 20000;
constexpr int32_t kMaxSkinEntries = 1001;

class TSkinReader {
  public:
    // Decompresses source (from its start) and loads the directory and the
    // payloads. A file of another version shows the older-file message and
    // returns false; a file with more than kMaxSkinEntries entries returns
    // false silently. In both cases the reader keeps what it held.
    bool LoadFromStream(toolkit::TStream& source);
    // Clears dest; copies the first entry whose name equals name (ASCII case
    // ignored) and rewinds dest. No match leaves dest empty.
    void ReadFile(const std::string& name, toolkit::TMemoryStream& dest);
    // Clears dest; copies the first entry whose stored (lower-case) name
    // contains part, rewinds dest and sets fullName. No match leaves dest
    // empty and fullName untouched.
    void FindFile(const std::string& part, toolkit::TMemoryStream& dest, std::string& fullName);

    std::vector<std::string> Names;
    int32_t Count = 0;
    std::array<uint32_t, kMaxSkinEntries> Sizes{};
    toolkit::TMemoryStream Data;
    // Version, name list length and the two unused words, as read.
    std::array<uint32_t, 4> Header{};

  private:
    void CopyEntry(int32_t index, toolkit::TMemoryStream& dest);
};

} // namespace skin
