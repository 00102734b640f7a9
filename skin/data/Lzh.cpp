#include "skin/data/Lzh.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "skin/data/LzhTables.h"

namespace skin {

namespace {

using namespace lzh;

constexpr int kOutChunk = 32 * 1024; // output bytes handed to the writer at a time
constexpr int kSlack = F + 8;        // room for a match started just before a flush, plus word copies
constexpr int kInChunk = 4096;

// All state of one decoding run in one block: the Huffman tree, the bit
// reader with its input buffer, and the output window. The window holds the
// last N bytes produced in front of the bytes not yet written out, so it
// plays the part of the ring: a match at distance d copies from d bytes back.
class LzhDecoder {
  public:
    LzhDecoder(const ReadBytesFn& readBytes, const WriteBytesFn& writeBytes)
        : readBytes_(readBytes), writeBytes_(writeBytes) {
        InitTree();
        InitWindow();
    }

    uint64_t Run(uint32_t textSize);

  private:
    void InitTree();
    void InitWindow();
    void Update(unsigned symbol);
    void Rebuild();

    void FetchInput();
    void Refill();
    unsigned DecodeSymbol();
    unsigned DecodePosition();
    uint8_t* Flush(uint8_t* out, bool last);

    uint16_t freq_[T + 1];
    uint16_t prnt_[T + N_CHAR];
    uint16_t son_[T];

    // Bits not yet used, most significant first; bitCount_ of them are
    // valid. Below them the buffer holds zeros or the stream's next bits.
    uint64_t bits_ = 0;
    int bitCount_ = 0;
    const uint8_t* inPos_ = in_;
    const uint8_t* inEnd_ = in_;
    bool inputDone_ = false;
    uint8_t in_[kInChunk];

    uint8_t window_[N + kOutChunk + kSlack];
    uint64_t written_ = 0;

    const ReadBytesFn& readBytes_;
    const WriteBytesFn& writeBytes_;
};

void LzhDecoder::InitTree() {
    for (int i = 0; i < N_CHAR; ++i) {
        freq_[i] = 1;
        son_[i] = static_cast<uint16_t>(i + T);
        prnt_[i + T] = static_cast<uint16_t>(i);
    }
    for (int i = 0, j = N_CHAR; j <= R; i += 2, ++j) {
        freq_[j] = static_cast<uint16_t>(freq_[i] + freq_[i + 1]);
        son_[j] = static_cast<uint16_t>(i);
        prnt_[i] = prnt_[i + 1] = static_cast<uint16_t>(j);
    }
    freq_[T] = 0xFFFF;
    prnt_[R] = 0;
}

// The ring starts with N - F spaces before the first output byte; the F
// positions after them are not written yet and read as zero.
void LzhDecoder::InitWindow() {
    std::memset(window_, 0, F);
    std::memset(window_ + F, ' ', N - F);
}

// Counts one more occurrence of symbol, from its leaf up to the root, keeping
// the nodes ordered by frequency: a node that outgrows its right neighbours
// swaps places with the last node of smaller frequency. The walk stops at a
// node whose parent entry is 0, which is the root's.
void LzhDecoder::Update(unsigned symbol) {
    if (freq_[R] == MAX_FREQ) Rebuild();
    unsigned c = prnt_[symbol + T];
    do {
        const uint16_t k = ++freq_[c];
        if (k > freq_[c + 1]) {
            unsigned l = c + 1;
            while (k > freq_[++l]) {
            }
            --l;
            freq_[c] = freq_[l];
            freq_[l] = k;
            const unsigned i = son_[c];
            prnt_[i] = static_cast<uint16_t>(l);
            if (i < T) prnt_[i + 1] = static_cast<uint16_t>(l);
            const unsigned j = son_[l];
            son_[l] = static_cast<uint16_t>(i);
            prnt_[j] = static_cast<uint16_t>(c);
            if (j < T) prnt_[j + 1] = static_cast<uint16_t>(c);
            son_[c] = static_cast<uint16_t>(j);
            c = l;
        }
    } while ((c = prnt_[c]) != 0);
}

// Halves every leaf frequency and builds the inner nodes afresh.
void LzhDecoder::Rebuild() {
    int j = 0;
    for (int i = 0; i < T; ++i) {
        if (son_[i] >= T) {
            freq_[j] = static_cast<uint16_t>((freq_[i] + 1) / 2);
            son_[j] = son_[i];
            ++j;
        }
    }
    for (int i = 0, n = N_CHAR; n < T; i += 2, ++n) {
        const auto f = static_cast<uint16_t>(freq_[i] + freq_[i + 1]);
        // A new node goes after every node of equal or smaller frequency.
        int k = n - 1;
        while (k >= 0 && f < freq_[k])
            --k;
        ++k;
        const auto moved = static_cast<size_t>(n - k);
        std::memmove(&freq_[k + 1], &freq_[k], moved * sizeof(freq_[0]));
        std::memmove(&son_[k + 1], &son_[k], moved * sizeof(son_[0]));
        freq_[k] = f;
        son_[k] = static_cast<uint16_t>(i);
    }
    for (int i = 0; i < T; ++i) {
        const unsigned k = son_[i];
        prnt_[k] = static_cast<uint16_t>(i);
        if (k < T) prnt_[k + 1] = static_cast<uint16_t>(i);
    }
}

// Keeps at least eight input bytes buffered while the input lasts.
void LzhDecoder::FetchInput() {
    const auto kept = static_cast<size_t>(inEnd_ - inPos_);
    std::memmove(in_, inPos_, kept);
    size_t filled = kept;
    while (filled < 8 && !inputDone_) {
        uint16_t actual = 0;
        const auto room = static_cast<uint16_t>(sizeof(in_) - filled);
        readBytes_(in_ + filled, room, actual);
        if (actual == 0) inputDone_ = true;
        filled += std::min(actual, room);
    }
    inPos_ = in_;
    inEnd_ = in_ + filled;
}

// Tops the bit buffer up to at least 56 valid bits. Past the end of the
// input the stream continues with zero bits.
void LzhDecoder::Refill() {
    if (inEnd_ - inPos_ < 8 && !inputDone_) FetchInput();
    if (inEnd_ - inPos_ >= 8) {
        uint64_t word = 0;
        for (int b = 0; b < 8; ++b)
            word = (word << 8) | inPos_[b];
        bits_ |= word >> bitCount_;
        const int bytes = (63 - bitCount_) >> 3;
        inPos_ += bytes;
        bitCount_ += bytes * 8;
        return;
    }
    while (bitCount_ <= 56) {
        const uint64_t byte = inPos_ < inEnd_ ? *inPos_++ : 0;
        bits_ |= byte << (56 - bitCount_);
        bitCount_ += 8;
    }
}

unsigned LzhDecoder::DecodeSymbol() {
    if (bitCount_ < 32) Refill();
    uint64_t bits = bits_;
    int count = bitCount_;
    unsigned c = son_[R];
    while (c < T) {
        if (count == 0) {
            bits_ = bits;
            bitCount_ = 0;
            Refill();
            bits = bits_;
            count = bitCount_;
        }
        c = son_[c + static_cast<unsigned>(bits >> 63)];
        bits <<= 1;
        --count;
    }
    bits_ = bits;
    bitCount_ = count;
    c -= T;
    Update(c);
    return c;
}

// Eight bits select the upper six bits of the position and the length of
// their code; the six bits after the code are the lower six.
unsigned LzhDecoder::DecodePosition() {
    if (bitCount_ < 14) Refill();
    const auto first = static_cast<unsigned>(bits_ >> 56);
    const int length = DLen[first] + 6;
    const auto low = static_cast<unsigned>(bits_ >> (64 - length)) & 0x3F;
    bits_ <<= length;
    bitCount_ -= length;
    return (static_cast<unsigned>(DCode[first]) << 6) | low;
}

uint8_t* LzhDecoder::Flush(uint8_t* out, bool last) {
    uint8_t* start = window_ + N;
    const auto count = static_cast<uint16_t>(out - start);
    if (count > 0) {
        uint16_t actual = 0;
        writeBytes_(start, count, actual);
        if (actual != count) throw toolkit::EWriteError();
        written_ += count;
    }
    if (last) return out;
    std::memmove(window_, out - N, N);
    return start;
}

uint64_t LzhDecoder::Run(uint32_t textSize) {
    uint8_t* out = window_ + N;
    uint8_t* const flushAt = window_ + N + kOutChunk;
    uint64_t produced = 0;
    while (produced < textSize) {
        const unsigned c = DecodeSymbol();
        if (c < 256) {
            *out++ = static_cast<uint8_t>(c);
            ++produced;
        } else {
            // The match is copied whole even when it runs past textSize.
            const unsigned length = c - 255 + THRESHOLD;
            const unsigned distance = DecodePosition() + 1;
            const uint8_t* src = out - distance;
            uint8_t* dst = out;
            uint8_t* const end = out + length;
            if (distance >= 8) {
                // Eight bytes at a time; the copy may run up to seven bytes
                // past the match, into window space not yet produced.
                do {
                    std::memcpy(dst, src, 8);
                    dst += 8;
                    src += 8;
                } while (dst < end);
            } else {
                do {
                    *dst++ = *src++;
                } while (dst < end);
            }
            out = end;
            produced += length;
        }
        if (out >= flushAt) out = Flush(out, false);
    }
    Flush(out, true);
    return written_;
}

} // namespace

TLZH::TLZH(toolkit::TStream& input, toolkit::TStream& output) : input_(input), output_(output) {}

void TLZH::Unpack(uint32_t textSize, const ReadBytesFn& readBytes, const WriteBytesFn& writeBytes) {
    bytesWritten_ = 0;
    std::unique_ptr<LzhDecoder> decoder(new (std::nothrow) LzhDecoder(readBytes, writeBytes));
    if (!decoder) throw ElzhException("LZH : Cannot get memory for dictionary tables");
    bytesWritten_ = decoder->Run(textSize);
}

void TLZH::Unpack(uint32_t textSize) {
    Unpack(
        textSize,
        [this](uint8_t* buffer, uint16_t count, uint16_t& actual) { ReadBytes(buffer, count, actual); },
        [this](const uint8_t* buffer, uint16_t count, uint16_t& actual) {
            WriteBytes(buffer, count, actual);
        });
}

void TLZH::ReadBytes(uint8_t* buffer, uint16_t count, uint16_t& actual) {
    actual = static_cast<uint16_t>(std::max(input_.Read(buffer, count), 0));
}

void TLZH::WriteBytes(const uint8_t* buffer, uint16_t count, uint16_t& actual) {
    output_.WriteBuffer(buffer, count);
    actual = count;
}

void LzhDecompress(toolkit::TStream& source, toolkit::TStream& dest) {
    source.SetPosition(0);
    dest.SetPosition(0);
    uint8_t header[4] = {};
    source.Read(header, 4);
    const uint32_t textSize =
        header[0] | (header[1] << 8) | (header[2] << 16) | (static_cast<uint32_t>(header[3]) << 24);
    TLZH(source, dest).Unpack(textSize);
}

} // namespace skin
