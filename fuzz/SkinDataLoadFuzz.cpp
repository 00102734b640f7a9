// Treats the input as the uncompressed content of a skin file, packs it and
// loads it into the element model: no skin content may crash the load.
#include <cstddef>
#include <cstdint>
#include <span>

#include "skin/data/LzhEncoder.h"
#include "skin/data/SkinMessage.h"
#include "skin/data/WinSkinData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    skin::SetSkinMessageHandler([](const std::string&) {});
    const std::vector<uint8_t> packed = skin::LzhCompress(std::span(data, size));
    toolkit::TMemoryStream file;
    file.WriteBuffer(packed.data(), static_cast<int32_t>(packed.size()));
    skin::TSkinData skinData;
    skinData.LoadSkinFrom(file);
    return 0;
}
