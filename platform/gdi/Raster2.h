#pragma once
// Pen mixing modes (R2_*) as data. Each mode is an AND mask and an XOR mask
// applied to the destination, chosen bit by bit from the pen's bit:
// result = (destination & and) ^ xor.
#include <cstdint>

namespace win::gdi {

struct Rop2Masks {
    uint32_t andMask;
    uint32_t xorMask;
    uint32_t Apply(uint32_t destination) const { return ((destination & andMask) ^ xorMask) & 0x00FFFFFF; }
};

// Known modes are 1 (R2_BLACK) to 16 (R2_WHITE).
constexpr bool IsRop2(int rop2) {
    return rop2 >= 1 && rop2 <= 16;
}

// The masks of a mode for one pen pixel. An unknown mode copies the pen.
Rop2Masks Rop2ForPen(int rop2, uint32_t pen);

// True when the result does not depend on the destination, so a fill can
// simply store the value.
bool Rop2IgnoresDestination(int rop2);

} // namespace win::gdi
