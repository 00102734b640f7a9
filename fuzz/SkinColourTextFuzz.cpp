// Colour texts of any bytes: reading one never fails, and a text that gives
// a colour gives one without the system-colour marker.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "skin/data/SkinColourText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    const win::COLORREF marker = 0xFF000000;
    win::COLORREF colour = skin::ColourFromText(text, marker);
    if (!text.empty() && (colour >> 24) != 0) std::abort();
    return 0;
}
