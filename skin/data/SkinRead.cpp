#include "skin/data/SkinRead.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "skin/data/Lzh.h"
#include "skin/data/SkinMessage.h"
#include "skin/data/SkinText.h"

namespace skin {

namespace {

constexpr uint64_t kHeaderSize = 16;

// Little-endian 32-bit word at offset; bytes past the end read as zero.
uint32_t WordAt(std::span<const uint8_t> bytes, uint64_t offset) {
    uint32_t value = 0;
    for (uint64_t i = 0; i < 4; ++i) {
        if (offset + i < bytes.size()) value |= static_cast<uint32_t>(bytes[offset + i]) << (8 * i);
    }
    return value;
}

// The size header of a damaged stream can claim up to 4 GB; a real skin is well
// under a megabyte, so anything above this is refused before decoding.
constexpr uint32_t kMaxSkinFileSize = 64u << 20;

uint32_t DeclaredSize(toolkit::TStream& source) {
    uint8_t header[4] = {};
    source.SetPosition(0);
    source.Read(header, 4);
    source.SetPosition(0);
    return header[0] | (header[1] << 8) | (header[2] << 16) | (static_cast<uint32_t>(header[3]) << 24);
}

} // namespace

bool TSkinReader::LoadFromStream(toolkit::TStream& source) {
    if (DeclaredSize(source) > kMaxSkinFileSize) return false;
    toolkit::TMemoryStream plain;
    LzhDecompress(source, plain);
    const auto size = static_cast<uint64_t>(plain.Size());
    const std::span<const uint8_t> bytes(plain.Memory(), static_cast<size_t>(size));

    const std::array<uint32_t, 4> header = {WordAt(bytes, 0), WordAt(bytes, 4), WordAt(bytes, 8),
                                            WordAt(bytes, 12)};
    if (header[0] != kSkinFileVersion) {
        ShowSkinMessage(kOlderSkinFileMessage);
        return false;
    }

    // A name list that claims more bytes than the file holds is cut at the end of the file.
    const uint64_t namesLength = header[1];
    const uint64_t namesAvailable = size > kHeaderSize ? std::min(namesLength, size - kHeaderSize) : 0;
    const std::string_view nameText(reinterpret_cast<const char*>(plain.Memory()) + kHeaderSize,
                                    static_cast<size_t>(namesAvailable));
    const std::vector<std::string_view> lines = SplitLines(nameText);
    if (lines.size() > static_cast<size_t>(kMaxSkinEntries)) return false;

    Names.clear();
    for (const std::string_view line : lines)
        Names.push_back(LowerAscii(line));
    Count = static_cast<int32_t>(lines.size());
    Sizes.fill(0);
    const uint64_t sizesOffset = kHeaderSize + namesLength;
    for (int32_t i = 0; i < Count; ++i)
        Sizes[static_cast<size_t>(i)] = WordAt(bytes, sizesOffset + 4 * static_cast<uint64_t>(i));

    Data.Clear();
    const uint64_t dataOffset = sizesOffset + 4 * static_cast<uint64_t>(Count);
    if (dataOffset < size)
        Data.WriteBuffer(plain.Memory() + dataOffset, static_cast<int32_t>(size - dataOffset));
    Data.SetPosition(0);
    Header = header;
    return true;
}

void TSkinReader::ReadFile(const std::string& name, toolkit::TMemoryStream& dest) {
    dest.Clear();
    const std::string wanted = LowerAscii(name);
    const auto found = std::find(Names.begin(), Names.end(), wanted);
    if (found != Names.end()) CopyEntry(static_cast<int32_t>(found - Names.begin()), dest);
}

// An empty part matches no entry.
void TSkinReader::FindFile(const std::string& part, toolkit::TMemoryStream& dest, std::string& fullName) {
    dest.Clear();
    if (part.empty()) return;
    const auto found = std::find_if(Names.begin(), Names.end(), [&part](const std::string& name) {
        return name.find(part) != std::string::npos;
    });
    if (found == Names.end()) return;
    fullName = *found;
    CopyEntry(static_cast<int32_t>(found - Names.begin()), dest);
}

// An entry's payload follows those of all entries before it. A payload that
// would run past the stored data (a damaged file) is left out.
void TSkinReader::CopyEntry(int32_t index, toolkit::TMemoryStream& dest) {
    uint64_t offset = 0;
    for (int32_t i = 0; i < index; ++i)
        offset += Sizes[static_cast<size_t>(i)];
    const uint64_t length = Sizes[static_cast<size_t>(index)];
    if (length > 0 && offset + length <= static_cast<uint64_t>(Data.Size()))
        dest.WriteBuffer(Data.Memory() + offset, static_cast<int32_t>(length));
    dest.SetPosition(0);
}

} // namespace skin
