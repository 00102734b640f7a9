#pragma once
// Compressor producing LZH streams that LzhDecompress restores byte for byte:
// the 4-byte little-endian size, then the LZHUF bit stream.
#include <cstdint>
#include <span>
#include <vector>

#include "toolkit/core/Streams.h"

namespace skin {

std::vector<uint8_t> LzhCompress(std::span<const uint8_t> data);
// Rewinds both streams and compresses the whole of source into dest.
void LzhCompress(toolkit::TStream& source, toolkit::TStream& dest);

} // namespace skin
