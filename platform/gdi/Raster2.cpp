#include "platform/gdi/Raster2.h"

#include <array>

namespace win::gdi {
namespace {

// One row per mode: the AND and XOR bits used where the pen bit is 0, then
// where it is 1. With d the destination bit, each half computes (d & and) ^ xor.
struct Rop2Row {
    uint8_t and0, xor0, and1, xor1;
};

constexpr std::array<Rop2Row, 16> kRop2Rows = {{
    {0, 0, 0, 0}, // R2_BLACK        0
    {1, 1, 0, 0}, // R2_NOTMERGEPEN  ~(D | P)
    {1, 0, 0, 0}, // R2_MASKNOTPEN   D & ~P
    {0, 1, 0, 0}, // R2_NOTCOPYPEN   ~P
    {0, 0, 1, 1}, // R2_MASKPENNOT   P & ~D
    {1, 1, 1, 1}, // R2_NOT          ~D
    {1, 0, 1, 1}, // R2_XORPEN       D ^ P
    {0, 1, 1, 1}, // R2_NOTMASKPEN   ~(D & P)
    {0, 0, 1, 0}, // R2_MASKPEN      D & P
    {1, 1, 1, 0}, // R2_NOTXORPEN    ~(D ^ P)
    {1, 0, 1, 0}, // R2_NOP          D
    {0, 1, 1, 0}, // R2_MERGENOTPEN  D | ~P
    {0, 0, 0, 1}, // R2_COPYPEN      P
    {1, 1, 0, 1}, // R2_MERGEPENNOT  P | ~D
    {1, 0, 0, 1}, // R2_MERGEPEN     D | P
    {0, 1, 0, 1}, // R2_WHITE        1
}};

constexpr uint32_t kAll = 0x00FFFFFF;

// Spreads the bit for pen 0 and the bit for pen 1 over every colour bit.
uint32_t Select(uint32_t pen, uint8_t whenZero, uint8_t whenOne) {
    return ((whenOne ? pen : 0) | (whenZero ? ~pen : 0)) & kAll;
}

} // namespace

Rop2Masks Rop2ForPen(int rop2, uint32_t pen) {
    const Rop2Row& row = kRop2Rows[IsRop2(rop2) ? rop2 - 1 : 12];
    return {Select(pen, row.and0, row.and1), Select(pen, row.xor0, row.xor1)};
}

bool Rop2IgnoresDestination(int rop2) {
    const Rop2Row& row = kRop2Rows[IsRop2(rop2) ? rop2 - 1 : 12];
    return row.and0 == 0 && row.and1 == 0;
}

} // namespace win::gdi
