#pragma once
// Decompressor for LZH streams: a 4-byte little-endian uncompressed size
// followed by an LZHUF bit stream (LZSS over a 4096-byte ring, matches of 3 to
// 60 bytes, adaptive Huffman coding of literals and match lengths, a fixed
// code for the upper six bits of match positions).
#include <cstdint>
#include <functional>
#include <stdexcept>

#include "toolkit/core/Streams.h"

namespace skin {

class ElzhException : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Callback shapes of the decoder. ReadBytes copies at most count bytes into
// buffer and reports how many in actual (0 at the end of the input);
// WriteBytes writes count bytes and reports count in actual.
using ReadBytesFn = std::function<void(uint8_t* buffer, uint16_t count, uint16_t& actual)>;
using WriteBytesFn = std::function<void(const uint8_t* buffer, uint16_t count, uint16_t& actual)>;

namespace lzh {
constexpr int N = 4096;                     // ring size
constexpr int F = 60;                       // longest match
constexpr int THRESHOLD = 2;                // a match is longer than this
constexpr int N_CHAR = 256 - THRESHOLD + F; // literals and match lengths
constexpr int T = N_CHAR * 2 - 1;           // nodes of the Huffman tree
constexpr int R = T - 1;                    // root
constexpr unsigned MAX_FREQ = 0x8000;
} // namespace lzh

// One decompression between two streams. The streams are not owned.
class TLZH {
  public:
    TLZH(toolkit::TStream& input, toolkit::TStream& output);

    // Produces textSize bytes through writeBytes, reading compressed bytes
    // through readBytes. Missing input reads as zero bits, so a truncated
    // stream still yields textSize bytes. A final match is always copied
    // whole: damaged input can give up to 59 bytes more than textSize.
    void Unpack(uint32_t textSize, const ReadBytesFn& readBytes, const WriteBytesFn& writeBytes);
    // Same, through ReadBytes and WriteBytes below.
    void Unpack(uint32_t textSize);

    // The stream callbacks: ReadBytes reads from the input stream what it
    // has, WriteBytes writes all of buffer to the output stream (a failing
    // write throws the stream's write error).
    void ReadBytes(uint8_t* buffer, uint16_t count, uint16_t& actual);
    void WriteBytes(const uint8_t* buffer, uint16_t count, uint16_t& actual);

    // Bytes handed to writeBytes by the last Unpack.
    uint64_t BytesWritten() const { return bytesWritten_; }

  private:
    toolkit::TStream& input_;
    toolkit::TStream& output_;
    uint64_t bytesWritten_ = 0;
};

// Rewinds both streams, reads the 4-byte size from source and decodes the
// rest of source into dest.
void LzhDecompress(toolkit::TStream& source, toolkit::TStream& dest);

} // namespace skin
