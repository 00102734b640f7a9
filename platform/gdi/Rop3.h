#pragma once
// Ternary raster operations as data. The table (Rop3Table.cpp, written by
// tools/ropgen) has one row per index byte with the operation's formula, the
// inputs it reads and a function that applies it to a row of pixels.
// Pixels are combined bit by bit over their 24 colour bits; the alpha byte
// of the result is zero.
#include <cstdint>

#include "platform/base/WinTypes.h"

namespace win::gdi {

constexpr uint8_t kRopUsesPattern = 1;
constexpr uint8_t kRopUsesSource = 2;
constexpr uint8_t kRopUsesDestination = 4;

// Combines count pixels: destination[i] = op(pattern[i], source[i],
// destination[i]). pattern and source may be null when the operation does
// not read them.
using Rop3RowFunction = void (*)(uint32_t* destination, const uint32_t* source, const uint32_t* pattern,
                                 int32_t count);

struct Rop3 {
    uint8_t index;
    uint8_t uses; // kRopUses* bits
    const char* formula;
    Rop3RowFunction row;

    bool UsesPattern() const { return uses & kRopUsesPattern; }
    bool UsesSource() const { return uses & kRopUsesSource; }
    bool UsesDestination() const { return uses & kRopUsesDestination; }
};

extern const Rop3 kRop3Table[256];

// The row of a full raster operation code such as SRCCOPY (0x00CC0020): only
// the index byte, bits 16 to 23, decides what happens.
inline const Rop3& Rop3Of(DWORD rop) {
    return kRop3Table[(rop >> 16) & 0xFF];
}

template <uint32_t (*Op)(uint32_t, uint32_t, uint32_t), bool readsPattern, bool readsSource>
void Rop3Row(uint32_t* destination, const uint32_t* source, const uint32_t* pattern, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        uint32_t p = 0, s = 0;
        if constexpr (readsPattern) p = pattern[i];
        if constexpr (readsSource) s = source[i];
        destination[i] = Op(p, s, destination[i]) & 0x00FFFFFF;
    }
}

} // namespace win::gdi
