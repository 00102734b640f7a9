/*
 * Reads and writes uncompressed and run-length BMP images. ReadBmp parses the 14-byte file header
 * and one of six info header layouts into a Header, checks its size and format, reads the colour
 * table, then decodes either padded pixel rows or an RLE4/RLE8 stream into a Bitmap that is 32-bit
 * unless a black-and-white 1-bit file may stay mono. Bit-field and default 16- and 32-bit layouts
 * go through per-channel masks scaled to 8 bits. WriteBmp emits a file with a 40-byte info header
 * and no compression, taking the caller's colour table or building a sorted one from the pixels,
 * and mapping each pixel to an exact or nearest entry.
 */
#include "platform/gdi/BmpFile.h"

#include <algorithm>
#include <array>
#include <bit>
#include <fstream>
#include <iterator>
#include <unordered_map>

namespace win::gdi {

namespace {

// Offsets below count from the start of the file, so a field at offset n within the info header is
// read at 14 + n; the 40-byte header's width, for example, is at 18.
constexpr size_t kFileHeaderSize = 14;
constexpr uint32_t kCoreHeaderSize = 12;
constexpr uint32_t kInfoHeaderSize = 40;

Error Fail(const std::string& what) {
    return Error{"BMP: " + what};
}

// Little-endian readers with no bounds checks of their own; callers make sure the bytes exist
// first.
uint16_t U16(std::span<const uint8_t> b, size_t at) {
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}
uint32_t U32(std::span<const uint8_t> b, size_t at) {
    return static_cast<uint32_t>(b[at]) | (static_cast<uint32_t>(b[at + 1]) << 8) |
           (static_cast<uint32_t>(b[at + 2]) << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

// Everything the headers say, checked for consistency but not yet for the
// presence of the pixel bytes.
struct Header {
    uint32_t pixelOffset = 0;
    uint32_t infoSize = 0;
    int32_t width = 0;
    int32_t height = 0; // always positive; topDown says the row order
    bool topDown = false;
    int bitCount = 0;
    uint32_t compression = BI_RGB;
    uint32_t colorsUsed = 0;
    std::array<uint32_t, 4> masks{}; // red, green, blue, alpha
    size_t paletteOffset = 0;        // where the colour table starts
    size_t paletteEntrySize = 4;     // 3 for the core header
};

// The core header stores width and height as unsigned 16-bit values, so rows are always bottom-up,
// and its colour table of 3-byte entries starts right after its 12 bytes, at offset 26.
Result<Header> ParseCoreHeader(std::span<const uint8_t> b, Header h) {
    h.width = U16(b, 18);
    h.height = U16(b, 20);
    if (U16(b, 22) != 1) return Fail("planes must be 1");
    h.bitCount = U16(b, 24);
    h.paletteEntrySize = 3;
    h.paletteOffset = kFileHeaderSize + kCoreHeaderSize;
    return h;
}

// Bit fields live inside the V2 and later headers, or right after a 40-byte one.
Result<Header> ReadMasks(std::span<const uint8_t> b, Header h) {
    size_t count = h.compression == BI_ALPHABITFIELDS ? 4 : 3;
    size_t at = kFileHeaderSize + kInfoHeaderSize;
    // After a 40-byte header the masks are extra bytes ahead of the colour table, so the table
    // moves back by them: three masks put it at 14 + 40 + 12 = 66.
    if (h.infoSize == kInfoHeaderSize) {
        if (b.size() < at + 4 * count) return Fail("bit field masks run past the end of the file");
        h.paletteOffset += 4 * count;
    } else {
        // A 52-byte header holds the three colour masks; 56 bytes and more add alpha.
        count = std::min<size_t>(4, (h.infoSize - kInfoHeaderSize) / 4);
    }
    // Larger headers such as 108 bytes give (108 - 40) / 4 = 17 and are capped at four masks.
    for (size_t i = 0; i < count; ++i)
        h.masks[i] = U32(b, at + 4 * i);
    return h;
}

Result<Header> ParseInfoHeader(std::span<const uint8_t> b, Header h) {
    // Read as signed: a negative height marks top-down rows.
    int32_t width = static_cast<int32_t>(U32(b, 18));
    int32_t height = static_cast<int32_t>(U32(b, 22));
    if (U16(b, 26) != 1) return Fail("planes must be 1");
    h.bitCount = U16(b, 28);
    h.compression = U32(b, 30);
    h.colorsUsed = U32(b, 46);
    if (width <= 0) return Fail("width " + std::to_string(width) + " is not positive");
    if (height == 0) return Fail("height is zero");
    h.width = width;
    h.topDown = height < 0;
    // INT32_MIN has no positive counterpart in int32_t, so it is mapped to INT32_MAX rather than
    // negated.
    h.height = height == INT32_MIN ? INT32_MAX : (height < 0 ? -height : height);
    // The colour table follows the info header directly unless ReadMasks moves it.
    h.paletteOffset = kFileHeaderSize + h.infoSize;
    if (h.compression == BI_BITFIELDS || h.compression == BI_ALPHABITFIELDS) return ReadMasks(b, h);
    return h;
}

Result<void> CheckFormat(const Header& h) {
    // The pixel count is formed in 64 bits, so large sides cannot overflow before the limit check.
    if (h.width <= 0 || h.height <= 0) return Fail("width or height is zero");
    if (h.width > kMaxBmpSide || h.height > kMaxBmpSide ||
        static_cast<int64_t>(h.width) * h.height > kMaxBmpPixels)
        return Fail("picture of " + std::to_string(h.width) + " x " + std::to_string(h.height) +
                    " is too large");
    switch (h.compression) {
    case BI_RGB:
        if (h.bitCount == 1 || h.bitCount == 4 || h.bitCount == 8 || h.bitCount == 16 || h.bitCount == 24 ||
            h.bitCount == 32)
            return {};
        return Fail("unsupported bit depth " + std::to_string(h.bitCount));
    case BI_RLE8:
    case BI_RLE4:
        if (h.bitCount != (h.compression == BI_RLE8 ? 8 : 4))
            return Fail("run-length compression does not match bit depth " + std::to_string(h.bitCount));
        // RleDecoder writes rows bottom-up only, so top-down run-length files are rejected here.
        if (h.topDown) return Fail("run-length compressed rows cannot be top-down");
        return {};
    case BI_BITFIELDS:
    case BI_ALPHABITFIELDS:
        if (h.bitCount != 16 && h.bitCount != 32)
            return Fail("bit fields need 16 or 32 bits per pixel, not " + std::to_string(h.bitCount));
        return {};
    default: return Fail("unsupported compression " + std::to_string(h.compression));
    }
}

Result<Header> ParseHeader(std::span<const uint8_t> b) {
    // At least 18 bytes are needed to read the signature, the pixel offset and the info header
    // size.
    if (b.size() < kFileHeaderSize + 4 || b[0] != 'B' || b[1] != 'M')
        return Fail("not a BMP file (no BM signature)");
    Header h;
    h.pixelOffset = U32(b, 10);
    h.infoSize = U32(b, 14);
    // 12 is the core header, 40 the info header, 108 and 124 the V4 and V5 headers; 52 and 56 are
    // the info header plus three or four masks.
    bool known = h.infoSize == kCoreHeaderSize || h.infoSize == kInfoHeaderSize || h.infoSize == 52 ||
                 h.infoSize == 56 || h.infoSize == 108 || h.infoSize == 124;
    if (!known) return Fail("unsupported info header size " + std::to_string(h.infoSize));
    // This check is what lets the header parsers read their fields without bounds checks.
    if (b.size() < kFileHeaderSize + h.infoSize) return Fail("info header runs past the end of the file");
    Result<Header> parsed = h.infoSize == kCoreHeaderSize ? ParseCoreHeader(b, h) : ParseInfoHeader(b, h);
    if (!parsed) return parsed;
    if (Result<void> format = CheckFormat(*parsed); !format) return Error{format.ErrorMessage()};
    return parsed;
}

// Tables exist only for 8 bits or fewer. The core header always has a full table, as does a zero
// colorsUsed; otherwise colorsUsed is capped, e.g. 20 in a 4-bit file gives 16.
uint32_t PaletteCount(const Header& h) {
    if (h.bitCount > 8) return 0;
    uint32_t full = 1u << h.bitCount;
    if (h.paletteEntrySize == 3 || h.colorsUsed == 0) return full;
    return std::min(h.colorsUsed, full);
}

Result<std::vector<uint32_t>> ReadPalette(std::span<const uint8_t> b, const Header& h) {
    size_t count = PaletteCount(h);
    if (h.paletteOffset + count * h.paletteEntrySize > b.size())
        return Fail("colour table runs past the end of the file");
    std::vector<uint32_t> palette(count);
    for (size_t i = 0; i < count; ++i) {
        size_t at = h.paletteOffset + i * h.paletteEntrySize;
        // File entries are blue, green, red, plus a reserved byte in 4-byte entries; they become
        // 0x00RRGGBB.
        palette[i] = (static_cast<uint32_t>(b[at + 2]) << 16) | (b[at + 1] << 8) | b[at];
    }
    return palette;
}

// One colour channel of a bit-field mask: where it starts and how wide it is.
struct Channel {
    uint32_t mask = 0;
    int shift = 0;
    int bits = 0;

    // Scales the channel to 8 bits: wider channels drop low bits, narrower ones are stretched so
    // full scale maps to 255, e.g. a 5-bit 16 becomes 16 * 255 / 31 = 131.
    uint32_t Extract(uint32_t value) const {
        if (bits == 0) return 0;
        uint32_t v = (value & mask) >> shift;
        if (bits >= 8) return v >> (bits - 8);
        return v * 255 / ((1u << bits) - 1);
    }
};

Result<Channel> MakeChannel(uint32_t mask) {
    Channel c{mask, 0, 0};
    // A zero mask is a missing channel, which Extract turns into 0.
    if (mask == 0) return c;
    c.shift = std::countr_zero(mask);
    c.bits = std::popcount(mask);
    uint32_t shifted = mask >> c.shift;
    // A contiguous mask shifted down is all ones, so adding one clears it under the AND: 0b0111
    // passes, while 0b0101 gives 0b0100 and fails.
    if ((shifted & (shifted + 1)) != 0) return Fail("bit field mask is not contiguous");
    return c;
}

// Decodes 16- and 32-bit pixels through four channel masks.
struct FieldDecoder {
    std::array<Channel, 4> channels;

    uint32_t Pixel(uint32_t value) const {
        return (channels[3].Extract(value) << 24) | (channels[0].Extract(value) << 16) |
               (channels[1].Extract(value) << 8) | channels[2].Extract(value);
    }
};

Result<FieldDecoder> MakeFieldDecoder(const Header& h) {
    std::array<uint32_t, 4> masks = h.masks;
    // Uncompressed files use fixed layouts: 5-5-5 for 16 bits, and 8-8-8 plus an alpha byte for 32
    // bits.
    if (h.compression == BI_RGB)
        masks = h.bitCount == 16 ? std::array<uint32_t, 4>{0x7C00, 0x03E0, 0x001F, 0}
                                 : std::array<uint32_t, 4>{0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
    FieldDecoder decoder;
    for (size_t i = 0; i < 4; ++i) {
        Result<Channel> channel = MakeChannel(masks[i]);
        if (!channel) return Error{channel.ErrorMessage()};
        decoder.channels[i] = *channel;
    }
    return decoder;
}

Error IndexOutOfRange(uint32_t index, size_t count) {
    return Fail("colour index " + std::to_string(index) + " is outside the colour table of " +
                std::to_string(count) + " entries");
}

size_t RowStride(const Header& h) {
    // Rows are padded to whole 32-bit words: 5 pixels at 24 bits are 15 bytes, rounded up to 16.
    return ((static_cast<size_t>(h.width) * h.bitCount + 31) / 32) * 4;
}

// Decodes one uncompressed row of width pixels starting at row.
Result<void> DecodeRow(std::span<const uint8_t> row, const Header& h, const std::vector<uint32_t>& palette,
                       const FieldDecoder& fields, uint32_t* out) {
    for (int32_t x = 0; x < h.width; ++x) {
        size_t ux = static_cast<size_t>(x);
        switch (h.bitCount) {
        case 1:
        case 4:
        case 8: {
            size_t bit = ux * h.bitCount;
            // Pixels are packed from the high bits down; at 4 bits pixel 0 is the high nibble
            // (shift 4) and pixel 1 the low one (shift 0).
            uint32_t index = (row[bit / 8] >> (8 - h.bitCount - bit % 8)) & ((1u << h.bitCount) - 1);
            // Every index is checked against the table, which may be shorter than the bit depth
            // allows.
            if (index >= palette.size()) return IndexOutOfRange(index, palette.size());
            out[x] = palette[index];
            break;
        }
        case 16: out[x] = fields.Pixel(U16(row, ux * 2)); break;
        case 24:
            out[x] = (static_cast<uint32_t>(row[ux * 3 + 2]) << 16) | (row[ux * 3 + 1] << 8) | row[ux * 3];
            break;
        default: out[x] = fields.Pixel(U32(row, ux * 4)); break;
        }
    }
    return {};
}

Result<void> DecodeRows(std::span<const uint8_t> b, const Header& h, const std::vector<uint32_t>& palette,
                        Bitmap& bitmap) {
    size_t stride = RowStride(h);
    // The last row need not carry its padding, so only its used bytes must be in the file.
    size_t lastRowBytes = (static_cast<size_t>(h.width) * h.bitCount + 7) / 8;
    if (h.pixelOffset + stride * (static_cast<size_t>(h.height) - 1) + lastRowBytes > b.size())
        return Fail("pixel rows are truncated");
    FieldDecoder fields;
    if (h.bitCount >= 16) {
        Result<FieldDecoder> made = MakeFieldDecoder(h);
        if (!made) return Error{made.ErrorMessage()};
        fields = *made;
    }
    for (int32_t y = 0; y < h.height; ++y) {
        // Bottom-up files hold the bottom row first, so bitmap row y comes from file row height -
        // 1 - y.
        size_t fileRow = static_cast<size_t>(h.topDown ? y : h.height - 1 - y);
        std::span<const uint8_t> row = b.subspan(h.pixelOffset + fileRow * stride, lastRowBytes);
        if (Result<void> decoded = DecodeRow(row, h, palette, fields, bitmap.Row(y)); !decoded)
            return decoded;
    }
    return {};
}

// Run-length decoding (bottom-up only). Pixels that runs skip over keep colour
// index 0; pixels beyond the right edge or the top row are dropped.
class RleDecoder {
  public:
    RleDecoder(const Header& h, const std::vector<uint32_t>& palette, Bitmap& bitmap)
        : h_(h), palette_(palette), bitmap_(bitmap) {}

    // Each pair is either a run (count, value) or, with count 0, an escape: 0 ends a line, 1 ends
    // the bitmap, 2 is a delta, and larger values start a literal of that many pixels.
    Result<void> Run(std::span<const uint8_t> data) {
        size_t at = 0;
        while (at + 2 <= data.size()) {
            uint8_t count = data[at], value = data[at + 1];
            at += 2;
            if (count > 0) {
                if (Result<void> r = PutRun(count, value); !r) return r;
                continue;
            }
            switch (value) {
            case 0:
                x_ = 0;
                ++y_;
                break;
            case 1: return {};
            case 2:
                if (at + 2 > data.size()) return Fail("run-length data is truncated");
                // A delta moves right by the first byte and up the picture by the second.
                x_ += data[at];
                y_ += data[at + 1];
                at += 2;
                break;
            default: {
                // RLE4 literals pack two pixels a byte: 5 pixels need 3 bytes.
                size_t bytes = h_.bitCount == 8 ? value : (value + 1u) / 2;
                if (at + bytes > data.size()) return Fail("run-length data is truncated");
                if (Result<void> r = PutLiteral(data.subspan(at, bytes), value); !r) return r;
                // Literals are padded to an even byte count, so 3 bytes advance by 4.
                at += (bytes + 1) & ~size_t{1};
            }
            }
        }
        // Running out of data before the end-of-bitmap escape is an error, even if every pixel was
        // written.
        return Fail("run-length data ends without an end-of-bitmap marker");
    }

  private:
    Result<void> Put(uint32_t index) {
        // The index is checked even for pixels that are then dropped.
        if (index >= palette_.size()) return IndexOutOfRange(index, palette_.size());
        // y_ counts from the bottom row up, matching the bottom-up file order; x_ and y_ are
        // 64-bit, so long runs of deltas do not overflow them.
        if (x_ < h_.width && y_ < h_.height)
            bitmap_.Set(static_cast<int32_t>(x_), static_cast<int32_t>(h_.height - 1 - y_), palette_[index]);
        ++x_;
        return {};
    }
    // An encoded run: RLE4 alternates the two nibbles of value.
    Result<void> PutRun(uint8_t count, uint8_t value) {
        for (int i = 0; i < count; ++i) {
            // In RLE4 a run repeats the high nibble, then the low one: count 3 with 0x12 gives 1,
            // 2, 1.
            uint32_t index = h_.bitCount == 8 ? value : (i % 2 == 0 ? value >> 4 : value & 0x0F);
            if (Result<void> r = Put(index); !r) return r;
        }
        return {};
    }
    Result<void> PutLiteral(std::span<const uint8_t> bytes, uint8_t count) {
        for (size_t i = 0; i < count; ++i) {
            uint32_t index =
                h_.bitCount == 8 ? bytes[i] : (i % 2 == 0 ? bytes[i / 2] >> 4 : bytes[i / 2] & 0x0F);
            if (Result<void> r = Put(index); !r) return r;
        }
        return {};
    }

    const Header& h_;
    const std::vector<uint32_t>& palette_;
    Bitmap& bitmap_;
    int64_t x_ = 0;
    int64_t y_ = 0;
};

bool IsBlackAndWhite(const std::vector<uint32_t>& palette) {
    return std::all_of(palette.begin(), palette.end(),
                       [](uint32_t c) { return c == kMonoBlack || c == kMonoWhite; });
}

Result<std::vector<uint8_t>> ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Error{"cannot open " + path};
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return Error{"cannot read " + path};
    return bytes;
}

} // namespace

Result<BmpImage> ReadBmp(std::span<const uint8_t> bytes, BmpMono mono) {
    Result<Header> parsed = ParseHeader(bytes);
    if (!parsed) return Error{parsed.ErrorMessage()};
    const Header& h = *parsed;
    // The pixel data must start no earlier than the colour table and inside the file; ReadPalette
    // then checks that the table fits.
    if (h.pixelOffset < h.paletteOffset || h.pixelOffset >= bytes.size())
        return Fail("pixel data offset " + std::to_string(h.pixelOffset) + " is outside the file");
    Result<std::vector<uint32_t>> palette = ReadPalette(bytes, h);
    if (!palette) return Error{palette.ErrorMessage()};

    BmpImage image;
    image.fileBitsPerPixel = h.bitCount;
    image.fileTopDown = h.topDown;
    image.fileCompression = h.compression;
    image.palette = std::move(*palette);
    // A 1-bit file becomes a mono bitmap only when the caller allows it and every table entry is
    // pure black or pure white; anything else is decoded to 32 bits.
    bool asMono = h.bitCount == 1 && mono == BmpMono::IfBlackAndWhite && IsBlackAndWhite(image.palette);
    image.bitmap = Bitmap(h.width, h.height, asMono ? 1 : 32);

    Result<void> decoded = Result<void>();
    if (h.compression == BI_RLE8 || h.compression == BI_RLE4) {
        // Prefilled before decoding because end-of-line, delta and early end-of-bitmap escapes
        // skip pixels; a 4- or 8-bit table always has at least one entry.
        std::fill(image.bitmap.Pixels().begin(), image.bitmap.Pixels().end(), image.palette[0]);
        // The run-length stream is taken from the pixel offset to the end of the file.
        decoded = RleDecoder(h, image.palette, image.bitmap).Run(bytes.subspan(h.pixelOffset));
    } else {
        decoded = DecodeRows(bytes, h, image.palette, image.bitmap);
    }
    if (!decoded) return Error{decoded.ErrorMessage()};
    return image;
}

Result<BmpImage> ReadBmpFile(const std::string& path, BmpMono mono) {
    Result<std::vector<uint8_t>> bytes = ReadWholeFile(path);
    if (!bytes) return Error{bytes.ErrorMessage()};
    Result<BmpImage> image = ReadBmp(*bytes, mono);
    // Decoding errors are prefixed with the path; open and read errors already name it.
    if (!image) return Error{path + ": " + image.ErrorMessage()};
    return image;
}

namespace {

void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

uint32_t Rgb(uint32_t pixel) {
    return pixel & 0x00FFFFFF;
}

Result<std::vector<uint32_t>> BuildPalette(const Bitmap& bitmap, int bitsPerPixel) {
    // A mono bitmap always gets black then white, so index 0 is black and 1 is white.
    if (bitmap.IsMono()) return std::vector<uint32_t>{kMonoBlack, kMonoWhite};
    size_t limit = size_t{1} << bitsPerPixel;
    std::vector<uint32_t> colours;
    // Collects distinct RGB colours, ignoring the top byte; one colour beyond 2^bits fails the
    // write, e.g. a 17th colour at 4 bits.
    for (uint32_t pixel : bitmap.Pixels()) {
        uint32_t c = Rgb(pixel);
        if (std::find(colours.begin(), colours.end(), c) != colours.end()) continue;
        if (colours.size() == limit)
            return Fail("the bitmap has more than " + std::to_string(limit) + " colours for a " +
                        std::to_string(bitsPerPixel) + "-bit file");
        colours.push_back(c);
    }
    // Sorting makes the table depend only on the set of colours, not on where they first appear.
    std::sort(colours.begin(), colours.end());
    return colours;
}

int ColourDistance(uint32_t a, uint32_t b) {
    int dr = static_cast<int>((a >> 16) & 0xFF) - static_cast<int>((b >> 16) & 0xFF);
    int dg = static_cast<int>((a >> 8) & 0xFF) - static_cast<int>((b >> 8) & 0xFF);
    int db = static_cast<int>(a & 0xFF) - static_cast<int>(b & 0xFF);
    return dr * dr + dg * dg + db * db;
}

// Maps colours to colour-table indexes: an exact entry if there is one, else the nearest.
class IndexMapper {
  public:
    explicit IndexMapper(const std::vector<uint32_t>& palette) : palette_(palette) {
        // Filled from the last entry back, so for a colour listed twice the lower index wins.
        for (size_t i = palette.size(); i-- > 0;)
            exact_[Rgb(palette[i])] = static_cast<uint8_t>(i);
    }
    uint8_t Index(uint32_t pixel) {
        uint32_t c = Rgb(pixel);
        auto found = exact_.find(c);
        if (found != exact_.end()) return found->second;
        size_t best = 0;
        // No exact entry: the nearest by squared RGB distance is taken, ties keeping the earlier
        // index, and the answer is cached for later pixels.
        for (size_t i = 1; i < palette_.size(); ++i)
            if (ColourDistance(c, palette_[i]) < ColourDistance(c, palette_[best])) best = i;
        exact_[c] = static_cast<uint8_t>(best);
        return static_cast<uint8_t>(best);
    }

  private:
    const std::vector<uint32_t>& palette_;
    std::unordered_map<uint32_t, uint8_t> exact_;
};

void EncodeRow(const uint32_t* pixels, int32_t width, int bitsPerPixel, IndexMapper* mapper, uint8_t* out) {
    for (int32_t x = 0; x < width; ++x) {
        uint32_t p = pixels[x];
        size_t ux = static_cast<size_t>(x);
        switch (bitsPerPixel) {
        case 24:
            out[ux * 3] = static_cast<uint8_t>(p);
            out[ux * 3 + 1] = static_cast<uint8_t>(p >> 8);
            out[ux * 3 + 2] = static_cast<uint8_t>(p >> 16);
            break;
        case 32:
            for (size_t i = 0; i < 4; ++i)
                out[ux * 4 + i] = static_cast<uint8_t>(p >> (8 * i));
            break;
        default: {
            size_t bit = ux * static_cast<size_t>(bitsPerPixel);
            // Indexes are ORed into the zeroed row from the high bits down, the order the reader
            // uses.
            out[bit / 8] |= static_cast<uint8_t>(mapper->Index(p) << (8 - bitsPerPixel - bit % 8));
        }
        }
    }
}

} // namespace

Result<std::vector<uint8_t>> WriteBmp(const Bitmap& bitmap, const BmpWriteOptions& options) {
    int bpp = options.bitsPerPixel;
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32)
        return Fail("cannot write " + std::to_string(bpp) + " bits per pixel");
    if (bitmap.Width() <= 0 || bitmap.Height() <= 0) return Fail("cannot write an empty bitmap");
    std::vector<uint32_t> palette;
    if (bpp <= 8) {
        // A caller-supplied table must fit the bit depth; one is built from the pixels only when
        // none is given.
        if (options.palette.size() > (size_t{1} << bpp))
            return Fail("a colour table of " + std::to_string(options.palette.size()) +
                        " entries does not fit " + std::to_string(bpp) + " bits per pixel");
        Result<std::vector<uint32_t>> built = options.palette.empty()
                                                  ? BuildPalette(bitmap, bpp)
                                                  : Result<std::vector<uint32_t>>(options.palette);
        if (!built) return Error{built.ErrorMessage()};
        palette = std::move(*built);
        if (palette.empty()) palette.push_back(0);
    }
    // Same 4-byte row padding as the reader.
    size_t stride = ((static_cast<size_t>(bitmap.Width()) * static_cast<size_t>(bpp) + 31) / 32) * 4;
    size_t imageSize = stride * static_cast<size_t>(bitmap.Height());
    // Pixels follow the 14-byte file header, the 40-byte info header and 4 bytes per table entry:
    // 54 + 4 * 16 = 118 for a full 4-bit table.
    uint32_t pixelOffset = static_cast<uint32_t>(kFileHeaderSize + kInfoHeaderSize + 4 * palette.size());

    std::vector<uint8_t> out;
    out.reserve(pixelOffset + imageSize);
    out.push_back('B');
    out.push_back('M');
    // File size, then the two reserved words written as one zero.
    Put32(out, static_cast<uint32_t>(pixelOffset + imageSize));
    Put32(out, 0);
    Put32(out, pixelOffset);
    Put32(out, kInfoHeaderSize);
    Put32(out, static_cast<uint32_t>(bitmap.Width()));
    // A negative height tells readers the rows are stored top-down.
    Put32(out, static_cast<uint32_t>(options.topDown ? -bitmap.Height() : bitmap.Height()));
    Put16(out, 1);
    Put16(out, static_cast<uint32_t>(bpp));
    Put32(out, BI_RGB);
    Put32(out, static_cast<uint32_t>(imageSize));
    // No resolution is recorded; the table size goes in the used-colours field and the
    // important-colours field stays 0.
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, static_cast<uint32_t>(palette.size()));
    Put32(out, 0);
    for (uint32_t c : palette)
        Put32(out, Rgb(c));

    // Zero-filled so row padding and the ORed index bits start from 0.
    out.resize(pixelOffset + imageSize, 0);
    IndexMapper mapper(palette);
    for (int32_t y = 0; y < bitmap.Height(); ++y) {
        size_t fileRow = static_cast<size_t>(options.topDown ? y : bitmap.Height() - 1 - y);
        // The mapper is passed for every depth but used only for 8 bits or fewer.
        EncodeRow(bitmap.Row(y), bitmap.Width(), bpp, &mapper, out.data() + pixelOffset + fileRow * stride);
    }
    return out;
}

Result<void> WriteBmpFile(const Bitmap& bitmap, const std::string& path, const BmpWriteOptions& options) {
    Result<std::vector<uint8_t>> bytes = WriteBmp(bitmap, options);
    if (!bytes) return Error{bytes.ErrorMessage()};
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
    // The stream state after the write catches both a failed open and a failed write.
    if (!out) return Error{"cannot write " + path};
    return {};
}

} // namespace win::gdi
