// Decodes arbitrary bytes as an LZH stream. Output sizes are capped at 256 KB (several
// output chunks and tree rebuilds) to keep runs fast; the output must hold at
// least the size given and at most 59 bytes more.
#include <cstddef>
#include <cstdint>

#include "skin/data/Lzh.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    const uint32_t textSize =
        data[0] | (data[1] << 8) | (data[2] << 16) | (static_cast<uint32_t>(data[3]) << 24);
    if (textSize > (256u << 10)) return 0;
    toolkit::TMemoryStream source;
    source.WriteBuffer(data, static_cast<int32_t>(size));
    toolkit::TMemoryStream dest;
    skin::LzhDecompress(source, dest);
    if (dest.Size() < textSize || dest.Size() > static_cast<int64_t>(textSize) + 59) __builtin_trap();
    return 0;
}
