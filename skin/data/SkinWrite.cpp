/*
 * Builds skin files in the layout TSkinReader parses: header, a CR LF-terminated name list, a size
 * table and the payloads, then LZH-compresses the result. BuildSkinFile and WriteSkinFile both go
 * through BuildSkinContent, so the layout is defined in one place.
 */
#include "skin/data/SkinWrite.h"

#include "skin/data/LzhEncoder.h"

namespace skin {

namespace {

// Writes the lowest byte first (little-endian), matching how the reader's WordAt reads words.
void PutWord(std::vector<uint8_t>& out, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

} // namespace

std::vector<uint8_t> BuildSkinContent(const std::vector<SkinEntry>& entries, uint32_t version) {
    std::string names;
    for (const SkinEntry& entry : entries)
        names += entry.Name + "\r\n";
    std::vector<uint8_t> out;
    PutWord(out, version);
    // The name length includes the CR LF pairs, so entries "a" and "bc" give 7.
    PutWord(out, static_cast<uint32_t>(names.size()));
    PutWord(out, 0);
    PutWord(out, 0);
    out.insert(out.end(), names.begin(), names.end());
    for (const SkinEntry& entry : entries)
        PutWord(out, static_cast<uint32_t>(entry.Payload.size()));
    for (const SkinEntry& entry : entries)
        out.insert(out.end(), entry.Payload.begin(), entry.Payload.end());
    return out;
}

std::vector<uint8_t> BuildSkinFile(const std::vector<SkinEntry>& entries, uint32_t version) {
    return LzhCompress(BuildSkinContent(entries, version));
}

void WriteSkinFile(const std::vector<SkinEntry>& entries, toolkit::TMemoryStream& dest, uint32_t version) {
    const std::vector<uint8_t> file = BuildSkinFile(entries, version);
    dest.Clear();
    dest.WriteBuffer(file.data(), static_cast<int32_t>(file.size()));
    dest.SetPosition(0);
}

} // namespace skin
