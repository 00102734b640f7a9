// Feeds arbitrary bytes to the BMP reader; whatever it accepts must write back
// and read again to the same pixels.
#include <algorithm>
#include <cstdlib>

#include "platform/gdi/BmpFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace win;
    using namespace win::gdi;
    BmpMono mono = size > 0 && (data[size - 1] & 1) ? BmpMono::Never : BmpMono::IfBlackAndWhite;
    Result<BmpImage> image = ReadBmp(std::span<const uint8_t>(data, size), mono);
    if (!image) return 0;
    Result<std::vector<uint8_t>> written = WriteBmp(image->bitmap, {.bitsPerPixel = 32});
    if (!written) std::abort();
    Result<BmpImage> again = ReadBmp(*written);
    if (!again || !std::ranges::equal(again->bitmap.Pixels(), image->bitmap.Pixels())) std::abort();
    return 0;
}
