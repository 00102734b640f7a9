#pragma once
// Writer of skin files, the counterpart of TSkinReader: used by the packing
// tool and by tests that need small skin files.
#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/core/Streams.h"

namespace skin {

struct SkinEntry {
    std::string Name;
    std::vector<uint8_t> Payload;
};

// The uncompressed skin file: header, names joined by CR LF (with a final
// CR LF), size table, payloads.
std::vector<uint8_t> BuildSkinContent(const std::vector<SkinEntry>& entries, uint32_t version = 20000);
// The content above, LZH-compressed: what TSkinReader::LoadFromStream reads.
std::vector<uint8_t> BuildSkinFile(const std::vector<SkinEntry>& entries, uint32_t version = 20000);
// Same, written into dest from position 0 (dest's size is set to the file's).
void WriteSkinFile(const std::vector<SkinEntry>& entries, toolkit::TMemoryStream& dest,
                   uint32_t version = 20000);

} // namespace skin
