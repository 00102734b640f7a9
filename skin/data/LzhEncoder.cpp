#include "skin/data/LzhEncoder.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

#include "skin/data/Lzh.h"
#include "skin/data/LzhTables.h"

namespace skin {

namespace {

using namespace lzh;

class BitWriter {
  public:
    explicit BitWriter(std::vector<uint8_t>& out) : out_(out) {}

    // Appends the low count bits of value, most significant first.
    void Put(uint32_t value, int count) {
        for (int i = count - 1; i >= 0; --i) {
            byte_ = static_cast<uint8_t>((byte_ << 1) | ((value >> i) & 1));
            if (++used_ == 8) {
                out_.push_back(byte_);
                byte_ = 0;
                used_ = 0;
            }
        }
    }
    // Pads the last byte with zero bits.
    void Finish() {
        if (used_ > 0) out_.push_back(static_cast<uint8_t>(byte_ << (8 - used_)));
        used_ = 0;
    }

  private:
    std::vector<uint8_t>& out_;
    uint8_t byte_ = 0;
    int used_ = 0;
};

// The adaptive Huffman model, kept in step with the decoder's: same initial
// tree, same update after every symbol.
class AdaptiveModel {
  public:
    AdaptiveModel() {
        for (int i = 0; i < N_CHAR; ++i) {
            freq_[i] = 1;
            son_[i] = T + i;
            prnt_[T + i] = i;
        }
        for (int i = 0, j = N_CHAR; j < T; i += 2, ++j) {
            freq_[j] = freq_[i] + freq_[i + 1];
            son_[j] = i;
            SetParentOf(i, j);
        }
        freq_[T] = 0xFFFF;
        prnt_[R] = 0;
    }

    void Encode(int symbol, BitWriter& out) {
        // The code is the path from the root down to the node holding the
        // symbol; it is collected from that node up and written reversed.
        std::array<uint8_t, T> path;
        int depth = 0;
        for (int node = prnt_[T + symbol]; node != R; node = prnt_[node])
            path[depth++] = IsRightChild(node);
        while (depth > 0)
            out.Put(path[--depth], 1);
        Update(symbol);
    }

  private:
    bool IsRightChild(int node) const { return node != son_[prnt_[node]]; }

    // An inner node's son value names its pair of children; a leaf's names
    // the symbol entry T + symbol.
    void SetParentOf(int sonValue, int parent) {
        prnt_[sonValue] = parent;
        if (sonValue < T) prnt_[sonValue + 1] = parent;
    }

    void Update(int symbol) {
        if (freq_[R] == MAX_FREQ) Rebuild();
        int c = prnt_[T + symbol];
        do {
            freq_[c] = static_cast<uint16_t>(freq_[c] + 1);
            if (freq_[c] > freq_[c + 1]) c = MoveUp(c);
            c = prnt_[c];
        } while (c != 0);
    }

    // Swaps node c with the last node whose frequency is still below c's.
    int MoveUp(int c) {
        int l = c + 1;
        while (freq_[c] > freq_[l + 1])
            ++l;
        std::swap(freq_[c], freq_[l]);
        const int sonC = son_[c];
        const int sonL = son_[l];
        son_[c] = sonL;
        son_[l] = sonC;
        SetParentOf(sonC, l);
        SetParentOf(sonL, c);
        return l;
    }

    void Rebuild() {
        int leaves = 0;
        for (int i = 0; i < T; ++i) {
            if (son_[i] >= T) {
                freq_[leaves] = static_cast<uint16_t>((freq_[i] + 1) / 2);
                son_[leaves] = son_[i];
                ++leaves;
            }
        }
        for (int i = 0, n = N_CHAR; n < T; i += 2, ++n) {
            const auto f = static_cast<uint16_t>(freq_[i] + freq_[i + 1]);
            int at = n;
            while (at > 0 && freq_[at - 1] > f)
                --at;
            for (int k = n; k > at; --k) {
                freq_[k] = freq_[k - 1];
                son_[k] = son_[k - 1];
            }
            freq_[at] = f;
            son_[at] = i;
        }
        for (int i = 0; i < T; ++i)
            SetParentOf(son_[i], i);
    }

    std::array<uint16_t, T + 1> freq_{};
    std::array<int, T + N_CHAR> prnt_{};
    std::array<int, T> son_{};
};

// Code and code length of the upper six bits of a position, taken from the
// decoder's table: the code of value v is the first eight-bit index that
// maps to v, cut to its length.
struct PositionCode {
    std::array<uint8_t, 64> code{};
    std::array<uint8_t, 64> length{};
    PositionCode() {
        for (int i = 255; i >= 0; --i) {
            code[DCode[i]] = static_cast<uint8_t>(i >> (8 - DLen[i]));
            length[DCode[i]] = DLen[i];
        }
    }
};

// Longest-match search over hash chains of three-byte prefixes. The text is
// preceded by the N - F spaces the decoder's ring starts with, so runs of
// spaces at the start can be matched too.
class MatchFinder {
  public:
    static constexpr int kPrefix = N - F;

    explicit MatchFinder(std::span<const uint8_t> data)
        : text_(kPrefix + data.size(), ' '), prev_(text_.size(), -1) {
        std::copy(data.begin(), data.end(), text_.begin() + kPrefix);
        head_.fill(-1);
        for (int p = 0; p < kPrefix; ++p)
            Insert(p);
    }

    int Size() const { return static_cast<int>(text_.size()); }
    uint8_t At(int p) const { return text_[static_cast<size_t>(p)]; }

    // Longest match for position p, at most maxLength bytes; distance in 1..N.
    int Find(int p, int maxLength, int& distance) const {
        int best = 0;
        if (p + 2 >= Size()) return 0;
        int chain = 256;
        for (int q = head_[Hash(p)]; q >= 0 && p - q <= N && chain-- > 0; q = prev_[static_cast<size_t>(q)]) {
            int length = 0;
            while (length < maxLength &&
                   text_[static_cast<size_t>(q + length)] == text_[static_cast<size_t>(p + length)])
                ++length;
            if (length > best) {
                best = length;
                distance = p - q;
                if (length == maxLength) break;
            }
        }
        return best;
    }

    void Insert(int p) {
        if (p + 2 >= Size()) return;
        const int h = Hash(p);
        prev_[static_cast<size_t>(p)] = head_[h];
        head_[h] = p;
    }

  private:
    int Hash(int p) const {
        const auto* s = text_.data() + p;
        return ((s[0] << 7) ^ (s[1] << 4) ^ s[2] ^ (s[0] >> 3)) & 0x7FFF;
    }

    std::vector<uint8_t> text_;
    std::vector<int> prev_;
    std::array<int, 0x8000> head_{};
};

} // namespace

std::vector<uint8_t> LzhCompress(std::span<const uint8_t> data) {
    std::vector<uint8_t> out;
    const auto size = static_cast<uint32_t>(data.size());
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(size >> (8 * i)));
    BitWriter bits(out);
    auto model = std::make_unique<AdaptiveModel>();
    static const PositionCode positionCode;
    MatchFinder finder(data);
    for (int p = MatchFinder::kPrefix; p < finder.Size();) {
        int distance = 0;
        const int length = finder.Find(p, std::min(F, finder.Size() - p), distance);
        if (length > THRESHOLD) {
            model->Encode(255 - THRESHOLD + length, bits);
            const int position = distance - 1;
            bits.Put(positionCode.code[position >> 6], positionCode.length[position >> 6]);
            bits.Put(static_cast<uint32_t>(position & 0x3F), 6);
            for (int k = 0; k < length; ++k)
                finder.Insert(p + k);
            p += length;
        } else {
            model->Encode(finder.At(p), bits);
            finder.Insert(p);
            ++p;
        }
    }
    bits.Finish();
    return out;
}

void LzhCompress(toolkit::TStream& source, toolkit::TStream& dest) {
    source.SetPosition(0);
    dest.SetPosition(0);
    std::vector<uint8_t> data(static_cast<size_t>(std::max<int64_t>(source.Size(), 0)));
    if (!data.empty()) source.ReadBuffer(data.data(), static_cast<int32_t>(data.size()));
    const std::vector<uint8_t> packed = LzhCompress(data);
    dest.WriteBuffer(packed.data(), static_cast<int32_t>(packed.size()));
}

} // namespace skin
