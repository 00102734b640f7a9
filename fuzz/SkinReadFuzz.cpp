// Treats the input as the uncompressed content of a skin file: compresses it,
// loads it and reads every entry by name and by part of its name.
#include <cstddef>
#include <cstdint>
#include <span>

#include "skin/data/LzhEncoder.h"
#include "skin/data/SkinMessage.h"
#include "skin/data/SkinRead.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    skin::SetSkinMessageHandler([](const std::string&) {});
    const std::vector<uint8_t> packed = skin::LzhCompress(std::span(data, size));
    toolkit::TMemoryStream file;
    file.WriteBuffer(packed.data(), static_cast<int32_t>(packed.size()));
    skin::TSkinReader reader;
    if (!reader.LoadFromStream(file)) return 0;
    toolkit::TMemoryStream entry;
    for (const std::string& name : reader.Names) {
        reader.ReadFile(name, entry);
        std::string fullName;
        reader.FindFile(name.substr(name.size() / 2), entry, fullName);
    }
    return 0;
}
